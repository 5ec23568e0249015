// Form6: the readings window "個別変位データ編集（変位の値は、全てプラスにして
// 下さい。）". Its grid ReadingsGrid is the working copy of the individual
// gauge readings while the window is open: the engineer types into it through
// the in-place editor, pastes a column, computes over blocks, inserts and
// deletes rows, sorts and restores the order, and leaves for the graph, the
// averages, the calculator, the analyses and the main menu.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "shell/shell.h"
#include "shell/window_links.h"

class QMenu;

namespace platform {
class CellEditor;
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Grid;
class Label;
class OptionButton;
class TextBox;
}  // namespace platform

namespace readings {

class Form6 : public platform::Window, public app::ReadingsWindowLink {
    Q_OBJECT
public:
    explicit Form6(app::Shell& shell);
    ~Form6() override;

    // --- What other windows use (app::ReadingsWindowLink) ------------------
    platform::GridCells& ReadingsGrid() override;
    QString ReadingCountBoxText() const override;
    void setReadingCountBoxText(const QString& text) override;
    void setCreepCoefficientBoxText(const QString& text) override;
    void StoreReadingsGrid() override;    // hidden Command10 「データ格納」
    void RestoreReadingOrder() override;  // hidden Command7 「初期状態に戻す」
    void OpenGraphWindow() override;      // Command5 「グラフ表示」
    std::array<int, 4> ReadingsSelection() const override;
    void setReadingsSelectionRows(int startRow, int endRow) override;
    void HideReadingsCellEditor() override;
    void FocusEditAveragesButton() override;

    // The grid control itself.
    platform::Grid& grid();

    // --- Procedures ----------------------------------------------------------
    void BuildReadingsGrid();  // hidden Command1 「Reflesh」: layout once, then the editor's place
    // The completion step after a new current cell and the arithmetic tools.
    void PropagateGridEdit();

    // --- Handlers --------------------------------------------------------------
    void Command6_Click();   // hidden 「種類別にする」 → whole grid by kind
    void Command9_Click();   // hidden 「荷重別にする」 → whole grid by load
    void Command8_Click();   // hidden 「番号順にする」 → selected rows by number
    void Command13_Click();  // hidden 「種類別にする」 → selected rows by kind
    void Combo1_Click();     // sort list 「全体を番号順に戻す」 → one of the sorts
    void Command11_Click();  // 「現在位置へ１行挿入」 → row insert
    void Command12_Click();  // 「現在位置を１行削除」 → row delete, after a question
    void Command2_Click();   // 「計算実行」 → arithmetic from the current cell down
    void Command3_Click();   // 「範囲内計算実行」 → arithmetic over the selected block
    void Text5_Enter();      // Enter in the from-cell number box
    void Text4_Enter();      // Enter in the range number box
    void DataCopyA_Click();  // pop-up 「データのコピー」 → mouse block to the clipboard
    void DataPastA_Click();  // pop-up 「データの貼り付け」 → one column from the clipboard
    void Command14_Click();  // 「編集確定・終了」 → store and back to the main menu
    void Command15_Click();  // 「電卓」 → calculator
    void Command17_Click();  // 「クリープ係数設定」 → creep-coefficient window
    void
    Command18_Click();  // 「摩擦損失量設定」 → graph window with the elastic-plastic graph, friction loss
    void Command4_Click();   // 「平均値で編集する」 → averages window
    void Command22_Click();  // 「上書き保存」 → store, save window over this one
    void Command21_Click();  // 「測定器ﾃﾞｰﾀ読込」 → serial-port settings (stays disabled)
    void Command23_Click();  // 「BackUp読込」 → back to the start-up window and its backup question
    void Check1_Click();     // lock of 「BackUp読込」
    void Image3_Click(int index);
    void Command16_Click();  // 「Excel データ送信」 → readings sheet
    void Command19_Click();  // 「データ印刷」 → test-result data sheet
    void Command24_Click();  // 「ｸﾘｰﾌﾟ表」 → per-cycle and creep tables

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTools(QWidget& widget);
    void buildCommands(QWidget& widget);
    void buildHidden(QWidget& widget);
    void connectControls();
    void connectGrid();

    void FirstActivation();
    void Text2_Change();  // ReadingCountBox
    void Text3_Change();  // GaugeColumnCountBox

    // Grid and editor events.
    void Grid_EnterCell();
    void Grid_LeaveCell();
    void Grid_Scroll();
    void Grid_LostFocus();
    void Grid_MouseDown(int button);
    void Grid_MouseUp(int button);
    void Editor_GotFocus();
    void Editor_LostFocus();
    void Editor_Enter();
    void Editor_UpDown(int key);
    void Commit();
    void ColourReset(int startRow, int startCol, int endRow, int endCol);

    // The sorts: rows first..last (the whole grid when both are 0) by the key
    // column.
    void SortRows(int keyCol, bool wholeGrid, bool numberOrder);
    void setRowToolsEnabled(bool enabled);
    bool graphShown() const;
    bool averagesShown() const;
    int rowCount() const;      // N, from ReadingCountBox
    int lastGaugeCol() const;  // L, from GaugeColumnCountBox
    int countInUse() const;
    void setCountInUse(int count);
    void storeCreepCoefficient();
    // Before the finish, the overwrite save, the print and the export of
    // tables: the row count of the plan, the creep coefficient, the grid in
    // number order and stored.
    void prepareRecordForOutput();
    void ArithmeticPass(bool fromCell, bool throughCurrentCell);
    // The range tool; from its button the cells are reached by row and
    // column, from its Enter key each is made the current cell first.
    void Command3_Run(bool button);

    // The graph redraws that the colour reset holds back until its end.
    class RedrawHold;
    // Runs the steps with the graph redraws of the cell entries held back:
    // the graph is drawn once at their end (and not at all without one).
    void withRedrawsHeld(const std::function<void()>& steps);
    // The graph window's opening after the test has been saved.
    void showGraphWindowSaved();

    app::Shell& shell_;
    // The readings window's own state, not part of the record.
    bool ActiveForms = false;
    bool FirstActivationPending = false;
    bool EnterTextPress = false;
    // ReadingsSelection: start row, start column, end row, end column.
    std::array<int, 4> selection_{1, 3, 1, 1};
    // MouseSelectionBlock: start column, start row, end column, end row.
    std::array<int, 4> mouseBlock_{0, 0, 0, 0};
    int redrawHeld_ = 0;
    bool redrawPending_ = false;
    // While a hold is on, a store of an unchanged grid is not repeated.
    long long storedVersion_ = -1;

    struct Controls;
    std::unique_ptr<Controls> ui_;
};

}  // namespace readings
