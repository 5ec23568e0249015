// The point editor's window: the current point of the plan and the way back.
#include "loadplan/point_editor_window.h"

#include <QWidget>

#include "loadplan/plan_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/topmost.h"

namespace loadplan {

using app::WindowId;

Form5::Form5(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form5")), shell_(shell) {}

Form5::~Form5() = default;

void Form5::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("データポイント編集ウィンドウ"));
    // No close box: the editor is left by its own buttons.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    widget.setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    ui.Frame1 = new platform::Frame(QStringLiteral("現在選択中のポイント位置情報"), &widget);
    platform::PlaceTwips(ui.Frame1, 120, 60, 3600, 1680);
    platform::NameControl(ui.Frame1, QStringLiteral("Frame1"));
    const QString captions[4] = {QStringLiteral("経過時間"), QStringLiteral("荷　重"),
                                 QStringLiteral("保持時間"), QStringLiteral("ﾎﾟｲﾝﾄ種別")};
    for (int i = 0; i < 4; ++i) {
        const int top = 270 + i * 345;
        auto* caption = new platform::Label(captions[i], ui.Frame1);
        platform::PlaceTwips(caption, 120, top, 1080, 270);
        auto* label = new platform::Label(i == 3 ? QStringLiteral("新規荷重START") : QString(), ui.Frame1);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        platform::PlaceTwips(label, 1260, top, 2160, 270);
        platform::NameControl(label, QStringLiteral("Label2(%1)").arg(i), captions[i]);
        ui.Label2[i] = label;
    }
    ui.Command3 = new platform::CommandButton(QStringLiteral("戻る"), &widget);
    platform::PlaceTwips(ui.Command3, 6240, 3600, 1500, 450);
    platform::NameControl(ui.Command3, QStringLiteral("Command3"));
    connect(ui.Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
}

void Form5::onControlsDestroyed() {
    ui_.reset();
}

void Form5::onLoad() {
    // Over the plan window's top left corner, above every other window.
    int left = 0, top = 0;
    if (shell_.windowExists(WindowId::Form3)) {
        left = shell_.window(WindowId::Form3).leftTwips();
        top = shell_.window(WindowId::Form3).topTwips();
    }
    platform::SetWindowTopmost(*this, platform::TwipsToPixels(left), platform::TwipsToPixels(top),
                               platform::TwipsToPixels(7980), platform::TwipsToPixels(4335), true);
    if (!shell_.windowExists(WindowId::Form3)) return;
    auto& plan = shell_.windowAs<Form3>(WindowId::Form3);
    plan.RedrawScheduleDiagram();
    plan.RedrawScheduleDiagram();
    reselectPoint();
}

void Form5::onActivate() {
    reselectPoint();
}

bool Form5::onQueryUnload(platform::CloseReason reason) {
    return reason != platform::CloseReason::User;
}

void Form5::reselectPoint() {
    if (!shell_.windowExists(WindowId::Form3)) return;
    auto& plan = shell_.windowAs<Form3>(WindowId::Form3);
    plan.SelectPreviousPoint();
    plan.SelectNextPoint();
}

void Form5::setCurrentPointLabel(int index, const QString& text) {
    if (ui_ && index >= 0 && index < static_cast<int>(ui_->Label2.size())) ui_->Label2[index]->setText(text);
}

QString Form5::currentPointLabel(int index) const {
    if (!ui_ || index < 0 || index >= static_cast<int>(ui_->Label2.size())) return {};
    return ui_->Label2[index]->text();
}

void Form5::Command3_Click() {
    if (shell_.windowExists(WindowId::Form3))
        shell_.windowAs<Form3>(WindowId::Form3).planState().Form5Linked = 0;
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form3);
}

}  // namespace loadplan
