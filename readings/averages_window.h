// Form8: the averages window 「平均値データ編集」. The engineer edits the head
// and reaction averages of every reading in AveragesGrid instead of each
// gauge; every edit is turned back into the gauge readings of the readings
// window by ratio. The window also computes over ranges of averages, sorts
// both grids together, copies and pastes a column, and finishes by storing
// the converted readings.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "platform/core/grid_cells.h"
#include "readings/averages_logic.h"
#include "shell/shell.h"

class QMenu;
class QAction;
class QPlainTextEdit;

namespace platform {
class CellEditor;
class CommandButton;
class Frame;
class Grid;
class Label;
class OptionButton;
class TextBox;
class UpDown;
}  // namespace platform

namespace readings {

class Form8 : public platform::Window, public app::AveragesWindowLink {
    Q_OBJECT
public:
    explicit Form8(app::Shell& shell);
    ~Form8() override;

    // --- AveragesWindowLink ------------------------------------------------
    platform::GridCells& AveragesGrid() override;
    void FocusAveragesGrid() override;

    // --- Handlers ------------------------------------------------------------
    void Command1_Click();   // 「Reflesh」 (hidden) → the grid build, the editor's place
    void Command4_Click();   // 「平均値編集終了」 → the finish
    void Command14_Click();  // 「上書き保存」 → the overwrite save
    void Command10_Click();  // 「データ更新」 (hidden) → StoreReadingsGrid
    void Command5_Click();   // 「グラフ表示」 (and Image1) → the graph window
    void Command13_Click();  // 「電卓表示」 (and Image2) → the calculator
    void Command11_Click();  // 「OnceMore」 (hidden) → mirror, GridIN
    void Command12_Click();  // 「Command12」 (hidden) → mirror, store the gauge cells
    void Command2_Click();   // 「計算実行」 → the downward pass
    void Command3_Click();   // 「範囲内計算実行」 → the block pass
    void Command6_Click();   // 「全てを種類別にする」 → sort by kind
    void Command9_Click();   // 「全てを荷重別にする」 → sort by load
    void Command8_Click();   // 「範囲内を番号順にする」 → sort the block by number
    void Command7_Click();   // 「初期状態に戻す」 → sort by number
    void DataCopyA_Click();  // 「データのコピー」
    void DataPastA_Click();  // 「データの貼り付け」
    void Text2_Change();     // AverageRowCountBox
    void Text3_Change();     // AverageGaugeCountBox

    // GridIN (grid in): remembers the grid's selection, repaints it in the
    // normal colours, puts the current cell back and converts by ratio.
    void GridIN();

    // N, the rows of the grid (AverageRowCountBox).
    int RowCount() const;

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Controls;

    void buildArithmeticFrames(QWidget& widget);
    void buildHiddenControls(QWidget& widget);
    void connectControls();
    void connectGrid();
    void FirstActivation();

    // The cell editor's parts (the shared editor's hooks).
    void EditorGotFocus();
    void EditorLostFocus();
    void EditorEnter();
    void EditorUpDown(int key);
    void GraphRefresh();
    void CommitEditorText();
    void MirrorGrid();

    // The grid's own events.
    void Grid_EnterCell();
    void Grid_LeaveCell();
    void Grid_LostFocus();
    void Grid_MouseDown(int button);
    void Grid_MouseUp(int button);
    void Grid_Scroll();

    // The steps the finish and the overwrite save share.
    void Finish();
    void StoreConverted();
    void MarkSelection();
    void RepaintBlock(const GridBlock& block);

    // The arithmetic of one frame: the pass, then its finish.
    void ArithmeticFinish(bool blockPass, bool byEnter);
    int Operator(const std::array<platform::OptionButton*, 4>& group) const;
    // The sorts: by a key column over all rows, or by number over a block.
    void SortBoth(int keyColumn, int first, int last);
    void ColourAfterSort(bool averagesToo);

    bool GraphShown() const;
    app::ReadingsWindowLink* Readings() const;
    app::GraphWindowLink* Graph() const;
    platform::GridCells* ReadingsCells() const;
    GaugeCounts Gauges() const;

    app::Shell& shell_;
    std::unique_ptr<Controls> ui_;
    std::unique_ptr<platform::CellEditor> editor_;
    // An empty grid while the window is not loaded.
    platform::MemoryGridCells noGrid_;

    // Window state.
    bool ActiveForms = false;
    bool FirstActivationPending = false;
    GridBlock AveragesSelection;
    GridBlock AveragesClipSelection;
    int columnScroll_ = 4;  // UpDown1's value
};

}  // namespace readings
