// Form1: the main menu, the hub between the working windows. It offers the
// conditions, the load stages, data editing, the file operations, the
// instrument and help, the new-test reset, the test date, the question mail,
// the version window and the exit.
#pragma once

#include <array>
#include <memory>

#include "shell/shell.h"

class QDate;

namespace platform {
class AnimationControl;
class CheckBox;
class CommandButton;
class Label;
class MonthView;
class PictureBox;
}  // namespace platform

namespace app {

class Form1 : public platform::Window {
    Q_OBJECT
public:
    explicit Form1(Shell& shell);
    ~Form1() override;

    void Command8_Click();  // 「アンカー条件」 → conditions window
    void Command5_Click();  // 「荷重段階」 → load-stage window
    void Command1_Click();  // 「ｸﾞﾗﾌ・ﾃﾞｰﾀ編集」 → entry checks, readings window
    void Command2_Click();  // 「ファイル操作」 → file-operation window
    void Command3_Click();  // 「測定器接続」 → serial-settings window
    void Command4_Click();  // 「ヘルプ」 → help window
    void Command9_Click();  // 「質問メール」 → mail template
    void Command7_Click();  // 「新規データ作成」 → new-test reset
    void Command6_Click();  // 「終　了」 → exit
    void Check1_Click();    // lock of the new-test button
    void Animation1_Click(int index);
    void MonthView1_DateClick(const QDate& date);
    void ShowVersion();  // banner, name, subtitle and Command10

    // The refresh on becoming active: calendar to today, clips playing.
    void Form_Activate();

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    void stopClips();
    void leaveFor(WindowId target);
    platform::MessageSpec info(const QString& text, const QString& title) const;

    Shell& shell_;

    struct Controls {
        platform::PictureBox* Picture1 = nullptr;  // banner
        std::array<platform::Label*, 2> Label2{};  // "Rilvanto" and its shadow
        std::array<platform::Label*, 1> Label1{};  // subtitle
        std::array<platform::AnimationControl*, 6> Animation1{};
        platform::CommandButton* Command8 = nullptr;
        platform::CommandButton* Command5 = nullptr;
        platform::CommandButton* Command1 = nullptr;
        platform::CommandButton* Command2 = nullptr;
        platform::CommandButton* Command3 = nullptr;
        platform::CommandButton* Command4 = nullptr;
        platform::CommandButton* Command9 = nullptr;
        platform::AnimationControl* Animation2 = nullptr;  // status clip
        platform::CheckBox* Check1 = nullptr;
        platform::CommandButton* Command7 = nullptr;
        platform::MonthView* MonthView1 = nullptr;
        platform::CommandButton* Command6 = nullptr;
        std::array<platform::Label*, 3> Label4{};  // year, month, day of the clicked date
        platform::CommandButton* Command10 = nullptr;
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
