// The plan print dialog and the load-cycle chart's print sequence.
#include "loadplan/plan_print_dialog.h"

#include <QWidget>

#include "loadplan/plan_text.h"
#include "loadplan/plan_window.h"
#include "platform/print/print_dialog.h"
#include "platform/print/print_transfer.h"
#include "platform/ui/controls.h"

namespace loadplan {

namespace {

using app::WindowId;

// The plan window while it is open, else null.
PlanChartSource* PlanWindow(app::Shell& shell) {
    // The existence test comes first, so window() is reached only for a window that exists. One
    // that exists but is not loaded gives null as well.
    if (!shell.windowExists(WindowId::Form3) || !shell.window(WindowId::Form3).isLoaded()) return nullptr;
    return dynamic_cast<PlanChartSource*>(&shell.window(WindowId::Form3));
}

}  // namespace

// Hands out a reference that Command1_Click writes through, so the window situation at the moment
// of the call decides which string is changed. An existing plan window counts here even when it is
// not loaded, unlike in PlanWindow.
QString& Form14::CycleChartTitle() {
    // The plan window's state holds it; without a plan window, this dialog.
    if (shell_.windowExists(WindowId::Form3)) {
        if (auto* plan = dynamic_cast<Form3*>(&shell_.window(WindowId::Form3)))
            return plan->planState().CycleChartTitle;
    }
    return ownTitle_;
}

CycleChartBoxes PlanWindowChartBoxes(app::Shell& shell) {
    const PlanChartSource* plan = PlanWindow(shell);
    return plan ? plan->ChartBoxes() : CycleChartBoxes{};
}

Form14::Form14(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form14")),
      shell_(shell),
      printers_(shell.services().printers) {}

Form14::~Form14() = default;

void Form14::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("荷重段階印刷"));
    // A fixed dialog border without close, minimise or maximise button, kept
    // out of the taskbar.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    ui.Label1 = new platform::Label(QStringLiteral("印刷する用紙サイズはA4のみです。"), &widget);
    ui.Label1->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true));
    ui.Label1->setStyleSheet(QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kBlue)));
    platform::PlaceTwips(ui.Label1, 180, 60, 4455, 255);
    platform::NameControl(ui.Label1, QStringLiteral("Label1"));

    ui.Check1 = new platform::CheckBox(
        QStringLiteral("タイトルを入れる(文字数は無制限 ただし、用紙範囲内に限る)"), &widget);
    ui.Check1->setValue(1);
    platform::PlaceTwips(ui.Check1, 180, 360, 5115, 255);
    platform::NameControl(ui.Check1, QStringLiteral("Check1"));

    ui.Text1 = new platform::TextBox(&widget);
    ui.Text1->setText(QStringLiteral("荷重サイクル図"));
    platform::PlaceTwips(ui.Text1, 120, 600, 5355, 315);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("タイトル"));

    ui.Label2 = new platform::Label(QStringLiteral("↑タイトルを入力して下さい。"), &widget);
    ui.Label2->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
    platform::PlaceTwips(ui.Label2, 120, 960, 2115, 255);
    platform::NameControl(ui.Label2, QStringLiteral("Label2"));

    ui.Command1 = new platform::CommandButton(QStringLiteral("次へ"), &widget);
    platform::PlaceTwips(ui.Command1, 2160, 1080, 1215, 375);
    platform::NameControl(ui.Command1, QStringLiteral("Command1"));

    connect(ui.Command1, &QPushButton::clicked, this, &Form14::Command1_Click);

    resizeTwips(5490, 1545);
    // Has to follow resizeTwips, because it freezes whatever size the widget has at this moment.
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

void Form14::onControlsDestroyed() {
    // Frees the struct of pointers, not the controls. The null ui_ is what Form_Activate and
    // Command1_Click test before touching a control.
    ui_.reset();
}

bool Form14::onQueryUnload(platform::CloseReason reason) {
    // Refuses only a close by the user; the Program closes issued by Command1_Click pass.
    return reason != platform::CloseReason::User;
}

void Form14::Form_Activate() {
    if (!ui_) return;
    // Only the top edge follows the plan window; the dialog keeps its own left edge.
    if (PlanWindow(shell_)) moveTwips(leftTwips(), shell_.window(WindowId::Form3).topTwips());
    ui_->Text1->setFocus();
    ui_->Text1->selectAll();
}

void Form14::Command1_Click() {
    // A click that arrives while running_ is set is dropped. The guard object below lives until
    // the method returns, on the early exits too.
    if (!ui_ || running_) return;
    const platform::print::RunningPrint running(running_);

    // Stored before the printer is chosen, so the title is kept even when the user cancels there.
    CycleChartTitle() = platform::Trimmed(ui_->Text1->text());

    std::unique_ptr<platform::draw::Printer> printer = printers_.ChoosePrinter(widget());
    if (!printer) {  // cancelled, or no printer to be had
        close(platform::CloseReason::Program);
        return;
    }
    // The controls may have gone while the printer was being chosen, so ui_ is tested again before
    // Command1 is used.
    if (!ui_) return;
    // Not enabled again, since both paths from here close the dialog.
    ui_->Command1->setEnabled(false);

    const ChartTitle title{ui_->Check1->value() != 0, CycleChartTitle()};
    const ChartPrint printed = InsatuGraphs(*printer, shell_.record().stages, shell_.record().plan,
                                            PlanWindowChartBoxes(shell_), title);
    // Releases the printer before the notice or the close; otherwise it would be held until the
    // method returns.
    printer.reset();
    if (printed != ChartPrint::Sent) {
        close(platform::CloseReason::Program);
        return;
    }

    // The notice is written on Label1, so it has to come before the close.
    platform::print::ShowPrintTransfer(*ui_->Label1, shell_.services().clock, &shell_.services().pump);
    // From here on only shell_ is used, because closing may already have reset ui_.
    close(platform::CloseReason::Program);

    // RedrawScheduleDiagram: the plan window's "再描画".
    if (PlanChartSource* plan = PlanWindow(shell_)) plan->RedrawScheduleDiagram();
}

}  // namespace loadplan
