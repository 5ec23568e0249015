// Form8, the averages window: its controls, the grid build and first
// activation, the cell editor's handling and the finish and overwrite save.
#include "readings/averages_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>

#include "platform/core/text.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/up_down.h"
#include "readings/averages_window_controls.h"

namespace readings {

using app::WindowId;
using platform::Grid;
using platform::LeadingNumber;

Form8::Form8(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form8")), shell_(shell) {}

Form8::~Form8() = default;

platform::GridCells& Form8::AveragesGrid() {
    if (ui_ && ui_->MSFlexGrid1) return *ui_->MSFlexGrid1;
    return noGrid_;
}

void Form8::FocusAveragesGrid() {
    if (!ui_) return;
    activate();
    ui_->MSFlexGrid1->setFocusToGrid();
}

int Form8::RowCount() const {
    if (!ui_) return 0;
    const double n = LeadingNumber(ui_->Text2->text());
    return std::clamp(int(std::lround(n)), 0, ui_->MSFlexGrid1->Rows() - 1);
}

GaugeCounts Form8::Gauges() const {
    return GaugesOf(shell_.record().conditions);
}

app::ReadingsWindowLink* Form8::Readings() const {
    return shell_.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6);
}

app::GraphWindowLink* Form8::Graph() const {
    return shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
}

platform::GridCells* Form8::ReadingsCells() const {
    auto* readings = Readings();
    return readings ? &readings->ReadingsGrid() : nullptr;
}

bool Form8::GraphShown() const {
    return shell_.windowExists(WindowId::Form7) && shell_.window(WindowId::Form7).isVisible();
}

// --- Creation, activation, the grid build ------------------------------------

void Form8::onLoad() {
    centerOnScreen();
    if (GraphShown()) moveTwips(100, topTwips());
    ActiveForms = false;
    FirstActivationPending = true;
}

void Form8::onActivate() {
    if (FirstActivationPending) FirstActivation();
    if (shell_.windowExists(WindowId::Form6)) shell_.window(WindowId::Form6).hide();
}

void Form8::FirstActivation() {
    auto& record = shell_.record();
    auto& editorState = shell_.state().readingEditor;
    const GaugeCounts gauges = Gauges();
    ui_->Text2->setText(record.stages.PointCount > 0 ? QString::number(record.stages.PointCount)
                                                     : QStringLiteral("2"));
    const int gaugeTotal = gauges.head + gauges.reaction;
    ui_->Text3->setText(gaugeTotal > 0 ? QString::number(gaugeTotal) : QStringLiteral("1"));
    editorState.GridReordered = 0;
    Command1_Click();
    if (editorState.AverageReloadPending) {
        if (auto* cells = ReadingsCells()) {
            // The grid is drawn once it is filled.
            Grid& grid = *ui_->MSFlexGrid1;
            const bool redraw = grid.Redraw();
            grid.setRedraw(false);
            LoadAveragesFromReadings(grid, *cells, RowCount(), gauges, shell_.state().averages,
                                     shell_.state().conversionBases);
            grid.setRedraw(redraw);
        }
        columnScroll_ = 4;
        editorState.AverageReloadPending = 0;
    }
    FirstActivationPending = false;
}

void Form8::Text2_Change() {
    if (LeadingNumber(ui_->Text2->text()) > 3001) {
        shell_.services().beeper.beep();
        ui_->Text2->setText(QStringLiteral("3000"));
        return;  // the change of the text ran the grid build
    }
    Command1_Click();
}

void Form8::Text3_Change() {
    if (LeadingNumber(ui_->Text3->text()) > 101) {
        shell_.services().beeper.beep();
        ui_->Text3->setText(QStringLiteral("100"));
        return;
    }
    Command1_Click();
}

void Form8::Command1_Click() {
    if (!ui_ || LeadingNumber(ui_->Text2->text()) > 3001 || LeadingNumber(ui_->Text3->text()) > 101) return;
    Grid& grid = *ui_->MSFlexGrid1;
    const bool building = !ActiveForms;
    // The grid is drawn once it is built.
    const bool redraw = grid.Redraw();
    if (building) {
        grid.setRedraw(false);
        const int n = int(std::lround(LeadingNumber(ui_->Text2->text())));
        QString format = QStringLiteral("||>  荷　重||^種 別|> 頭部平均");
        if (Gauges().reaction > 0) format += QStringLiteral("|> 反力平均");
        format += QStringLiteral(";");
        for (int r = 1; r <= n; ++r) format += QStringLiteral("|") + QString::number(r);
        grid.setRows(n + 1);
        grid.setFormatString(format);
        grid.setFixedCols(4);
    }
    editor_->placeOverCurrentCell();
    shell_.state().readingEditor.AverageCellTextBeforeEdit = grid.Text();
    if (building) {
        const auto labels = AverageRowLabels(shell_.record().stages, grid.Rows() - 1);
        for (int r = 1; r < grid.Rows(); ++r) {
            const auto& label = labels[std::size_t(r - 1)];
            grid.setTextMatrix(r, 1, label.load);
            grid.setTextMatrix(r, 2, label.key);
            grid.setTextMatrix(r, 3, label.kind);
        }
        grid.setRedraw(redraw);
    }
    ActiveForms = true;
    // The first data cell becomes the current one once the grid is built:
    // its cell entry places the editor again and builds nothing.
    if (building && grid.Rows() > 1 && grid.Row() < 1) grid.setCurrentCell(1, kHeadAverageColumn);
}

bool Form8::onQueryUnload(platform::CloseReason reason) {
    FirstActivationPending = false;
    if (reason == platform::CloseReason::User) Finish();
    return true;
}

void Form8::onControlsDestroyed() {
    editor_.reset();
    ui_.reset();
}

// --- The cell editor ---------------------------------------------------------

// The editor's text into the current cell. A value the average's field
// cannot hold, or one whose conversion would leave a gauge of its row
// without a place, puts back the text the cell had before the edit, with a
// beep.
void Form8::CommitEditorText() {
    Grid& grid = *ui_->MSFlexGrid1;
    auto text = platform::CellEditor::CommitText(editor_->box().text());
    if (text)
        if (auto* cells = ReadingsCells())
            if (!AverageConversionFits(*cells, RowCount(), Gauges(), shell_.state().conversionBases,
                                       ReadingRowOf(grid, grid.Row()), grid.Col() == kReactionAverageColumn,
                                       *text))
                text.reset();
    if (!text) shell_.services().beeper.beep();
    grid.setText(text ? *text : shell_.state().readingEditor.AverageCellTextBeforeEdit);
}

void Form8::MirrorGrid() {
    MirrorEditedAverages(*ui_->MSFlexGrid1, RowCount(), Gauges(), shell_.state().averages);
}

void Form8::GraphRefresh() {
    if (!GraphShown()) return;
    auto* readings = Readings();
    auto* graph = Graph();
    if (!readings || !graph) return;
    RecomputeAverages(readings->ReadingsGrid(), RowCount(), shell_.record().conditions,
                      shell_.state().averages);
    shell_.state().readingEditor.GraphWindowClosed = 0;
    readings->StoreReadingsGrid();
    graph->RedrawGraph();
    shell_.services().pump.pump();
}

// Gives the data cells of a block the grid's normal colours, cell by cell
// as the current cell, and puts the current cell back; the text that Esc
// puts back stays the one of the cell the engineer is on.
void Form8::RepaintBlock(const GridBlock& block) {
    Grid& grid = *ui_->MSFlexGrid1;
    const int row = grid.Row();
    const int col = grid.Col();
    QString& escText = shell_.state().readingEditor.AverageCellTextBeforeEdit;
    const QString kept = escText;
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    for (int c = std::max(block.col, grid.FixedCols()); c <= block.colSel; ++c)
        for (int r = std::max(block.row, 1); r <= block.rowSel; ++r) {
            grid.setCurrentCell(r, c);
            grid.setCellForeColor(Grid::kDefaultColor);
            grid.setCellBackColor(kDataBack);
        }
    grid.setRow(row);
    grid.setCol(col);
    grid.setRedraw(redraw);
    escText = kept;
}

void Form8::GridIN() {
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    AveragesSelection = {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
    RepaintBlock(AveragesSelection);
    grid.setRow(AveragesSelection.row);
    grid.setCol(AveragesSelection.col);
    MirrorGrid();
    if (auto* cells = ReadingsCells())
        AverHenkan(*cells, RowCount(), Gauges(), shell_.state().averages, shell_.state().conversionBases);
}

void Form8::EditorGotFocus() {
    Grid& grid = *ui_->MSFlexGrid1;
    editor_->box().setText(grid.Text());
    RepaintBlock(AveragesSelection);
    editor_->box().setLook(platform::cell_colors::kEditingBack, platform::cell_colors::kEditingText);
    if (GraphShown()) {
        if (auto* readings = Readings()) {
            RecomputeAverages(readings->ReadingsGrid(), RowCount(), shell_.record().conditions,
                              shell_.state().averages);
            shell_.state().readingEditor.GraphWindowClosed = 0;
            readings->StoreReadingsGrid();
        }
    }
}

void Form8::EditorUpDown(int key) {
    Grid& grid = *ui_->MSFlexGrid1;
    CommitEditorText();
    if (key == Qt::Key_Up) {
        if (grid.Row() > 1) grid.setRow(grid.Row() - 1);
    } else {
        grid.setRow(grid.Row() + 1 <= RowCount() ? grid.Row() + 1 : 1);
    }
    editor_->placeOverCurrentCell();
    editor_->box().selectWhole();
}

void Form8::EditorEnter() {
    Grid& grid = *ui_->MSFlexGrid1;
    CommitEditorText();
    if (grid.Row() + 1 <= RowCount()) {
        grid.setRow(grid.Row() + 1);
    } else {
        const int col = grid.Col() + 1 > kReactionAverageColumn ? kHeadAverageColumn
                        : Gauges().reaction > 0                 ? grid.Col() + 1
                                                                : kHeadAverageColumn;
        grid.setRow(1);
        grid.setCol(col);
    }
    editor_->placeOverCurrentCell();
    editor_->box().setText(grid.Text());
    editor_->box().selectWhole();
    GridIN();
    GraphRefresh();
}

void Form8::EditorLostFocus() {
    if (!ui_) return;
    GridIN();
    // The graph follows once the input that took the focus has been handled:
    // its redraw pumps events, and the release of a click pumped while the
    // click's press is still on its way would reach the button before the
    // press and be lost.
    QTimer::singleShot(0, this, [this] {
        if (ui_) GraphRefresh();
    });
    editor_->box().setLook(platform::cell_colors::kCursorBack, platform::cell_colors::kCursorText);
    if (!shell_.state().readingEditor.GridReordered) CommitEditorText();
    editor_->hide();
}

// --- The grid's events -------------------------------------------------------

void Form8::Grid_EnterCell() {
    Grid& grid = *ui_->MSFlexGrid1;
    grid.setCellForeColor(grid.Col() <= 1 ? platform::cell_colors::kFixedText
                                          : platform::cell_colors::kCurrentText);
    Command1_Click();
}

void Form8::Grid_LeaveCell() {
    Grid& grid = *ui_->MSFlexGrid1;
    grid.setCellForeColor(grid.Col() <= 1 ? platform::cell_colors::kFixedText : Grid::kDefaultColor);
}

void Form8::Grid_LostFocus() {
    Grid& grid = *ui_->MSFlexGrid1;
    AveragesSelection = {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
    if (!shell_.state().readingEditor.GridReordered) editor_->box().setText(grid.Text());
}

void Form8::Grid_MouseDown(int button) {
    if (button == 2) ui_->DataClips->popup(QCursor::pos());
}

void Form8::Grid_MouseUp(int) {
    Grid& grid = *ui_->MSFlexGrid1;
    AveragesClipSelection = {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
    if (shell_.state().instrument.IntervalIdle == 1)
        shell_.record().stages.CurrentPoint = std::int16_t(grid.Row());
}

void Form8::Grid_Scroll() {
    auto* readings = dynamic_cast<Grid*>(ReadingsCells());
    if (!readings) return;
    readings->setTopRow(ui_->MSFlexGrid1->TopRow());
    readings->setLeftCol(ui_->MSFlexGrid1->LeftCol());
}

// --- Finish, overwrite save and the linked windows ---------------------------

void Form8::MarkSelection() {
    editor_->box().setText(ui_->MSFlexGrid1->Text());
    RepaintBlock(AveragesSelection);
    editor_->box().setLook(platform::cell_colors::kEditingBack, platform::cell_colors::kEditingText);
    editor_->box().selectAll();
}

// The steps of the finish and the overwrite save up to the last store: the
// edited averages (as the grid shows them) converted into the readings grid,
// column 0 recomputed, stored, the graph redrawn, the readings taken as the
// new base and converted and stored once more.
void Form8::StoreConverted() {
    shell_.AutoSaveTest();
    auto* readings = Readings();
    if (!ui_ || !readings) return;
    auto& averages = shell_.state().averages;
    auto& cells = readings->ReadingsGrid();
    const int n = RowCount();
    MirrorGrid();
    AverHenkan(cells, n, Gauges(), averages, shell_.state().conversionBases);
    MarkSelection();
    RecomputeAverages(cells, n, shell_.record().conditions, averages);
    readings->StoreReadingsGrid();
    if (GraphShown()) {
        shell_.state().readingEditor.GraphWindowClosed = 0;
        if (auto* graph = Graph()) graph->RedrawGraph();
    }
    TakeBaseReadings(cells, n, Gauges(), shell_.state().conversionBases);
    AverHenkan(cells, n, Gauges(), averages, shell_.state().conversionBases);
    readings->StoreReadingsGrid();
}

// The finish up to the window's close: the readings converted and stored,
// the readings window shown again, the graph window closed unless the user
// closed it.
void Form8::Finish() {
    shell_.state().readingEditor.AverageReloadPending = 0;
    StoreConverted();
    if (shell_.windowExists(WindowId::Form6)) shell_.window(WindowId::Form6).show();
    if (!shell_.state().readingEditor.GraphWindowClosed)
        if (auto* graph = Graph(); graph && GraphShown()) graph->CloseGraphWindow();
}

void Form8::Command4_Click() {
    Finish();
    FirstActivationPending = false;
    close(platform::CloseReason::Program);
}

void Form8::Command14_Click() {
    StoreConverted();
    shell_.state().run.OverwriteSaveFlag = -1;
    shell_.showWindow(WindowId::SaveForm);
}

void Form8::Command10_Click() {
    if (auto* readings = Readings()) readings->StoreReadingsGrid();
}

void Form8::Command5_Click() {
    shell_.AutoSaveTest();
    moveTwips(100, topTwips());
    if (auto* readings = Readings()) readings->OpenGraphWindow();
}

void Form8::Command13_Click() {
    shell_.showWindow(WindowId::Calculator);
}

void Form8::Command11_Click() {
    GridIN();
}

void Form8::Command12_Click() {
    MirrorGrid();
    if (auto* readings = Readings()) readings->StoreReadingsGrid();
}

}  // namespace readings
