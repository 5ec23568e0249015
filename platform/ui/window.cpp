// Window objects and the rule of which window of the program is active.
#include "platform/ui/window.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// How long the report of an activation that the program asked for is
// awaited; a window manager may refuse the request and never report.
constexpr qint64 kReportWaitMs = 2000;
}  // namespace

int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The top-level widget of a loaded window. It hands the close box, the
// window system's activation and the Enter key to its window object; once the
// window is closed it is detached and only waits for its deletion.
class WindowHost : public QWidget {
public:
    explicit WindowHost(Window& window) : window_(&window) { qApp->installEventFilter(this); }
    void detach() { window_ = nullptr; }

protected:
    bool event(QEvent* event) override {
        // Read the type first: the host may be gone after a deferred delete.
        const QEvent::Type type = event->type();
        if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate) return QWidget::event(event);
        const bool result = QWidget::event(event);
        if (window_) {
            if (type == QEvent::WindowActivate)
                window_->handleSystemActivation();
            else
                window_->handleDeactivation();
        }
        return result;
    }

    void closeEvent(QCloseEvent* event) override {
        // The program closes its windows through Window::close(); a close
        // event is the user's: the close box or the system menu.
        if (!window_ || window_->handleUserClose())
            event->accept();
        else
            event->ignore();
    }

    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        // A minimised window keeps its place as the active one.
        if (window_ && !event->spontaneous()) window_->manager_.hiddenOrClosed(window_);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress)
            return false;
        if (!window_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
            return false;
        if (type == QEvent::MouseButtonPress) {
            window_->handleUserInput();
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (type == QEvent::KeyRelease) return enter && window_->handleEnterRelease();
        window_->handleUserInput();
        return enter && window_->handleEnterKey(watched);
    }

private:
    Window* window_;
};

// ---------------------------------------------------------------------------

WindowManager::~WindowManager() {
    for (const auto& widget : retired_) delete widget.data();
}

void WindowManager::closeAllWithoutHandlers() {
    const std::vector<Window*> windows = windows_;
    for (Window* window : windows) window->destroyWithoutHandlers();
}

void WindowManager::attach(Window* window) {
    windows_.push_back(window);
}

void WindowManager::detach(Window* window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    if (active_ == window) active_ = nullptr;
}

void WindowManager::systemActivated(Window* window) {
    // A late activation of a window that has been hidden meanwhile, and the
    // return to the active window from a message box or another program, do
    // not make the window active anew.
    if (!window->isVisible() || active_ == window) return;
    active_ = window;
    window->runActivate();
}

void WindowManager::shownByProgram(Window* window) {
    active_ = window;
    window->runActivate();
}

void WindowManager::hiddenOrClosed(Window* window) {
    if (active_ == window) active_ = nullptr;
}

void WindowManager::retire(QWidget* widget) {
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), [](const auto& w) { return w.isNull(); }),
                   retired_.end());
    retired_.emplace_back(widget);
    widget->deleteLater();
}

// ---------------------------------------------------------------------------

Window::Window(WindowManager& manager, QString name) : manager_(manager), name_(std::move(name)) {
    manager_.attach(this);
}

Window::~Window() {
    manager_.detach(this);
    for (QWidget* widget : {widget_.data(), ahead_.data()}) {
        if (!widget) continue;
        // No handling runs any more; the widget goes as a closed window's.
        static_cast<WindowHost*>(widget)->detach();
        cutConnections(widget);
        widget->hide();
        manager_.retire(widget);
    }
}

bool Window::isVisible() const {
    return widget_ && widget_->isVisible();
}

void Window::buildHost() {
    auto* host = new WindowHost(*this);
    host->setObjectName(name_);
    // The windows' font unless the window names another: its captions,
    // digits and half-width katakana all in the named face.
    host->setFont(DefaultWindowFont());
    widget_ = host;
    build(*host);
}

void Window::load() {
    if (widget_) return;
    if (ahead_) {
        widget_ = ahead_;
        ahead_ = nullptr;
        takeControlsBack();
    } else {
        buildHost();
    }
    // The creation handling may close the window again.
    if (widget_) onLoad();
}

void Window::buildAhead() {
    if (widget_ || ahead_) return;
    buildHost();
    if (!widget_) return;
    ahead_ = widget_;
    widget_ = nullptr;
    setControlsAside();
}

void Window::show() {
    load();
    if (!widget_) return;
    passive_ = false;
    if (widget_->isVisible()) {
        activate();
        return;
    }
    widget_->show();
    requestActivation();
    manager_.shownByProgram(this);
}

void Window::showWithoutActivation() {
    load();
    if (!widget_ || widget_->isVisible()) return;
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    widget_->show();
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    passive_ = true;
}

