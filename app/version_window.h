// Form16: the version window. It shows the product's name, its version and the
// maker's details; a history of changes waits beyond its right edge and shows
// when the window is widened.
#pragma once

#include <array>
#include <memory>

#include "shell/shell.h"

class QLabel;
class QPlainTextEdit;

namespace platform {
class CommandButton;
class Label;
class PictureBox;
}  // namespace platform

namespace app {

class Form16 : public platform::Window {
    Q_OBJECT
public:
    explicit Form16(Shell& shell);
    ~Form16() override;

    void Command1_Click();  // 「O K」 → closes the window

    // The history of changes, by beta version.
    static QString History();

protected:
    void build(QWidget& widget) override;
    void onControlsDestroyed() override;

private:
    struct Controls {
        platform::PictureBox* Picture3 = nullptr;  // name, version and maker
        QLabel* Image3 = nullptr;                  // the program's icon
        std::array<platform::Label*, 2> Label2{};  // "Rilvanto", "Version 1.0.2"
        std::array<platform::Label*, 2> Label3{};  // the maker's two lines
        platform::PictureBox* Picture1 = nullptr;
        QLabel* Image2 = nullptr;                  // the product picture
        platform::PictureBox* Picture2 = nullptr;  // the maker's details
        QLabel* Image1 = nullptr;
        std::array<platform::Label*, 2> Label1{};
        platform::CommandButton* Command1 = nullptr;
        QPlainTextEdit* Text1 = nullptr;  // the history, beyond the right edge
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
