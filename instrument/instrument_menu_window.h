// TDSForm16: the instrument menu. It leads to the logger memory read, to the
// standard or small control panel, or back to the link settings.
#pragma once

#include <memory>

#include "shell/shell.h"

namespace platform {
class AnimationControl;
class CommandButton;
class PictureBox;
}  // namespace platform

namespace instrument {

class TDSForm16 : public platform::Window {
    Q_OBJECT
public:
    explicit TDSForm16(app::Shell& shell);
    ~TDSForm16() override;

    void Command1_Click();  // 「ﾃﾞｰﾀﾒﾓﾘ読込」 → command window
    void Command2_Click();  // 「計　　測」 → the panel choice
    void Command3_Click();  // 「戻る」 → link settings
    void Command4_Click();  // 「標準パネル」 → standard control panel
    void Command5_Click();  // 「小型パネル」 → small control panel
    void Command6_Click();  // 「戻る」 of the panel choice → the main buttons

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onUnload() override;
    bool onQueryUnload(platform::CloseReason reason) override {
        return reason != platform::CloseReason::User;
    }
    void onControlsDestroyed() override { ui_.reset(); }

private:
    struct Controls {
        platform::AnimationControl* Animation1 = nullptr;
        platform::CommandButton* Command1 = nullptr;
        platform::CommandButton* Command2 = nullptr;
        platform::CommandButton* Command3 = nullptr;
        platform::PictureBox* Picture2 = nullptr;  // the panel choice
        platform::CommandButton* Command4 = nullptr;
        platform::CommandButton* Command5 = nullptr;
        platform::CommandButton* Command6 = nullptr;
    };
    void showChoice(bool panels);
    void leaveFor(app::WindowId next);
    void openPanel(app::WindowId panel);

    app::Shell& shell_;
    std::unique_ptr<Controls> ui_;
};

}  // namespace instrument
