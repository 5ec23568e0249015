// Keeping tool windows above every other window without activating them.
#include "platform/ui/topmost.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/ui/window.h"

namespace platform {

namespace {

void KeepAbove(QWidget& widget, bool onTop) {
    Qt::WindowFlags flags = widget.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == widget.windowFlags()) return;
    QWindow* handle = widget.windowHandle();
    if (handle && widget.isVisible()) {
        // Changing the flags of a shown widget would hide it and show it again
        // (which activates it on most window systems); the native window takes
        // the new flags in place.
        widget.overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        widget.setWindowFlags(flags);
    }
}

}  // namespace

void SetWindowTopmost(Window& window, int left, int top, int width, int height, bool onTop) {
    window.load();
    QWidget* widget = window.widget();
    if (!widget) return;
    KeepAbove(*widget, onTop);
    // The position and the size are those of the outer frame; the widget's own
    // size is that of its inner area. A window that has not been shown yet has
    // no frame: it takes the size for its inner area.
    const QSize frame = widget->frameGeometry().size() - widget->size();
    widget->move(left, top);
    widget->resize(std::max(0, width - frame.width()), std::max(0, height - frame.height()));
    window.showWithoutActivation();
    if (widget->isVisible()) widget->raise();
}

bool IsTopmost(const Window& window) {
    const QWidget* widget = window.widget();
    return widget && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace platform
