// The averages window as the engineer uses it: opening over the readings,
// typing averages with and without the graph window, computing over a
// range, sorting and restoring, pasting, finishing and saving.
#include <gtest/gtest.h>

#include <QPushButton>

#include "averages_fixture.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/controls.h"

namespace readings::averages_testing {
namespace {

using app::WindowId;

class AveragesWindowTest : public AveragesTest {
protected:
    QPushButton* button(const QString& name) { return control<QPushButton>(WindowId::Form8, name); }
    void press(const QString& name) {
        auto* b = button(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
        QCoreApplication::processEvents();
    }
    QString cell(int row, int col) { return averagesGrid().TextMatrix(row, col); }
    void typedAveragesAcrossRows(bool graphOpen);
};

TEST_F(AveragesWindowTest, OpeningListsLoadsKindsAndAveragesAndHidesTheReadings) {
    setUpTest(2, 1,
              {{u"1.00"_s, u"3.00"_s, u"5.00"_s},
               {u"2.00"_s, u""_s, u"7.00"_s},
               {u"4.00"_s, u"4.00"_s, u"1.00"_s}});
    openAverages();
    EXPECT_FALSE(visible(WindowId::Form6));
    EXPECT_EQ(shell->window(WindowId::Form8).widget()->windowTitle(), u"平均値データ編集"_s);
    EXPECT_EQ(averagesGrid().Rows(), 4);
    EXPECT_EQ(averagesGrid().Cols(), 6);
    EXPECT_EQ(cell(0, 4), u" 頭部平均"_s);
    EXPECT_EQ(cell(2, 1), u"20.0"_s);
    EXPECT_EQ(cell(1, 3), u"新規"_s);
    EXPECT_EQ(cell(3, 3), u"塑性"_s);
    EXPECT_EQ((QStringList{cell(1, 4), cell(2, 4), cell(1, 5)}),
              (QStringList{u"2.00"_s, u"1.00"_s, u"5.00"_s}));
    EXPECT_EQ(shell->state().readingEditor.AverageReloadPending, 0);
    // The first head average is the current cell, in the current cell's
    // colour, with the editor laid over it.
    auto& grid = averagesGrid();
    EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(1, 4));
    EXPECT_EQ(grid.cellForeColor(1, 4), platform::cell_colors::kCurrentText);
    EXPECT_EQ(grid.cellForeColor(2, 4), platform::Grid::kDefaultColor);
    EXPECT_EQ(editor().geometry(),
              QRect(grid.geometry().topLeft() + QPoint(grid.CellLeft() / 15, grid.CellTop() / 15),
                    QSize(grid.CellWidth() / 15, grid.CellHeight() / 15)));
    // The icon-only save button is named for a screen reader.
    EXPECT_EQ(control<QPushButton>(WindowId::Form8, u"Command14"_s)->accessibleName(), u"上書き保存"_s);
}

TEST_F(AveragesWindowTest, WithoutReactionGaugesTheGridHasFiveColumns) {
    setUpTest(1, 0, {{u"1.00"_s}});
    openAverages();
    EXPECT_EQ(averagesGrid().Cols(), 5);
    EXPECT_EQ(shell->record().stages.PointCount, 1);
}

TEST_F(AveragesWindowTest, TypedAverageWithTheGraphOpenIsConvertedOnceAndFinished) {
    setUpTest(2, 0, {{u"1.00"_s, u"3.00"_s}, {u"2.00"_s, u"2.00"_s}});
    openGraph();
    openAverages();
    const int before = graphWindow().redraws;
    typeAverage(1, 4, u"12"_s);
    EXPECT_EQ(graphWindow().redraws - before, 2);  // the character typed in the editor, and Enter
    EXPECT_EQ(cell(1, 4), u"12.00"_s);
    EXPECT_EQ(readingCells(1), (QStringList{u"6.00"_s, u"18.00"_s}));
    press(u"Command4"_s);
    EXPECT_FALSE(shell->window(WindowId::Form8).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form6));
    EXPECT_EQ(graphWindow().closes, 1);
    EXPECT_EQ(stored(1), (QStringList{u"6.00"_s, u"18.00"_s}));
    EXPECT_EQ(stored(2), (QStringList{u"2.00"_s, u"2.00"_s}));
}

TEST_F(AveragesWindowTest, OneQuickClickFinishesStraightAfterACommitWithTheGraphShown) {
    setUpTest(2, 0, {{u"1.00"_s, u"3.00"_s}, {u"2.00"_s, u"2.00"_s}});
    openGraph();
    openAverages();
    typeAverage(1, 4, u"12"_s);
    ASSERT_EQ(QApplication::focusWidget(), &editor());
    // The click takes the focus from the editor, whose leaving redraws the
    // graph; the release waiting meanwhile still finishes.
    quickClick(button(u"Command4"_s));
    EXPECT_FALSE(shell->window(WindowId::Form8).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form6));
    EXPECT_EQ(graphWindow().closes, 1);
    EXPECT_EQ(stored(1), (QStringList{u"6.00"_s, u"18.00"_s}));
}

