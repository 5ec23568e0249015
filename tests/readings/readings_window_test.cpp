/*
 * Drives the readings window through clicks, keys and button presses, then checks what arrives in
 * the grid, the shared test record, the averages and the fakes for beeper, clipboard, messages and
 * graph. Most tests put a plan and readings into the record first and then call open(), because
 * the grid is filled from the record on opening; later edits travel back from the grid to the
 * record. Plan texts fill columns 0 to 3, head gauges start at column 4 and reaction gauges follow
 * them. Row 0 is the header, so row r starts out showing reading r. The ReadingRecords tests at
 * the end call the store, average, row count and sort key functions directly, on in-memory cells
 * without a window.
 */
#include <QComboBox>
#include <QMenu>

#include "readings/reading_records.h"
#include "readings_fixture.h"

namespace readings::testing {
namespace {

using namespace Qt::StringLiterals;

TEST_F(ReadingsTest, FirstActivationBuildsTheGridFromThePlanAndTheRecord) {
    // Five points give 5 + 1 header row = 6 rows. Two head gauges and one reaction gauge after the
    // four plan columns give 4 + 2 + 1 = 7 columns, so the heads sit in columns 4 and 5 and the
    // reaction in column 6.
    storePlan({{u"SJS", 0}, {u"SJE", 50}, {u"UPP", 20}, {u"DWP", 10}, {u"XWE", 5}}, 2, 1);
    auto& readings = shell->record().readings;
    readings.HeadDisplacement[0][1].store(u"1.5");
    // A stored text without a number must open as 0.00. Gauge index 1 and reading 2 lead to cell
    // (2, 5).
    readings.HeadDisplacement[1][2].store(u"abc");
    readings.ReactionDisplacement[0][5].store(u"-0.25");
    open();
    EXPECT_EQ(grid().Rows(), 6);
    EXPECT_EQ(grid().Cols(), 7);
    EXPECT_EQ(cell(0, 4), u"頭部変位1"_s);
    EXPECT_EQ(cell(0, 6), u"反力変位1"_s);
    EXPECT_EQ(cell(2, 1), u"50.0 - 0"_s);
    EXPECT_EQ(cell(3, 3), u"履上"_s);
    // Row 4 is the DWP point. Column 2 shows its sort key, the same 10100 that the first DWP point
    // after an SJE gets in the sort key test below.
    EXPECT_EQ(cell(4, 2), u"10100"_s);
    EXPECT_EQ(cell(5, 3), u"塑性"_s);
    EXPECT_EQ(cell(1, 4), u"1.50"_s);
    EXPECT_EQ(cell(2, 5), u"0.00"_s);
    EXPECT_EQ(cell(5, 6), u"-0.25"_s);
    EXPECT_EQ(ctl<platform::TextBox>("Text3")->text(), u"3"_s);
    // The number boxes of the arithmetic are read by the label beside them.
    EXPECT_EQ(platform::AccessibleNameOf(ctl<platform::TextBox>("Text5")), u"数値："_s);
    EXPECT_EQ(platform::AccessibleNameOf(ctl<platform::TextBox>("Text4")), u"数値："_s);
}

TEST_F(ReadingsTest, EveryPictureShowsAPictureReadByTheCaptionOfTheButtonItRuns) {
    storeSimplePlan(2);
    open();
    const std::pair<const char*, const char*> pictures[] = {
        {"Image1", "Command5"},     {"Image2", "Command15"},    {"Image3(0)", "Command19"},
        {"Image3(1)", "Command21"}, {"Image3(2)", "Command16"}, {"Image3(3)", "Command4"},
        {"Image3(4)", "Command18"}};
    for (const auto& [image, button] : pictures) {
        SCOPED_TRACE(image);
        auto* label = ctl<platform::Label>(image);
        // The label has no text of its own, so its accessible name has to be supplied from
        // somewhere else, here the caption of the paired button.
        EXPECT_TRUE(label->text().isEmpty());
        EXPECT_FALSE(label->pixmap().isNull());
        EXPECT_EQ(platform::AccessibleNameOf(label), ctl<platform::CommandButton>(button)->text());
    }
}

TEST_F(ReadingsTest, TypingCommitsWithTwoDecimalsAndEnterMovesDown) {
    storeSimplePlan(3);
    shell->record().readings.HeadDisplacement[0][2].store(u"3.00");
    open();
    clickCell(1, 4);
    typeInGrid(u"12"_s);
    EXPECT_EQ(cell(1, 4), u"12"_s);  // mirrored while typing
    keyIn(editor(), Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), u"12.00"_s);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_TRUE(editor()->hasFocus());
    // The next reading is selected as a whole, so the "-2" typed below replaces 3.00 instead of
    // being added to it.
    EXPECT_EQ(editor()->selectedText(), u"3.00"_s);
    QTest::keyClicks(editor(), u"-2"_s);
    keyIn(editor(), Qt::Key_Return);
    EXPECT_EQ(cell(2, 4), u"-2.00"_s);
    QTest::keyClicks(editor(), u"abc"_s);
    keyIn(editor(), Qt::Key_Return);  // row 3, the last: on to row 1 of the next column
    EXPECT_EQ(cell(3, 4), u"0.00"_s);
    EXPECT_EQ(grid().Row(), 1);
    EXPECT_EQ(grid().Col(), 5);
}

TEST_F(ReadingsTest, EscPutsBackTheTextAndAnOversizedValueIsNotStored) {
    storeSimplePlan(3);
    shell->record().readings.HeadDisplacement[0][1].store(u"4.00");
    open();
    clickCell(1, 4);
    typeInGrid(u"99"_s);
    keyIn(editor(), Qt::Key_Escape);
    EXPECT_EQ(editor()->text(), u"4.00"_s);
    EXPECT_EQ(cell(1, 4), u"4.00"_s);
    // Beeps are compared with a count taken just before the action, so that earlier ones do not
    // matter.
    const int beeps = beeper.count;
    // Esc left the editor open with its text, so the keys go straight into it. Nine digits are one
    // more than the eight characters of a reading field.
    QTest::keyClicks(editor(), u"100000000"_s);
    keyIn(editor(), Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), u"4.00"_s);  // the field would cut its whole part
    EXPECT_EQ(beeper.count, beeps + 1);

