// The interval measurement walking a sample plan on the test clock: the
// prompts, the readings at their due times across midnight, the load change,
// the end of the plan, a cancel, the stop button and a silent logger.
#include <QTimer>

#include "instrument/control_panel_window.h"
#include "instrument/interval_plan.h"
#include "instrument_fixture.h"
#include "platform/ui/controls.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;
using platform::testing::ScriptedSerialPort;

QByteArray Reply(int n) {
    return QByteArray("'26/1221 DAT 09:30:15").leftJustified(24, ' ') + "    0.00\rABC" +
           QByteArray::number(n).rightJustified(8, ' ') + "\rABCEND\r\n";
}

class IntervalTest : public InstrumentTest {
protected:
    void SetUp() override {
        shell->record().conditions.HeadGaugeCount = 1;
        shell->record().plan.LoadUnitText.store(u"kN  ");
        script = [this](ScriptedSerialPort& p, const QByteArray& written) {
            if (written.startsWith("MQ") || written.startsWith("MH")) return p.deliver(" +0012.34\r\n", 15);
            if (written != "ST\r\n") return;
            scanTimes.push_back(clock.monotonicMs());
            if (onScan) onScan(int(scanTimes.size()));
            if (!silent) p.deliver(Reply(int(scanTimes.size())), 20);
        };
    }
    // Points of the plan: load, holding time, elapsed time.
    void plan(const std::vector<std::array<const char16_t*, 3>>& points) {
        auto& stages = shell->record().stages;
        for (std::size_t i = 0; i < points.size(); ++i) {
            stages.PointLoad[i].store(points[i][0]);
            stages.PointHoldTime[i].store(points[i][1]);
            stages.PointElapsedTime[i].store(points[i][2]);
        }
        stages.PointCount = std::int16_t(points.size());
    }
    // Kind codes of the plan's points, as stored (blanks included).
    void kinds(const std::vector<const char16_t*>& codes) {
        for (std::size_t i = 0; i < codes.size(); ++i) shell->record().stages.PointKind[i].store(codes[i]);
    }
    void open(WindowId id) {
        panelId = id;
        shell->showWindow(id);
        click(button(id, QStringLiteral("Command2")));
        ASSERT_TRUE(panel().portOpen());
    }
    ControlPanel& panel() { return shell->windowAs<ControlPanel>(panelId); }
    void start() { click(button(panelId, QStringLiteral("Command5"))); }
    // Seconds between the scans.
    std::vector<long> gaps() const {
        std::vector<long> list;
        for (std::size_t i = 1; i < scanTimes.size(); ++i)
            list.push_back(std::lround((scanTimes[i] - scanTimes[i - 1]) / 1000.0));
        return list;
    }
    double reading(int row) {
        return shell->record().readings.HeadDisplacement[0][std::size_t(row)].number();
    }

    WindowId panelId = WindowId::TDSForm17;
    std::vector<std::int64_t> scanTimes;
    bool silent = false;
    std::function<void(int)> onScan;
    const QString startText = QStringLiteral(
        "荷重を 10.0kN まで載荷して下さい。\r\n"
        "（注意）試験が現在より開始される場合は、変位計のみ 0.00mm にして下さい。");
};

TEST_F(IntervalTest, StandardPanelWalksThePlanByHoldingTimesAcrossMidnight) {
    plan({{u"10", u"0", u"0"},
          {u"10", u"1", u"1"},
          {u"10", u"2", u"2"},
          {u"10", u"5", u"5"},
          {u"20", u"0", u"6"},
          {u"20", u"1", u"7"},
          {u"20", u"2", u"8"}});
    clock.setNow(QDateTime(QDate(2026, 12, 21), QTime(23, 58, 0)));
    open(WindowId::TDSForm17);
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::OK);
    start();

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, startText);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("インターバル計測"));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("荷重を 20.0kN まで載荷してＯＫボタンを押して下さい。"));
    // The start, 1, 2 and 5 minutes; the new load at once after its prompt, then one minute.
    EXPECT_EQ(gaps(), (std::vector<long>{60, 60, 180, 0, 60}));
    for (int row = 1; row <= 6; ++row) EXPECT_DOUBLE_EQ(reading(row), row) << row;
    EXPECT_EQ(shell->record().stages.CurrentPoint, 7);
    EXPECT_EQ(shell->state().instrument.IntervalIdle, 1);
    EXPECT_TRUE(button(panelId, QStringLiteral("Command5"))->isEnabled());
    EXPECT_EQ(panel().countdown(), QString());
}