// The ways the editor comes to row 2 of a test whose rows hold 1.00, 8.30
// and 3.00.
enum class Arrival { EnterFromAbove, DownInTheEditor, ArrowKeyInTheGrid };

class AveragesCaretTest : public AveragesWindowTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(AveragesCaretTest, TheEditorSelectsItsWholeTextHoweverItComesToACell) {
    setUpTest(1, 0, {{u"1.00"_s}, {u"8.30"_s}, {u"3.00"_s}});
    openAverages();
    switch (GetParam()) {
        case Arrival::EnterFromAbove:
            typeAverage(1, 4, u"1"_s);
            break;
        case Arrival::DownInTheEditor:
            typeAverage(3, 4, u"3"_s);  // Enter on the last row: back to row 1
            QTest::keyClick(&editor(), Qt::Key_Down);
            break;
        case Arrival::ArrowKeyInTheGrid:
            averagesGrid().setCurrentCell(1, 4);
            averagesGrid().setFocusToGrid();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            break;
    }
    ASSERT_EQ(averagesGrid().Row(), 2);
    ASSERT_TRUE(editor().isVisible());
    // A click on the cell, at the left end of its text, then "-5": the value
    // is replaced, not typed into.
    QTest::mouseClick(&editor(), Qt::LeftButton, {}, QPoint(2, editor().height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), &editor());
    EXPECT_EQ(editor().selectedText(), u"8.30"_s);
    QTest::keyClicks(&editor(), u"-5"_s);
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_EQ(cell(2, 4), u"-5.00"_s);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, AveragesCaretTest,
                         ::testing::Values(Arrival::EnterFromAbove, Arrival::DownInTheEditor,
                                           Arrival::ArrowKeyInTheGrid));

TEST_F(AveragesWindowTest, TypedStartCharacterSelectsNothingAndEscPutsTheCellBack) {
    setUpTest(2, 0, {{u"1.00"_s, u"3.00"_s}, {u"2.00"_s, u"2.00"_s}});
    openAverages();
    auto& grid = averagesGrid();
    grid.setCurrentCell(2, 4);
    grid.setFocusToGrid();
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(QApplication::focusWidget(), &editor());
    QTest::keyRelease(&editor(), Qt::Key_7);
    EXPECT_EQ(editor().text(), u"7"_s);
    EXPECT_FALSE(editor().hasSelectedText());
    EXPECT_EQ(cell(2, 4), u"7"_s);
    QTest::keyClick(&editor(), Qt::Key_Escape);
    EXPECT_EQ(editor().text(), u"2.00"_s);
    EXPECT_EQ(editor().selectedText(), u"2.00"_s);
    EXPECT_EQ(cell(2, 4), u"2.00"_s);
    // Enter on the last row goes back to row 1 of the head column.
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_EQ(readingCells(2), (QStringList{u"2.00"_s, u"2.00"_s}));
}

