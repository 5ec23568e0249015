// The plan window: opening, typing, the keyboard order, the unit check and
// leaving.
#include <QFile>
#include <QStringList>
#include <utility>

#include "loadplan/stage_generator.h"
#include "plan_window_fixture.h"
#include "platform/core/text.h"
#include "record/crash_marker.h"
#include "record/record_file.h"

namespace loadplan::testing {
namespace {

TEST_F(PlanWindowTest, OpeningFillsTheBoxesAndGeneratesThePlan) {
    storeFourLevelPlan();
    shell->record().plan.LevelLoads[2].store(u" 200");
    open();
    EXPECT_EQ(shell->window(WindowId::Form3).widget()->windowTitle(), u"荷重管理（荷重段階）"_s);
    EXPECT_EQ(level(2)->text(), u"200"_s);
    EXPECT_EQ(reading(0, 3)->text(), u"15"_s);
    EXPECT_EQ(level(4)->text(), QString());  // never stored
    EXPECT_TRUE(option(u"Option1(0)"_s)->value());
    EXPECT_FALSE(reading(1, 0)->isEnabled());
    // The table was generated with the stored speeds, the defaults.
    EXPECT_EQ(table().PointCount, 40);
    EXPECT_EQ(rowElapsed(4), u"17.3"_s);
    EXPECT_EQ(box(u"Text16(0)"_s)->text(), u"30.0"_s);
    EXPECT_EQ(box(u"Text16(1)"_s)->text(), u"60.0"_s);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"40"_s);
    EXPECT_EQ(label(u"Label6(0)"_s)->text(), u"118.3 分"_s);
    EXPECT_EQ(label(u"Label10"_s)->text(), u"この荷重段階は、追加削除編集していません。"_s);
    EXPECT_EQ(box(u"Text17"_s)->text(), u"kN"_s);
    EXPECT_EQ(focused(), level(0));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(form().planState().PlanDiagramRight, 7755);
    EXPECT_EQ(form().planState().PlanDiagramBottom, 2895);
    // The diagram is drawn: the time axis in black.
    auto* canvas = shell->window(WindowId::Form3).widget()->findChild<QWidget*>(u"Picture1"_s);
    ASSERT_NE(canvas, nullptr);
    const QImage image = canvas->grab().toImage();
    EXPECT_EQ(image.pixelColor(200, 193), platform::ColorFromValue(platform::draw::kBlack));
}

TEST_F(PlanWindowTest, AWindowBuiltAheadOpensAsOneBuiltAtItsOpening) {
    storeFourLevelPlan();
    form().buildAhead();
    EXPECT_FALSE(form().isLoaded());
    EXPECT_TRUE(form().PlanSpeeds()[0].isEmpty());  // read as a closed window
    EXPECT_EQ(table().PointCount, 0);
    // The picture and the names a screen reader gives.
    const auto shown = [this] {
        open();
        QWidget* window = form().widget();
        window->setFocus();  // no caret blinking in the picture
        QStringList names;
        for (const QWidget* control : window->findChildren<QWidget*>())
            names << control->objectName() + u'=' + control->accessibleName();
        return std::pair(window->grab().toImage(), names);
    };
    const auto ahead = shown();
    EXPECT_EQ(table().PointCount, 40);
    EXPECT_EQ(label(u"Label6(0)"_s)->text(), u"118.3 分"_s);
    form().close();
    QCoreApplication::processEvents();
    const auto built = shown();
    EXPECT_EQ(built.first, ahead.first);
    EXPECT_EQ(built.second, ahead.second);
    EXPECT_GT(ahead.second.size(), 250);
}

TEST_F(PlanWindowTest, EveryChangeRegeneratesAndSpeedsWhenLeft) {
    storeFourLevelPlan();
    open();
    type(level(4), u"4"_s);
    // A fifth level: level 3 gets its initial-load stage and reloading steps
    // (3 + 9 points), level 4 its virgin stage and unloading steps (4 + 6).
    EXPECT_EQ(table().PointCount, 40 + 12 + 4 + 6);
    type(level(4), u"00"_s);  // 400
    EXPECT_EQ(Trimmed(table().PointLoad[49]), u"400"_s);
    EXPECT_EQ(box(u"Text16(0)"_s)->text(), u"40.0"_s);  // the automatic speeds follow the maximum
    EXPECT_EQ(table().MaxLoad, 400.0f);

    // A speed typed is used once its box is left; from then on the speeds
    // stay as typed.
    replace(box(u"Text16(0)"_s), u"10"_s);
    EXPECT_EQ(rowElapsed(4), u"16.8"_s);  // 70 / 40 as yet
    box(u"Text16(1)"_s)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rowElapsed(4), u"22.0"_s);  // 70 / 10
    type(level(5), u"500"_s);
    EXPECT_EQ(box(u"Text16(0)"_s)->text(), u"10"_s);
    EXPECT_EQ(form().planState().AutoSpeeds, 0);
    // "Auto" brings the defaults back.
    click(button(u"Command6"_s));
    EXPECT_EQ(box(u"Text16(0)"_s)->text(), u"50.0"_s);
    EXPECT_EQ(box(u"Text16(1)"_s)->text(), u"100.0"_s);
    EXPECT_EQ(form().planState().AutoSpeeds, -1);

