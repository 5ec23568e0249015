// A program with the readings, averages and correction windows over a graph
// window of its own that redraws as the real one does (the readings stored,
// the edited averages of the averages grid converted into the readings grid,
// the averages recomputed) on a recording canvas, and records the graphs it
// is asked to draw.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/draw/recording_surface.h"
#include "platform/ui/grid.h"
#include "readings/averages_logic.h"
#include "readings/averages_window.h"
#include "readings/readings_window.h"
#include "tests/app/shell_fixture.h"

namespace readings::averages_testing {

using namespace Qt::StringLiterals;

class FakeGraphWindow : public platform::Window, public app::GraphWindowLink {
public:
    explicit FakeGraphWindow(app::Shell& shell)
        : platform::Window(shell.windowManager(), u"Form7"_s), shell_(shell) {
        for (int box = 1; box <= 28; ++box) boxes[std::size_t(box)] = u"100"_s;
    }
    void RedrawGraph() override {
        ++redraws;
        auto* readings = shell_.existingLinkOf<app::ReadingsWindowLink>(app::WindowId::Form6);
        if (!readings) return;
        readings->StoreReadingsGrid();
        auto& state = shell_.state();
        const GaugeCounts gauges = GaugesOf(state.record.conditions);
        const int n = readings->ReadingsGrid().Rows() - 1;
        if (shell_.windowExists(app::WindowId::Form8) && shell_.window(app::WindowId::Form8).isVisible()) {
            auto* averages = shell_.existingLinkOf<app::AveragesWindowLink>(app::WindowId::Form8);
            if (!state.readingEditor.AverageReloadPending)
                MirrorEditedAverages(averages->AveragesGrid(), n, gauges, state.averages);
            AverHenkan(readings->ReadingsGrid(), n, gauges, state.averages, state.conversionBases);
        }
        RecomputeAverages(readings->ReadingsGrid(), n, state.record.conditions, state.averages);
    }
    void CloseGraphWindow() override {
        ++closes;
        close();
    }
    int GraphSelector() const override { return selector; }
    void SelectGraph(int index) override { selector = index; }
    QString ScaleBoxText(int index) const override { return boxes[std::size_t(index)]; }
    void setScaleBoxText(int index, const QString& text) override { boxes[std::size_t(index)] = text; }
    platform::draw::Surface& GraphCanvas() override { return canvas; }
    void DrawGraph(int kind, bool reactionCorrection) override {
        drawn << QStringLiteral("%1%2").arg(kind).arg(reactionCorrection ? u"r"_s : QString());
        canvas.setLayer(platform::draw::Layer::Persistent);
        canvas.clear();
        canvas.setLayer(platform::draw::Layer::Overlay);
    }
    int CanvasCheckValue(int) const override { return 0; }

    int redraws = 0;
    int closes = 0;
    int selector = 0;
    QStringList drawn;
    std::array<QString, 29> boxes;
    platform::draw::RecordingSurface canvas{8595, 6795};

protected:
    void build(QWidget& widget) override { widget.resize(600, 500); }

private:
    app::Shell& shell_;
};

class AveragesTest : public app::testing::ShellTest {
protected:
    AveragesTest() {
        shell->registerWindow(app::WindowId::Form7,
                              [](app::Shell& s) { return std::make_unique<FakeGraphWindow>(s); });
    }

    // A test of `points` virgin points of load 10 × point with the head (and
    // reaction) gauges given row by row, as the readings window shows them.
    void setUpTest(int head, int reaction, const std::vector<QStringList>& rows) {
        auto& record = shell->record();
        record.conditions.HeadGaugeCount = std::int16_t(head);
        record.conditions.ReactionGaugeCount = std::int16_t(reaction);
        record.stages.PointCount = std::int16_t(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            record.stages.PointKind[k].store(k + 1 == rows.size() ? u"XWE"_s : u"SJS"_s);
            record.stages.PointLoad[k].store(QString::number(10 * (k + 1)));
            record.stages.PointElapsedTime[k].store(QString::number(k));
        }
        for (std::size_t r = 1; r <= rows.size(); ++r)
            for (int g = 0; g < rows[r - 1].size(); ++g) {
                auto& field = g < head ? record.readings.HeadDisplacement[std::size_t(g)][r]
                                       : record.readings.ReactionDisplacement[std::size_t(g - head)][r];
                field.store(rows[r - 1][g]);
            }
        shell->showWindow(app::WindowId::Form6);
        QApplication::setActiveWindow(shell->window(app::WindowId::Form6).widget());
        QCoreApplication::processEvents();
    }
    // 「平均値で編集する」 of the readings window.
    Form8& openAverages() {
        click(control<QPushButton>(app::WindowId::Form6, u"Command4"_s));
        auto& form8 = averagesWindow();
        QApplication::setActiveWindow(form8.widget());
        QCoreApplication::processEvents();
        return form8;
    }
    void openGraph() { shell->showWindow(app::WindowId::Form7); }

    Form6& readingsWindow() { return shell->windowAs<Form6>(app::WindowId::Form6); }
    FakeGraphWindow& graphWindow() { return shell->windowAs<FakeGraphWindow>(app::WindowId::Form7); }
    Form8& averagesWindow() { return shell->windowAs<Form8>(app::WindowId::Form8); }
    platform::Grid& averagesGrid() {
        return *control<platform::Grid>(app::WindowId::Form8, u"MSFlexGrid1"_s);
    }
    QLineEdit& editor() { return *control<QLineEdit>(app::WindowId::Form8, u"Text1"_s); }

    // The gauge cells of a readings grid row and the stored readings of a row.
    QStringList readingCells(int row) {
        QStringList cells;
        auto* grid = &readingsWindow().grid();
        for (int c = 4; c < grid->Cols(); ++c) cells << grid->TextMatrix(row, c);
        return cells;
    }
    QStringList stored(int row) {
        QStringList values;
        const auto& record = shell->record();
        for (int g = 0; g < record.conditions.HeadGaugeCount; ++g)
            values
                << record.readings.HeadDisplacement[std::size_t(g)][std::size_t(row)].toQString().trimmed();
        for (int g = 0; g < record.conditions.ReactionGaugeCount; ++g)
            values << record.readings.ReactionDisplacement[std::size_t(g)][std::size_t(row)]
                          .toQString()
                          .trimmed();
        return values;
    }

    // Types into the averages grid at a cell as the engineer does: the cell
    // made current, the characters typed, Enter.
    void typeAverage(int row, int col, const QString& text) {
        auto& grid = averagesGrid();
        grid.setCurrentCell(row, col);
        grid.setFocusToGrid();
        for (QChar c : text) {
            // The release goes where the press has put the focus.
            QTest::keyPress(QApplication::focusWidget(), char(c.unicode()));
            QTest::keyRelease(QApplication::focusWidget(), char(c.unicode()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

}  // namespace readings::averages_testing