    // What the cell shows is what the field stores: decimals that do not fit
    // are rounded away.
    clickCell(1, 4);
    // The refused entry moved the editor on, hence the click back to row 1. With two decimals the
    // number would be 123456.79, nine characters; with one it is 123456.8, which just fits.
    typeInGrid(u"123456.789"_s);
    keyIn(editor(), Qt::Key_Return);
    EXPECT_EQ(cell(1, 4), u"123456.8"_s);
    // The grid is stored explicitly here, to compare the record's text with the text of the cell.
    shell->windowAs<Form6>(WindowId::Form6).StoreReadingsGrid();
    EXPECT_EQ(shell->record().readings.HeadDisplacement[0][1].toQString(), u"123456.8"_s);
}

// Texts typed over readings of 0.75, one row each: a number the field holds
// is stored as the cell shows it; one too wide for the field or beyond a
// double is refused alike (a beep, the cell and the stored reading kept, the
// editor on to the next row); a text without a number reads 0.
TEST_F(ReadingsTest, TypedAndPastedNumbersAreStoredAsShownOrRefused) {
    // One entry: the text to type or paste, the text its cell must show afterwards, and whether a
    // beep must tell of a refusal.
    struct Case {
        QString text;
        QString cell;
        bool refused;
    };
    const Case cases[] = {
        {u"2.5"_s, u"2.50"_s, false},   {u"100000000"_s, u"0.75"_s, true},
        {u"1e308"_s, u"0.75"_s, true},  {u"1e309"_s, u"0.75"_s, true},
        {u"-1e309"_s, u"0.75"_s, true}, {QString(400, u'9'), u"0.75"_s, true},
        {u"abc"_s, u"0.00"_s, false},   {u"nan"_s, u"0.00"_s, false},
        {u"inf"_s, u"0.00"_s, false},
    };
    const int rows = int(std::size(cases));
    // One reading more than there are cases: nine cases need ten readings, so that Enter on the
    // last case still goes down to row 10 instead of jumping to the next column.
    storeSimplePlan(rows + 1, 2);
    // Both gauges start from 0.75, a value no accepted case produces, so a kept reading can be
    // told from one that was overwritten.
    for (int r = 1; r <= rows; ++r) {
        shell->record().readings.HeadDisplacement[0][std::size_t(r)].store(u"0.75");
        shell->record().readings.HeadDisplacement[1][std::size_t(r)].store(u"0.75");
    }
    open();
    for (int i = 0; i < rows; ++i) {
        const Case& c = cases[i];
        // Only the first 12 characters name the case in a failure message, as one of the texts is
        // 400 digits long.
        const std::string name = c.text.left(12).toStdString();
        const int beeps = beeper.count;
        // The editor stays open from row to row, its text selected.
        if (i == 0) {
            clickCell(1, 4);
            // The first text opens the editor from the grid. The later ones are typed into the
            // editor that Enter has carried to the next row.
            typeInGrid(c.text);
        } else {
            QTest::keyClicks(editor(), c.text);
        }
        keyIn(editor(), Qt::Key_Return);
        EXPECT_EQ(cell(i + 1, 4), c.cell) << name;
        EXPECT_EQ(beeper.count, beeps + (c.refused ? 1 : 0)) << name;
        EXPECT_EQ(grid().Row(), i + 2) << name;
        EXPECT_TRUE(editor()->hasFocus()) << name;
    }
    // Pasted into the second gauge's column, a line each.
    QString pasted;
    // The long number grows from 400 to 100,001 digits for the paste, to show that a very long
    // clipboard line is refused in the same way. Each line ends with CR LF.
    for (const Case& c : cases) pasted += (c.text.size() > 100 ? QString(100001, u'9') : c.text) + u"\r\n"_s;
    clickCell(1, 5);
    clipboard.held = pasted;
    const int beepsBeforePaste = beeper.count;
    shell->windowAs<Form6>(WindowId::Form6).DataPastA_Click();
    // Five of the nine lines are refused, yet the whole paste beeps once, whereas the typed
    // entries beeped one by one.
    EXPECT_EQ(beeper.count, beepsBeforePaste + 1) << "the refused lines of a paste are heard once";
    // Column 4 now holds the typed results and column 5 the pasted ones. One store carries both
    // into the record, so the loop can hold gauges 0 and 1 against the same expected text.
    shell->windowAs<Form6>(WindowId::Form6).StoreReadingsGrid();
    for (int i = 0; i < rows; ++i) {
        const std::string name = cases[i].text.left(12).toStdString();
        EXPECT_EQ(cell(i + 1, 5), cases[i].cell) << name;
        for (std::size_t g : {0u, 1u})
            EXPECT_EQ(shell->record().readings.HeadDisplacement[g][std::size_t(i + 1)].toQString().trimmed(),
                      cases[i].cell)
                << name;
    }
}

