// The readings window: its controls, its loading and activation that build
// the grid once and fill it from the record, what other windows use of it,
// and the in-place editing of the grid's cells. The commands are in
// readings_commands.cpp.
#include "readings/readings_window.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QWidget>

#include "platform/core/field_text.h"
#include "platform/core/text.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "readings/readings_controls.h"

namespace readings {

using app::WindowId;
using platform::Grid;
using platform::PlaceTwips;
namespace colors = platform::cell_colors;

// Holds back the graph redraws of PropagateGridEdit while the focus colour
// reset walks the block: every cell entry still stores the grid and
// recomputes the averages, and the graph is drawn once at the end.
class Form6::RedrawHold {
public:
    // Holds may nest, and only the outermost one resets storedVersion_. The reset makes the first
    // store inside a hold go through, whatever version an earlier hold left behind.
    explicit RedrawHold(Form6& form) : form_(form) {
        if (form_.redrawHeld_++ == 0) form_.storedVersion_ = -1;
    }
    // Only the release of the last hold draws, and only if PropagateGridEdit asked for it
    // meanwhile. The link is looked up now, not when the hold began, so a graph window that has
    // gone by then is simply skipped.
    ~RedrawHold() {
        if (--form_.redrawHeld_ > 0) return;
        form_.storedVersion_ = -1;
        if (!form_.redrawPending_) return;
        form_.redrawPending_ = false;
        if (auto* graph = form_.shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7))
            graph->RedrawGraph();
    }
    // A copy would lower redrawHeld_ a second time on destruction and end an outer hold too early.
    RedrawHold(const RedrawHold&) = delete;
    RedrawHold& operator=(const RedrawHold&) = delete;

private:
    Form6& form_;
};

// Creates no controls: ui_ stays null until build runs and becomes null again in
// onControlsDestroyed, which is why handlers and setters test it first.
Form6::Form6(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form6")), shell_(shell) {}

Form6::~Form6() = default;

// Dereferences ui_ without a test, so it may be called only while the controls exist; ReadingsGrid
// loads the window first.
platform::Grid& Form6::grid() {
    return *ui_->MSFlexGrid1;
}

// The grid has to exist before the cell editor, which is attached to it. The signals are connected
// last, when the controls and menu actions they refer to have been created.
void Form6::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("個別変位データ編集（変位の値は、全てプラスにして下さい。）"));
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    widget.setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    ui.MSFlexGrid1 = new Grid(&widget);
    PlaceTwips(ui.MSFlexGrid1, 60, 60, 6075, 7455);
    platform::NameControl(ui.MSFlexGrid1, QStringLiteral("MSFlexGrid1"), QStringLiteral("個別変位データ"));

    platform::CellEditor::Hooks hooks;
    // Asked through a callback instead of passed as a number, because the row count follows the
    // count box while the window is open.
    hooks.lastRow = [this] { return rowCount(); };
    hooks.gridReordered = [this] { return shell_.state().readingEditor.GridReordered != 0; };
    // Points at the shared field that BuildReadingsGrid fills and Commit falls back on, so the
    // editor and the window use one saved text.
    hooks.textBeforeEdit = &shell_.state().readingEditor.CellTextBeforeEdit;
    hooks.beforeDoubleClick = [this] { shell_.AutoSaveTest(); };
    hooks.enterInEditor = [this] { Editor_Enter(); };
    hooks.upDownInEditor = [this](int key) { Editor_UpDown(key); };
    hooks.editorGotFocus = [this] { Editor_GotFocus(); };
    hooks.editorLostFocus = [this] { Editor_LostFocus(); };
    ui.Text1 = new platform::CellEditor(*ui.MSFlexGrid1, hooks);
    auto& box = ui.Text1->box();
    PlaceTwips(&box, 120, 120, 915, 270);
    platform::NameControl(&box, QStringLiteral("Text1"), QStringLiteral("セルの値"));
    box.setLook(platform::draw::kLightCyan, platform::draw::kWhite);

    buildTools(widget);
    buildCommands(widget);
    buildHidden(widget);

    ui.DataClips = new QMenu(&widget);
    ui.DataClips->setObjectName(QStringLiteral("DataClips"));
    ui.DataClips->setTitle(QStringLiteral("DataCliper"));
    ui.DataCopyA = ui.DataClips->addAction(QStringLiteral("データのコピー"));
    ui.DataPastA = ui.DataClips->addAction(QStringLiteral("データの貼り付け"));

    connectControls();
    connectGrid();
    resizeTwips(8490, 8145);
    // Fixes the size the window has just been given, so this has to follow resizeTwips.
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

