// Form10: the creep-coefficient window. It finds the maximum-load level of
// the plan, offers the level's holding times for t1 and t2, shows
// Δc = (S(t2) − S(t1)) / log10(t2 / t1) and hands it to the readings window.
#pragma once

#include <memory>

#include "shell/shell.h"

namespace platform {
class CommandButton;
class ComboBox;
class Label;
class TextBox;
}  // namespace platform

namespace analysis {

class Form10 : public platform::Window {
    Q_OBJECT
public:
    explicit Form10(app::Shell& shell);
    ~Form10() override;

    void Combo1_Click();    // t2 chosen → the coefficient for the chosen times
    void Combo2_Click();    // t1 chosen → the same
    void Command1_Click();  // 「O  K」 → coefficient to the readings window, close

protected:
    void build(QWidget& widget) override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    // Computes the coefficient from two reading rows and the two box times
    // and stores it; nothing is stored when it cannot be computed.
    void storeCoefficient(int endRow, int startRow);
    void showCoefficient();
    void showMaxTestLoad();

    struct Controls {
        platform::TextBox* Text1 = nullptr;           // the maximum test load, shown only
        platform::ComboBox* Combo2 = nullptr;         // t1 → Combo2_Click
        platform::ComboBox* Combo1 = nullptr;         // t2 → Combo1_Click
        platform::Label* Label4 = nullptr;            // the coefficient
        platform::CommandButton* Command1 = nullptr;  // 「O  K」 → Command1_Click
    };
    app::Shell& shell_;
    std::unique_ptr<Controls> ui_;
};

}  // namespace analysis
