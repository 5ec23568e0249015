// A stand-in for a window that is not built yet: it shows its caption and
// leads back to the main menu when it is left.
#pragma once

#include "app/shell/shell.h"

namespace app {

class StandInWindow : public platform::Window {
    Q_OBJECT
public:
    StandInWindow(Shell& shell, WindowId id);

protected:
    void build(QWidget& widget) override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    void leave();

    Shell& shell_;
    WindowId id_;
    bool leaving_ = false;
};

}  // namespace app