// Only resets state; the grid is filled at the first activation. Clearing ActiveForms makes the
// next BuildReadingsGrid lay the grid out anew and blocks StoreReadingsGrid until that has
// happened.
void Form6::onLoad() {
    ActiveForms = false;
    auto& record = shell_.record();
    shell_.state().readingEditor.GridInNumberOrder = -1;
    shell_.state().readingEditor.InitialRowCount =
        record.readings.DataReadingCount != 0 ? record.readings.DataReadingCount : record.stages.PointCount;
    selection_ = {1, 3, 1, 1};
    mouseBlock_ = {0, 0, 0, 0};
    EnterTextPress = false;
    FirstActivationPending = true;
}

// The row tools are set at each activation, since the graph window may have been opened or closed
// in between, while the filling from the record runs only once per load.
void Form6::onActivate() {
    setRowToolsEnabled(!graphShown());
    if (FirstActivationPending) FirstActivation();
}

void Form6::FirstActivation() {
    auto& record = shell_.record();
    auto& ui = *ui_;
    // A grid that has not been filled yet is never stored: it would put empty
    // texts over the stored readings.
    if (averagesShown() && ActiveForms) {
        RestoreReadingOrder();
        StoreReadingsGrid();
    }
    const auto& readings = record.readings;
    // An empty plan comes first and gives 2 rows even if readings are counted. Otherwise the
    // reading count wins over the plan: 55 points with 40 readings give 40 rows, 55 points with
    // none give 55.
    const int count = record.stages.PointCount == 0    ? 2
                      : readings.DataReadingCount != 0 ? readings.DataReadingCount
                                                       : record.stages.PointCount;
    ui.MSFlexGrid1->setRedraw(false);
    ui.Text2->setText(QString::number(count));
    const int h = HeadGauges(record.conditions), r = ReactionGauges(record.conditions);
    // At least one gauge column is kept, even when no gauge is in use. Two head gauges and one
    // reaction gauge give 3, which makes column 6 the last.
    ui.Text3->setText(QString::number(h + r > 0 ? h + r : 1));
    shell_.state().readingEditor.GridReordered = 0;
    // If a change of the count boxes above has already laid out the grid, ActiveForms is set and
    // this call only moves the editor and saves the cell's text. The gauge cells are filled
    // afterwards, because the layout sets the rows and columns.
    BuildReadingsGrid();
    FillGaugeCells(*ui.MSFlexGrid1, rowCount(), record.conditions, record.readings);
    // Columns 0 to 3 hold the reading number, the load with its holding time, the key and the
    // label; the gauges start in column 4.
    ui.MSFlexGrid1->setFixedCols(4);
    ui.MSFlexGrid1->setRedraw(true);
    // The coefficient as its field keeps it, as the creep-coefficient window
    // shows it.
    const double creep = record.analysis.CreepCoefficient.number();
    ui.Text6->setText(
        platform::FieldText(creep, "#####0.000").value_or(platform::FormatPicture(creep, "#####0.000")));
    EnterTextPress = false;
    FirstActivationPending = false;
}

// A close by the user runs the same command as the finish button. A close for another reason
// stores nothing here and only drops a pending first activation.
bool Form6::onQueryUnload(platform::CloseReason reason) {
    if (reason == platform::CloseReason::User) {
        Command14_Click();
        return true;
    }
    FirstActivationPending = false;
    return true;
}

