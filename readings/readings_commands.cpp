// The commands of the readings window: the sorts and the order restore, the
// row tools, the arithmetic tools, the clipboard, and the buttons that leave
// the grid for other windows.

#include "platform/core/field_text.h"
#include "platform/core/text.h"
#include "platform/draw/surface.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "readings/grid_tools.h"
#include "readings/readings_controls.h"
#include "record/crash_marker.h"

namespace readings {

using app::WindowId;
using platform::Grid;

// --- Sorting -------------------------------------------------------------------

void Form6::SortRows(int keyCol, bool wholeGrid, bool numberOrder) {
    if (!ui_) return;
    auto& editor = shell_.state().readingEditor;
    Grid& grid = *ui_->MSFlexGrid1;
    editor.GridReordered = -1;
    // Of the sorts here only RestoreReadingOrder passes true. A sort of selected rows by number
    // clears the flag too, since the rows outside the selection may still be out of order.
    editor.GridInNumberOrder = numberOrder ? -1 : 0;
    ui_->Text1->hide();
    grid.setRedraw(false);
    if (wholeGrid) {
        grid.setCol(keyCol);
        grid.sortNumeric(1, 1, keyCol);
    } else {
        grid.setCol(keyCol);
        // Entries 0 and 2 of selection_ are the first and last row of the block, and 1 and 3 its
        // columns, as ArithmeticPass unpacks them.
        grid.setRow(selection_[0]);
        grid.setRowSel(selection_[2]);
        grid.sortNumeric(grid.Row(), grid.RowSel(), keyCol);
    }
    // Takes the current cell off the key column and back to the first column of readings.
    grid.setCol(kFirstGaugeColumn);
    grid.setRedraw(true);
}

// Column 0 holds the reading number, so this one sort undoes any of the others. The commands that
// store the grid or hand it to another window call it first. The focus is moved only when the
// window is visible.
void Form6::RestoreReadingOrder() {
    if (!ui_ || !ActiveForms) return;
    SortRows(0, true, true);
    if (isVisible()) ui_->MSFlexGrid1->setFocusToGrid();
}

namespace {
void WhiteAndFocus(Grid& grid) {
    grid.setBackColor(platform::draw::kWhite);
    grid.setFocusToGrid();
}
}  // namespace

// Column 2 holds the keys built by PlanColumnTexts, so the rows come out grouped by kind: new
// loading, reloading, unloading, plastic.
void Form6::Command6_Click() {
    SortRows(2, true, false);
    // SortRows returns without a word when the controls are gone, so they are tested again before
    // the grid is touched.
    if (ui_) WhiteAndFocus(*ui_->MSFlexGrid1);
}

// Column 1 holds texts such as "100.0 - 5", with the load in front, which makes the load the sort
// key.
void Form6::Command9_Click() {
    SortRows(1, true, false);
    if (ui_) WhiteAndFocus(*ui_->MSFlexGrid1);
}

// Puts only the selected rows in number order and leaves the rest of the grid where it is.
void Form6::Command8_Click() {
    SortRows(0, false, false);
    if (ui_) WhiteAndFocus(*ui_->MSFlexGrid1);
}

void Form6::Command13_Click() {
    SortRows(2, false, false);
    if (ui_) WhiteAndFocus(*ui_->MSFlexGrid1);
}

void Form6::Combo1_Click() {
    if (!ui_) return;
    switch (ui_->Combo1->currentIndex()) {
        case 1:
            Command6_Click();
            break;
        case 2:
            Command9_Click();
            break;
        case 3:
            Command8_Click();
            break;
        case 4:
            Command13_Click();
            break;
        // The first entry, and no entry at all, bring back the number order.
        default:
            RestoreReadingOrder();
            break;
    }
}

// --- Row insert and delete ---------------------------------------------------------

int Form6::countInUse() const {
    // A count of readings, once there is one, takes precedence over the number of points in the
    // plan.
    const auto& record = shell_.record();
    return record.readings.DataReadingCount != 0 ? record.readings.DataReadingCount
                                                 : record.stages.PointCount;
}

// Makes the same choice as countInUse, so that a changed count goes back to the field it was read
// from. The two tests must stay alike.
void Form6::setCountInUse(int count) {
    auto& record = shell_.record();
    if (record.readings.DataReadingCount != 0)
        record.readings.DataReadingCount = std::int16_t(count);
    else
        record.stages.PointCount = std::int16_t(count);
}

void Form6::Command11_Click() {
    // Saving comes before any change, so what is saved is the test without the new row.
    shell_.AutoSaveTest();
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    const int n = rowCount();
    // The grid never grows past the reading arrays, and no reading is pushed
    // off it.
    if (n >= kMaxReadingRows) return;
    const int count = countInUse();
    // The stored count grows only once it has reached InitialRowCount, and stops at the size of
    // the reading arrays. The grid and its count box get their extra row in either case.
    if (count >= shell_.state().readingEditor.InitialRowCount && count < kMaxReadingRows)
        setCountInUse(count + 1);
    ui_->Text2->setText(QString::number(n + 1));
    // One row for the heading and n + 1 for readings: with n = 10 the grid gets 12 rows, and row
    // 11 is the new one.
    grid.setRows(n + 2);
    grid.setTextMatrix(n + 1, 0, QString::number(n + 1));
    // The new last row must exist before the shift writes into it. The gauge columns start at 4,
    // so a last column of 6 gives 6 − 3 = 3 of them.
    ShiftGaugeRowsDown(grid, selection_[0], n + 1, lastGaugeCol() - 3);
}

void Form6::Command12_Click() {
    shell_.AutoSaveTest();
    const auto answer = shell_.services().messages.show(platform::MessageSpec{
        QStringLiteral("現在位置の１行を削除しますか？"), QStringLiteral("行の削除確認"),
        platform::MsgButtons::YesNo, platform::MsgIcon::Information, 0});
    // The controls are tested after the answer, since they may have gone while the question was
    // open.
    if (answer != platform::MsgResult::Yes || !ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    const int n = rowCount();
    // The readings move up in any case. When the count is not above InitialRowCount the grid keeps
    // its length, and its last row keeps its text.
    ShiftGaugeRowsUp(grid, selection_[0], n, lastGaugeCol() - 3);
    const int count = countInUse();
    if (count > shell_.state().readingEditor.InitialRowCount) {
        setCountInUse(count - 1);
        // The last row with its readings leaves the grid.
        if (n > 1) {
            ui_->Text2->setText(QString::number(n - 1));
            // Rows() includes the heading, so n leaves n − 1 reading rows and drops the last one,
            // whose text has already moved up.
            grid.setRows(n);
        }
    }
}

// --- Arithmetic --------------------------------------------------------------------

namespace {
// The position of a button becomes the operation, so the buttons must stand in the order of the
// enum: add, subtract, multiply, divide.
Operation Chosen(const std::array<platform::OptionButton*, 4>& buttons) {
    for (int k = 0; k < 4; ++k)
        if (buttons[std::size_t(k)]->value()) return Operation(k);
    return Operation::Add;
}
}  // namespace

// With fromCell the pass runs from the first selected row to the last reading row and takes
// Option1 and Text5; otherwise it stays in the selected block and takes Option2 and Text4. Drawing
// is left switched off after the pass, so each caller has to switch it on again.
void Form6::ArithmeticPass(bool fromCell, bool throughCurrentCell) {
    auto& ui = *ui_;
    Grid& grid = *ui_->MSFlexGrid1;
    const auto [startRow, startCol, endRow, endCol] = selection_;
    const int lastRow = fromCell ? rowCount() : endRow;
    const Operation op = Chosen(fromCell ? ui.Option1 : ui.Option2);
    // An operand beyond a double changes no cell.
    const auto operand = platform::FieldNumber((fromCell ? ui.Text5 : ui.Text4)->text(), platform::kAnyWidth);
    if (!operand) {
        shell_.services().beeper.beep();
        return;
    }
    const double x = *operand;
    grid.setRedraw(false);
    if (!throughCurrentCell) {
        ArithmeticOverBlock(grid, startRow, startCol, lastRow, endCol, op, x);
    } else {
        // This way moves the grid's current cell through the block and leaves it on the last one,
        // so the caller must put the row and column back.
        for (int c = startCol; c <= endCol; ++c)
            for (int r = startRow; r <= lastRow; ++r) {
                grid.setRow(r);
                grid.setCol(c);
                if (const auto text = Arithmetic(op, platform::LeadingNumber(grid.Text()), x))
                    grid.setText(*text);
            }
    }
}

void Form6::Command2_Click() {
    // The save keeps the readings as they were before the arithmetic. The controls are tested only
    // after it.
    shell_.AutoSaveTest();
    if (!ui_) return;
    ArithmeticPass(true, false);
    grid().setRedraw(true);
    PropagateGridEdit();
    if (ui_ && isVisible()) grid().setFocusToGrid();
}

// Runs the same pass as Command2_Click, but without saving first and without moving the focus to
// the grid.
void Form6::Text5_Enter() {
    ArithmeticPass(true, false);
    grid().setRedraw(true);
    PropagateGridEdit();
}

void Form6::Text4_Enter() {
    Command3_Run(false);
}

void Form6::Command3_Click() {
    Command3_Run(true);
}

void Form6::Command3_Run(bool button) {
    if (!ui_) return;
    Grid& grid = *ui_->MSFlexGrid1;
    // The current cell and the end of the block are read before the pass, because the pass may
    // move the cell and the selection has to be rebuilt afterwards.
    const int row = grid.Row(), col = grid.Col();
    const int endRow = selection_[2], endCol = selection_[3];
    // The button changes the cells directly, while Enter in the box goes through the current cell.
    ArithmeticPass(false, !button);
    grid.setRow(row);
    grid.setCol(col);
    grid.setRedraw(true);
    PropagateGridEdit();
    if (!ui_) return;
    // The end of the block is set after the current cell and after the edit has been passed on, so
    // that the block shown at the end is the one the user selected.
    grid.setColSel(endCol);
    grid.setRowSel(endRow);
    if (button && isVisible()) grid.setFocusToGrid();
}

// --- Clipboard -----------------------------------------------------------------------

void Form6::DataCopyA_Click() {
    if (!ui_) return;
    // This block is kept column first, unlike selection_, while CopyBlockText takes the row first;
    // hence the changed order in the call below.
    const auto [c0, r0, c1, r1] = mouseBlock_;
    shell_.services().clipboard.setText(CopyBlockText(grid(), r0, c0, r1, c1));
}

void Form6::DataPastA_Click() {
    if (!ui_) return;
    // A clipboard without text counts as an empty one: it is not refused, no cell is written, and
    // the order restore and the storing still run.
    const QString text = shell_.services().clipboard.text().value_or(QString());
    if (PasteIsRefused(text)) {
        shell_.services().messages.show(
            platform::MessageSpec{PasteRefusedMessage(), QString::fromUtf16(kPasteRefusedTitle),
                                  platform::MsgButtons::OK, platform::MsgIcon::None, 0});
        return;
    }
    Grid& grid = *ui_->MSFlexGrid1;
    grid.setRedraw(false);
    // A line its cell refuses is heard, as a typed one is.
    if (PasteColumn(grid, text, grid.Row(), grid.Col(), rowCount())) shell_.services().beeper.beep();
    grid.setRedraw(true);
    RestoreReadingOrder();
    StoreReadingsGrid();
}

// --- Commands that leave the grid ------------------------------------------------------

void Form6::storeCreepCoefficient() {
    if (ui_) shell_.record().analysis.CreepCoefficient.store(platform::Trimmed(ui_->Text6->text()));
}

void Form6::Command14_Click() {
    // With the graph shown, closing it takes the place of the save here; the test is saved
    // directly only when there is no such window to close.
    auto* graph = graphShown() ? shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7) : nullptr;
    if (graph)
        graph->CloseGraphWindow();
    else
        shell_.AutoSaveTest();
    prepareRecordForOutput();
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form1);
}

