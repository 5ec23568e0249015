// LPrintsForm: the print-settings window 「印刷設定」 of the graph sheets,
// opened by the graph window's print button. The user chooses colour or
// monochrome, one colour or a colour per load cycle, the widths of the
// curves and of the grids and the paper; 「次へ」, the only way out, stores
// the choice in the print settings, asks for the printer, prints the sheet of
// the graph kind the graph window shows (PrintSelectedGraph) and closes the
// window, so that each print starts from the design choices.
#pragma once

#include <array>
#include <memory>

#include "platform/draw/printer.h"
#include "shell/shell.h"

namespace platform {
class CommandButton;
class Frame;
class Label;
class OptionButton;
}  // namespace platform

namespace platform::print {
class PrinterChooser;
}

namespace printing {

class LPrintsForm : public platform::Window {
    Q_OBJECT
public:
    // Prints through the print dialog of the shell's services.
    explicit LPrintsForm(app::Shell& shell);
    ~LPrintsForm() override;

    // 「次へ」 → the settings, ChoosePrinter, PrintSelectedGraph, close. Does
    // nothing while a print is under way.
    void Command1_Click();

protected:
    void build(QWidget& widget) override;
    // There is no close box: the user leaves by 「次へ」.
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    // Stores the option groups in PrintSettings.
    void storeSettings();
    // PrintSelectedGraph: the sheet of the graph kind the graph window shows
    // now, on the job chosen; ERRShori when the printer cannot be set up.
    // Stores the elastic curve and the load-axis intercept the sheet computed.
    void PrintSelectedGraph(platform::draw::Printer& printer);

    app::Shell& shell_;
    platform::print::PrinterChooser& printers_;
    bool running_ = false;

    struct Controls {
        platform::Frame* Frame1 = nullptr;                 // 「印刷色」
        std::array<platform::OptionButton*, 2> Option1{};  // 「モノクロ印刷」, 「カラー印刷」
        platform::Label* Label2 = nullptr;                 // the note on colour printers
        platform::Frame* Frame3 = nullptr;                 // 「色分け（カラー印刷時）」
        std::array<platform::OptionButton*, 2> Option3{};  // 「単一色」, 「各サイクル毎、色を変更」
        platform::Frame* Frame2 = nullptr;                 // 「値線幅」
        std::array<platform::OptionButton*, 4> Option2{};  // 「普通」 … 「３太」
        platform::Frame* Frame4 = nullptr;                 // 「スケール線幅」
        std::array<platform::OptionButton*, 4> Option4{};  // 「普通」 … 「３太」
        platform::Frame* Frame5 = nullptr;                 // 「用紙サイズ」
        std::array<platform::OptionButton*, 2> Option5{};  // 「A4」, 「A3」
        platform::Label* Label1 = nullptr;  // 「プリンターの設定へ移動します。…」
        platform::CommandButton* Command1 = nullptr;  // 「次へ」 → Command1_Click
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace printing
