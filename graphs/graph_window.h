// Form7: the graph window 「グラフ　（ウィンドウサイズは自由に変更可能）」. It
// shows one of the eight graph kinds of the test on its canvas, keeps the 28
// scale boxes with automatic or manual scales, and brings the graph up to
// date with the readings whenever another window runs RedrawGraph.
#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "graphs/graph_frame.h"
#include "shell/shell.h"

namespace platform {
class Canvas;
class CheckBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
}  // namespace platform

namespace graphs {

class Form7 : public platform::Window, public app::GraphWindowLink {
    Q_OBJECT
public:
    explicit Form7(app::Shell& shell);
    ~Form7() override;

    // --- GraphWindowLink -------------------------------------------------
    void RedrawGraph() override;       // Command1 「再描画」
    void CloseGraphWindow() override;  // Command3 「閉じる」
    int GraphSelector() const override;
    void SelectGraph(int index) override;  // Option1 click
    QString ScaleBoxText(int index) const override;
    void setScaleBoxText(int index, const QString& text) override;
    platform::draw::Surface& GraphCanvas() override;
    void DrawGraph(int kind, bool reactionCorrection) override;
    int CanvasCheckValue(int check) const override;
    void HoldDrawing(bool hold) override;

    // ConfirmScales: the axis questions, every box into its slot, redraw.
    void ConfirmScales();  // Command5 「スケール確定」, Enter in a scale box

    // --- Handlers --------------------------------------------------------
    void Command2_Click();   // 「Y 軸を反転」 → Y-axis reversal
    void Command4_Click();   // 「摩擦損失量設定」 → friction-loss window
    void Command6_Click();   // 「印　刷」 (and Image1) → print settings
    void Command7_Click();   // 「反力変位補正」 → reaction-correction view
    void Command8_Click();   // 「現在のｸﾞﾗﾌをｵｰﾄ」 → automatic scales once
    void Command9_Click();   // 「ﾋﾞｼﾞｭｱﾙ補正」 → correction window, redraw
    void Command22_Click();  // 「上書き保存」 → save window over this one
    void Check1_Click();     // 「ｵｰﾄｽｹｰﾙ」 → automatic or manual scales
    void Check2_Click();     // 「クリープ係数表示・印刷」
    void Option1_Click(int index);

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onUnload() override;
    void onControlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Boxes;
    enum class Asked { Go, Stop };

    void buildCommands(QWidget& widget);
    void buildCanvas(QWidget& widget);
    void buildScalePanel(QWidget& widget);
    // Shows the Y-axis caption (its characters stored bottom to top) and
    // names it as it reads top to bottom, its bar turned to "＝".
    void setYCaption(const QString& caption);
    void connectControls();

    // The selected kind, or -1 when no option is selected.
    int selectedKind() const;
    GraphContext context();
    FrameGeometry canvasGeometry() const;
    // DrawSelectedGraph, with BackGraph for kind 7 unless reactionCorrection.
    void drawSelected(bool reactionCorrection);
    void runSelectGraph(int kind);
    // The click of a graph option.
    void selectionClicked(int index);
    // The canvas came onto a screen of another density: the graph shown is
    // drawn again at once, as it was drawn last.
    void redrawShownGraph();
    void markScaleFrames(int kind);
    void presentKind(int kind);
    void ResizeLayout();  // Form7.Resize
    void placeCanvasControls();
    void closingSteps();
    // LoadAxisQuestion, DisplacementAxisQuestion and TimeAxisQuestion: asked
    // when the pairs differ; Stop after a Cancel with manual scales.
    struct AxisQuestion;
    static const AxisQuestion kLoadAxis;
    static const AxisQuestion kDisplacementAxis;
    static const AxisQuestion kTimeAxis;
    Asked ask(const AxisQuestion& axis);
    void linkBox(int source, int target);
    // Enter in a scale box: swallowed, runs ConfirmScales.
    bool scaleBoxKey(QObject* watched, QEvent* event);
    void closeCorrectionWindow();

    app::Shell& shell_;
    std::unique_ptr<Boxes> boxes_;

    struct Controls {
        std::array<platform::OptionButton*, kGraphKinds> Option1{};  // GraphSelector
        platform::CheckBox* Check1 = nullptr;  // 「ｵｰﾄｽｹｰﾙ」 → Check1_Click
        platform::CheckBox* Check4 =
            nullptr;  // 「最終の弾性変位値をプロットしない。（基本調査試験用）」 → RedrawGraph
        platform::Label* Image1 = nullptr;             // print icon → Command6_Click
        platform::CommandButton* Command6 = nullptr;   // 「印　刷」 → print
        platform::CommandButton* Command22 = nullptr;  // 「上書き保存」 → overwrite save
        platform::CommandButton* Command2 = nullptr;   // 「Y 軸を反転」 → Y-axis reversal
        platform::CommandButton* Command1 = nullptr;   // 「再描画」 → RedrawGraph
        platform::CommandButton* Command3 = nullptr;   // 「閉じる」 → CloseGraphWindow
        platform::Canvas* Picture1 = nullptr;          // GraphCanvas
        std::array<platform::Label*, 2> Label2{};      // X and Y axis captions
        platform::CommandButton* Command9 = nullptr;  // 「ﾋﾞｼﾞｭｱﾙ補正」 → correction window
        platform::CommandButton* Command7 = nullptr;  // 「反力変位補正」 → reaction-correction view
        platform::CommandButton* Command4 = nullptr;  // 「摩擦損失量設定」 → friction-loss window
        platform::CheckBox* Check2 = nullptr;  // 「クリープ係数表示・印刷」 → Check2_Click
        platform::CheckBox* Check3 = nullptr;  // 「ﾎﾟｲﾝﾄに荷重を表示」 → RedrawGraph
        platform::Label* Label3 = nullptr;     // creep coefficient, written by the creep graph
        platform::Frame* Frame4 = nullptr;     // 「ｽｹｰﾙの設定」 scale panel
        platform::CommandButton* Command8 = nullptr;  // 「現在のｸﾞﾗﾌをｵｰﾄ」 → Command8_Click
        platform::CommandButton* Command5 = nullptr;             // 「スケール確定」 → ConfirmScales
        platform::Frame* Frame1 = nullptr;                       // 「荷重 - 変位」
        std::array<platform::Frame*, 6> Frame5{};                // the other kinds' frames
        std::array<platform::TextBox*, kScaleBoxes + 1> Text{};  // Text1 … Text28 (index 0 unused)
        platform::Label* StatusBar1 = nullptr;
    };
    std::unique_ptr<Controls> ui_;
    // Drawings of the canvas under way (a renderer may pump events).
    int drawing_ = 0;
    // What the canvas shows: the graph of the last DrawGraph, or the back
    // graph of the visual correction.
    int shownKind_ = -1;
    bool shownCorrection_ = false;
    bool shownBackGraph_ = false;
    // The size the loading laid the hidden window out for, until it is shown.
    QSize loadedLayoutSize_;
    // HoldDrawing: whether it holds, and the drawing due (its correction
    // switch); drawHeld makes that drawing.
    bool drawingHeld_ = false;
    std::optional<bool> heldDrawing_;
    void drawHeld();
};

}  // namespace graphs