TEST_F(IntervalTest, SmallPanelLooksAheadByElapsedTimes) {
    plan({{u"10", u"0", u"0"},
          {u"10", u"1", u"1"},
          {u"10", u"2", u"2"},
          {u"10", u"5", u"5"},
          {u"20", u"0", u"6"},
          {u"20", u"1", u"7"}});
    open(WindowId::TDSForm18);
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::OK);
    start();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("荷重を 20.0kN まで載荷してＯＫボタンを押して下さい。"));
    EXPECT_EQ(gaps(), (std::vector<long>{60, 60, 180, 0}));
    EXPECT_EQ(shell->record().stages.CurrentPoint, 6);
    EXPECT_EQ(shell->state().instrument.IntervalIdle, 1);
}

// Unloading in two steps: 20 → 10 (two readings, "DWP") → 5 (the initial
// load, "XWS" then "XWM"). Holding and elapsed times are such that without
// the unloading rule the second "DWP" reading would wait three minutes.
class UnloadingTest : public IntervalTest, public ::testing::WithParamInterface<WindowId> {
protected:
    void SetUp() override {
        IntervalTest::SetUp();
        plan({{u"20", u"0", u"0"},
              {u"20", u"1", u"1"},
              {u"10", u"0", u"2"},
              {u"10", u"3", u"5"},
              {u"5", u"0", u"6"},
              {u"5", u"2", u"8"},
              {u"5", u"4", u"10"}});
        kinds({u"SJS", u"SJE", u"DWP", u" DWP", u"XWS ", u"XWM", u"XWE"});
    }
};

TEST_P(UnloadingTest, ReadingAfterAnUnloadingIntoDwpIsDueAtOnce) {
    open(GetParam());
    for (int i = 0; i < 3; ++i) messages.answer(MsgResult::OK);
    start();
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("荷重を 10.0kN まで除荷してＯＫボタンを押して下さい。"));
    EXPECT_EQ(messages.shown[2].text, QStringLiteral("荷重を 5.0kN まで除荷してＯＫボタンを押して下さい。"));
    EXPECT_EQ(messages.shown[2].title, QStringLiteral("インターバル計測"));
    // The second "DWP" point at once after the first; the "XWM" point after
    // the reading at the initial load counts its interval again.
    EXPECT_EQ(gaps(), (std::vector<long>{60, 0, 0, 0, 120}));
    for (int row = 1; row <= 6; ++row) EXPECT_DOUBLE_EQ(reading(row), row) << row;
    EXPECT_EQ(shell->record().stages.CurrentPoint, 7);
}

TEST_P(UnloadingTest, CancelOnTheUnloadingPromptEndsWithoutTheNewReading) {
    open(GetParam());
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::Cancel);
    start();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("荷重を 10.0kN まで除荷してＯＫボタンを押して下さい。"));
    EXPECT_EQ(scanTimes.size(), 2u);  // points 0 and 1, at the load before
    EXPECT_EQ(shell->record().stages.CurrentPoint, 3);
    EXPECT_EQ(shell->state().instrument.IntervalIdle, 1);
    EXPECT_TRUE(button(panelId, QStringLiteral("Command5"))->isEnabled());
    EXPECT_EQ(panel().countdown(), QString());
}

INSTANTIATE_TEST_SUITE_P(BothPanels, UnloadingTest,
                         ::testing::Values(WindowId::TDSForm17, WindowId::TDSForm18));

