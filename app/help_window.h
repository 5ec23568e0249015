// Form13: the help card. It tells where the manual is, shows the product's
// contact card and opens the product's web page or the question mail; its
// "閉じる" leads back to the main menu.
#pragma once

#include <memory>

#include "shell/shell.h"

class QLabel;

namespace platform {
class CommandButton;
class Label;
class PictureBox;
}  // namespace platform

namespace app {

class Form13 : public platform::Window {
    Q_OBJECT
public:
    explicit Form13(Shell& shell);
    ~Form13() override;

    void Command1_Click();  // 「閉じる」 → main menu
    void Command2_Click();  // 「URLへ接続」 → the product's web page
    void Command3_Click();  // 「e-mail to」 → the question-mail template

protected:
    void build(QWidget& widget) override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    Shell& shell_;

    struct Controls {
        platform::PictureBox* Picture1 = nullptr;  // where the manual is
        QLabel* Image1 = nullptr;                  // the product's emblem
        platform::PictureBox* Picture2 = nullptr;  // the contact card
        platform::CommandButton* Command2 = nullptr;
        platform::CommandButton* Command3 = nullptr;
        platform::CommandButton* Command1 = nullptr;
        platform::Label* Label3 = nullptr;  // the web address, below the visible area
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
