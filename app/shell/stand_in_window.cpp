/*
 * Shows a placeholder with a caption and a button, and brings up the main menu on leaving. The
 * button closes the window and leaves directly. A close by the user is noted in the unload query
 * and acted on once the controls are gone.
 */
#include "app/shell/stand_in_window.h"

#include <QVBoxLayout>

#include "platform/ui/controls.h"

namespace app {

StandInWindow::StandInWindow(Shell& shell, WindowId id)
    : platform::Window(shell.windowManager(), Shell::windowName(id)), shell_(shell), id_(id) {}

void StandInWindow::build(QWidget& widget) {
    widget.setWindowTitle(Shell::caption(id_));
    auto* layout = new QVBoxLayout(&widget);
    auto* label = new platform::Label(Shell::caption(id_), &widget);
    label->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
    platform::NameControl(label, QStringLiteral("Label1"));
    layout->addWidget(label);
    auto* back = new platform::CommandButton(QStringLiteral("メニュー"), &widget);
    platform::NameControl(back, QStringLiteral("Command1"));
    layout->addWidget(back);
    connect(back, &QPushButton::clicked, this, [this] {
        // The Program reason keeps leaving_ false, so onControlsDestroyed does not show the menu a
        // second time.
        close(platform::CloseReason::Program);
        leave();
    });
    resizeTwips(5400, 2400);
    centerOnScreen();
}

bool StandInWindow::onQueryUnload(platform::CloseReason reason) {
    leaving_ = reason == platform::CloseReason::User;
    return true;
}

void StandInWindow::onControlsDestroyed() {
    if (leaving_) leave();
    // The shell keeps this object for later showings, so the flag must not carry over.
    leaving_ = false;
}

void StandInWindow::leave() {
    // The version window opens over the main menu, which stays open under it.
    if (id_ == WindowId::Form16) return;
    shell_.showWindow(WindowId::Form1);
}

}  // namespace app