// Drops the pointers to controls that are gone, so that late events are stopped by the ui_ tests
// in the handlers.
void Form6::onControlsDestroyed() {
    ui_.reset();
}

// --- The count boxes and the grid build ----------------------------------------

int Form6::rowCount() const {
    return ui_ ? ReadingRowCount(ui_->Text2->text()) : 0;
}

// Adds the three plan columns after column 0 to the gauge count: 3 gauges give column 6. Without
// controls, or with a count too large for 32 bits, the result is 3, which means no gauge column.
int Form6::lastGaugeCol() const {
    return ui_ ? int(platform::ToInt32(platform::LeadingNumber(ui_->Text3->text())).value_or(0)) + 3 : 3;
}

void Form6::Text2_Change() {
    // Reading rows never exceed the reading arrays.
    if (platform::LeadingNumber(ui_->Text2->text()) > kMaxReadingRows) {
        shell_.services().beeper.beep();
        // Setting the text enters this handler again with a value that passes the test, and that
        // inner call does the build. Typing 1200 beeps, becomes 1000 and builds once.
        ui_->Text2->setText(QString::number(kMaxReadingRows));
        return;  // the change of the box runs the build
    }
    BuildReadingsGrid();
}

// Corrects and returns in the same way as Text2_Change. On a laid-out grid the new count changes
// only what lastGaugeCol reports, not the grid's columns.
void Form6::Text3_Change() {
    if (platform::LeadingNumber(ui_->Text3->text()) > 101) {
        shell_.services().beeper.beep();
        ui_->Text3->setText(QStringLiteral("100"));
        return;
    }
    BuildReadingsGrid();
}

// Does two jobs: the layout, once per load, and on each call the move of the editor to the current
// cell. Grid_EnterCell relies on the second job, so the layout has to stay behind the ActiveForms
// test or each cell entry would rebuild the grid.
void Form6::BuildReadingsGrid() {
    if (!ui_) return;
    auto& ui = *ui_;
    // A count above its limit is left alone here, because its change handler replaces it and calls
    // again.
    if (platform::LeadingNumber(ui.Text2->text()) > kMaxReadingRows ||
        platform::LeadingNumber(ui.Text3->text()) > 101)
        return;
    Grid& grid = *ui.MSFlexGrid1;
    const auto& record = shell_.record();
    const int n = rowCount();
    if (!ActiveForms) {
        // The former redraw state is put back instead of switching drawing on, since
        // FirstActivation calls this with drawing off and still has cells to fill.
        const bool redraw = grid.Redraw();
        grid.setRedraw(false);
        // One row more than the readings, for the heading row 0; reading j + 1 is then in grid row
        // j + 1.
        grid.setRows(n + 1);
        grid.setFormatString(
            ReadingsFormatString(n, HeadGauges(record.conditions), ReactionGauges(record.conditions)));
        const auto texts = PlanColumnTexts(record.stages, n);
        for (int j = 0; j < int(texts.size()); ++j) {
            // A plan row without a label leaves its three text cells untouched.
            if (texts[std::size_t(j)].label.isEmpty()) continue;
            grid.setTextMatrix(j + 1, 1, texts[std::size_t(j)].loadHold);
            grid.setTextMatrix(j + 1, 2, texts[std::size_t(j)].key);
            grid.setTextMatrix(j + 1, 3, texts[std::size_t(j)].label);
        }
        // The load and holding time is read whole.
        grid.fitColumnToTexts(1);
        grid.setRedraw(redraw);
    }
    ui.Text1->placeOverCurrentCell();
    // This is the text Commit puts back when a typed value is refused, so it has to be taken
    // whenever the current cell changes.
    shell_.state().readingEditor.CellTextBeforeEdit = grid.Text();
    ActiveForms = true;
}

// --- What other windows use --------------------------------------------------------

