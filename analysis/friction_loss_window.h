// Form12: the friction-loss window. On the elastic curve of the elastic and
// plastic graph the engineer moves a start and an end cursor, decides the
// straight part, and the window computes the load-axis intercept, the
// friction loss and the tendon free length, draws them on the graph window's
// canvas and stores them in the analysis results.
#pragma once

#include <array>
#include <memory>

#include "analysis/friction_cursor.h"
#include "graphs/elastic_panel.h"
#include "platform/core/hold_repeat.h"
#include "shell/shell.h"

namespace platform {
class CheckBox;
class CommandButton;
class Frame;
class Label;
class UpDown;
namespace draw {
class Surface;
}
}  // namespace platform

namespace analysis {

// The colours of the straight part's start and end: their cursor marks on the
// graph window's canvas and the headings over their values.
constexpr platform::draw::ColorValue kStraightStartColour = platform::draw::kBlue;
constexpr platform::draw::ColorValue kStraightEndColour = platform::draw::kRed;

class Form12 : public platform::Window {
    Q_OBJECT
public:
    explicit Form12(app::Shell& shell);
    ~Form12() override;

    void Command2_Click();  // upper 「決定」 → the start of the straight part
    void Command1_Click();  // lower 「決定」 → the end, the intercept and the friction loss
    void Command3_Click();  // 「全て表示印刷しない」 → no straight part
    void Command7_Click();  // 「全てクリア」 → the same
    void Check1_Click();  // 「算出したﾃﾝﾄﾞﾝ自由長を表示・印刷する」 → ShowCalculatedFreeLength
    void Command4_Click();  // 「完了」 → back to the graph window
    // The start cursor (UpDown1) and the end cursor (UpDown2), one step.
    void UpDown1_DownClick();
    void UpDown1_UpClick();
    void UpDown2_DownClick();
    void UpDown2_UpClick();
    // The hold buttons 「<<」 (index 0) and 「>>」 (index 1) of the start
    // cursor (Command5) and the end cursor (Command6): a press steps once
    // and, held, repeats the step until the release.
    void Command5_MouseDown(int index);
    void Command5_MouseUp(int index);
    void Command6_MouseDown(int index);
    void Command6_MouseUp(int index);

    // The cursor, kept for the whole run.
    const FrictionCursor& cursor() const { return cursor_; }

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    // The start decision; the end cursor's automatic one puts the start at
    // the cursor load, the button at the start caption's load.
    void decideStart(bool atCursorLoad);
    void startStep(bool up);
    void endStep(bool up);
    // The straight part as the four captions read.
    graphs::StraightPart captionPart() const;
    // The canvas of the graph window and the window's frame on it; null when
    // the graph window is not there.
    // The graph window while it shows the elastic and plastic graph.
    app::GraphWindowLink* elasticPlasticGraph();
    platform::draw::Surface* canvas();
    graphs::ElasticAxes frameOn(platform::draw::Surface& surface);
    // Persistent drawing, a cleared canvas and the elastic and plastic graph.
    void redrawGraph();
    void drawMark(platform::draw::Surface& surface, const graphs::ElasticAxes& axes, double load,
                  double displacement, platform::draw::ColorValue colour);
    // The free-length label from the stored straight part, trimmed.
    void showFreeLength();
    void pumpEvents();

    struct Controls {
        platform::Frame* Frame1 = nullptr;                   // 「弾性変位量曲線の直線部分」
        platform::CommandButton* Command2 = nullptr;         // 「決定」 → Command2_Click
        std::array<platform::Label*, 2> Label1{};            // start load, end load
        platform::Label* Label3 = nullptr;                   // start displacement
        platform::Label* Label4 = nullptr;                   // end displacement
        std::array<platform::CommandButton*, 2> Command5{};  // 「<<」「>>」 → Command5_MouseDown/Up
        platform::UpDown* UpDown1 = nullptr;                 // start cursor → UpDown1_DownClick/UpClick
        platform::CommandButton* Command1 = nullptr;         // 「決定」 → Command1_Click
        std::array<platform::CommandButton*, 2> Command6{};  // 「<<」「>>」 → Command6_MouseDown/Up
        platform::UpDown* UpDown2 = nullptr;                 // end cursor → UpDown2_DownClick/UpClick
        platform::CommandButton* Command7 = nullptr;         // 「全てクリア」 → Command7_Click
        std::array<platform::Label*, 2> Label7{};            // friction loss, free length
        platform::CheckBox* Check1 = nullptr;                // → Check1_Click
        platform::CommandButton* Command3 = nullptr;  // 「全て表示印刷しない」 → Command3_Click
        platform::CommandButton* Command4 = nullptr;  // 「完了」 → Command4_Click
    };
    app::Shell& shell_;
    std::unique_ptr<Controls> ui_;
    FrictionCursor cursor_;
    platform::HoldRepeat hold_;
};

}  // namespace analysis
