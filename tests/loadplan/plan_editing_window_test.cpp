// The plan window's current point, point deletion, point-editor link,
// clear-all and the dropping of point edits.
#include <QToolButton>

#include "loadplan/point_editor_window.h"
#include "plan_tables.h"
#include "plan_window_fixture.h"
#include "record/crash_marker.h"
#include "record/record_file.h"

namespace loadplan::testing {
namespace {

class PlanEditingTest : public PlanWindowTest {
protected:
    void SetUp() override {
        storeFourLevelPlan();
        open();
    }
    QString pointBox(int i) { return box(u"Text18(%1)"_s.arg(i))->text(); }
    QLabel* editorLabel(int i) { return control<QLabel>(WindowId::Form5, u"Label2(%1)"_s.arg(i)); }
    void down() { click(spin()->downButton()); }
    void up() { click(spin()->upButton()); }
    void selectPoint(int point) {
        shell->record().stages.CurrentPoint = static_cast<std::int16_t>(point + 1);
        down();
    }
};

TEST_F(PlanEditingTest, TheCurrentPointMovesAndIsShown) {
    EXPECT_EQ(table().CurrentPoint, 0);
    down();
    EXPECT_EQ(table().CurrentPoint, 39);
    EXPECT_EQ(pointBox(0), u"118.3"_s);
    EXPECT_EQ(pointBox(1), u"30.0"_s);
    EXPECT_EQ(pointBox(2), u"4.0"_s);
    EXPECT_EQ(pointBox(3), u"塑性荷重END"_s);
    up();
    EXPECT_EQ(table().CurrentPoint, 0);
    EXPECT_EQ(pointBox(3), u"新規荷重START"_s);
    click(button(u"Command9"_s));
    EXPECT_EQ(table().CurrentPoint, 3);
    click(button(u"Command8"_s));
    EXPECT_EQ(table().CurrentPoint, 39);  // from 3 the move wraps
    // The diagram's cursor follows: its vertical line at the point's time.
    click(button(u"Command7"_s));
    EXPECT_EQ(label(u"Label6(0)"_s)->text(), u"118.3 分"_s);
}

TEST_F(PlanEditingTest, DeletingThePointMarksThePlanEdited) {
    selectPoint(3);  // the last reading of level 0
    click(button(u"Command4"_s));
    EXPECT_EQ(shell->record().plan.PlanEdited, 1);
    EXPECT_EQ(table().PointCount, 39);
    EXPECT_EQ(table().CurrentPoint, 2);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"39"_s);
    EXPECT_EQ(label(u"Label10"_s)->text(), u"この荷重段階は、追加削除編集しています。"_s);
    EXPECT_EQ(label(u"Label10"_s)->palette().color(QPalette::WindowText),
              platform::ColorFromValue(platform::draw::kRed));
    // R = 10: the next stage start comes forward and is re-timed from the
    // point before it by 70 / 30 (the speeds in the boxes), to two decimals.
    EXPECT_EQ(rowElapsed(2), u"5"_s);
    EXPECT_EQ(rowElapsed(3), u"7.329999"_s);
    EXPECT_EQ(pointBox(0), u"5.0"_s);

    // Typing in a box no longer changes the edited table; the banner stays.
    type(level(4), u"400"_s);
    EXPECT_EQ(table().PointCount, 39);
    EXPECT_EQ(rowElapsed(3), u"7.329999"_s);

    // Dropping the edits: locked until the tick is cleared.
    EXPECT_FALSE(button(u"Command13"_s)->isEnabled());
    click(check(u"Check3"_s));
    EXPECT_TRUE(button(u"Command13"_s)->isEnabled());
    click(button(u"Command13"_s));
    EXPECT_EQ(shell->record().plan.PlanEdited, 0);
    EXPECT_FALSE(button(u"Command13"_s)->isEnabled());
    EXPECT_EQ(check(u"Check3"_s)->value(), 1);
    // Regenerated with level 4, and counted.
    EXPECT_EQ(table().PointCount, 62);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"62"_s);
    EXPECT_EQ(label(u"Label10"_s)->text(), u"この荷重段階は、追加削除編集していません。"_s);
    EXPECT_EQ(label(u"Label10"_s)->palette().color(QPalette::WindowText),
              platform::ColorFromValue(platform::draw::kBlack));
    auto backup = std::make_unique<record::TestRecord>();
    ASSERT_TRUE(record::ReadTestRecord(*backup, file(record::kAutoSaveFile)));
    EXPECT_EQ(backup->plan.PlanEdited, 1);  // the backup holds the edited plan
    EXPECT_EQ(backup->stages.PointCount, 39);
}

