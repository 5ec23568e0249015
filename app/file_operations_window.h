// Form9: the small choice between the main menu and the two file windows:
// save the test in memory or load a data file.
#pragma once

#include <memory>

#include "shell/shell.h"

namespace platform {
class AnimationControl;
class CommandButton;
class PictureBox;
}  // namespace platform

namespace app {

class Form9 : public platform::Window {
    Q_OBJECT
public:
    explicit Form9(Shell& shell);
    ~Form9() override;

    void Command1_Click();  // 「保　　存」 → save window in menu mode
    void Command2_Click();  // 「読み込み」 → load window, after the unsaved-data question
    void Command3_Click();  // 「キャンセル」 → main menu

protected:
    void build(QWidget& widget) override;
    void onLoad() override;  // the clip "ReadDatas.avi", over and over
    void onUnload() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override { ui_.reset(); }

private:
    Shell& shell_;

    struct Controls {
        platform::PictureBox* Picture1 = nullptr;
        platform::AnimationControl* Animation1 = nullptr;
        platform::CommandButton* Command1 = nullptr;
        platform::CommandButton* Command2 = nullptr;
        platform::CommandButton* Command3 = nullptr;
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
