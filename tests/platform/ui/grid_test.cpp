/*
 * Drives a small Grid in a shown, active window through its code interface, key presses and mouse
 * events, then reads back cells, current cell, selection and signals. The fixture builds the grid
 * anew for each test and logs cell changes as text, so that event order can be compared as a list.
 * Two tests put a CellEditor over the same grid, which then changes what keys do there. The last
 * test needs no window and checks the line ends of clipboard text.
 */
#include "platform/ui/grid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "platform/testing/fake_clipboard.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/controls.h"

namespace platform {
namespace {

// Grid rows count the header as row 0, so the format below gives header row 0 and data rows 1 to
// 5. With four fixed columns, 0 to 3, only columns 4 and 5 are left to the keyboard.
class GridTest : public ::testing::Test {
protected:
    GridTest() {
        host.resize(500, 400);
        grid = new Grid(&host);
        grid->setGeometry(4, 4, 400, 300);
        // The leading bar opens the first column and does not add one: column 0 is blank, 1 is
        // right after it, 2 is blank, 3 to 5 have captions. After the semicolon come the row
        // headings, which set the row count.
        grid->setFormatString(QStringLiteral("||>荷重 - 保持||^種 別|頭部変位1|頭部変位2;|1|2|3|4|5"));
        grid->setFixedCols(4);
        host.show();
        // Key tests send to the focus widget, and a widget gets the focus only in the active
        // window.
        QApplication::setActiveWindow(&host);
        QObject::connect(grid, &Grid::LeaveCell, [this] {
            // Row and Col are read while the signal runs, so "leave" shows the old cell only if
            // the signal comes before the move.
            events << QStringLiteral("leave %1,%2").arg(grid->Row()).arg(grid->Col());
        });
        QObject::connect(grid, &Grid::EnterCell, [this] {
            events << QStringLiteral("enter %1,%2").arg(grid->Row()).arg(grid->Col());
        });
    }
    // Goes to whatever has the focus, so call setFocusToGrid first; without a focus widget there
    // is nothing to send to.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
    QWidget host;
    Grid* grid = nullptr;
    QStringList events;
};

TEST_F(GridTest, FormatStringLaysOutHeadersRowHeadingsAndCounts) {
    EXPECT_EQ(grid->Rows(), 6);
    EXPECT_EQ(grid->Cols(), 6);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("荷重 - 保持"));
    EXPECT_EQ(grid->TextMatrix(0, 3), QStringLiteral("種 別"));
    EXPECT_EQ(grid->TextMatrix(0, 5), QStringLiteral("頭部変位2"));
    EXPECT_EQ(grid->TextMatrix(0, 0), QString());
    EXPECT_EQ(grid->TextMatrix(5, 0), QStringLiteral("5"));
    EXPECT_EQ(grid->TextMatrix(6, 0), QString());    // outside reads empty
    grid->setTextMatrix(9, 9, QStringLiteral("x"));  // outside is ignored
    // Column 1 has a caption and column 2 has none, so the widths must follow the caption texts.
    EXPECT_GT(grid->colWidthTwips(1), grid->colWidthTwips(2));
}

TEST_F(GridTest, MovesByCodeRaiseTheCellEventsAndCollapseTheSelection) {
    grid->setCurrentCell(2, 4);
    // Stretches the selection to rows 2 to 4 and columns 4 to 5, so that the collapse to the
    // single cell 3,4 can be seen. The log is cleared afterwards to leave only what setRow raises.
    grid->setRowSel(4);
    grid->setColSel(5);
    events.clear();
    grid->setRow(3);
    EXPECT_EQ(events, (QStringList{QStringLiteral("leave 2,4"), QStringLiteral("enter 3,4")}));
    EXPECT_EQ(grid->RowSel(), 3);
    EXPECT_EQ(grid->ColSel(), 4);
    events.clear();
    grid->setRow(3);  // no change, no event
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(GridTest, KeyboardNavigationStaysOutOfTheFixedColumns) {
    grid->setCurrentCell(1, 4);
    grid->setFocusToGrid();
    // Column 4 is the first one beside the fixed columns and row 1 the first under the header, so
    // Left and Up have nowhere to go.
    key(Qt::Key_Left);
    EXPECT_EQ(grid->Col(), 4);
    key(Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
    key(Qt::Key_Right);
    // With Shift only the far end of the selection moves: RowSel becomes 2 while the current row
    // stays 1.
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(grid->RowSel(), 2);
    // More presses than there are rows: the grid alone stops at its last row, 5, and does not
    // wrap.
    for (int i = 0; i < 9; ++i) key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 5);
}

TEST_F(GridTest, MouseSelectsABlockFromThePressedCell) {
    grid->setFocusToGrid();
    QTableView* view = grid->view();
    // The view's model leaves out the header row, so model row 0 is grid row 1 and model row 2 is
    // grid row 3.
    const QRect from = view->visualRect(view->model()->index(0, 4));
    const QRect to = view->visualRect(view->model()->index(2, 5));
    int ups = 0;
    // Adds up the button numbers instead of counting calls: a total of 1 means one release,
    // reported with the left button as 1.
    QObject::connect(grid, &Grid::MouseUp, [&](int button) { ups += button; });
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from.center());
    // Built by hand so that it carries the left button as held, which makes the move a drag.
    QMouseEvent move(QEvent::MouseMove, to.center(), view->viewport()->mapToGlobal(to.center()), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to.center());
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 4);
    EXPECT_EQ(grid->RowSel(), 3);
    EXPECT_EQ(grid->ColSel(), 5);
    EXPECT_EQ(ups, 1);
}

