// Form15: the conditions print dialog "アンカー条件印刷", over the conditions
// window. The user types the test supervisor's name and decides whether it
// is printed; "次へ" stores the name, asks for the printer, prints the
// conditions sheet with or without the creep coefficient, shows the transfer
// message for two seconds and closes.
#pragma once

#include <memory>

#include "printing/conditions_sheet.h"
#include "shell/shell.h"

namespace app {
class ConditionsWindowLink;
}

namespace platform {
class CheckBox;
class CommandButton;
class Label;
class TextBox;
}  // namespace platform

namespace platform::print {
class PrinterChooser;
}

namespace printing {

class Form15 : public platform::Window {
    Q_OBJECT
public:
    // Prints through the print dialog of the shell's services.
    explicit Form15(app::Shell& shell);
    ~Form15() override;

    // Every activation: centred over the conditions window, top edges level;
    // the focus (and the whole text selected) to the name box.
    void Form_Activate();
    void Text1_KeyPress_Enter();  // Enter in the name box → focus to 「次へ」, nothing printed
    void Command1_Click();        // 「次へ」 → name, ChoosePrinter, JyoukenPrints(2), message, close

    // PrintSupervisorCheck and SupervisorNameBox, as the sheet reads them.
    SupervisorLine supervisorLine() const;

protected:
    void build(QWidget& widget) override;
    // The name box is filled once, when the dialog is loaded, so that typed
    // text survives a visit to another window.
    void onLoad() override;
    void onActivate() override { Form_Activate(); }
    // There is no close box: the user leaves by "次へ".
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    // The conditions window while it is open, else null.
    app::ConditionsWindowLink* conditionsWindow();
    // Asks whether the creep coefficient is printed, when there is one.
    bool printCreepCoefficient();

    app::Shell& shell_;
    platform::print::PrinterChooser& printers_;
    bool running_ = false;

    struct Controls {
        platform::Label* Label1 = nullptr;  // "印刷する用紙サイズはA4のみです。", later the transfer message
        platform::CheckBox* Check1 = nullptr;  // PrintSupervisorCheck 「試験責任者名を印刷する。」
        platform::Label* Label2 = nullptr;     // "責任者名："
        platform::TextBox* Text1 = nullptr;           // SupervisorNameBox
        platform::CommandButton* Command1 = nullptr;  // 「次へ」
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace printing