TEST_F(ReadingsTest, EnterToTheRightWrapsToTheNextRowAndFromTheLastCellToTheFirst) {
    storeSimplePlan(2);
    open();
    // This option makes Enter go right instead of down.
    ctl<platform::OptionButton>("Option3(1)")->setValue(true);
    clickCell(1, 5);
    typeInGrid(u"1"_s);
    keyIn(editor(), Qt::Key_Return);
    EXPECT_EQ(std::pair(grid().Row(), grid().Col()), std::pair(2, 4));
    // Enter on an untouched cell moves on as well: (2, 4) to (2, 5), and from there, the last
    // cell, back to (1, 4).
    keyIn(editor(), Qt::Key_Return);
    keyIn(editor(), Qt::Key_Return);
    EXPECT_EQ(std::pair(grid().Row(), grid().Col()), std::pair(1, 4));
}

TEST_F(ReadingsTest, SortByKindAndRestoreGiveTheRowsBackAndAClickTakesTheReadingNumber) {
    storePlan({{u"SJS", 0}, {u"UPP", 20}, {u"SJE", 50}, {u"DWP", 10}}, 1, 0);
    for (int r = 1; r <= 4; ++r)
        shell->record().readings.HeadDisplacement[0][std::size_t(r)].store(QString::number(r));
    open();
    auto* sorts = ctl<QComboBox>("Combo1");
    sorts->setCurrentIndex(1);
    // QComboBox does not emit activated() when the index is set by code, so the signal a user's
    // choice would send is emitted by hand.
    emit sorts->activated(1);
    QStringList order;
    for (int r = 1; r <= 4; ++r) order << cell(r, 0);
    // SJE, reading 3, sorts before UPP, reading 2, while SJS stays first and DWP last. Row 2
    // therefore shows reading 3, which the click below must pick up in place of the row number.
    EXPECT_EQ(order, (QStringList{u"1"_s, u"3"_s, u"2"_s, u"4"_s}));
    EXPECT_EQ(grid().Col(), 4);
    shell->state().instrument.IntervalIdle = 1;
    clickCell(2, 4);
    EXPECT_EQ(shell->record().stages.CurrentPoint, 3);  // the reading shown on row 2
    shell->windowAs<Form6>(WindowId::Form6).RestoreReadingOrder();
    // Each reading was stored with its own number as value, so any row that came back with another
    // row's reading would show here.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(cell(r, 4), QString::number(r) + u".00"_s);
}

