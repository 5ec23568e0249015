// Services with an outside effect: message boxes, the beep, opening documents,
// the screen and ending the program. Each has a real implementation here and a test
// double in platform/testing.
#pragma once

#include <QRect>
#include <QString>

class QCoreApplication;

namespace platform {

// Loads Qt's own Japanese texts (the message boxes' standard buttons and the
// like) into the application. Called once at start.
void InstallJapaneseTranslations(QCoreApplication& application);

// Makes the C library write and read numbers with "." whatever the desktop's
// locale (which the application object takes from the environment): the
// workbooks' number cells are written by the C library. Called right after
// the application object is made.
void UseCNumberFormats();

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgResult { OK, Cancel, Yes, No };

struct MessageSpec {
    QString text;
    QString title = QStringLiteral("Rilvanto");
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    // Index of the default button in the set (0 = first).
    int defaultButton = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal message box and returns the button chosen. Closing the box
    // without a button gives Cancel where the set has one, else its last one.
    virtual MsgResult show(const MessageSpec& spec) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// Opens a file with the application registered for it, or a web address in
// the default browser. Returns false when nothing could be opened.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool openFile(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
};

// Ends the program at once: every window goes away without its own closing
// handling.
class ProgramControl {
public:
    virtual ~ProgramControl() = default;
    virtual void endProgram() = 0;
};

// The screen the program's windows open on, in pixels.
class Screen {
public:
    virtual ~Screen() = default;
    // The whole screen.
    virtual QRect geometry() const = 0;
    // The part of it that the desktop's panels leave free.
    virtual QRect availableGeometry() const = 0;
};

Beeper& SystemBeeper();
DocumentOpener& DesktopOpener();
// The desktop's primary screen.
Screen& PrimaryScreen();

}  // namespace platform

namespace platform {
class WindowManager;

// The program's message boxes: modal over the program's active window,
// parented to it (so they have no taskbar entry of their own), centred over
// it and above its on-top tool windows. Without an active window of the
// program, over the application's active window, else on their own.
class QtWindowMessageBoxes : public MessageBoxes {
public:
    explicit QtWindowMessageBoxes(const WindowManager& windows) : windows_(windows) {}
    MsgResult show(const MessageSpec& spec) override;

private:
    const WindowManager& windows_;
};

// Ends the program by destroying every window without its handlers and
// leaving the event loop.
class QtProgramControl : public ProgramControl {
public:
    explicit QtProgramControl(WindowManager& windows) : windows_(windows) {}
    void endProgram() override;

private:
    WindowManager& windows_;
};
}  // namespace platform