TEST_F(AveragesWindowTest, AnAverageItsFieldCannotHoldKeepsTheCellWithABeep) {
    setUpTest(2, 0, {{u"1.00"_s, u"3.00"_s}, {u"2.00"_s, u"2.00"_s}, {u"4.00"_s, u"4.00"_s}});
    openAverages();
    const int beeps = beeper.count;
    typeAverage(1, 4, u"1e308"_s);
    EXPECT_EQ(cell(1, 4), u"2.00"_s);
    EXPECT_EQ(beeper.count, beeps + 1);
    // Straight on in the next cell, where Enter has put the editor.
    for (const QString& typed : {u"100000000"_s, u"nan1"_s}) {
        QTest::keyClicks(&editor(), typed);
        QTest::keyClick(&editor(), Qt::Key_Return);
    }
    EXPECT_EQ(cell(2, 4), u"2.00"_s);
    EXPECT_EQ(cell(3, 4), u"0.00"_s);  // no leading number: 0, as the grids read it
    EXPECT_EQ(beeper.count, beeps + 2);
    QTest::keyClicks(&editor(), u"1234567.891"_s);
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), u"1234568"_s);  // what the field keeps
}

// Typed averages over rows that each read 6.00 and 6.40 (average 6.20): an
// average stored as the cell shows it and converted once from the readings
// as they were, or one refused where it is typed (a beep, the cell keeps its
// average, the row its readings), as the too-wide one is; the editor goes on
// to the next row either way. With the graph window closed and open alike.
void AveragesWindowTest::typedAveragesAcrossRows(bool graphOpen) {
    struct Case {
        QString typed;
        QString cell;
        bool refused;
        QStringList readings;
    };
    const QStringList kept{u"6.00"_s, u"6.40"_s};
    const Case cases[] = {
        {u"12.4"_s, u"12.40"_s, false, {u"12.00"_s, u"12.80"_s}},
        {u"100000000"_s, u"6.20"_s, true, kept},  // too wide
        {u"1e309"_s, u"6.20"_s, true, kept},      // beyond a double
        {u"-1e309"_s, u"6.20"_s, true, kept},
        {QString(400, u'9'), u"6.20"_s, true, kept},
        {u"99999999"_s, u"6.20"_s, true, kept},  // 6.40 × 16129032 has no place
        {u"-1e8"_s, u"6.20"_s, true, kept},
        {u"abc"_s, u"0.00"_s, false, kept},  // no number: 0, which converts nothing
        {u"nan"_s, u"0.00"_s, false, kept},
        {u"inf"_s, u"0.00"_s, false, kept},
    };
    const int rows = int(std::size(cases));
    setUpTest(2, 0, std::vector<QStringList>(std::size_t(rows), kept));
    if (graphOpen) openGraph();
    openAverages();
    for (int i = 0; i < rows; ++i) {
        const Case& c = cases[i];
        const int row = i + 1;
        const int beeps = beeper.count;
        // The editor goes on from row to row, its text selected.
        if (i == 0) {
            typeAverage(row, 4, c.typed);
        } else {
            QTest::keyClicks(&editor(), c.typed);
            QTest::keyClick(&editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        const std::string name = c.typed.left(12).toStdString();
        EXPECT_EQ(cell(row, 4), c.cell) << name;
        EXPECT_EQ(beeper.count, beeps + (c.refused ? 1 : 0)) << name;
        EXPECT_EQ(averagesGrid().Row(), row == rows ? 1 : row + 1) << name;
        EXPECT_EQ(readingCells(row), c.readings) << name;
    }
    // Another conversion changes nothing more.
    typeAverage(1, 4, u"12.40"_s);
    press(u"Command4"_s);
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(stored(i + 1), cases[i].readings) << cases[i].typed.left(12).toStdString();
}

TEST_F(AveragesWindowTest, TypedAveragesWithTheGraphClosed) {
    typedAveragesAcrossRows(false);
}

TEST_F(AveragesWindowTest, TypedAveragesWithTheGraphOpen) {
    typedAveragesAcrossRows(true);
}

TEST_F(AveragesWindowTest, FinishWithTheGraphClosedStoresTheEditedAverage) {
    setUpTest(2, 0, {{u"1.00"_s, u"2.00"_s}});
    openAverages();
    typeAverage(1, 4, u"1.6"_s);
    press(u"Command4"_s);
    EXPECT_EQ(stored(1), (QStringList{u"1.07"_s, u"2.13"_s}));
    EXPECT_EQ(shell->state().averages.HeadAverage[0][1].toQString().trimmed(), u"1.60"_s);
    EXPECT_EQ(shell->state().averages.HeadEditRatio[1].toQString().trimmed(), u"1.00000"_s);
}

TEST_F(AveragesWindowTest, CloseBoxFinishesAndOverwriteSaveStaysOpen) {
    setUpTest(2, 0, {{u"1.00"_s, u"2.00"_s}});
    openAverages();
    averagesGrid().setTextMatrix(1, 4, u"3.00"_s);  // shown, never mirrored by the editor
    press(u"Command14"_s);
    EXPECT_EQ(stored(1), (QStringList{u"2.00"_s, u"4.00"_s}));
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, -1);
    EXPECT_TRUE(visible(WindowId::SaveForm));
    EXPECT_TRUE(visible(WindowId::Form8));
    shell->window(WindowId::SaveForm).hide();
    averagesGrid().setTextMatrix(1, 4, u"1.50"_s);
    shell->window(WindowId::Form8).close(platform::CloseReason::User);
    EXPECT_EQ(stored(1), (QStringList{u"1.00"_s, u"2.00"_s}));
    EXPECT_TRUE(visible(WindowId::Form6));
}

TEST_F(AveragesWindowTest, ArithmeticOverTheRememberedBlockReachesTheReadings) {
    setUpTest(1, 0, {{u"1.00"_s}, {u"1.00"_s}, {u"1.00"_s}, {u"1.00"_s}});
    openAverages();
    auto& grid = averagesGrid();
    grid.setCurrentCell(2, 4);
    grid.setRowSel(3);
    averagesWindow().GridIN();
    control<QLineEdit>(WindowId::Form8, u"Text5"_s)->setText(u"0.5"_s);
    press(u"Command2"_s);
    EXPECT_EQ((QStringList{cell(1, 4), cell(2, 4), cell(3, 4), cell(4, 4)}),
              (QStringList{u"1.00"_s, u"1.50"_s, u"1.50"_s, u"1.50"_s}));
    EXPECT_EQ(readingCells(4), (QStringList{u"1.50"_s}));
    // The block pass with ÷ 0 changes nothing.
    control<platform::OptionButton>(WindowId::Form8, u"Option2(3)"_s)->setValue(true);
    control<QLineEdit>(WindowId::Form8, u"Text4"_s)->setText(u"0"_s);
    press(u"Command3"_s);
    EXPECT_EQ(cell(2, 4), u"1.50"_s);
}

TEST_F(AveragesWindowTest, SortsKeepBothGridsInOneOrderAndTheRecordInReadingOrder) {
    setUpTest(1, 0, {{u"1.00"_s}, {u"2.00"_s}, {u"3.00"_s}});
    auto& stages = shell->record().stages;
    const char16_t* loads[] = {u"30", u"10", u"20"};
    for (int k = 0; k < 3; ++k) stages.PointLoad[std::size_t(k)].store(std::u16string_view(loads[k]));
    openAverages();
    press(u"Command9"_s);  // by load
    auto& readings = readingsWindow().grid();
    EXPECT_EQ((QStringList{cell(1, 0), cell(2, 0), cell(3, 0)}), (QStringList{u"2"_s, u"3"_s, u"1"_s}));
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(readings.TextMatrix(r, 0), cell(r, 0));
    EXPECT_EQ(shell->state().readingEditor.GridReordered, -1);
    // Editing the sorted grid changes the reading of that row only.
    averagesGrid().setTextMatrix(1, 4, u"4.00"_s);  // reading 2
    press(u"Command4"_s);
    EXPECT_EQ(stored(1), (QStringList{u"1.00"_s}));
    EXPECT_EQ(stored(2), (QStringList{u"4.00"_s}));
    EXPECT_EQ(stored(3), (QStringList{u"3.00"_s}));
}

TEST_F(AveragesWindowTest, RestoreOrderPutsBothGridsBack) {
    setUpTest(1, 0, {{u"1.00"_s}, {u"2.00"_s}, {u"3.00"_s}});
    auto& stages = shell->record().stages;
    stages.PointLoad[0].store(u"90"_s);
    openAverages();
    press(u"Command9"_s);
    press(u"Command7"_s);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(cell(r, 0), QString::number(r));
        EXPECT_EQ(readingsWindow().grid().TextMatrix(r, 0), QString::number(r));
    }
}

