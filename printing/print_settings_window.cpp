// The print-settings window and the print dispatch of the graph sheets.
#include "printing/print_settings_window.h"

#include <QWidget>

#include "graphs/graph_frame.h"
#include "platform/print/print_dialog.h"
#include "platform/print/print_transfer.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "printing/print_dispatch.h"
#include "printing/printer_error.h"
#include "shell/window_links.h"

namespace printing {

namespace {

using app::WindowId;
using platform::PlaceTwips;

// The graph window's scale boxes as a sheet reads them: the current texts,
// never written.
class GraphWindowBoxes : public graphs::ScaleBoxes {
public:
    // Keeps a reference, not a copy, so the graph link must outlive this object;
    // PrintSelectedGraph creates one for the length of a single sheet.
    explicit GraphWindowBoxes(const app::GraphWindowLink& graph) : graph_(graph) {}
    QString text(int box) const override { return graph_.ScaleBoxText(box); }
    // Writes are dropped on purpose: code that fills in a box through this interface cannot alter
    // what the user sees in the graph window.
    void setText(int, const QString&) override {}

private:
    const app::GraphWindowLink& graph_;
};

// The font is built on the first call and then shared by the notes; a QFont must not be created
// before the GUI application exists, which rules out a namespace-level constant.
const QFont& NoteFont() {
    static const QFont font = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25);
    return font;
}

platform::Label* MakeNote(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height) {
    auto* note = platform::MakeLabel(&parent, name, caption, left, top, width, height);
    note->setFont(NoteFont());
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                            .arg(platform::StyleColor(platform::draw::kBlue)));
    return note;
}

// The four line widths of a frame, the first one wider.
template <std::size_t N>
void MakeWidths(QWidget* frame, const char* array, int firstWidth,
                std::array<platform::OptionButton*, N>& options) {
    // The index of a caption is one less than the width that storeSettings saves for it, so the
    // order here must not change on its own.
    static const char* const kCaptions[4] = {"普通", "１太", "２太", "３太"};
    // The loop runs to 4 whatever N is, so the array passed in needs at least four entries. The
    // buttons start at 120, 840, 1560 and 2280 twips inside the frame.
    for (int i = 0; i < 4; ++i)
        options[std::size_t(i)] = platform::MakeOption(
            frame, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i), QString::fromUtf8(kCaptions[i]),
            120 + 720 * i, 240, i == 0 ? firstWidth : 615, 195);
}

}  // namespace

LPrintsForm::LPrintsForm(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("LPrintsForm")),
      shell_(shell),
      printers_(shell.services().printers) {}

LPrintsForm::~LPrintsForm() = default;

// Creates the controls anew and fills ui_, which stays set until onControlsDestroyed; the other
// methods take a null ui_ to mean that there are no controls to read.
void LPrintsForm::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("印刷設定"));
    // A fixed dialog border without close, minimise or maximise button, kept
    // out of the taskbar.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    widget.setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    ui.Frame1 =
        platform::MakeFrame(&widget, QStringLiteral("Frame1"), QStringLiteral("印刷色"), 60, 60, 3075, 915);
    ui.Option1[0] = platform::MakeOption(ui.Frame1, QStringLiteral("Option1(0)"),
                                         QStringLiteral("モノクロ印刷"), 180, 240, 1275, 255);
    ui.Option1[1] = platform::MakeOption(ui.Frame1, QStringLiteral("Option1(1)"),
                                         QStringLiteral("カラー印刷"), 1560, 240, 1335, 255);
    // The note stands over the frame's lower part, as placed on the window.
    ui.Label2 = MakeNote(widget, QStringLiteral("Label2"),
                         QStringLiteral("カラープリンターの場合プリンターの設定に依存します。"), 60 + 240,
                         60 + 540, 2535, 315);

    ui.Frame3 = platform::MakeFrame(&widget, QStringLiteral("Frame3"),
                                    QStringLiteral("色分け（カラー印刷時）"), 60, 1020, 3075, 735);
    ui.Option3[0] = platform::MakeOption(ui.Frame3, QStringLiteral("Option3(0)"), QStringLiteral("単一色"),
                                         180, 180, 2175, 255);
    ui.Option3[1] = platform::MakeOption(ui.Frame3, QStringLiteral("Option3(1)"),
                                         QStringLiteral("各サイクル毎、色を変更"), 180, 420, 2175, 255);

    ui.Frame2 =
        platform::MakeFrame(&widget, QStringLiteral("Frame2"), QStringLiteral("値線幅"), 60, 1800, 3075, 495);
    MakeWidths(ui.Frame2, "Option2", 795, ui.Option2);
    ui.Frame4 = platform::MakeFrame(&widget, QStringLiteral("Frame4"), QStringLiteral("スケール線幅"), 60,
                                    2340, 3075, 495);
    MakeWidths(ui.Frame4, "Option4", 735, ui.Option4);

    ui.Frame5 = platform::MakeFrame(&widget, QStringLiteral("Frame5"), QStringLiteral("用紙サイズ"), 60, 2880,
                                    3075, 495);
    ui.Option5[0] = platform::MakeOption(ui.Frame5, QStringLiteral("Option5(0)"), QStringLiteral("A4"), 600,
                                         240, 615, 195);
    ui.Option5[1] = platform::MakeOption(ui.Frame5, QStringLiteral("Option5(1)"), QStringLiteral("A3"), 1800,
                                         240, 615, 195);

    ui.Label1 =
        MakeNote(widget, QStringLiteral("Label1"),
                 QStringLiteral("プリンターの設定へ移動します。次へを押して下さい。"), 600, 3420, 2235, 375);
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("次へ"), 1020,
                                       3780, 1155, 375);

    // Each group starts on its first option whenever the window is built, whatever the stored
    // settings hold: monochrome, single colour, both widths 1 and A4.
    for (auto* option : {ui.Option1[0], ui.Option3[0], ui.Option2[0], ui.Option4[0], ui.Option5[0]})
        option->setChecked(true);
    // Label2 is a child of the window, not of Frame1 which it overlaps, so it has to be on top in
    // the stacking order to stay visible.
    ui.Label2->raise();

    connect(ui.Command1, &QPushButton::clicked, this, &LPrintsForm::Command1_Click);

    // The size must be set before it is frozen, because setFixedSize takes the size the widget has
    // at that moment.
    resizeTwips(3210, 4185);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