void Form6::Command15_Click() {
    shell_.AutoSaveTest();
    RestoreReadingOrder();
    StoreReadingsGrid();
    shell_.showWindow(WindowId::Calculator);
}

void Form6::Command17_Click() {
    shell_.AutoSaveTest();
    RestoreReadingOrder();
    StoreReadingsGrid();
    // The averages are worked out before Form10 is shown, so that it finds them in step with the
    // grid just stored.
    if (ui_) RecomputeAverages(grid(), rowCount(), shell_.record().conditions, shell_.state().averages);
    shell_.state().readingEditor.GraphWindowClosed = 0;
    shell_.showWindow(WindowId::Form10);
}

void Form6::FocusEditAveragesButton() {
    if (ui_) ui_->Command4->setFocus(Qt::OtherFocusReason);
}

void Form6::OpenGraphWindow() {
    shell_.AutoSaveTest();
    showGraphWindowSaved();
}

// Expects the caller to have saved the test. Command18_Click uses it directly for that reason, as
// it saves under its own hold on the drawing.
void Form6::showGraphWindowSaved() {
    moveTwips(100, topTwips());
    // With the graph shown, each order restore redraws it with the same
    // readings; it is drawn once, from the stored grid.
    withRedrawsHeld([&] {
        // The number order comes back before the grid is stored, and both before the averages
        // below are read from it.
        RestoreReadingOrder();
        StoreReadingsGrid();
    });
    setRowToolsEnabled(false);
    if (ui_) RecomputeAverages(grid(), rowCount(), shell_.record().conditions, shell_.state().averages);
    shell_.state().readingEditor.GraphWindowClosed = 0;
    shell_.showWindow(WindowId::Form7);
}