TEST_F(PlanEditingTest, TheWindowOpenedAgainShowsTheEditedBanner) {
    selectPoint(3);
    click(button(u"Command4"_s));
    click(button(u"Command12"_s));  // "荷重管理終了"
    ASSERT_FALSE(shell->windowExists(WindowId::Form3) && form().isVisible());
    open();
    EXPECT_EQ(label(u"Label10"_s)->text(), u"この荷重段階は、追加削除編集しています。"_s);
    EXPECT_EQ(label(u"Label10"_s)->palette().color(QPalette::WindowText),
              platform::ColorFromValue(platform::draw::kRed));
    EXPECT_EQ(table().PointCount, 39);
}

TEST_F(PlanEditingTest, DeletingWithoutACurrentPointChangesNothing) {
    shell->record().stages.CurrentPoint = 40;
    click(button(u"Command4"_s));
    EXPECT_EQ(shell->record().plan.PlanEdited, 0);
    EXPECT_EQ(table().PointCount, 40);
    EXPECT_TRUE(IsBlank(table().PointElapsedTime[40]));
    shell->record().stages.CurrentPoint = -1;
    click(button(u"Command4"_s));
    EXPECT_EQ(shell->record().plan.PlanEdited, 0);
    EXPECT_EQ(table().PointCount, 40);
}

TEST_F(PlanEditingTest, ThePointEditorShowsTheCurrentPointWhileLinked) {
    selectPoint(5);
    click(button(u"Command5"_s));
    EXPECT_TRUE(visible(WindowId::Form5));
    EXPECT_EQ(form().planState().Form5Linked, -1);
    EXPECT_EQ(table().CurrentPoint, 5);
    ASSERT_NE(editorLabel(0), nullptr);
    EXPECT_EQ(editorLabel(0)->text(), u"18.3"_s);
    EXPECT_EQ(editorLabel(1)->text(), u"100"_s);
    EXPECT_EQ(editorLabel(2)->text(), u"1"_s);
    EXPECT_EQ(editorLabel(3)->text(), u"その他新規荷重"_s);
    // The three-point moves show the fields as stored.
    click(button(u"Command9"_s));
    EXPECT_EQ(table().CurrentPoint, 8);
    EXPECT_EQ(editorLabel(0)->text(), u"33.46666"_s);
    EXPECT_EQ(editorLabel(1)->text(), u"30      "_s);
    EXPECT_EQ(editorLabel(3)->text(), u"塑性荷重START"_s);
    // The plan was stored for the editor.
    EXPECT_EQ(Trimmed(shell->record().plan.LevelLoads[3]), u"300"_s);

    // "戻る" unlinks it and shows the plan window again.
    click(control<QPushButton>(WindowId::Form5, u"Command3"_s));
    EXPECT_FALSE(visible(WindowId::Form5));
    EXPECT_EQ(form().planState().Form5Linked, 0);
    EXPECT_TRUE(visible(WindowId::Form3));
    up();
    EXPECT_EQ(pointBox(0), u"35.5"_s);  // the plan window goes on showing its point
}

TEST_F(PlanEditingTest, ClearAllAfterTheQuestion) {
    EXPECT_FALSE(button(u"Command11"_s)->isEnabled());
    click(check(u"Check2"_s));
    messages.answer(platform::MsgResult::No);
    click(button(u"Command11"_s));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"全ての設定をクリアーにしますか？"_s);
    EXPECT_EQ(messages.shown[0].title, u"設定クリアの確認"_s);
    EXPECT_EQ(messages.shown[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(table().PointCount, 40);
    EXPECT_FALSE(button(u"Command11"_s)->isEnabled());

    click(check(u"Check1(2)"_s));
    click(check(u"Check2"_s));
    messages.answer(platform::MsgResult::Yes);
    click(button(u"Command11"_s));
    EXPECT_EQ(table().PointCount, 0);
    EXPECT_EQ(level(0)->text(), QString());
    EXPECT_EQ(reading(0, 0)->text(), QString());
    EXPECT_EQ(box(u"Text14(1)"_s)->text(), QString());
    EXPECT_TRUE(option(u"Option1(0)"_s)->value());
    EXPECT_FALSE(reading(2, 2)->isEnabled());
    EXPECT_EQ(check(u"Check1(2)"_s)->value(), 1);       // the ticks stay
    EXPECT_EQ(box(u"Text16(0)"_s)->text(), QString());  // emptied by the automatic speeds
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"0"_s);
    EXPECT_FALSE(button(u"Command11"_s)->isEnabled());
    EXPECT_EQ(form().planState().LevelCount, 0);
}