TEST_F(GridTest, NumericSortIsStableAndOneRowMeansAll) {
    // The blank and "x" sort as 0, giving 0, 0, 3, 3, 10 for original rows 2, 5, 1, 4, 3. Sorting
    // as text would put "10" before "3". Rows 2 and 5, and rows 1 and 4, tie and must keep their
    // order.
    const QString keys[5] = {QStringLiteral("3"), QString(), QStringLiteral("10"), QStringLiteral("3"),
                             QStringLiteral("x")};
    for (int r = 1; r <= 5; ++r) {
        grid->setTextMatrix(r, 2, keys[r - 1]);
        // Column 4 keeps the original row number, so the order can be read after the rows have
        // moved.
        grid->setTextMatrix(r, 4, QString::number(r));
    }
    grid->sortNumeric(4, 4, 2);  // one row: the whole grid
    QStringList order;
    for (int r = 1; r <= 5; ++r) order << grid->TextMatrix(r, 4);
    EXPECT_EQ(order, (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("1"),
                                  QStringLiteral("4"), QStringLiteral("3")}));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("2"));  // whole rows move
    // Before this call the headings read 2, 5, 1, 4, 3. Sorting only the last three by heading
    // turns 1, 4, 3 into 1, 3, 4 and leaves the first two out of order.
    grid->sortNumeric(5, 3, 0);                              // rows 3..5 only, either order
    order.clear();
    for (int r = 1; r <= 5; ++r) order << grid->TextMatrix(r, 0);
    EXPECT_EQ(order, (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("1"),
                                  QStringLiteral("3"), QStringLiteral("4")}));
}

TEST_F(GridTest, SuspendedRedrawStillKeepsTheCellsAndSizesTheRows) {
    grid->setRedraw(false);
    // The count includes the header, so data rows run from 1 to 1000.
    grid->setRows(1001);
    for (int r = 1; r <= 1000; ++r) grid->setTextMatrix(r, 4, QString::number(r));
    grid->setRedraw(true);
    EXPECT_EQ(grid->TextMatrix(1000, 4), QStringLiteral("1000"));
    grid->setCurrentCell(900, 5);
    // The current cell must be scrolled into view: the top row is at or above 900, yet less than
    // 50 rows from it, which fails if the added rows have no proper height.
    EXPECT_LE(grid->TopRow(), 900);
    EXPECT_GT(grid->TopRow(), 850);
    EXPECT_GT(grid->CellLeft(), grid->colWidthTwips(0));  // beside the fixed columns
}