void Form6::Command18_Click() {
    // With the graph shown, its redraws here draw the load-displacement
    // graph that the selection below clears before the screen shows it.
    auto* shown = graphShown() ? shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7) : nullptr;
    if (shown) shown->HoldDrawing(true);
    // The saving of the graph window's opening follows this one with
    // nothing changed in between: the test is saved once.
    shell_.AutoSaveTest();
    showGraphWindowSaved();
    // The graph window is shown by the step before; the wait of at most
    // 1.3 s on the clock ends at once when it is visible.
    auto& clock = shell_.services().clock;
    const std::int64_t start = clock.monotonicMs();
    while (!graphShown() && clock.monotonicMs() - start < 1300) clock.idle(50);
    // The link is fetched afresh because the graph window may not have existed before the step
    // above. It can still be missing after the wait, and then no graph is selected.
    if (auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7)) {
        graph->GraphCanvas().setLayer(platform::draw::Layer::Persistent);
        graph->SelectGraph(2);  // ElasticPlastic
    }
    // Releases only the window that was held at the start; one opened by this command was never
    // held. An early return added in between would leave the drawing held.
    if (shown) shown->HoldDrawing(false);
    shell_.showWindow(WindowId::Form12);
}

void Form6::Command4_Click() {
    // Each order restore redraws the graph shown with the same readings;
    // it is drawn once, before the averages window opens.
    bool gauges = false;
    withRedrawsHeld([&] {
        RestoreReadingOrder();
        StoreReadingsGrid();
        shell_.AutoSaveTest();
        const auto& conditions = shell_.record().conditions;
        gauges = conditions.HeadGaugeCount > 0 || conditions.ReactionGaugeCount > 0;
        // Leaves only the lambda, which is why the result is kept in a variable outside it and
        // tested again below. The order restore, the storing and the save have been done by then,
        // even without gauges.
        if (!gauges) return;
        RestoreReadingOrder();
        StoreReadingsGrid();
    });
    if (!gauges) return;
    // Set before the averages window is shown, so that the request is already there when it opens.
    shell_.state().readingEditor.AverageReloadPending = -1;
    moveTwips(10, topTwips());
    shell_.showWindow(WindowId::Form8);
}