platform::GridCells& Form6::ReadingsGrid() {
    // The load comes first because the next line dereferences ui_; a caller may therefore ask for
    // the grid before the window has been opened.
    load();
    return *ui_->MSFlexGrid1;
}

QString Form6::ReadingCountBoxText() const {
    return ui_ ? ui_->Text2->text() : QString();
}

// Does nothing without controls. Once the grid is laid out, a new count changes rowCount but not
// the number of rows in the grid, because BuildReadingsGrid no longer runs its layout.
void Form6::setReadingCountBoxText(const QString& text) {
    if (ui_) ui_->Text2->setText(text);
}

void Form6::setCreepCoefficientBoxText(const QString& text) {
    if (ui_) ui_->Text6->setText(text);
}

void Form6::StoreReadingsGrid() {
    if (!ui_ || !ActiveForms) return;
    const Grid& grid = *ui_->MSFlexGrid1;
    // Inside a hold the current cell changes many times without a change of content, so a store is
    // skipped while the grid version equals the last one stored. Outside a hold the store runs on
    // each call.
    if (redrawHeld_ > 0 && storedVersion_ == grid.version()) return;
    // The namespace is spelled out because this member has the same name and would hide the free
    // function.
    readings::StoreReadingsGrid(grid, rowCount(), shell_.record().conditions, shell_.record().readings);
    if (redrawHeld_ > 0) storedVersion_ = grid.version();
}

std::array<int, 4> Form6::ReadingsSelection() const {
    return selection_;
}

// Replaces only the two rows; the columns in elements 1 and 3 stay as they were.
void Form6::setReadingsSelectionRows(int startRow, int endRow) {
    selection_[0] = startRow;
    selection_[2] = endRow;
}

void Form6::HideReadingsCellEditor() {
    if (ui_) ui_->Text1->hide();
}

// A graph window that exists but is hidden counts as not shown, so edits then do not redraw it and
// the row tools stay usable.
bool Form6::graphShown() const {
    return shell_.windowExists(WindowId::Form7) && shell_.window(WindowId::Form7).isVisible();
}

bool Form6::averagesShown() const {
    return shell_.windowExists(WindowId::Form8) && shell_.window(WindowId::Form8).isVisible();
}

void Form6::setRowToolsEnabled(bool enabled) {
    if (!ui_) return;
    auto& ui = *ui_;
    ui.Frame4->setEnabled(enabled);
    ui.Frame8->setEnabled(enabled);
    ui.Combo1->setEnabled(enabled);
    ui.Command11->setEnabled(enabled);
    ui.Command12->setEnabled(enabled);
    ui.Command20->setEnabled(enabled);
}

// While the graph is shown, the grid goes to the record first, then the averages are recomputed
// and the graph is drawn or marked for drawing. Without the graph nothing is stored here; the
// averages window gets its focus call in both cases.
void Form6::PropagateGridEdit() {
    if (!ui_) return;
    auto& state = shell_.state();
    if (graphShown()) {
        const Grid& grid = *ui_->MSFlexGrid1;
        // Has to be read before StoreReadingsGrid, which sets storedVersion_ to the current
        // version; afterwards the grid would look unchanged each time and the averages would not
        // be recomputed.
        const bool unchanged = redrawHeld_ > 0 && storedVersion_ == grid.version();
        StoreReadingsGrid();
        setRowToolsEnabled(false);
        // The averages follow the grid; an unchanged grid gives the same ones.
        if (!unchanged) RecomputeAverages(grid, rowCount(), shell_.record().conditions, state.averages);
        state.readingEditor.GraphWindowClosed = 0;
        if (redrawHeld_ > 0)
            redrawPending_ = true;
        else if (auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7))
            graph->RedrawGraph();
    }
    if (averagesShown())
        if (auto* averages = shell_.existingLinkOf<app::AveragesWindowLink>(WindowId::Form8))
            averages->FocusAveragesGrid();
}

// --- Grid events -------------------------------------------------------------------