TEST_F(ReadingsTest, PasteTakesAColumnWithAnyLineEndsAndRefusesSeveralColumns) {
    storeSimplePlan(5);
    open();
    clickCell(3, 5);
    clipboard.held = u"1.5\n\nx\n7\n8\n9"_s;  // a Linux spreadsheet's column
    shell->windowAs<Form6>(WindowId::Form6).DataPastA_Click();
    EXPECT_EQ(cell(3, 5), u"1.50"_s);
    EXPECT_EQ(cell(4, 5), u"0.00"_s);
    EXPECT_EQ(cell(5, 5), u"0.00"_s);
    // The paste itself has brought the value into the record, with no separate store call. The
    // field pads it with blanks to eight characters.
    EXPECT_EQ(shell->record().readings.HeadDisplacement[1][3].toQString(), u"1.50    "_s);
    EXPECT_EQ(beeper.count, 0);

    // A single tab makes the clipboard two columns wide, which is enough for the refusal.
    clipboard.held = u"1\t2\r\n"_s;
    // Answers are queued before the action that asks, as the message is raised inside the click
    // call.
    messages.answer(platform::MsgResult::OK);
    shell->windowAs<Form6>(WindowId::Form6).DataPastA_Click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, u"貼り付け範囲の制限"_s);
    EXPECT_EQ(messages.shown[0].text,
              u"Rilvantoへデータを貼り付け出来るのは、１列分のみです。\r\nコピーする範囲を選択し直して下さい"
              u"。\r\n\r\n"
              u"※Microsoft Excel へは、複数列貼り付けできます。"_s);
    EXPECT_EQ(messages.shown[0].icon, platform::MsgIcon::None);
}

TEST_F(ReadingsTest, CopyPutsTheMouseBlockOnTheClipboard) {
    storeSimplePlan(3);
    shell->record().readings.HeadDisplacement[0][1].store(u"1");
    shell->record().readings.HeadDisplacement[1][2].store(u"2");
    open();
    shell->windowAs<Form6>(WindowId::Form6).DataCopyA_Click();
    EXPECT_EQ(clipboard.held.value(), u"\r\n"_s);  // before any mouse release: the header cell
    clickCell(1, 4);
    grid().setRowSel(2);
    grid().setColSel(5);
    // Releasing the mouse is what makes the window note the block to copy. Setting RowSel and
    // ColSel alone only extends the selection in the grid.
    QTest::mouseRelease(grid().view()->viewport(), Qt::LeftButton);
    shell->windowAs<Form6>(WindowId::Form6).DataCopyA_Click();
    // Cells are parted by tabs and every row ends with CR LF, the last one too. Gauges without a
    // reading are copied as 0.00.
    EXPECT_EQ(clipboard.held.value(), u"1.00\t0.00\r\n0.00\t2.00\r\n"_s);
}

