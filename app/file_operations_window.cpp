// The file-operation window: while it is open, neither the main menu nor a
// file window is on screen.
#include "app/file_operations_window.h"

#include <QWidget>

#include "app/file_window_parts.h"
#include "platform/ui/animation.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"

namespace app {

namespace {

platform::CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* button = platform::MakeButton(parent, name, caption, 2040, top, 1800, 420);
    button->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    return button;
}

}  // namespace

Form9::Form9(Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form9")), shell_(shell) {}

Form9::~Form9() = default;

void Form9::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("ファイル操作選択（項目をクリックして下さい。）"));
    files::FixedDialogFrame(widget);
    files::PaintWindow(widget);

    ui.Picture1 = new platform::PictureBox(&widget);
    ui.Picture1->setBackColor(platform::ColorFromValue(platform::draw::kBlack));
    platform::PlaceTwips(ui.Picture1, 180, 180, 1680, 1380);
    platform::NameControl(ui.Picture1, QStringLiteral("Picture1"), QStringLiteral("ファイル操作"));
    ui.Animation1 = new platform::AnimationControl(shell_.services().clock, ui.Picture1);
    ui.Animation1->setScaledContents(true);
    ui.Animation1->setAlignment(Qt::AlignCenter);
    platform::PlaceTwips(ui.Animation1, 120, 150, 1440, 1080);
    platform::NameControl(ui.Animation1, QStringLiteral("Animation1"), QStringLiteral("ファイル操作"));

    ui.Command1 = MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("保　　存"), 180);
    ui.Command2 = MakeButton(&widget, QStringLiteral("Command2"), QStringLiteral("読み込み"), 660);
    ui.Command3 = MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("キャンセル"), 1140);
    // The program folder is an absolute folder of its own, so the hidden
    // drive list that named its drive has no part to play here.

    connect(ui.Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form9::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form9::Command3_Click);

    resizeTwips(4020, 1740);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

void Form9::onLoad() {
    // A clip that is missing or cannot be played leaves the picture empty.
    if (ui_ && ui_->Animation1->open(shell_.programFile(QStringLiteral("ReadDatas.avi"))))
        ui_->Animation1->play();
}

void Form9::onUnload() {
    if (ui_) ui_->Animation1->stop();
}

bool Form9::onQueryUnload(platform::CloseReason reason) {
    if (reason != platform::CloseReason::User) return true;
    // The window has no close box; a close from the window system goes back
    // to the main menu as the cancel does.
    Command3_Click();
    return false;
}

void Form9::Command1_Click() {
    shell_.state().run.OverwriteSaveFlag = 0;
    shell_.showWindow(WindowId::SaveForm);
    close(platform::CloseReason::Program);
}

void Form9::Command2_Click() {
    if (shell_.state().run.EditingFlag == -1) {
        const auto answer = shell_.services().messages.show(files::Message(
            QStringLiteral("編集中のデータがある可能性が有りますが、読み込みを実行しますか？"),
            QStringLiteral("編集データの確認"), platform::MsgButtons::YesNo, platform::MsgIcon::Question));
        if (answer != platform::MsgResult::Yes) return;
    }
    shell_.showWindow(WindowId::ReadForm);
    close(platform::CloseReason::Program);
}

void Form9::Command3_Click() {
    shell_.showWindow(WindowId::Form1);
    close(platform::CloseReason::Program);
}

}  // namespace app
