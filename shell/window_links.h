// What one window offers the windows of other folders. A window implements
// the link of its kind, and another window reaches it through the shell:
//
//     if (auto* graphs = shell.existingLinkOf<app::GraphWindowLink>(app::WindowId::Form7)) ...
//
// so that windows are joined by typed member functions, never by finding a
// control by its name or by clicking another window's button in code, and so
// that no folder's library needs another folder's windows. Each link holds
// only the operations and shared places that other windows use; the window
// that owns a place says what it means.
#pragma once

#include <QString>
#include <array>

namespace conditions {
struct ConditionsResultLabels;
}

namespace platform {
class GridCells;
namespace draw {
class Surface;
}
}  // namespace platform

namespace app {

// Form4, the conditions window.
class ConditionsWindowLink {
public:
    virtual ~ConditionsWindowLink() = default;
    // Kakunou (store): the window into TestConditions.
    virtual void Kakunou() = 0;
    // What the window shows of its results, unit captions and switches, as
    // the conditions sheet print reads them back.
    virtual conditions::ConditionsResultLabels resultLabels() const = 0;
};

// Form6, the readings window.
class ReadingsWindowLink {
public:
    virtual ~ReadingsWindowLink() = default;
    // ReadingsGrid: the working copy of the individual readings while the
    // window is open.
    virtual platform::GridCells& ReadingsGrid() = 0;
    // ReadingCountBox: bounds every pass of RedrawGraph.
    virtual QString ReadingCountBoxText() const = 0;
    virtual void setReadingCountBoxText(const QString& text) = 0;
    // CreepCoefficientBox: written by the creep-coefficient window.
    virtual void setCreepCoefficientBoxText(const QString& text) = 0;
    virtual void StoreReadingsGrid() = 0;
    virtual void RestoreReadingOrder() = 0;
    virtual void OpenGraphWindow() = 0;
    // EditAveragesButton 「平均値で編集する」 takes the focus (where the
    // correction window sends the engineer to open the averages window).
    virtual void FocusEditAveragesButton() = 0;
    // ReadingsSelection: start row, start column, end row, end column of the
    // block the range commands work on.
    virtual std::array<int, 4> ReadingsSelection() const = 0;
    // The averages window's range sort sets the start and end rows.
    virtual void setReadingsSelectionRows(int startRow, int endRow) = 0;
    // Hides ReadingsCellEditor (the averages window's sorts).
    virtual void HideReadingsCellEditor() = 0;
};

// Form7, the graph window.
class GraphWindowLink {
public:
    virtual ~GraphWindowLink() = default;
    virtual void RedrawGraph() = 0;
    virtual void CloseGraphWindow() = 0;
    // GraphSelector: the index of the chosen graph kind; setting it selects
    // that graph as a click on its option button does (SelectGraph).
    virtual int GraphSelector() const = 0;
    virtual void SelectGraph(int index) = 0;
    // The 28 scale boxes, by box number (the N of TextN, 1 to 28), as texts;
    // writing one runs its change handling (the linked boxes).
    virtual QString ScaleBoxText(int index) const = 0;
    virtual void setScaleBoxText(int index, const QString& text) = 0;
    // GraphCanvas, drawn on by the renderers and the tool windows.
    virtual platform::draw::Surface& GraphCanvas() = 0;
    // Draws a graph kind on GraphCanvas with its renderer (kind 7: BackTSGraph
    // when reactionCorrection, else BackGraph), as the friction-loss and
    // correction windows redraw the graph under their marks.
    virtual void DrawGraph(int kind, bool reactionCorrection) = 0;
    // The tick boxes on the canvas that graphs and sheets read, by number:
    // 2 「クリープ係数表示・印刷」, 3 「ﾎﾟｲﾝﾄに荷重を表示」, 4 「最終の弾性変位値を
    // プロットしない。」; 1 ticked, 0 clear.
    virtual int CanvasCheckValue(int check) const = 0;
    // While held, a redraw of the load-displacement graph brings the
    // record, the averages and the scales up to date and leaves its drawing
    // due: a graph selection that clears both layers of the canvas drops it
    // unseen; the canvas's next paint, or the end of the hold, draws it
    // first. For a caller that selects another graph at once.
    virtual void HoldDrawing(bool hold) { (void)hold; }
};

// Form8, the averages window.
class AveragesWindowLink {
public:
    virtual ~AveragesWindowLink() = default;
    // AveragesGrid: the working copy of the edited averages while the
    // window is open.
    virtual platform::GridCells& AveragesGrid() = 0;
    // Puts the focus on AveragesGrid, which makes the averages window active.
    virtual void FocusAveragesGrid() = 0;
};

}  // namespace app
