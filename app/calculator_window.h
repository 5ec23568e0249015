// Calculator: a small pocket calculator that stays above every other window
// while the engineer works in the load-stage plan, the readings and the
// averages. It is worked with its buttons or the keyboard; it reads and writes
// nothing of the test record.
#pragma once

#include <array>
#include <memory>

#include "app/calculator_engine.h"
#include "shell/shell.h"

class QGroupBox;

namespace platform {
class CheckBox;
class CommandButton;
class Label;
class TextBox;
}  // namespace platform

namespace app {

class Calculator : public platform::Window {
    Q_OBJECT
public:
    explicit Calculator(Shell& shell);
    ~Calculator() override;

    void Number_Click(int digit);    // 「0」…「9」
    void Dsecimal_Click();           // 「.」 → decimal point
    void Operator_Click(int index);  // 「/」「+」「X」「-」「=」
    void Percent_Click();            // 「%」
    void Cancel_Click();             // 「C」 → clear all and the initialisation
    void CancelEntry_Click();        // 「CE」 → clear the entry
    void Command1_Click();           // 「一時保管(Memory)」 → memory store
    void Command2_Click();           // 「一時保管データ使用」 → memory recall
    void Command3_Click();           // 「ｸﾘｱ」 → memory clear
    void mnuTopmost_Click();         // 「常に手前に表示させる」 → the on-top switch

    // The arithmetic and the window variables; they stay for the run.
    const CalculatorEngine& engine() const { return engine_; }

protected:
    void build(QWidget& widget) override;
    void onLoad() override { Form_Load(); }
    void onActivate() override;
    void onControlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The load initialisation, also run by C.
    void Form_Load();
    // The readout changed: the key box is emptied and the display shows it.
    void Readout_Change();
    // Shows the engine's readout when it changed.
    void showReadout();
    void operatorInput(char16_t op, CalculatorEngine::Source source);
    bool keyPress(int key, const QString& text);
    void memoryBoxEnter();
    void memoryBoxFocus(bool gotFocus);
    // TopmostWindowGeometry := the window's outer height, width, top and
    // left in twips, each divided by 15.
    void writeGeometry();
    void focusKeyBox();

    Shell& shell_;
    CalculatorEngine engine_;

    struct Controls {
        platform::TextBox* Text3 = nullptr;  // the display box
        platform::Label* Readout = nullptr;  // the readout, never shown
        platform::TextBox* Text2 = nullptr;  // the key box, outside the visible area
        platform::CommandButton* Command1 = nullptr;
        QGroupBox* Frame1 = nullptr;         // "Memory(直接入力でもOK)"
        platform::TextBox* Text1 = nullptr;  // the memory box
        platform::CommandButton* Command3 = nullptr;
        platform::CommandButton* Command2 = nullptr;
        std::array<platform::CommandButton*, 10> Number{};
        std::array<platform::CommandButton*, 5> Operator{};
        platform::CommandButton* Dsecimal = nullptr;
        platform::CommandButton* Percent = nullptr;
        platform::CommandButton* Cancel = nullptr;
        platform::CommandButton* CancelEntry = nullptr;
        platform::Label* Label2 = nullptr;  // keyboard hint
        platform::CheckBox* mnuTopmost = nullptr;
        std::array<platform::Label*, 2> Label1{};  // resize hints, lower right and lower left
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
