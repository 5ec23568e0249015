// Form8, the averages window: the arithmetic over averages, the sorts of
// both grids and the clipboard commands.
#include <QMenu>

#include "platform/core/field_text.h"
#include "platform/core/text.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "readings/averages_window_controls.h"
#include "readings/grid_tools.h"

namespace readings {

using platform::Grid;

int Form8::Operator(const std::array<platform::OptionButton*, 4>& group) const {
    for (int i = 0; i < 4; ++i)
        if (group[std::size_t(i)]->isChecked()) return i;
    return 0;
}

void Form8::Command2_Click() {
    Grid& grid = *ui_->MSFlexGrid1;
    grid.setRedraw(false);
    if (!ArithmeticDownward(grid, AveragesSelection, RowCount(), Operator(ui_->Option1), ui_->Text5->text()))
        shell_.services().beeper.beep();
    grid.setRedraw(true);
    ArithmeticFinish(false, false);
}

void Form8::Command3_Click() {
    ArithmeticFinish(true, false);
}

// The block pass (blockPass) and the finish of both frames: the edited
// averages taken from the grid and converted into the readings, the editor
// shown and the focus passed through it back to the grid.
void Form8::ArithmeticFinish(bool blockPass, bool byEnter) {
    Grid& grid = *ui_->MSFlexGrid1;
    const GridBlock block = AveragesSelection;
    if (blockPass) {
        const int row = grid.Row();
        const int col = grid.Col();
        grid.setRedraw(false);
        // An operand beyond a double changes no cell.
        const auto operand = platform::FieldNumber(ui_->Text4->text(), platform::kAnyWidth);
        if (!operand) {
            shell_.services().beeper.beep();
        } else if (byEnter) {
            // Each cell becomes the current one in turn, as the editor follows.
            for (int c = block.col; c <= block.colSel; ++c)
                for (int r = block.row; r <= block.rowSel; ++r) {
                    grid.setRow(r);
                    grid.setCol(c);
                    if (auto text = Arithmetic(Operation(Operator(ui_->Option2)),
                                               platform::LeadingNumber(grid.Text()), *operand))
                        grid.setText(*text);
                }
        } else {
            ArithmeticInBlock(grid, block, Operator(ui_->Option2), ui_->Text4->text());
        }
        grid.setRow(row);
        grid.setCol(col);
        grid.setRedraw(true);
    }
    MirrorGrid();
    if (auto* cells = ReadingsCells())
        AverHenkan(*cells, RowCount(), Gauges(), shell_.state().averages, shell_.state().conversionBases);
    shell_.services().pump.pump();
    if (!ui_) return;
    editor_->showInFront();
    if (blockPass && !byEnter) grid.setRowSel(block.rowSel), grid.setColSel(block.colSel);
    editor_->focusEditor(false);
    if (blockPass && byEnter) grid.setRowSel(block.rowSel), grid.setColSel(block.colSel);
    grid.setFocusToGrid();
}

// --- Row order ---------------------------------------------------------------

// Sorts the averages grid's rows first … last by the key column and puts the
// readings grid into the same order of readings.
void Form8::SortBoth(int keyColumn, int first, int last) {
    shell_.state().readingEditor.GridReordered = -1;
    Grid& grid = *ui_->MSFlexGrid1;
    const int rows = grid.Rows() - 1;
    if (first == last) first = 1, last = rows;
    if (first > last) std::swap(first, last);
    if (auto* readings = Readings()) readings->HideReadingsCellEditor();
    editor_->hide();
    ApplyRowOrder(grid, first, SortOrder(grid, keyColumn, first, last));
    if (auto* cells = ReadingsCells()) MatchRowOrder(*cells, grid);
    grid.setCol(kHeadAverageColumn);
}

void Form8::ColourAfterSort(bool averagesToo) {
    if (auto* readings = dynamic_cast<Grid*>(ReadingsCells())) readings->setBackColor(kSortedReadingsBack);
    if (averagesToo) ui_->MSFlexGrid1->setBackColor(kDataBack);
}

void Form8::Command6_Click() {
    SortBoth(2, 1, 1);
    ColourAfterSort(true);
    ui_->MSFlexGrid1->setFocusToGrid();
}

void Form8::Command9_Click() {
    SortBoth(1, 1, 1);
    ColourAfterSort(true);
    ui_->MSFlexGrid1->setFocusToGrid();
    editor_->focusEditor(false);
}

void Form8::Command7_Click() {
    SortBoth(0, 1, 1);
    ColourAfterSort(false);
    ui_->MSFlexGrid1->setFocusToGrid();
}

void Form8::Command8_Click() {
    if (auto* readings = Readings())
        readings->setReadingsSelectionRows(AveragesSelection.row, AveragesSelection.rowSel);
    SortBoth(0, AveragesSelection.row, AveragesSelection.rowSel);
    ColourAfterSort(true);
}

// --- Clipboard ---------------------------------------------------------------

void Form8::DataCopyA_Click() {
    const GridBlock& block = AveragesClipSelection;
    const QString text = CopyBlockText(*ui_->MSFlexGrid1, block.row, block.col, block.rowSel, block.colSel);
    ui_->Text7->setText(text);
    shell_.services().clipboard.setText(text);
}

void Form8::DataPastA_Click() {
    const QString text = shell_.services().clipboard.text().value_or(QString());
    ui_->Text7->setText(text);
    if (PasteIsRefused(text)) {
        platform::MessageSpec spec;
        spec.title = QString::fromUtf16(kPasteRefusedTitle);
        spec.text = PasteRefusedMessage();
        shell_.services().messages.show(spec);
        return;
    }
    // As many values as there are rows from the current row down to N.
    Grid& grid = *ui_->MSFlexGrid1;
    const int start = AveragesClipSelection.row;
    // A line its cell refuses is heard, as a typed one is.
    if (PasteColumn(grid, text, start, grid.Col(), start + RowCount() - grid.Row()))
        shell_.services().beeper.beep();
    auto* readings = Readings();
    if (!readings) return;
    readings->RestoreReadingOrder();
    // The readings grid is back in number order: the averages grid follows,
    // so that both keep one order.
    if (ui_) ApplyRowOrder(grid, 1, SortOrder(grid, 0, 1, grid.Rows() - 1));
    readings->StoreReadingsGrid();
}

}  // namespace readings