void Form6::connectGrid() {
    Grid* grid = ui_->MSFlexGrid1;
    connect(grid, &Grid::EnterCell, this, &Form6::Grid_EnterCell);
    connect(grid, &Grid::LeaveCell, this, &Form6::Grid_LeaveCell);
    connect(grid, &Grid::Scroll, this, &Form6::Grid_Scroll);
    connect(grid, &Grid::LostFocus, this, &Form6::Grid_LostFocus);
    connect(grid, &Grid::MouseDown, this, &Form6::Grid_MouseDown);
    connect(grid, &Grid::MouseUp, this, &Form6::Grid_MouseUp);
    connect(ui_->DataCopyA, &QAction::triggered, this, &Form6::DataCopyA_Click);
    connect(ui_->DataPastA, &QAction::triggered, this, &Form6::DataPastA_Click);
}

// Columns 0 and 1 keep the fixed text colour, the others get the current-cell colour. The build
// then moves the editor to the new cell and saves its text before the edit is passed on.
void Form6::Grid_EnterCell() {
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    grid.setCellForeColor(grid.Col() <= 1 ? colors::kFixedText : colors::kCurrentText);
    BuildReadingsGrid();
    PropagateGridEdit();
}

void Form6::Grid_LeaveCell() {
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    grid.setCellForeColor(grid.Col() <= 1 ? colors::kFixedText : Grid::kDefaultColor);
}

// A scroll hides the editor, since it would no longer lie over its cell. The exception is the
// first scroll after Editor_Enter, which sets EnterTextPress because its own move to the next cell
// can scroll the grid.
void Form6::Grid_Scroll() {
    if (!ui_) return;
    if (!EnterTextPress && ui_->Text1->box().isVisible()) ui_->Text1->hide();
    EnterTextPress = false;
}