TEST_F(PlanEditingTest, ClearAllOfAnEditedPlan) {
    selectPoint(3);
    click(button(u"Command4"_s));
    ASSERT_EQ(shell->record().plan.PlanEdited, 1);
    click(check(u"Check2"_s));
    messages.answer(platform::MsgResult::Yes);
    click(button(u"Command11"_s));
    EXPECT_EQ(shell->record().plan.PlanEdited, 0);
    EXPECT_EQ(table().PointCount, 0);
    EXPECT_EQ(table().TotalTestTime, 0.0f);
    EXPECT_EQ(label(u"Label6(0)"_s)->text(), u"0.0 分"_s);
    EXPECT_EQ(label(u"Label10"_s)->text(), u"この荷重段階は、追加削除編集していません。"_s);
}

TEST_F(PlanEditingTest, TheOtherWindowsOfThePlan) {
    click(button(u"Command15"_s));
    EXPECT_TRUE(visible(WindowId::Form17));
    EXPECT_TRUE(visible(WindowId::Form3));
    click(button(u"Command12"_s));  // the finish closes the table editor
    EXPECT_FALSE(visible(WindowId::Form17));
    EXPECT_TRUE(visible(WindowId::Form1));
}

}  // namespace
}  // namespace loadplan::testing

namespace loadplan::testing {
namespace {

// The whole road: a plan typed without the mouse, looked at point by point,
// thinned, stored, saved and read back, and opened again as edited.
TEST_F(PlanWindowTest, APlanTypedEditedSavedAndReopened) {
    open();
    const auto typeAndEnter = [&](const QString& text) {
        QTest::keyClicks(focused(), text);
        key(Qt::Key_Return);
    };
    for (const auto* load : {u"50", u"150", u"300"}) typeAndEnter(QString::fromUtf16(load));
    for (int k = 3; k < 12; ++k) key(Qt::Key_Return);
    for (const auto* time : {u"0", u"2", u"5"}) typeAndEnter(QString::fromUtf16(time));
    for (int n = 3; n < 12; ++n) key(Qt::Key_Return);
    ASSERT_EQ(focused(), box(u"Text14(0)"_s));
    for (const auto* time : {u"0", u"3"}) typeAndEnter(QString::fromUtf16(time));
    for (int n = 2; n < 6; ++n) key(Qt::Key_Return);
    ASSERT_EQ(focused(), box(u"Text15(0)"_s));
    for (const auto* time : {u"0", u"4"}) typeAndEnter(QString::fromUtf16(time));
    // Levels 50, 150, 300 of three readings; a cycle after level 1, the
    // unloading of level 2 and the final stage.
    EXPECT_EQ(table().PointCount, 9 + 2 + 2 + 2 + 2);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"17"_s);

    // Step to the last reading of level 2 and delete it.
    for (int i = 0; i < 12; ++i) click(spin()->upButton());
    EXPECT_EQ(table().CurrentPoint, 12);
    EXPECT_EQ(box(u"Text18(3)"_s)->text(), u"新規荷重END"_s);
    click(button(u"Command4"_s));
    EXPECT_EQ(table().PointCount, 16);
    EXPECT_EQ(table().CurrentPoint, 11);
    const auto edited = RowsOf(table(), 17);

    click(button(u"Command12"_s));
    ASSERT_TRUE(record::WriteTestRecord(shell->record(), file(u"plan.gaf"_s)));
    shell->record() = record::TestRecord{};
    ASSERT_TRUE(record::ReadTestRecord(shell->record(), file(u"plan.gaf"_s)));
    EXPECT_EQ(shell->record().plan.PlanEdited, 1);

    open();
    EXPECT_EQ(level(2)->text(), u"300"_s);
    EXPECT_EQ(reading(0, 2)->text(), u"5"_s);
    EXPECT_EQ(RowsOf(table(), 17), edited);  // the edited plan is not regenerated
    EXPECT_EQ(label(u"Label10"_s)->text(), u"この荷重段階は、追加削除編集しています。"_s);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"16"_s);
}

}  // namespace
}  // namespace loadplan::testing