void Form6::Command22_Click() {
    prepareRecordForOutput();
    shell_.state().run.OverwriteSaveFlag = -1;
    shell_.showWindow(WindowId::SaveForm);
}

void Form6::Command21_Click() {
    shell_.AutoSaveTest();
    shell_.showWindow(WindowId::TDSForm2);
}

void Form6::Check1_Click() {
    // Flips the present state instead of following the box, so the box and the button must start
    // out matched.
    if (ui_) ui_->Command23->setEnabled(!ui_->Command23->isEnabled());
}

void Form6::Command23_Click() {
    auto& marker = shell_.state().marker;
    // The marker is read from its file at each click, so the date in the question is the one on
    // disk and not one kept from earlier.
    record::ReadCrashMarker(shell_.programFile(record::kCrashMarkerFile), marker);
    shell_.services().beeper.beep();
    const auto answer = shell_.services().messages.show(platform::MessageSpec{
        QStringLiteral("現在のデータを ") + record::GeneralDateText(marker.RunMarkerDate) +
            QStringLiteral(" のデータまで戻します。よろしいですか？"),
        QStringLiteral("データの回復"), platform::MsgButtons::YesNo, platform::MsgIcon::Information, 0});
    if (answer != platform::MsgResult::Yes) {
        if (!ui_) return;
        if (!ui_->Check1->value()) ui_->Check1->setValue(1);
        // Setting the box may itself run Check1_Click and flip the button. The explicit disabling
        // comes last, so the button ends up off either way.
        ui_->Command23->setEnabled(false);
        return;
    }
    // The windows that would redraw or write the automatic backup on their
    // way out go without their closing handling: the backup about to be
    // restored must stay as it is.
    for (const WindowId id : {WindowId::Form7, WindowId::Form8, WindowId::Form11, WindowId::Form12})
        if (shell_.windowExists(id)) shell_.window(id).destroyWithoutHandlers();
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::StartForm);
}

void Form6::Image3_Click(int index) {
    if (!ui_) return;
    // Pictures 0 and 2 press a button of the window, and 1, 3 and 4 call the handler directly. Any
    // other index does nothing.
    switch (index) {
        case 0:
            ui_->Command19->click();
            break;
        case 1:
            Command21_Click();
            break;
        case 2:
            ui_->Command16->click();
            break;
        case 3:
            Command4_Click();
            break;
        case 4:
            Command18_Click();
            break;
        default:
            break;
    }
}

}  // namespace readings