    // A confirmation tick regenerates too.
    const int before = table().PointCount;
    click(check(u"Check1(2)"_s));
    EXPECT_LT(table().PointCount, before);
}

TEST_F(PlanWindowTest, EnterAndTheArrowsWalkTheBoxes) {
    storeFourLevelPlan();
    open();
    for (int k = 1; k < 12; ++k) key(Qt::Key_Return);
    EXPECT_EQ(focused(), level(11));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), reading(0, 0));
    for (int n = 0; n < 12; ++n) key(Qt::Key_Down);
    EXPECT_EQ(focused(), box(u"Text14(0)"_s));  // rows 1 to 11 are passed over
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), reading(0, 11));
    box(u"Text15(5)"_s)->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), box(u"Text16(0)"_s));
    key(Qt::Key_Down);  // the speed boxes have no arrow handling
    EXPECT_EQ(focused(), box(u"Text16(0)"_s));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), level(0));
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), level(0));
    // Enter leaves no line break and the text selected on arrival.
    EXPECT_EQ(level(0)->text(), u"30"_s);
    EXPECT_EQ(level(0)->selectedText(), u"30"_s);

    // In "個別設定" every row is walked, and the way back from Text14(0)
    // goes to the last row.
    click(option(u"Option1(1)"_s));
    reading(0, 11)->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), reading(1, 0));
    box(u"Text14(0)"_s)->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), reading(11, 11));
}

TEST_F(PlanWindowTest, ReadingBoxesTakeNoMoreThanTheirFieldHolds) {
    storeFourLevelPlan();
    open();
    replace(reading(0, 3), u"1440"_s);
    EXPECT_EQ(reading(0, 3)->text(), u"144"_s);
    EXPECT_EQ(Trimmed(table().PointHoldTime[3]), u"144"_s);
    replace(level(0), u"123456789"_s);
    EXPECT_EQ(level(0)->text(), u"12345678"_s);
}

TEST_F(PlanWindowTest, IntervalModesAndTheRowCopy) {
    storeFourLevelPlan();
    open();
    click(option(u"Option1(1)"_s));
    EXPECT_TRUE(reading(5, 3)->isEnabled());
    EXPECT_EQ(reading(2, 0)->text(), u"0"_s);
    EXPECT_EQ(reading(2, 1)->text(), u"0"_s);
    EXPECT_EQ(reading(4, 0)->text(), QString());  // no level 4
    // Each level row now holds ① and ② (a 0 counts as a reading).
    EXPECT_EQ(form().planState().ReadingsPerLevel[1], 2);

    click(button(u"Command2"_s));  // rows 1 to 3 take row 0's texts
    EXPECT_EQ(reading(3, 3)->text(), u"15"_s);
    EXPECT_EQ(reading(4, 3)->text(), QString());
    EXPECT_EQ(table().PointCount, 40);  // the same plan as with one row for all

    click(option(u"Option1(0)"_s));
    EXPECT_FALSE(reading(3, 3)->isEnabled());
    EXPECT_EQ(reading(3, 0)->text(), QString());  // column ① of the entered levels emptied
}

TEST_F(PlanWindowTest, UnitCheckAgainstTheConditions) {
    struct Case {
        const char16_t* unit;
        std::int16_t system;
        const char16_t* firstLevel;
        bool notice;
        bool si, gravity;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"kN", 0, u"30", false, true, false, u"kN"}, {u"tf", 1, u"30", false, false, true, u"tf"},
        {u"tf", 0, u"30", true, false, false, u"tf"}, {u"kgf", 0, u"30", true, false, false, u"kgf"},
        {u"tf", 0, u"0", false, true, false, u"tf"},  // level 1 non-zero: no check
        {u"tf", 0, u"", false, true, false, u"tf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.unit).toStdString());
        storeFourLevelPlan();
        auto& plan = shell->record().plan;
        plan.LoadUnitText.store(std::u16string_view(c.unit));
        plan.LevelLoads[0].store(std::u16string_view(c.firstLevel));
        plan.PlanUnitOption = 7;
        shell->record().conditions.UnitSystem = c.system;
        messages.shown.clear();
        beeper.count = 0;
        if (c.notice) messages.answer(platform::MsgResult::OK);
        open();
        EXPECT_EQ(messages.shown.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(messages.shown[0].title, u"おしらせ"_s);
            EXPECT_EQ(
                messages.shown[0].text,
                u"アンカー条件で設定した単位と、ここで設定した単位が異なります。\r\n同一の試験の場合、同じ単位にして下さい。"_s);
            EXPECT_EQ(messages.shown[0].icon, platform::MsgIcon::Information);
            EXPECT_EQ(beeper.count, 1);
        }
        EXPECT_EQ(option(u"Option2(0)"_s)->value(), c.si);
        EXPECT_EQ(option(u"Option2(1)"_s)->value(), c.gravity);
        EXPECT_EQ(box(u"Text17"_s)->text(), QString::fromUtf16(c.shown));
        click(button(u"Command12"_s));
        EXPECT_EQ(Trimmed(plan.LoadUnitText), QString::fromUtf16(c.shown));
        EXPECT_EQ(plan.PlanUnitOption, c.si ? 0 : c.gravity ? 1 : 7);
    }
    // Levels 0 and 1 both 0: SI and kN whatever was stored.
    shell->record().plan = {};
    shell->record().plan.LoadUnitText.store(u"tf");
    shell->record().conditions.UnitSystem = 1;
    open();
    EXPECT_TRUE(option(u"Option2(0)"_s)->value());
    EXPECT_EQ(box(u"Text17"_s)->text(), u"kN"_s);
    click(option(u"Option2(1)"_s));
    EXPECT_EQ(box(u"Text17"_s)->text(), u"tf"_s);
}