// Only a close by the user gets false. Command1_Click closes with the reason Program and therefore
// gets true.
bool LPrintsForm::onQueryUnload(platform::CloseReason reason) {
    return reason != platform::CloseReason::User;
}

// Dropping the pointers together with the widgets lets Command1_Click detect, after the printer
// dialog, that the window has lost its controls.
void LPrintsForm::onControlsDestroyed() {
    ui_.reset();
}

// Copies the chosen options into the shared print settings, which the sheets read. Needs a
// non-null ui_; a group without a chosen option leaves its setting as it was.
void LPrintsForm::storeSettings() {
    auto& settings = shell_.state().print;
    const auto& ui = *ui_;
    for (int i = 0; i < 2; ++i)
        if (ui.Option1[std::size_t(i)]->value()) settings.PrintColourMode = std::int16_t(i);
    // Widths are saved from 1, not 0: the third button, index 2, stores 3. The colour options are
    // saved as the plain index, where 1 means colour or a colour per cycle.
    for (int i = 0; i < 4; ++i)
        if (ui.Option2[std::size_t(i)]->value()) settings.PrintValueLineWidth = std::int16_t(i + 1);
    for (int i = 0; i < 2; ++i)
        if (ui.Option3[std::size_t(i)]->value()) settings.PrintCycleColours = std::int16_t(i);
    for (int i = 0; i < 4; ++i)
        if (ui.Option4[std::size_t(i)]->value()) settings.PrintScaleLineWidth = std::int16_t(i + 1);
    if (ui.Option5[0]->value()) settings.PrintPaperSize = platform::draw::kPaperA4;
    if (ui.Option5[1]->value()) settings.PrintPaperSize = platform::draw::kPaperA3;
}

// Stores the settings, lets the user choose a printer, prints the sheet of the current graph and
// closes the window, also when no printer was chosen.
void LPrintsForm::Command1_Click() {
    // One print at a time: a sheet lets events run while its job is open.
    if (!ui_ || running_ || printers_.printing()) return;
    // Tied to running_ before the dialog opens, since both the dialog and the sheet can let
    // another click arrive while this handler is still active.
    const platform::print::RunningPrint running(running_);
    // Comes before the checks and the dialog, so the choices are kept even when nothing gets
    // printed.
    storeSettings();

    auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
    if (!graph ||
        !shell_.window(WindowId::Form7).isLoaded()) {  // the sheets print what the graph window shows
        close(platform::CloseReason::Program);
        return;
    }

    // A null printer means there is nothing to print to. ui_ is tested again because events
    // handled during the dialog may have destroyed the controls.
    std::unique_ptr<platform::draw::Printer> printer = printers_.ChoosePrinter(widget());
    if (printer && ui_) PrintSelectedGraph(*printer);
    // Releases the printer before the window starts to close.
    printer.reset();
    close(platform::CloseReason::Program);
}

void LPrintsForm::PrintSelectedGraph(platform::draw::Printer& printer) {
    // The graph kind at this moment decides the sheet.
    auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
    // Checked again although Command1_Click did so, because the graph window can be closed while
    // the printer dialog is open.
    if (!graph || !shell_.window(WindowId::Form7).isLoaded()) return;
    auto& state = shell_.state();
    // Selector 2 with PrintWithLoadDisplacement 1 gives DXPSPrint1, otherwise DXPrint; a selector
    // outside 0 to 7 gives null and the call ends without a message.
    const SheetProcedure sheet =
        SheetProcedureOf(graph->GraphSelector(), state.print.PrintWithLoadDisplacement);
    if (!sheet) return;
    const GraphWindowBoxes boxes(*graph);
    graphs::CanvasSwitches switches;
    switches.creepCoefficient = graph->CanvasCheckValue(2);
    switches.pointLoads = graph->CanvasCheckValue(3);
    switches.lastElastic = graph->CanvasCheckValue(4);
    // The pump is what lets a sheet handle pending events in mid-job, as PTSPrint3 does between
    // its grid and its curve. boxes is a local, so the inputs must not be kept beyond this call.
    const GraphSheetInputs inputs{state, boxes, switches, [this] { shell_.services().pump.pump(); }};
    const SheetResult printed = sheet(printer, inputs);
    // Only a failed set-up is reported here; a job that ends as NotSent brings up no message from
    // this method.
    if (printed.print == SheetPrint::SetUpFailed) ERRShori(shell_.services().messages);
    // What the sheet's elastic-plastic graph computed goes where the screen
    // graph keeps it.
    if (printed.analysis) {
        // Sheets without an elastic-plastic graph, such as LogPrint, return no analysis, and the
        // curve and intercept already stored then stay as they are.
        state.elasticCurve = printed.analysis->elasticCurve;
        state.record.analysis.LoadAxisIntercept = printed.analysis->loadAxisIntercept;
    }
}

}  // namespace printing
