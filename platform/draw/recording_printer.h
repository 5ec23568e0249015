// A printer that records its job, for tests: every drawing call of the page
// (as the recording surface records it) and the job's own steps as marks
// ("NewPage", "EndDoc", "Abort", "Paper 9", "Orientation Landscape"), each
// call with the page, paper and orientation in force. It can be told to
// refuse papers, to refuse a change of orientation and to fail at the end of
// the document.
//
// The page is the paper itself, A4 (11906 x 16838 twips) or A3 (16838 x
// 23811), turned by the orientation; texts are measured by the recording
// surface's fixed rule.
#pragma once

#include <QString>
#include <QStringList>
#include <set>
#include <vector>

#include "platform/draw/printer.h"
#include "platform/draw/recording_surface.h"

namespace platform::draw {

struct PrintContext {
    int page = 1;  // counted from 1
    int paper = kPaperA4;
    Orientation orientation = Orientation::Portrait;
};

class RecordingPrinter : public Printer {
public:
    RecordingPrinter();
    ~RecordingPrinter() override;

    Surface& page() override { return page_; }
    double paperWidthTwips() const override { return page_.widthTwips(); }
    double paperHeightTwips() const override { return page_.heightTwips(); }
    bool setPaperSize(int paperCode) override;
    int paperSize() const override { return paper_; }
    bool setOrientation(Orientation orientation) override;
    Orientation orientation() const override { return orientation_; }
    bool newPage() override;
    bool endDocument() override;
    void abort() override;
    bool isOpen() const override { return open_; }

    // --- What the test sets up -------------------------------------------
    // Papers the printer cannot take.
    std::set<int> refusedPapers;
    // Every change of orientation is refused.
    bool refuseOrientation = false;
    // What endDocument answers when the job is open.
    bool endResult = true;

    // --- What was recorded -----------------------------------------------
    // The drawing calls and marks, in order, with their contexts.
    const std::vector<DrawCall>& calls() const { return page_.calls(); }
    const PrintContext& contextOf(std::size_t callIndex) const { return contexts_.at(callIndex); }
    const RecordingSurface& recording() const { return page_; }
    std::vector<DrawCall> callsOf(DrawCall::Kind kind) const { return page_.callsOf(kind); }
    std::vector<DrawCall> texts() const { return page_.texts(); }
    std::vector<DrawCall> lines() const { return page_.lines(); }
    std::vector<DrawCall> circles() const { return page_.circles(); }
    std::vector<DrawCall> rectangles() const { return page_.callsOf(DrawCall::Kind::Rectangle); }
    const DrawCall* findText(const QString& text) const { return page_.findText(text); }
    // The marks' texts, in order.
    QStringList marks() const;
    bool ended() const { return ended_; }
    bool aborted() const { return aborted_; }
    // Pages begun so far (1 at the start of the job).
    int pages() const { return context_.page; }

private:
    class Page : public RecordingSurface {
    public:
        explicit Page(RecordingPrinter& printer) : printer_(printer) {}
        void mark(const QString& text);

    protected:
        void doClear(Layer layer, ColorValue backColor) override;
        void doLine(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen) override;
        void doRectangle(Layer layer, double x1, double y1, double x2, double y2, const Pen& pen,
                         bool filled) override;
        void doPoint(Layer layer, double x, double y, ColorValue color) override;
        void doCircle(Layer layer, double x, double y, double radius, const Pen& pen) override;
        void doText(Layer layer, double x, double y, const QString& text, const FontSpec& font,
                    ColorValue color) override;

    private:
        // Whether a drawing call may go on the page; notes that the page has
        // been drawn on.
        bool drawing();
        void noteCall();
        RecordingPrinter& printer_;
    };

    void resizePage();

    Page page_;
    std::vector<PrintContext> contexts_;
    PrintContext context_;
    int paper_ = kPaperA4;
    Orientation orientation_ = Orientation::Portrait;
    bool open_ = true;
    bool ended_ = false;
    bool aborted_ = false;
    bool pageDrawn_ = false;
};

}  // namespace platform::draw