TEST_F(PlanWindowTest, TheFinishStoresBacksUpAndShowsTheMenu) {
    storeFourLevelPlan();
    shell->record().plan.ConfirmLoadFlags[2] = 1;
    shell->record().plan.ConfirmLoadFlags[1] = -1;  // as a record written elsewhere may hold it
    open();
    EXPECT_EQ(check(u"Check1(2)"_s)->value(), 1);
    EXPECT_EQ(check(u"Check1(1)"_s)->value(), 1);
    EXPECT_EQ(check(u"Check1(3)"_s)->value(), 0);
    type(level(4), u"400"_s);
    replace(reading(0, 1), u"2"_s);
    click(button(u"Command12"_s));
    const auto& plan = shell->record().plan;
    EXPECT_EQ(Trimmed(plan.LevelLoads[4]), u"400"_s);
    EXPECT_EQ(Trimmed(plan.LevelReadingTimes[0][1]), u"2"_s);
    EXPECT_EQ(plan.ConfirmLoadFlags[2], 1);
    EXPECT_EQ(plan.ConfirmLoadFlags[1], 1);
    EXPECT_EQ(Trimmed(plan.LoadingSpeed), u"40.0"_s);  // the automatic speeds were never switched off
    EXPECT_EQ(plan.IntervalMode, 0);
    EXPECT_FALSE(visible(WindowId::Form3));
    EXPECT_TRUE(visible(WindowId::Form1));
    // The backup holds the plan just stored.
    auto backup = std::make_unique<record::TestRecord>();
    ASSERT_TRUE(record::ReadTestRecord(*backup, file(record::kAutoSaveFile)));
    EXPECT_EQ(backup->plan, plan);
    EXPECT_EQ(backup->stages.PointCount, table().PointCount);

    // The close box takes the same road.
    open();
    type(level(5), u"500"_s);
    shell->window(WindowId::Form3).widget()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Trimmed(shell->record().plan.LevelLoads[5]), u"500"_s);
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_FALSE(visible(WindowId::Form3));
}

TEST_F(PlanWindowTest, TypedSpeedsAreKeptThroughOpeningAndTheFinish) {
    // Speeds 15 and 45 are not the defaults of 300 (30.0 and 60.0): they
    // were typed. Speeds stored as the defaults ("60" as "60.0") stay automatic.
    storeFourLevelPlan();
    shell->record().plan.UnloadingSpeed.store(u"60");
    open();
    EXPECT_EQ(form().planState().AutoSpeeds, -1);
    shell->window(WindowId::Form3).close();
    shell->record().plan.LoadingSpeed.store(u"15");
    shell->record().plan.UnloadingSpeed.store(u"45");
    auto expected = std::make_unique<record::LoadStageTable>();
    BuildStageTable(shell->record().plan, false, *expected);
    open();
    EXPECT_EQ(form().planState().AutoSpeeds, 0);
    EXPECT_EQ(table().PointElapsedTime, expected->PointElapsedTime);
    EXPECT_EQ(label(u"Label6(0)"_s)->text(),
              platform::FormatPicture(static_cast<double>(expected->TotalTestTime), "###0.0") + u" 分"_s);

    click(button(u"Command12"_s));
    auto saved = std::make_unique<record::TestRecord>();
    ASSERT_TRUE(record::ReadTestRecord(*saved, file(record::kAutoSaveFile)));
    EXPECT_EQ(Trimmed(saved->plan.LoadingSpeed), u"15"_s);
    EXPECT_EQ(Trimmed(saved->plan.UnloadingSpeed), u"45"_s);
    EXPECT_EQ(saved->stages.PointElapsedTime, expected->PointElapsedTime);
    EXPECT_EQ(saved->stages.TotalTestTime, expected->TotalTestTime);
    EXPECT_EQ(saved->stages.PointCount, expected->PointCount);
}

TEST_F(PlanWindowTest, OverwriteSaveStoresTheBoxesFirst) {
    storeFourLevelPlan();
    open();
    type(level(4), u"400"_s);
    click(button(u"Command14"_s));
    EXPECT_EQ(Trimmed(shell->record().plan.LevelLoads[4]), u"400"_s);
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, -1);
    EXPECT_TRUE(visible(WindowId::SaveForm));
    EXPECT_TRUE(visible(WindowId::Form3));
}

}  // namespace
}  // namespace loadplan::testing
