// Form11: the displacement-correction window 「変位補正」, a small tool window
// kept on top beside the graph window. It shows the load, averaged
// displacement and kind group of the selected reading, moves the selection
// to the previous or next reading, and moves the selected reading's average
// up or down by the step in its box, also while a step button is held, with
// the curve and cross-hair redrawn over the graph at once.
#pragma once

#include <QPointer>
#include <array>
#include <memory>

#include "platform/core/hold_repeat.h"
#include "readings/correction_logic.h"
#include "shell/shell.h"

class QAbstractButton;

namespace platform {
class Label;
class OptionButton;
class TextBox;
class UpDown;
}  // namespace platform

namespace readings {

class Form11 : public platform::Window {
    Q_OBJECT
public:
    explicit Form11(app::Shell& shell);
    ~Form11() override;

    // --- Handlers ------------------------------------------------------------
    void UpDown1_UpClick();    // upper arrow 「＋」 → the step added
    void UpDown1_DownClick();  // lower arrow 「－」 → the step subtracted
    // RepeatWhileHeld: a press y twips from the top of UpDown1 steps the
    // half it lies in once and, held past a short delay, repeats the step at
    // the rate of 「H」 or 「L」 until the release or the loss of focus.
    void UpDown1_MouseDown(int y);
    void UpDown1_MouseUp();
    void UpDown1_LostFocus();
    void UpDown2_DownClick();  // 「－」 → the previous reading
    void UpDown2_UpClick();    // 「＋」 → the next reading

    // The correction view over the graph canvas (the load, and each step).
    void DrawView(bool switchToOverlay);

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    void onControlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Controls;

    // The step of either arrow: +1 up, −1 down.
    void Step(double sign);
    void Navigate(bool next);
    // The averages window is not shown: the request to open it.
    bool RefuseWithoutAverages();
    CorrectionGraph ShownGraph() const;
    CorrectionView ViewInputs() const;
    void FillLabels();
    void Place();
    // A press of one of UpDown1's arrows.
    void ArrowPressed(QAbstractButton* arrow);

    app::Shell& shell_;
    std::unique_ptr<Controls> ui_;
    platform::HoldRepeat hold_;
    bool FirstActivationPending = false;
};

}  // namespace readings
