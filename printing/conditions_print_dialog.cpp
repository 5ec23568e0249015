// The conditions print dialog and the conditions sheet's print sequence.
#include "printing/conditions_print_dialog.h"

#include <QWidget>

#include "conditions/conditions_record.h"
#include "conditions/result_labels.h"
#include "platform/print/print_dialog.h"
#include "platform/print/print_transfer.h"
#include "platform/ui/controls.h"
#include "printing/printer_error.h"
#include "shell/window_links.h"

namespace printing {

namespace {
using app::WindowId;
}  // namespace

// Runs the small dialog that prints the conditions sheet. build creates the controls and onLoad
// fills in the stored name; Command1_Click then takes the print from storing the name to closing
// the dialog. ui_ is null whenever the controls do not exist, and since the controls can vanish
// while a print waits on another dialog, the handlers test it before use. The conditions window
// supplies the results and must stay loaded until they are copied.
Form15::Form15(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form15")),
      shell_(shell),
      printers_(shell.services().printers) {}

Form15::~Form15() = default;

void Form15::build(QWidget& widget) {
    // Holds plain pointers only: the controls belong to the widget as their Qt parent, so
    // resetting ui_ deletes none of them.
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("アンカー条件印刷"));
    // A fixed dialog border without close, minimise or maximise button, kept
    // out of the taskbar.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    ui.Label1 = new platform::Label(QStringLiteral("印刷する用紙サイズはA4のみです。"), &widget);
    ui.Label1->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    ui.Label1->setStyleSheet(QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kBlue)));
    platform::PlaceTwips(ui.Label1, 120, 60, 3435, 255);
    platform::NameControl(ui.Label1, QStringLiteral("Label1"));

    ui.Check1 = new platform::CheckBox(QStringLiteral("試験責任者名を印刷する。"), &widget);
    platform::PlaceTwips(ui.Check1, 120, 420, 2415, 255);
    platform::NameControl(ui.Check1, QStringLiteral("Check1"));

    ui.Label2 = new platform::Label(QStringLiteral("責任者名："), &widget);
    ui.Label2->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    ui.Label2->setFrameShape(QFrame::Box);
    ui.Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::PlaceTwips(ui.Label2, 120, 660, 915, 255);
    platform::NameControl(ui.Label2, QStringLiteral("Label2"));

    ui.Text1 = new platform::TextBox(&widget);
    platform::PlaceTwips(ui.Text1, 1020, 660, 2775, 255);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"));
    platform::SetBuddyLabel(ui.Text1, ui.Label2);

    ui.Command1 = new platform::CommandButton(QStringLiteral("次へ"), &widget);
    platform::PlaceTwips(ui.Command1, 1260, 1020, 1395, 315);
    platform::NameControl(ui.Command1, QStringLiteral("Command1"));

    connect(ui.Text1, &QLineEdit::returnPressed, this, &Form15::Text1_KeyPress_Enter);
    connect(ui.Command1, &QPushButton::clicked, this, &Form15::Command1_Click);

    // Size first: setFixedSize pins whatever size the widget has at that moment.
    resizeTwips(3915, 1410);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

void Form15::onLoad() {
    ui_->Text1->setText(platform::Trimmed(shell_.record().supervisor.SupervisorName));
}

void Form15::onControlsDestroyed() {
    ui_.reset();
}

bool Form15::onQueryUnload(platform::CloseReason reason) {
    // Refuses only a close by the user; the closes in Command1_Click give Program as their reason
    // and pass.
    return reason != platform::CloseReason::User;
}

app::ConditionsWindowLink* Form15::conditionsWindow() {
    // A link can exist while its window is not loaded, so both are tested.
    auto* link = shell_.existingLinkOf<app::ConditionsWindowLink>(WindowId::Form4);
    return link && shell_.window(WindowId::Form4).isLoaded() ? link : nullptr;
}

void Form15::Form_Activate() {
    if (!ui_) return;
    if (conditionsWindow()) {
        const platform::Window& form4 = shell_.window(WindowId::Form4);
        // Over a window at 1000 that is 9000 wide, a dialog 4000 wide goes to 1000 + 4500 - 2000 =
        // 3500. Without that window the dialog stays where it is.
        moveTwips(form4.leftTwips() + form4.widthTwips() / 2 - widthTwips() / 2, form4.topTwips());
    }
    ui_->Text1->setFocus();
    ui_->Text1->selectAll();
}

void Form15::Text1_KeyPress_Enter() {
    if (ui_) ui_->Command1->setFocus();
}

SupervisorLine Form15::supervisorLine() const {
    if (!ui_) return {};
    return SupervisorLine{ui_->Check1->value() != 0, ui_->Text1->text()};
}

bool Form15::printCreepCoefficient() {
    // A coefficient of 0 counts as none: no question is asked and the plain sheet is printed.
    if (shell_.record().analysis.CreepCoefficient.number() == 0) return false;
    platform::MessageSpec question;
    question.text = QStringLiteral("クリープ係数を印刷しますか？");
    question.title = QStringLiteral("クリープ係数の印刷");
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Information;
    return shell_.services().messages.show(question) == platform::MsgResult::Yes;
}

void Form15::Command1_Click() {
    // One print at a time, also while the transfer message waits.
    if (!ui_ || running_ || printers_.printing()) return;
    const platform::print::RunningPrint running(running_);

    // Stored before the window and printer checks, so the typed name is kept even when the printer
    // choice is cancelled.
    shell_.record().supervisor.SupervisorName.store(ui_->Text1->text());
    // The sheet prints what the conditions window shows; without it there is
    // nothing to print.
    if (!conditionsWindow()) {
        close(platform::CloseReason::Program);
        return;
    }

    std::unique_ptr<platform::draw::Printer> printer = printers_.ChoosePrinter(widget());
    if (!printer || !ui_) {  // cancelled, or no printer to be had
        close(platform::CloseReason::Program);
        return;
    }
    // Never enabled again here, because every path from this point closes the dialog.
    ui_->Command1->setEnabled(false);

    const bool withCreep = printCreepCoefficient();
    // Looked up afresh after the printer choice and the creep question, so that no pointer
    // obtained earlier is used once they have been answered.
    app::ConditionsWindowLink* form4 = conditionsWindow();
    if (!form4 || !ui_) {
        close(platform::CloseReason::Program);
        return;
    }
    // The window is stored again, so that the loads printed from the record
    // agree with the units and pictures the window shows now.
    form4->Kakunou();
    // A local copy that must outlive inputs, which refers to it and to the stored conditions; the
    // supervisor line is held by value.
    const conditions::ConditionsResultLabels shown = form4->resultLabels();
    const ConditionsSheetInputs inputs{shell_.record().conditions, shown, supervisorLine()};
    const SheetPrint printed =
        withCreep ? JyoukenPrints2(*printer, inputs, shell_.record().analysis.CreepCoefficient)
                  : JyoukenPrints(*printer, inputs);
    // The printer is released before an error or transfer message is shown.
    printer.reset();
    if (printed == SheetPrint::SetUpFailed) ERRShori(shell_.services().messages);
    // NotSent closes without a message; only a failed set-up reports an error.
    if (printed != SheetPrint::Sent || !ui_) {
        close(platform::CloseReason::Program);
        return;
    }

    platform::print::ShowPrintTransfer(*ui_->Label1, shell_.services().clock, &shell_.services().pump);
    close(platform::CloseReason::Program);
}

}  // namespace printing
