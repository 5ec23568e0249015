// The table editor driven as a user does: the list, the selection into the
// fields and kind options, the change, insertion and deletion of points,
// the moves, and the whole road from a generated plan to the saved file.
#include "loadplan/table_editor_window.h"
#include "editor_fixture.h"
#include "platform/ui/controls.h"
#include "record/record_file.h"

namespace loadplan::testing {
namespace {

class TableEditorTest : public EditorTest {
protected:
    void SetUp() override { openOn(TwoStagePoints()); }
    platform::OptionButton* kindOption(int k) {
        return tableEditor<platform::OptionButton>(u"Option1(%1)"_s.arg(k));
    }
    QColor captionColor(int k) { return kindOption(k)->palette().color(QPalette::WindowText); }
    QString field(int i) { return tableBox(u"Text%1"_s.arg(i))->text(); }
    void typeField(int i, const QString& text) {
        auto* box = tableBox(u"Text%1"_s.arg(i));
        replace(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    std::vector<QString> times(int count) { return ElapsedTimes(table(), count); }
};

TEST_F(TableEditorTest, ListsThePlanAndFollowsThePlanWindow) {
    selectPoint(4);
    openTableEditor();
    ASSERT_TRUE(visible(WindowId::Form17));
    auto& window = shell->window(WindowId::Form17);
    EXPECT_EQ(window.widget()->windowTitle(), u"荷重段階数値編集"_s);
    EXPECT_EQ(window.leftTwips(), shell->window(WindowId::Form3).leftTwips());
    EXPECT_EQ(lines().size(), 7);
    EXPECT_EQ(lines()[4], u"    10.00｜     0｜    50.0｜新規 START｜"_s);
    EXPECT_EQ(lines()[6], u"    15.00｜     5｜    50.0｜新規  END ｜"_s);
    // The list is read by its column headings, the fields by their labels.
    EXPECT_EQ(platform::AccessibleNameOf(list()), u"経過時間 保持 荷重 ポイント種別"_s);
    EXPECT_EQ(platform::AccessibleNameOf(tableBox(u"Text2"_s)), u"保持時間"_s);
    // The fields show the former current point; no line is selected and the
    // plan window stands one point back.
    EXPECT_EQ(field(1), u"10.00"_s);
    EXPECT_EQ(field(2), u"0"_s);
    EXPECT_EQ(field(3), u"50.0"_s);
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_EQ(table().CurrentPoint, 3);
    EXPECT_EQ(table().TotalTestTime, 15.0f);
    // ▼ selects the next line.
    click(tableButton(u"Command8(0)"_s));
    EXPECT_EQ(list()->currentRow(), 4);
    EXPECT_EQ(table().CurrentPoint, 4);
    EXPECT_EQ(box(u"Text18(1)"_s)->text(), u"50.0"_s);  // the plan window's point boxes
    // ▲ on the first line goes to the last one, ▼ on the last to the first.
    clickLine(0);
    click(tableButton(u"Command8(1)"_s));
    EXPECT_EQ(list()->currentRow(), 6);
    click(tableButton(u"Command8(0)"_s));
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(table().CurrentPoint, 0);
}

TEST_F(TableEditorTest, TheSelectionSetsTheKindOptions) {
    openTableEditor();
    clickLine(3);
    EXPECT_EQ(table().CurrentPoint, 3);
    EXPECT_EQ(field(1), u"5.00"_s);
    EXPECT_EQ(field(2), u"5"_s);
    EXPECT_EQ(field(3), u"0.0"_s);
    EXPECT_TRUE(kindOption(1)->value());
    EXPECT_EQ(captionColor(1), platform::ColorFromValue(platform::draw::kBlue));
    EXPECT_EQ(captionColor(0), platform::ColorFromValue(platform::draw::kBlack));
    EXPECT_EQ(tableEditor<QLabel>(u"Label5"_s)->text(), u"SJE"_s);
    // 「新規荷重START」 sets the holding time to 0.
    click(kindOption(0));
    EXPECT_EQ(field(2), u"0"_s);
    EXPECT_EQ(tableEditor<QLabel>(u"Label5"_s)->text(), u"SJS"_s);
    // A point of the same kind as the one before still shows its option.
    clickLine(2);
    click(kindOption(4));
    clickLine(1);
    EXPECT_TRUE(kindOption(2)->value());
    EXPECT_EQ(tableEditor<QLabel>(u"Label5"_s)->text(), u"SJM"_s);
    // A point without a known kind keeps the option chosen, shown black.
    shell->record().stages.PointKind[1].store(u"ABC");
    click(tableButton(u"Command1"_s));
    EXPECT_EQ(lines()[1], u"     1.00｜     1｜     0.0｜｜"_s);
    clickLine(1);
    EXPECT_TRUE(kindOption(2)->value());
    EXPECT_EQ(captionColor(2), platform::ColorFromValue(platform::draw::kBlack));
    EXPECT_EQ(tableEditor<QLabel>(u"Label5"_s)->text(), u"ABC"_s);
}

TEST_F(TableEditorTest, ChangingAPoint) {
    openTableEditor();
    // The holding time of the stage end: it and the later points move.
    clickLine(3);
    typeField(2, u"6"_s);
    EXPECT_EQ(shell->window(WindowId::Form17).widget()->focusWidget(), tableButton(u"Command2"_s));
    click(tableButton(u"Command2"_s));
    EXPECT_EQ(times(7), Texts({u"0", u"1", u"2", u"6", u"11", u"12", u"16"}));
    EXPECT_EQ(list()->currentRow(), 3);
    EXPECT_EQ(table().CurrentPoint, 3);
    EXPECT_EQ(lines()[6], u"    16.00｜     5｜    50.0｜新規  END ｜"_s);
    EXPECT_EQ(table().TotalTestTime, 16.0f);
    EXPECT_EQ(label(u"Label6(0)"_s)->text(), u"16.0 分"_s);
    // The load of a stage start: its transit grows.
    clickLine(4);
    typeField(3, u"60"_s);
    click(tableButton(u"Command2"_s));
    EXPECT_EQ(times(7), Texts({u"0", u"1", u"2", u"6", u"12", u"13", u"17"}));
    EXPECT_EQ(Trimmed(table().PointLoad[4]), u"60"_s);
    EXPECT_EQ(shell->record().plan.PlanEdited, 1);
    EXPECT_EQ(form().planState().SuppressRebuild, -1);
}

TEST_F(TableEditorTest, AChangeWithoutEditsKeepsTheStoredTexts) {
    shell->record().stages.PointHoldTime[2].store(u"2.6");
    shell->record().stages.PointElapsedTime[2].store(u"2.6");
    openTableEditor();
    clickLine(2);
    EXPECT_EQ(field(2), u"3"_s);
    click(tableButton(u"Command2"_s));
    EXPECT_EQ(RowOf(table(), 2), (Row{u"0"_s, u"2.6"_s, u"SJM"_s, u""_s, u"2.6"_s}));
    // Typing the shown value is an edit: the point gets the holding time 3.
    typeField(2, u"3"_s);
    click(tableButton(u"Command2"_s));
    EXPECT_EQ(RowOf(table(), 2), (Row{u"0"_s, u"3"_s, u"SJM"_s, u""_s, u"3"_s}));
}

TEST_F(TableEditorTest, InsertingAndDeletingPoints) {
    openTableEditor();
    clickLine(2);
    typeField(1, u"77"_s);
    typeField(2, u"3"_s);
    click(tableButton(u"Command3"_s));
    EXPECT_EQ(table().PointCount, 8);
    EXPECT_EQ(times(8), Texts({u"0", u"1", u"2", u"3", u"5", u"10", u"11", u"15"}));
    EXPECT_EQ(lines().size(), 8);
    EXPECT_EQ(list()->currentRow(), 3);
    EXPECT_EQ(table().CurrentPoint, 3);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"8"_s);

    // Deleting the new point: the one before becomes selected and current.
    click(tableButton(u"Command4"_s));
    EXPECT_EQ(table().PointCount, 7);
    EXPECT_EQ(times(7), Texts({u"0", u"1", u"2", u"5", u"10", u"11", u"15"}));
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(table().CurrentPoint, 2);

    // Deleting the first point: the next one takes its place and its time.
    clickLine(0);
    click(tableButton(u"Command4"_s));
    EXPECT_EQ(table().PointCount, 6);
    EXPECT_EQ(RowOf(table(), 0), (Row{u"0"_s, u"1"_s, u"SJS"_s, u""_s, u"0"_s}));
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_TRUE(IsBlank(table().PointElapsedTime[6]));
}

TEST_F(TableEditorTest, WithoutASelectedLineTheButtonsDoNothing) {
    openTableEditor();
    clickLine(3);
    click(tableButton(u"Command1"_s));  // 「再更新」 leaves no line selected
    ASSERT_EQ(list()->currentRow(), -1);
    const auto before = RowsOf(table(), 9);
    typeField(2, u"9"_s);
    for (const auto* name : {u"Command2", u"Command3", u"Command4"}) {
        click(tableButton(QString::fromUtf16(name)));
        EXPECT_EQ(RowsOf(table(), 9), before);
        EXPECT_EQ(table().PointCount, 7);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TableEditorTest, ANumberItsFieldCannotHoldIsRefused) {
    openTableEditor();
    clickLine(2);
    const auto before = RowsOf(table(), 9);
    typeField(3, u"123456789"_s);
    click(tableButton(u"Command2"_s));
    EXPECT_EQ(beeper.count, 1);
    EXPECT_EQ(RowsOf(table(), 9), before);
    EXPECT_EQ(field(3), u"123456789"_s);
    EXPECT_EQ(shell->window(WindowId::Form17).widget()->focusWidget(), tableBox(u"Text3"_s));
    click(tableButton(u"Command3"_s));
    EXPECT_EQ(beeper.count, 2);
    EXPECT_EQ(table().PointCount, 7);
    EXPECT_EQ(list()->currentRow(), 2);
    // Nor is a text that is no finite number kept.
    for (const QString& typed : {u"1e309"_s, u"nan"_s}) {
        typeField(3, typed);
        click(tableButton(u"Command2"_s));
        EXPECT_EQ(RowsOf(table(), 9), before) << typed.toStdString();
    }
    EXPECT_EQ(beeper.count, 4);
    // A box left blank is no number to refuse: the change stores it blank.
    typeField(3, QString());
    click(tableButton(u"Command2"_s));
    EXPECT_EQ(beeper.count, 4);
    EXPECT_TRUE(table().PointLoad[2].toQString().trimmed().isEmpty());
}

TEST_F(TableEditorTest, BackToThePlanWindow) {
    openTableEditor();
    click(tableButton(u"Command6"_s));
    EXPECT_FALSE(visible(WindowId::Form17));
    EXPECT_TRUE(visible(WindowId::Form3));
    // The point editor leads to it as well.
    click(button(u"Command5"_s));
    click(editorButton(u"Command6"_s));
    EXPECT_TRUE(visible(WindowId::Form17));
    EXPECT_EQ(lines().size(), 7);
}

// The whole road on a generated plan: a stage added in the point editor,
// a point changed in the table editor, the plan saved and read back.
TEST_F(PlanWindowTest, APlanEditedInBothEditorsIsSaved) {
    storeFourLevelPlan();
    open();
    ASSERT_EQ(table().PointCount, 40);
    shell->record().stages.CurrentPoint = 4;  // the first stage start of level 100
    click(spin()->downButton());
    ASSERT_EQ(table().CurrentPoint, 3);
    click(button(u"Command5"_s));
    auto* load = control<platform::TextBox>(WindowId::Form5, u"Text1"_s);
    replace(load, u"60"_s);
    replace(control<platform::TextBox>(WindowId::Form5, u"Text2(1)"_s), u"2"_s);
    click(control<QPushButton>(WindowId::Form5, u"Command1"_s));
    click(control<QPushButton>(WindowId::Form5, u"Command9"_s));
    EXPECT_EQ(table().PointCount, 42);
    EXPECT_EQ(table().CurrentPoint, 5);
    EXPECT_EQ(Trimmed(table().PointLoad[4]), u"60"_s);
    EXPECT_EQ(Trimmed(table().PointKind[4]), u"SJS"_s);
    EXPECT_EQ(Trimmed(table().PointKind[5]), u"SJE"_s);
    EXPECT_EQ(label(u"Label10"_s)->text(), u"この荷重段階は、追加削除編集しています。"_s);

    click(control<QPushButton>(WindowId::Form5, u"Command6"_s));
    ASSERT_TRUE(visible(WindowId::Form17));
    auto* l = control<QListWidget>(WindowId::Form17, u"List1"_s);
    ASSERT_EQ(l->count(), 42);
    l->setCurrentRow(5);
    auto* hold = control<platform::TextBox>(WindowId::Form17, u"Text2"_s);
    replace(hold, u"4"_s);
    click(control<QPushButton>(WindowId::Form17, u"Command2"_s));
    EXPECT_EQ(Trimmed(table().PointHoldTime[5]), u"4"_s);
    // The stage end at its stage start plus 4.
    EXPECT_EQ(table().PointElapsedTime[5].number(), table().PointElapsedTime[4].number() + 4);
    const auto edited = RowsOf(table(), 43);
    click(control<QPushButton>(WindowId::Form17, u"Command6"_s));
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"42"_s);

    click(button(u"Command12"_s));
    ASSERT_TRUE(record::WriteTestRecord(shell->record(), file(u"edited.gaf"_s)));
    shell->record() = record::TestRecord{};
    ASSERT_TRUE(record::ReadTestRecord(shell->record(), file(u"edited.gaf"_s)));
    EXPECT_EQ(RowsOf(table(), 43), edited);
    EXPECT_EQ(shell->record().plan.PlanEdited, 1);
    EXPECT_EQ(table().MaxLoad, 300.0f);
}

}  // namespace
}  // namespace loadplan::testing
