// StartForm: the start-up window. Plays the splash, reads the crash marker,
// offers to restore the automatic backup after a run that did not end through
// the main menu's exit, then opens the main menu and the hidden save window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "shell/shell.h"

namespace platform {
class FolderLock;
class AnimationControl;
class IntervalTimer;
class Label;
class PictureBox;
}  // namespace platform
class QLabel;

namespace app {

// The first step of a start, before any window: takes the program folder for
// this run and makes it ready (the shipped files it lacks are copied in, the
// leftovers of a save cut short removed). While another running program
// holds the folder, says so and returns false: the program then ends without
// touching any file there. A folder that cannot be held at all is said, with
// its place, and the start goes on.
bool OpenProgramFolder(platform::FolderLock& lock, platform::MessageBoxes& messages, const QString& folder,
                       const QString& shippedData);

// The message of a program folder that cannot be held.
QString UnavailableFolderText(const QString& folder);

class StartForm : public platform::Window {
    Q_OBJECT
public:
    explicit StartForm(Shell& shell);
    ~StartForm() override;

    // Window variables: they live as long as the object, for the whole run.
    std::int16_t AVcount = 0;  // next splash frame to show, 0..31
    std::int16_t AVEnds = 0;   // -1 once the frame stepping has ended

    // The splash steps one frame per tick of Timer1 (67 ms); Timer2 (800 ms)
    // makes the loading notice blink.
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    void build(QWidget& widget) override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    void runSequence();
    void recoverFromBackup();

    Shell& shell_;
    bool running_ = false;

    struct Controls {
        std::unique_ptr<platform::IntervalTimer> Timer1;   // 67 ms, disabled at creation
        std::unique_ptr<platform::IntervalTimer> Timer2;   // 800 ms, enabled at creation
        platform::AnimationControl* Animation1 = nullptr;  // "StartUp.avi"
        platform::PictureBox* Picture3 = nullptr;          // black panel in front of the clip
        QLabel* Image2 = nullptr;                          // loading notice, teal
        QLabel* Image3 = nullptr;                          // loading notice, purple
        QLabel* Image4 = nullptr;                          // still picture behind the clip
        std::array<QLabel*, 2> Image1{};
        std::array<platform::Label*, 2> Label1{};
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