TEST_F(IntervalTest, ReadingAfterAnUnloadingIntoXwsIsDueAtOnce) {
    // A single "DWP" reading before the initial load: the small panel reads
    // the "XWS" point at once, not a minute later.
    plan({{u"20", u"0", u"0"},
          {u"20", u"1", u"1"},
          {u"10", u"0", u"2"},
          {u"5", u"0", u"3"},
          {u"5", u"2", u"5"},
          {u"5", u"4", u"7"}});
    kinds({u"SJS", u"SJE", u"DWP", u"XWS", u"XWM", u"XWE"});
    open(WindowId::TDSForm18);
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::OK);
    start();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(gaps(), (std::vector<long>{60, 0, 0, 120}));
    EXPECT_EQ(shell->record().stages.CurrentPoint, 6);
}

TEST_F(IntervalTest, MeasurementGoesOnBesideTheMonitor) {
    session->link.InstrumentModel = TDS303;
    plan({{u"10", u"0", u"0"}, {u"10", u"1", u"1"}, {u"10", u"2", u"2"}, {u"10", u"3", u"3"}});
    open(WindowId::TDSForm17);
    control<platform::OptionButton>(panelId, QStringLiteral("Option1"))->setValue(true);
    ASSERT_TRUE(panel().monitorRunning());
    // The start prompt comes at once; each reading stops the monitor for its
    // exchange and starts it again, which goes on asking between readings.
    std::vector<qsizetype> queriesBefore;
    onScan = [this, &queriesBefore](int) { queriesBefore.push_back(port->writes.size()); };
    messages.answer(MsgResult::OK);
    start();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, startText);
    EXPECT_EQ(gaps(), (std::vector<long>{60, 60}));
    ASSERT_EQ(queriesBefore.size(), 3u);
    EXPECT_GT(queriesBefore[2] - queriesBefore[1], 100);
    EXPECT_EQ(shell->record().stages.CurrentPoint, 4);
    EXPECT_TRUE(panel().monitorRunning());
    EXPECT_TRUE(control<platform::OptionButton>(panelId, QStringLiteral("Option1"))->value());
    EXPECT_EQ(control<QLabel>(panelId, QStringLiteral("Label1(0)"))->text(), QStringLiteral("12.3"));
}

TEST_F(IntervalTest, CancelAndStopEndWithoutAReading) {
    plan({{u"10", u"0", u"0"}, {u"10", u"1", u"1"}, {u"10", u"2", u"2"}, {u"10", u"3", u"3"}});
    shell->record().stages.CurrentPoint = 1;
    open(WindowId::TDSForm17);
    messages.answer(MsgResult::Cancel);
    start();
    EXPECT_TRUE(scanTimes.empty());
    EXPECT_EQ(shell->record().stages.CurrentPoint, 1);
    EXPECT_EQ(shell->state().instrument.IntervalIdle, 1);
    EXPECT_TRUE(button(panelId, QStringLiteral("Command5"))->isEnabled());

    // The stop button while the countdown runs: no prompt and no reading follow.
    onScan = [this](int n) {
        if (n == 2)
            QTimer::singleShot(0, [this] {
                // The close action is refused while the measurement runs.
                click(button(panelId, QStringLiteral("Command6")));
                EXPECT_TRUE(visible(panelId));
                click(button(panelId, QStringLiteral("Command3")));
            });
    };
    messages.answer(MsgResult::OK);
    start();
    EXPECT_EQ(scanTimes.size(), 2u);
    EXPECT_EQ(shell->record().stages.CurrentPoint, 3);
    EXPECT_EQ(panel().countdown(), QString());
    EXPECT_TRUE(button(panelId, QStringLiteral("Command5"))->isEnabled());
    EXPECT_EQ(shell->state().instrument.IntervalIdle, 1);
}