TEST_F(ReadingsTest, RangeArithmeticSkipsDivisionByZeroAndResultsTooWideForTheField) {
    storeSimplePlan(3, 1);
    shell->record().readings.HeadDisplacement[0][1].store(u"3");
    // Eight digits fill the field completely, so this reading can only be shown without decimals.
    shell->record().readings.HeadDisplacement[0][2].store(u"50000000");
    open();
    clickCell(1, 4);
    grid().setRowSel(3);
    auto* box = ctl<platform::TextBox>("Text4");
    box->setFocus();  // the grid records its selection
    box->setText(u"-5"_s);
    // Option2(0) adds the number to every selected cell: 3 + (-5) = -2, and the empty reading 3
    // counts as 0 and becomes -5.
    ctl<platform::OptionButton>("Option2(0)")->setValue(true);
    QTest::mouseClick(ctl<platform::CommandButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(cell(1, 4), u"-2.00"_s);
    EXPECT_EQ(cell(3, 4), u"-5.00"_s);
    box->setText(u"3"_s);
    // Option2(2) multiplies: -2 × 3 = -6. In row 2 the product 149999985 has nine digits, so that
    // cell keeps its value while the others change.
    ctl<platform::OptionButton>("Option2(2)")->setValue(true);
    QTest::mouseClick(ctl<platform::CommandButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(cell(1, 4), u"-6.00"_s);
    EXPECT_EQ(cell(2, 4), u"49999995"_s);  // ×3 would not fit the field; shown as the field keeps it
    box->setText(u"0"_s);
    // Option2(3) divides. With 0 in the box the cells must stay as they are.
    ctl<platform::OptionButton>("Option2(3)")->setValue(true);
    QTest::mouseClick(ctl<platform::CommandButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(cell(1, 4), u"-6.00"_s);
}

TEST_F(ReadingsTest, RowInsertGrowsTheGridAndStopsAtTheLastReadingRow) {
    storeSimplePlan(4, 1);
    for (int r = 1; r <= 4; ++r)
        shell->record().readings.HeadDisplacement[0][std::size_t(r)].store(QString::number(r));
    open();
    clickCell(2, 4);
    QTest::mouseClick(ctl<platform::CommandButton>("Command11"), Qt::LeftButton);
    EXPECT_EQ(grid().Rows(), 6);
    EXPECT_EQ(shell->record().stages.PointCount, 5);
    QStringList column;
    for (int r = 1; r <= 5; ++r) column << cell(r, 4);
    // The new row repeats the row it was inserted at, so the 2.00 appears twice and the readings
    // below move down by one. The reading numbers in column 0 run on to 5.
    EXPECT_EQ(column, (QStringList{u"1.00"_s, u"2.00"_s, u"2.00"_s, u"3.00"_s, u"4.00"_s}));
    EXPECT_EQ(cell(5, 0), u"5"_s);

    // Deleting a row asks first; Yes has to be waiting before the button is pressed.
    messages.answer(platform::MsgResult::Yes);
    QTest::mouseClick(ctl<platform::CommandButton>("Command12"), Qt::LeftButton);
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(shell->record().stages.PointCount, 4);
    EXPECT_EQ(messages.shown.back().title, u"行の削除確認"_s);
}

TEST_F(ReadingsTest, RowInsertAtAThousandRowsShiftsNothing) {
    storeSimplePlan(1000, 1);
    // The last reading is the one a shift would lose: if the rows had moved down, row 1000 would
    // show the 0.00 of reading 999 instead of 9.00.
    shell->record().readings.HeadDisplacement[0][1000].store(u"9");
    open();
    clickCell(1, 4);
    QTest::mouseClick(ctl<platform::CommandButton>("Command11"), Qt::LeftButton);
    EXPECT_EQ(grid().Rows(), 1001);
    EXPECT_EQ(shell->record().stages.PointCount, 1000);
    EXPECT_EQ(cell(1000, 4), u"9.00"_s);
}

TEST_F(ReadingsTest, ACountAboveAThousandBeepsAndIsCut) {
    storeSimplePlan(3);
    auto& form = open();
    form.setReadingCountBoxText(u"3002"_s);
    EXPECT_EQ(form.ReadingCountBoxText(), u"1000"_s);
    EXPECT_EQ(beeper.count, 1);
}

TEST_F(ReadingsTest, WithTheGraphShownEveryCellEntryStoresAveragesAndRedraws) {
    storeSimplePlan(3, 2, 0);
    auto& form = open();
    form.OpenGraphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_FALSE(ctl<platform::CommandButton>("Command11")->isEnabled());
    // The graph window has just been opened. The form is made the active window again, as Qt gives
    // the keyboard focus only to widgets in the active window.
    QApplication::setActiveWindow(form.widget());
    clickCell(1, 4);
    const int before = graph->redraws;
    typeInGrid(u"3"_s);
    keyIn(editor(), Qt::Key_Return);
    // With the graph open, Enter alone brings the reading into the record and renews the average:
    // (3.00 + 0.00) / 2 = 1.50 over the two gauges.
    EXPECT_EQ(head(0, 1), u"3.00    "_s);
    EXPECT_EQ(shell->state().averages.HeadAverage[0][1].toQString(), u"1.50    "_s);
    EXPECT_GT(graph->redraws, before);

    // The focus colour reset over a block enters every cell; the graph is
    // drawn once at its end.
    QApplication::setActiveWindow(form.widget());
    clickCell(1, 4);
    grid().setRowSel(3);
    grid().setColSel(5);
    grid().view()->clearFocus();  // records the selection
    const auto block = shell->windowAs<Form6>(WindowId::Form6).ReadingsSelection();
    // The order is top row, left column, bottom row, right column.
    EXPECT_EQ(block, (std::array<int, 4>{1, 4, 3, 5}));
    const int beforeReset = graph->redraws;
    grid().setFocusToGrid();
    typeInGrid(u"/"_s);
    EXPECT_TRUE(editor()->hasFocus());
    // The block covers 3 rows × 2 columns, six cells entered in turn. One redraw for all of them
    // is the point of the check, so the count is exact here, unlike the looser one above.
    EXPECT_EQ(graph->redraws, beforeReset + 1);
    EXPECT_EQ(grid().cellBackColor(3, 5), platform::draw::kWhite);
}

TEST_F(ReadingsTest, FinishStoresTheGridAndReturnsToTheMainMenu) {
    storeSimplePlan(3);
    // Starts at 2 on purpose: finishing must set it to the three readings in the grid.
    shell->record().readings.DataReadingCount = 2;
    open();
    clickCell(1, 4);
    typeInGrid(u"7"_s);
    keyIn(editor(), Qt::Key_Return);
    ctl<platform::TextBox>("Text6")->setText(u" 1.234 "_s);
    QTest::mouseClick(ctl<platform::CommandButton>("Command14"), Qt::LeftButton);
    EXPECT_EQ(head(0, 1), u"7.00    "_s);
    EXPECT_EQ(shell->record().readings.DataReadingCount, 3);
    // The blanks around the typed text are removed, then the field pads it on the right to eight
    // characters.
    EXPECT_EQ(shell->record().analysis.CreepCoefficient.toQString(), u"1.234   "_s);
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_FALSE(visible(WindowId::Form6));
}

TEST_F(ReadingsTest, BackupRestoreClosesTheGraphWithoutItsHandlingAndHandsOver) {
    storeSimplePlan(3);
    auto& form = open();
    form.OpenGraphWindow();
    ASSERT_TRUE(visible(WindowId::Form7));
    auto* lock = ctl<platform::CheckBox>("Check1");
    // The first click on the lock frees the restore button. QTest would click the centre of the
    // widget by default, so a point near its corner is given.
    QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(ctl<platform::CommandButton>("Command23")->isEnabled());
    messages.answer(platform::MsgResult::No);
    QTest::mouseClick(ctl<platform::CommandButton>("Command23"), Qt::LeftButton);
    // Answering No locks the button again, which is why the lock is clicked a second time before
    // the Yes run.
    EXPECT_EQ(lock->value(), 1);
    EXPECT_FALSE(ctl<platform::CommandButton>("Command23")->isEnabled());

    QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(5, 5));
    messages.answer(platform::MsgResult::Yes);
    // Answers are used up in the order they were queued, so this one must come after the Yes.
    messages.answer(platform::MsgResult::No);  // the start-up window's question
    const int redraws = graph->redraws;
    QTest::mouseClick(ctl<platform::CommandButton>("Command23"), Qt::LeftButton);
    // Lets events still waiting in the queue run before the windows are checked.
    QCoreApplication::processEvents();
    // The graph window disappears without its close handling being called and without one more
    // redraw.
    EXPECT_EQ(graph->closes, 0);
    EXPECT_EQ(graph->redraws, redraws);
    EXPECT_FALSE(visible(WindowId::Form7));
    EXPECT_FALSE(visible(WindowId::Form6));
    // Entry 0 is the question answered with No, entry 1 the same question answered with Yes.
    EXPECT_TRUE(messages.shown[1].text.endsWith(u" のデータまで戻します。よろしいですか？"_s));
}

TEST_F(ReadingsTest, OpeningWithTheAveragesWindowShownKeepsTheStoredReadings) {
    storeSimplePlan(3);
    // Stored without decimals to act as a tell-tale: had the grid been written back during
    // opening, the field would read "5.00" or 0.00 rather than a bare "5".
    shell->record().readings.HeadDisplacement[0][2].store(u"5"_s);
    shell->showWindow(WindowId::Form8);
    open();
    EXPECT_EQ(head(0, 2), u"5       "_s);  // no store of a grid not filled yet
    EXPECT_EQ(cell(2, 4), u"5.00"_s);
    // After an edit the user is taken back to the averages window.
    clickCell(1, 4);
    const int before = averages->focuses;
    QTest::mouseClick(ctl<platform::CommandButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(averages->focuses, before + 1);
}

TEST_F(ReadingsTest, OpenGraphWindowRestoresTheOrderStoresAndComputesTheAverages) {
    storePlan({{u"SJS", 0}, {u"UPP", 20}, {u"SJE", 50}}, 2, 1);
    auto& readings = shell->record().readings;
    readings.HeadDisplacement[0][2].store(u"3"_s);
    readings.ReactionDisplacement[0][3].store(u"0.5"_s);
    auto& form = open();
    form.Command6_Click();  // by kind: row 2 now shows reading 3
    ASSERT_EQ(cell(2, 0), u"3"_s);
    QTest::mouseClick(ctl<platform::CommandButton>("Command5"), Qt::LeftButton);
    EXPECT_TRUE(visible(WindowId::Form7));
    EXPECT_EQ(cell(2, 0), u"2"_s);
    EXPECT_FALSE(ctl<QComboBox>("Combo1")->isEnabled());
    const auto& averages = shell->state().averages;
    // Two head gauges: (3 + 0) / 2 = 1.50. The only reaction gauge is divided by one and keeps
    // 0.50.
    EXPECT_EQ(averages.HeadAverage[0][2].toQString(), u"1.50    "_s);  // an empty gauge counts 0
    EXPECT_EQ(averages.ReactionAverage[0][3].toQString(), u"0.50    "_s);
    EXPECT_NEAR(form.leftTwips(), 100, platform::kTwipsPerPixel);  // to the nearest pixel
    EXPECT_EQ(shell->state().readingEditor.GraphWindowClosed, 0);
}

TEST_F(ReadingsTest, FrictionLossOpensTheGraphOnTheElasticPlasticGraphAndTheFrictionWindow) {
    storeSimplePlan(3);
    open();
    QTest::mouseClick(ctl<platform::CommandButton>("Command18"), Qt::LeftButton);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->selected, 2);
    EXPECT_TRUE(visible(WindowId::Form7));
    EXPECT_TRUE(visible(WindowId::Form12));
}

TEST_F(ReadingsTest, FrictionLossWithTheGraphShownDrawsItOnceBeforeTheElasticPlasticGraph) {
    storeSimplePlan(3);
    auto& form = open();
    form.Command6_Click();  // by kind: the order restore moves rows
    form.OpenGraphWindow();
    ASSERT_NE(graph, nullptr);
    QApplication::setActiveWindow(form.widget());
    // Taken after the graph was opened, so that the drawing done by opening does not count.
    const int before = graph->redraws;
    QTest::mouseClick(ctl<platform::CommandButton>("Command18"), Qt::LeftButton);
    EXPECT_EQ(graph->redraws - before, 1);
    EXPECT_EQ(graph->selected, 2);
    EXPECT_EQ(cell(2, 0), u"2"_s);
}

TEST(ReadingRecords, StoreAndAveragesKeepWithinTheArraysAndSkipAMissingGaugeKind) {
    // A header and three readings, with the four plan columns and two head gauges. Column 0 is
    // left empty, and a row without a reading number is stored under its row index.
    platform::MemoryGridCells cells(4, 4 + 2);
    cells.setTextMatrix(1, 4, u"1.5"_s);
    cells.setTextMatrix(1, 5, u"123456789"_s);
    record::TestConditions conditions;
    conditions.HeadGaugeCount = 2;
    conditions.ReactionGaugeCount = 0;
    record::DisplacementReadings readings;
    readings.HeadDisplacement[0][3].store(u"keep"_s);
    // The count of 5000 goes far beyond the three rows of the grid and the arrays; the store has
    // to stop at what exists.
    StoreReadingsGrid(cells, 5000, conditions, readings);
    EXPECT_EQ(readings.HeadDisplacement[0][1].toQString(), u"1.5     "_s);
    // Storing directly cuts the text to its first eight characters, whereas the window refuses
    // such a number before it reaches the cell.
    EXPECT_EQ(readings.HeadDisplacement[1][1].toQString(), u"12345678"_s);
    EXPECT_EQ(readings.HeadDisplacement[0][2].toQString(), u"        "_s);
    record::AverageDisplacements averages;
    averages.HeadAverage[0][1].store(u"x"_s);
    conditions.HeadGaugeCount = 0;
    RecomputeAverages(cells, 3, conditions, averages);
    EXPECT_EQ(averages.HeadAverage[0][1].toQString(), u"x       "_s);  // no head gauge: kept
    conditions.HeadGaugeCount = 9;                                     // taken as 4
    // Four gauges would reach columns 4 to 7, but this grid ends at column 5, so the call also
    // covers columns that do not exist.
    StoreReadingsGrid(cells, 3, conditions, readings);
    // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4, and a huge count is limited to
    // 1000.
    EXPECT_EQ(ReadingRowCount(u"2.5"_s), 2);
    EXPECT_EQ(ReadingRowCount(u"3.5"_s), 4);
    EXPECT_EQ(ReadingRowCount(u"1e9"_s), 1000);
}

TEST(ReadingRecords, RowsInHandAreBoundedByTheBoxTheGridAnd1000) {
    // Four rows with the header leave three readings, so a box text of 9 yields 3. An empty or
    // negative text yields 0.
    platform::MemoryGridCells grid(4, 7);
    EXPECT_EQ(ReadingRowsInHand(u"2.5"_s, grid), 2);
    EXPECT_EQ(ReadingRowsInHand(u"3.4"_s, grid), 3);
    EXPECT_EQ(ReadingRowsInHand(u"9"_s, grid), 3);
    EXPECT_EQ(ReadingRowsInHand(QString(), grid), 0);
    EXPECT_EQ(ReadingRowsInHand(u"-5"_s, grid), 0);
    platform::MemoryGridCells big(1500, 5);
    EXPECT_EQ(ReadingRowsInHand(u"5000"_s, big), 1000);
}

TEST(ReadingRecords, AGridInAnotherOrderStoresEachRowsGaugesUnderItsReadingNumber) {
    platform::MemoryGridCells cells(4, 4 + 3);
    const char16_t* numbers[] = {u"3", u"1", u"2"};
    for (int row = 1; row <= 3; ++row) {
        cells.setTextMatrix(row, 0, QString::fromUtf16(numbers[row - 1]));
        // Row and column make each value unique, for example 25 in row 2, column 5, so a mix-up of
        // rows or gauges shows.
        for (int c = 4; c < 7; ++c) cells.setTextMatrix(row, c, QString::number(row * 10 + c));
    }
    record::TestConditions conditions;
    conditions.HeadGaugeCount = 2;
    conditions.ReactionGaugeCount = 1;
    record::DisplacementReadings readings;
    StoreReadingsGrid(cells, 3, conditions, readings);
    // Index 0 is a filler for the header row. Row 1 carries number 3, so its 14, 15 and 16 must
    // end up under reading 3.
    const std::size_t readingOfRow[] = {0, 3, 1, 2};
    for (int row = 1; row <= 3; ++row) {
        const std::size_t k = readingOfRow[row];
        EXPECT_EQ(readings.HeadDisplacement[0][k].toQString().trimmed(), QString::number(row * 10 + 4));
        EXPECT_EQ(readings.HeadDisplacement[1][k].toQString().trimmed(), QString::number(row * 10 + 5));
        EXPECT_EQ(readings.ReactionDisplacement[0][k].toQString().trimmed(), QString::number(row * 10 + 6));
    }
}

TEST(ReadingRecords, SortKeysStepWithTheLoadsOfEachGroup) {
    record::LoadStageTable table;
    const std::pair<const char16_t*, double> points[] = {
        {u"SJS", 0},   {u"SJE", 100}, {u"DWP", 50}, {u"DWP", 0},   {u"UPP", 50}, {u"UPP", 100},
        {u"SJE", 200}, {u"XWS", 100}, {u"XWE", 0},  {u"UPP", 100}, {u"UPP", 200}};
    for (std::size_t j = 0; j < std::size(points); ++j) {
        table.PointKind[j].store(std::u16string_view(points[j].first));
        table.PointLoad[j].store(QString::number(points[j].second));
    }
    const auto texts = PlanColumnTexts(table, 12);
    QStringList keys;
    for (const auto& t : texts) keys << t.key;
    // Sorted as numbers, the keys put the SJ points first, then UPP, DWP and XW. UPP keys rise by
    // 201 per point, even across the SJE between them, while DWP keys fall from 10100 to 10001, so
    // a later DWP point sorts ahead. Twelve texts were asked for with eleven points, hence the
    // empty last key.
    EXPECT_EQ(keys, (QStringList{u"0"_s, u"1"_s, u"10100"_s, u"10001"_s, u"2900"_s, u"3101"_s, u"2"_s,
                                 u"99900"_s, u"100001"_s, u"3302"_s, u"3503"_s, QString()}));
}

}  // namespace
}  // namespace readings::testing