TEST_F(GridTest, TheGridIsAnAccessibleTableOfItsCells) {
    NameControl(grid, QStringLiteral("MSFlexGrid1"),
                QStringLiteral("個別変位データ"));  // the table takes the names
    grid->setTextMatrix(2, 4, QStringLiteral("1.25"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid->view());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Description), QStringLiteral("MSFlexGrid1"));
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("個別変位データ"));
    ASSERT_NE(table->tableInterface(), nullptr);
    // The accessible table counts data rows from 0, so its row 1 is grid row 2; columns count
    // alike in both.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("1.25"));
}

TEST_F(GridTest, EditorStartsOnAValueKeyMirrorsAndPutsTheSavedTextBackOnEsc) {
    QString before;
    int enters = 0;
    CellEditor::Hooks hooks;
    hooks.lastRow = [] { return 5; };
    hooks.gridReordered = [] { return false; };
    // The editor is given a pointer to this string, so it is declared before the editor and
    // outlives it.
    hooks.textBeforeEdit = &before;
    CellEditor editor(*grid, hooks);
    CellEditor::Hooks more = hooks;
    (void)more;
    grid->setTextMatrix(2, 4, QStringLiteral("3.1"));
    grid->setCurrentCell(2, 4);
    grid->setFocusToGrid();
    // The slash only opens the box on the cell's text and is not typed into it: the "2" that
    // follows gives "3.12".
    QTest::keyClick(grid->view(), Qt::Key_Slash);
    EXPECT_TRUE(editor.box().hasFocus());
    QTest::keyClicks(&editor.box(), QStringLiteral("2"));
    // The cell follows the box at each keystroke, before the edit is ended, so Esc has to restore
    // the cell as well as the box.
    EXPECT_EQ(grid->TextMatrix(2, 4), QStringLiteral("3.12"));
    QTest::keyClick(&editor.box(), Qt::Key_Escape);
    EXPECT_EQ(editor.box().text(), QStringLiteral("3.1"));
    EXPECT_EQ(editor.box().selectedText(), QStringLiteral("3.1"));
    EXPECT_EQ(grid->TextMatrix(2, 4), QStringLiteral("3.1"));
    (void)enters;
}

TEST_F(GridTest, DeleteEmptiesTheCellAndDownOnTheLastRowWraps) {
    CellEditor::Hooks hooks;
    QString before;
    // The row at which Down wraps comes from this hook.
    hooks.lastRow = [] { return 5; };
    hooks.textBeforeEdit = &before;
    CellEditor editor(*grid, hooks);
    grid->setTextMatrix(4, 4, QStringLiteral("7.00"));
    grid->setCurrentCell(4, 4);
    grid->setFocusToGrid();
    QTest::keyClick(grid->view(), Qt::Key_Delete);
    EXPECT_EQ(grid->TextMatrix(4, 4), QString());
    // Delete saves the old text before it empties the cell.
    EXPECT_EQ(before, QStringLiteral("7.00"));
    QTest::keyClick(grid->view(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 5);  // arriving on the last row does not wrap
    // Wrapping is the editor's work: the grid without one stays on row 5.
    QTest::keyClick(grid->view(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
}

// A lone LF, a lone CR and a CR LF pair each count as one line end, so a pair is not doubled. Text
// without a final line end gets one, but empty text stays empty.
TEST(ClipboardText, LineEndsBecomeCrLfAndALastLineGetsOne) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.5\n2\n", "1.5\r\n2\r\n"},       {"1.5\r2", "1.5\r\n2\r\n"}, {"7", "7\r\n"},
        {"a\tb\r\nc\r\n", "a\tb\r\nc\r\n"}, {"\n\n", "\r\n\r\n"},       {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithCrLfLineEnds(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    testing::FakeClipboard clipboard;
    // Nothing has been set yet, which differs from an empty text.
    EXPECT_FALSE(clipboard.text().has_value());
    clipboard.setText(QStringLiteral("3\n4"));
    EXPECT_EQ(clipboard.text().value(), QStringLiteral("3\r\n4\r\n"));
}

}  // namespace
}  // namespace platform
