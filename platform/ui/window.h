// Window objects: one object per window kind for the whole run. Loading
// builds the controls in their design state; closing destroys them while the
// object and its own variables stay. The manager decides when a window
// "becomes active".
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

// Geometry is given in twips, 1/1440 inch, against a 96 dpi screen. A window's
// left and top place its outer frame on the screen; its width and height are
// those of its inner area, where the controls lie.
constexpr int kTwipsPerPixel = 15;
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

enum class CloseReason {
    User,     // the close box or the system menu
    Program,  // the program closes the window
};

class Window;

// Tracks which window of the program is active. A window's Activate runs when
// it is shown and each time it becomes the active window after another window
// of the program was; message boxes and dialogs of ours, and other programs,
// do not count as windows of the program.
class WindowManager {
public:
    WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    // Deletes the widgets of closed windows that are still waiting for the
    // event loop. Every window object must be gone before the manager.
    ~WindowManager();

    Window* activeWindow() const { return active_; }

    // Destroys every loaded window without running its closing handling.
    void closeAllWithoutHandlers();

    // Called by the windows themselves.
    void attach(Window* window);
    void detach(Window* window);
    void systemActivated(Window* window);
    void shownByProgram(Window* window);
    void hiddenOrClosed(Window* window);
    // Takes the widget of a closed window: it is deleted by the event loop,
    // or by the manager's end at the latest.
    void retire(QWidget* widget);

private:
    std::vector<Window*> windows_;
    std::vector<QPointer<QWidget>> retired_;
    Window* active_ = nullptr;
};

class Window : public QObject {
    Q_OBJECT
public:
    Window(WindowManager& manager, QString name);
    ~Window() override;

    const QString& name() const { return name_; }
    bool isLoaded() const { return widget_ != nullptr; }
    bool isVisible() const;
    // The window's widget; null while the window is not loaded.
    QWidget* widget() const { return widget_; }

    // Creates the controls in their design state and runs onLoad(); nothing
    // when already loaded.
    void load();
    // Loads if needed and shows the window modeless; a showing runs Activate.
    void show();
    // Shows without activating and without running Activate.
    void showWithoutActivation();
    void hide();
    // Closes the window: onQueryUnload may refuse, then onUnload runs and the
    // controls are destroyed. Returns false when the close was refused.
    bool close(CloseReason reason = CloseReason::Program);
    // Destroys the controls at once without any closing handling.
    void destroyWithoutHandlers();
    // Builds the controls ahead, in their design state, on a widget kept
    // hidden and with none of the window's handling; the next load takes
    // them instead of building anew (and runs the creation handling then).
    // For a window of many controls whose first showing would wait for
    // their making. Nothing when loaded or built ahead already.
    void buildAhead();
    // Makes the window the active one (as a click on it would).
    void activate();

    // Geometry in twips; nothing happens, and 0 is read, while the window is
    // not loaded.
    void setGeometryTwips(int left, int top, int width, int height);
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    void centerOnScreen();

    // The default button runs when Enter is pressed anywhere in the window
    // while the focus is not on another button and it is enabled; the box
    // with the focus does not receive that Enter.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }

    // Runs the Activate handling (used by the manager).
    void runActivate();

protected:
    // Builds the controls, in their design state, on the fresh widget.
    virtual void build(QWidget& widget) = 0;
    // The window's creation handling (Form_Load).
    virtual void onLoad() {}
    // The window became the active window.
    virtual void onActivate() {}
    // Return false to refuse the close.
    virtual bool onQueryUnload(CloseReason) { return true; }
    // The window is closing; its controls still exist.
    virtual void onUnload() {}
    // The controls are gone; forget every pointer to them here.
    virtual void onControlsDestroyed() {}
    // The controls just built are kept aside for a later load: put the
    // pointers to them aside too, so that the window acts as not loaded.
    virtual void setControlsAside() {}
    // A load takes the controls built ahead: take the pointers back.
    virtual void takeControlsBack() {}

private:
    friend class WindowHost;
    bool handleUserClose();
    bool handleEnterKey(QObject* target);
    bool handleEnterRelease();
    void handleSystemActivation();
    void handleUserInput();
    void handleDeactivation() { passive_ = false; }
    // Makes the window's widget and builds its controls on it.
    void buildHost();
    // Hides the widget, hands it to the manager for deletion, forgets it and
    // runs onControlsDestroyed().
    void destroyControls();
    void cutConnections(QWidget* widget);
    // Asks the window system to activate the widget; its report of that
    // activation will come later and counts for nothing.
    void requestActivation();

    WindowManager& manager_;
    QString name_;
    QPointer<QWidget> widget_;
    // The widget whose controls were built ahead, until a load takes it.
    QPointer<QWidget> ahead_;
    QPointer<QPushButton> defaultButton_;
    // Shown without activation: an activation the window system reports
    // before the user touches the window does not make it the active one.
    bool passive_ = false;
    // Activations the program asked for whose report has not come yet, and
    // until when they are awaited.
    int awaitedReports_ = 0;
    QDeadlineTimer awaitedUntil_;
    // The Enter that clicked the default button; its release is eaten too.
    bool enterHandled_ = false;
};

}  // namespace platform