TEST_F(AveragesWindowTest, CopyAndPasteOneColumn) {
    setUpTest(1, 1, {{u"1.00"_s, u"5.00"_s}, {u"2.00"_s, u"6.00"_s}, {u"3.00"_s, u"7.00"_s}});
    openAverages();
    auto& grid = averagesGrid();
    grid.setCurrentCell(1, 4);
    grid.setRowSel(2);
    grid.setColSel(5);
    emit grid.MouseUp(1);
    averagesWindow().DataCopyA_Click();
    EXPECT_EQ(clipboard.held, u"1.00\t5.00\r\n2.00\t6.00\r\n"_s);
    // Two columns are refused with the message.
    messages.answer(platform::MsgResult::OK);
    averagesWindow().DataPastA_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, u"貼り付け範囲の制限"_s);
    EXPECT_EQ(cell(1, 4), u"1.00"_s);
    // A single value without a line end is pasted.
    clipboard.held = u"9.5"_s;
    grid.setCurrentCell(2, 4);
    emit grid.MouseUp(1);
    averagesWindow().DataPastA_Click();
    EXPECT_EQ(cell(2, 4), u"9.50"_s);
    EXPECT_EQ(cell(3, 4), u"3.00"_s);
    // More lines than rows below: down to the last row; no number: 0.00.
    clipboard.held = u"abc\r\n4\r\n5\r\n6\r\n"_s;
    averagesWindow().DataPastA_Click();
    EXPECT_EQ((QStringList{cell(1, 4), cell(2, 4), cell(3, 4)}),
              (QStringList{u"1.00"_s, u"0.00"_s, u"4.00"_s}));
    // A line its cell refuses keeps the cell, with a beep.
    const int beeps = beeper.count;
    clipboard.held = u"1e309\r\n"_s;
    averagesWindow().DataPastA_Click();
    EXPECT_EQ(cell(2, 4), u"0.00"_s);
    EXPECT_EQ(beeper.count, beeps + 1);
    // An upward block copies nothing.
    grid.setCurrentCell(3, 4);
    grid.setRowSel(1);
    emit grid.MouseUp(1);
    averagesWindow().DataCopyA_Click();
    EXPECT_EQ(clipboard.held, u""_s);
}

TEST_F(AveragesWindowTest, RowCountBoxIsHeldToItsLimit) {
    setUpTest(1, 0, {{u"1.00"_s}});
    openAverages();
    control<QLineEdit>(WindowId::Form8, u"Text2"_s)->setText(u"5000"_s);
    EXPECT_EQ(control<QLineEdit>(WindowId::Form8, u"Text2"_s)->text(), u"3000"_s);
    EXPECT_EQ(beeper.count, 1);
    EXPECT_EQ(averagesGrid().Rows(), 2);  // built once per opening
}

}  // namespace
}  // namespace readings::averages_testing