void Form6::Grid_LostFocus() {
    if (!ui_) return;
    const Grid& grid = *ui_->MSFlexGrid1;
    // Saved for Editor_GotFocus, which resets the colours of this block when the editor takes
    // over.
    selection_ = {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
    if (!shell_.state().readingEditor.GridReordered) ui_->Text1->box().setText(grid.Text());
}

void Form6::Grid_MouseDown(int button) {
    if (ui_ && button == 2) ui_->DataClips->popup(QCursor::pos());
}

void Form6::Grid_MouseUp(int) {
    if (!ui_) return;
    const Grid& grid = *ui_->MSFlexGrid1;
    // Stored column first, unlike selection_, which is row first; mixing up the two orders would
    // swap rows and columns.
    mouseBlock_ = {grid.Col(), grid.Row(), grid.ColSel(), grid.RowSel()};
    // The reading clicked, by its number: the grid may be sorted.
    if (shell_.state().instrument.IntervalIdle == 1)
        if (const auto reading = platform::ToInt16(platform::LeadingNumber(grid.TextMatrix(grid.Row(), 0))))
            shell_.record().stages.CurrentPoint = *reading;
}

// --- The in-place editor ---------------------------------------------------------------

void Form6::Commit() {
    Grid& grid = *ui_->MSFlexGrid1;
    const auto text = platform::CellEditor::CommitText(ui_->Text1->box().text());
    // A value the reading field cannot hold puts the text back the cell had.
    if (!text) shell_.services().beeper.beep();
    grid.setText(text ? *text : shell_.state().readingEditor.CellTextBeforeEdit);
}

void Form6::withRedrawsHeld(const std::function<void()>& steps) {
    // The hold is a named local, so it lasts until the steps have returned and is released even if
    // they throw.
    const RedrawHold hold(*this);
    steps();
}

// Colours are set through the current cell, so the walk makes each cell of the block current in
// turn and finally returns to the cell it started from. The hold is released after that, so the
// one graph redraw sees the original cell and a grid that draws again.
void Form6::ColourReset(int startRow, int startCol, int endRow, int endCol) {
    Grid& grid = *ui_->MSFlexGrid1;
    const RedrawHold hold(*this);
    const int row = grid.Row(), col = grid.Col();
    grid.setRedraw(false);
    for (int c = startCol; c <= endCol; ++c) {
        for (int r = startRow; r <= endRow; ++r) {
            grid.setRow(r);
            grid.setCol(c);
            grid.setCellForeColor(Grid::kDefaultColor);
            grid.setCellBackColor(platform::draw::kWhite);
        }
    }
    grid.setRow(row);
    grid.setCol(col);
    grid.setRedraw(true);
}

void Form6::Editor_GotFocus() {
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    auto& box = ui_->Text1->box();
    box.setText(grid.Text());
    if (!shell_.state().readingEditor.GridReordered) {
        const QString typed = box.text();
        // The cell gets its own text back in the form CommitText gives it; a text it refuses stays
        // as it is, without a beep. A reordered grid is left alone.
        if (const auto text = platform::CellEditor::CommitText(typed)) {
            const QSignalBlocker mirror(&box);  // the editor keeps the text as it was
            grid.setText(*text);
        }
    }
    // The block is the one saved when the grid lost focus, or the single cell that Editor_Enter
    // moved to.
    ColourReset(selection_[0], selection_[1], selection_[2], selection_[3]);
    box.setLook(colors::kEditingBack, colors::kEditingText);
}

void Form6::Editor_LostFocus() {
    if (!ui_) return;
    Commit();
    ui_->Text1->box().setLook(colors::kCursorBack, colors::kCursorText);
    ui_->Text1->hide();
}

void Form6::Editor_Enter() {
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    // Set before the cell changes, so that Grid_Scroll does not hide the editor if the move
    // scrolls the grid.
    EnterTextPress = true;
    Commit();
    const int n = rowCount(), last = lastGaugeCol();
    int row = grid.Row(), col = grid.Col();
    // The first option moves down, the other one to the right. With 10 rows and last column 6,
    // down from row 10, column 5 goes to row 1, column 6, and from row 10, column 6 back to row 1
    // in the first gauge column. To the right, column 6 of row 3 leads to the first gauge column
    // of row 4, and column 6 of row 10 to row 1.
    if (ui_->Option3[0]->value()) {
        if (row < n)
            ++row;
        else {
            row = 1;
            col = col < last ? col + 1 : kFirstGaugeColumn;
        }
    } else {
        if (col < last)
            ++col;
        else {
            col = kFirstGaugeColumn;
            row = row < n ? row + 1 : 1;
        }
    }
    grid.setRow(row);
    grid.setCol(col);
    auto& box = ui_->Text1->box();
    box.setText(grid.Text());
    box.selectWhole();
    // Shrinks the selection to the new cell, so the next colour reset does not walk the old block.
    selection_ = {grid.Row(), grid.Col(), grid.Row(), grid.Col()};
    grid.setCellForeColor(Grid::kDefaultColor);
    grid.setCellBackColor(platform::draw::kWhite);
}

void Form6::Editor_UpDown(int key) {
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    Commit();
    const int n = rowCount();
    // The two directions differ at the edges: Up stays in row 1, while Down goes from the last row
    // back to row 1. The column does not change.
    if (key == Qt::Key_Up)
        grid.setRow(std::max(grid.Row() - 1, 1));
    else
        grid.setRow(grid.Row() >= n ? 1 : grid.Row() + 1);
    ui_->Text1->hide();
    grid.setFocusToGrid();
}

// Return and keypad Enter run the calculation of the number box they were pressed in. Returning
// true ends the handling of the key there; other keys and controls go on to the base class.
bool Form6::eventFilter(QObject* watched, QEvent* event) {
    if (ui_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == ui_->Text5) {
                Text5_Enter();
                return true;
            }
            if (watched == ui_->Text4) {
                Text4_Enter();
                return true;
            }
        }
    }
    return platform::Window::eventFilter(watched, event);
}

}  // namespace readings
