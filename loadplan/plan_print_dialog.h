// Form14: the plan print dialog "荷重段階印刷". The user decides whether the
// load-cycle chart gets a title and types it; "次へ" stores the title, asks
// for the printer, prints the chart, shows a short notice and closes.
#pragma once

#include <QString>
#include <memory>

#include "loadplan/cycle_chart.h"
#include "shell/shell.h"

namespace platform {
class CheckBox;
class CommandButton;
class Label;
class TextBox;
}  // namespace platform

namespace platform::print {
class PrinterChooser;
}

namespace loadplan {

class Form14 : public platform::Window {
    Q_OBJECT
public:
    // Prints through the print dialog of the shell's services.
    explicit Form14(app::Shell& shell);
    ~Form14() override;

    void Command1_Click();  // 「次へ」 → title, ChoosePrinter, InsatuGraphs, notice, close
    // Every activation: the top edge to the plan window's, the focus (and
    // the whole text selected) to the title box.
    void Form_Activate();

    // CycleChartTitle (of the plan window's LoadPlanState): the title as
    // last confirmed with "次へ", trimmed.
    QString& CycleChartTitle();

protected:
    void build(QWidget& widget) override;
    void onActivate() override { Form_Activate(); }
    // There is no close box: the user leaves by "次へ".
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    app::Shell& shell_;
    platform::print::PrinterChooser& printers_;
    QString ownTitle_;  // CycleChartTitle while there is no plan window
    bool running_ = false;

    struct Controls {
        platform::Label* Label1 = nullptr;  // "印刷する用紙サイズはA4のみです。", later the notice
        platform::CheckBox* Check1 = nullptr;         // PrintTitleCheck
        platform::TextBox* Text1 = nullptr;           // the title
        platform::Label* Label2 = nullptr;            // "↑タイトルを入力して下さい。"
        platform::CommandButton* Command1 = nullptr;  // 「次へ」
    };
    std::unique_ptr<Controls> ui_;
};

// The boxes and labels of the plan window that the chart prints, as shown;
// empty texts while the plan window is not open.
CycleChartBoxes PlanWindowChartBoxes(app::Shell& shell);

}  // namespace loadplan