void Window::hide() {
    if (!widget_) return;
    passive_ = false;
    widget_->hide();  // the host tells the manager
}

bool Window::close(CloseReason reason) {
    if (!widget_) return true;
    if (!onQueryUnload(reason)) return false;
    // The handlers may have closed the window themselves.
    if (!widget_) return true;
    onUnload();
    if (widget_) destroyControls();
    return true;
}

void Window::destroyWithoutHandlers() {
    if (widget_) destroyControls();
}

void Window::activate() {
    if (!isVisible()) return;
    passive_ = false;
    widget_->raise();
    requestActivation();
    manager_.systemActivated(this);
}

void Window::requestActivation() {
    if (QApplication::activeWindow() != widget_) {
        ++awaitedReports_;
        awaitedUntil_.setRemainingTime(kReportWaitMs);
    }
    widget_->activateWindow();
}

void Window::runActivate() {
    if (widget_) onActivate();
}

void Window::destroyControls() {
    QWidget* widget = widget_;
    static_cast<WindowHost*>(widget)->detach();
    widget_ = nullptr;
    defaultButton_ = nullptr;
    passive_ = false;
    awaitedReports_ = 0;
    enterHandled_ = false;
    // The controls go with the event loop, as the close may come from one of
    // their own handlers; until then nothing of theirs reaches this object.
    cutConnections(widget);
    widget->hide();
    manager_.hiddenOrClosed(this);
    manager_.retire(widget);
    onControlsDestroyed();
}

void Window::cutConnections(QWidget* widget) {
    QObject::disconnect(widget, nullptr, this, nullptr);
    for (QObject* child : widget->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

bool Window::handleUserClose() {
    if (!onQueryUnload(CloseReason::User)) return false;
    if (!widget_) return true;
    onUnload();
    if (widget_) destroyControls();
    return true;
}

void Window::handleSystemActivation() {
    if (awaitedReports_ > 0) {
        // The report of an activation the program asked for: the program has
        // already decided, and a window it showed meanwhile stays active.
        --awaitedReports_;
        if (!awaitedUntil_.hasExpired()) return;
        awaitedReports_ = 0;
    }
    if (passive_) return;
    manager_.systemActivated(this);
}

void Window::handleUserInput() {
    if (!passive_) return;
    // The user has reached the window shown without activation: from now on
    // it takes part as any other window.
    passive_ = false;
    if (widget_ && QApplication::activeWindow() == widget_) manager_.systemActivated(this);
}

// ---------------------------------------------------------------------------
// Geometry

void Window::setGeometryTwips(int left, int top, int width, int height) {
    moveTwips(left, top);
    resizeTwips(width, height);
}

void Window::moveTwips(int left, int top) {
    if (widget_) widget_->move(TwipsToPixels(left), TwipsToPixels(top));
}

void Window::resizeTwips(int width, int height) {
    if (widget_) widget_->resize(TwipsToPixels(width), TwipsToPixels(height));
}

int Window::leftTwips() const {
    return widget_ ? PixelsToTwips(widget_->pos().x()) : 0;
}
int Window::topTwips() const {
    return widget_ ? PixelsToTwips(widget_->pos().y()) : 0;
}
int Window::widthTwips() const {
    return widget_ ? PixelsToTwips(widget_->width()) : 0;
}
int Window::heightTwips() const {
    return widget_ ? PixelsToTwips(widget_->height()) : 0;
}

void Window::centerOnScreen() {
    if (!widget_) return;
    QScreen* screen = widget_->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = widget_->frameGeometry().size();
    widget_->move(area.x() + (area.width() - outer.width()) / 2,
                  area.y() + (area.height() - outer.height()) / 2);
}

// ---------------------------------------------------------------------------
// The default button

void Window::setDefaultButton(QPushButton* button) {
    if (defaultButton_) {
        defaultButton_->setDefault(false);
        defaultButton_->setAutoDefault(true);
    }
    defaultButton_ = button;
    if (button) {
        // A default button keeps its mark while other buttons take the focus.
        button->setAutoDefault(false);
        button->setDefault(true);
    }
}

bool Window::handleEnterKey(QObject* target) {
    QPushButton* button = defaultButton_;
    if (!button || !button->isEnabled()) return false;
    // A button with the focus takes Enter itself.
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = qobject_cast<QWidget*>(target);
    if (focus && focus != button && qobject_cast<QPushButton*>(focus)) return false;
    enterHandled_ = true;
    button->click();
    return true;
}

bool Window::handleEnterRelease() {
    if (!enterHandled_) return false;
    enterHandled_ = false;
    return true;
}

}  // namespace platform