TEST_F(IntervalTest, FailedScansShowInTheStatusAndAreRetriedOnTheSameRow) {
    plan({{u"10", u"0", u"0"}, {u"10", u"1", u"1"}, {u"10", u"2", u"2"}, {u"10", u"3", u"3"}});
    open(WindowId::TDSForm17);
    // The logger is silent for the second reading's three requests.
    onScan = [this](int n) {
        silent = n >= 2 && n <= 4;
        if (n == 5)
            QTimer::singleShot(0, [this] {
                EXPECT_EQ(control<QLabel>(panelId, QStringLiteral("Label4"))->text(),
                          QStringLiteral("SCAN失敗 再試行します"));
            });
    };
    messages.answer(MsgResult::OK);
    start();
    EXPECT_EQ(messages.shown.size(), 1u);  // the start prompt and nothing else
    EXPECT_EQ(control<QLabel>(panelId, QStringLiteral("Label4"))->text(), QStringLiteral("接続中です。"));
    EXPECT_EQ(shell->record().stages.CurrentPoint, 4);
    EXPECT_DOUBLE_EQ(reading(1), 1);
    EXPECT_DOUBLE_EQ(reading(2), 5);  // the row waited for its own reading
    EXPECT_DOUBLE_EQ(reading(3), 6);
}

TEST_F(IntervalTest, SmallPanelAsksForTheNewLoadOnlyAfterThePointDueIsRead) {
    plan({{u"10", u"0", u"0"}, {u"10", u"1", u"1"}, {u"20", u"0", u"2"}, {u"20", u"1", u"3"}});
    open(WindowId::TDSForm18);
    onScan = [this](int n) { silent = n >= 2 && n <= 4; };  // the point before the change fails once
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::OK);
    start();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("荷重を 20.0kN まで載荷してＯＫボタンを押して下さい。"));
    EXPECT_DOUBLE_EQ(reading(1), 1);
    EXPECT_DOUBLE_EQ(reading(2), 5);  // the point before the change, on its retry
    EXPECT_DOUBLE_EQ(reading(3), 6);  // the new load, after its prompt
    EXPECT_EQ(shell->record().stages.CurrentPoint, 4);
}

TEST_F(IntervalTest, F5StartsTheMeasurementFromTheKeyboard) {
    plan({{u"10", u"0", u"0"}, {u"10", u"1", u"1"}});
    open(WindowId::TDSForm18);
    QWidget* window = shell->window(panelId).widget();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    messages.answer(MsgResult::Cancel);
    QTest::keyClick(window, Qt::Key_F5);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, startText);
    EXPECT_TRUE(button(panelId, QStringLiteral("Command5"))->isEnabled());
}

TEST(IntervalPlan, PromptsIntervalsAndCountdown) {
    EXPECT_EQ(LoadPromptText(LoadPrompt::Unloading, 50, QStringLiteral(" kN  ")),
              QStringLiteral("荷重を 50.0kN まで除荷してＯＫボタンを押して下さい。"));
    EXPECT_EQ(IntervalMs(1, 2), 60000);
    EXPECT_EQ(IntervalMs(5, 0), 0);
    EXPECT_EQ(IntervalMs(0, 1e300), 7LL * 24 * 3600 * 1000);
    EXPECT_EQ(CountdownText(0, 59600), QStringLiteral("60"));
    EXPECT_EQ(CountdownText(100, 50), QString());
    record::LoadStageTable stages;
    stages.PointLoad[3].store(u"12.5kN");
    EXPECT_DOUBLE_EQ(PointLoadOf(stages, 3), 12.5);
    EXPECT_DOUBLE_EQ(PointLoadOf(stages, -1), 0);
    EXPECT_DOUBLE_EQ(PointLoadOf(stages, 5000), 0);
    stages.PointKind[4].store(u"DWP");
    stages.PointKind[5].store(u"XWS");
    EXPECT_TRUE(NextDueAtOnce(stages, LoadPrompt::Unloading, 3));
    EXPECT_TRUE(NextDueAtOnce(stages, LoadPrompt::Unloading, 4));
    EXPECT_FALSE(NextDueAtOnce(stages, LoadPrompt::Loading, 3));
    EXPECT_FALSE(NextDueAtOnce(stages, LoadPrompt::Unloading, 5));
    EXPECT_FALSE(NextDueAtOnce(stages, LoadPrompt::Unloading, record::kPoints - 1));
}

}  // namespace
}  // namespace instrument::testing
