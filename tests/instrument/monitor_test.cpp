// The live monitors on scripted loggers: CH.0 shown continuously, the second
// channel with its peak hold, a scan in the middle of a run, the channel
// box's check, and a silent or vanished logger.
#include "instrument/control_panel_window.h"
#include "instrument/monitor_protocol.h"
#include "instrument_fixture.h"
#include "platform/ui/controls.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;
using platform::testing::ScriptedSerialPort;

// Test fixture whose scripted logger answers each command 15 ms after it is written. Nothing moves
// until a test pumps the clock, so every expectation about replies needs a run() before it.
class MonitorTest : public InstrumentTest {
protected:
    void SetUp() override {
        session->link.InstrumentModel = TDS303;
        shell->record().conditions.HeadGaugeCount = 1;
        // The script reads silent and second through this at the moment of each query, so a test
        // can change the logger's behaviour in the middle of a run.
        script = [this](ScriptedSerialPort& p, const QByteArray& written) {
            const QByteArray command = written.trimmed();
            if (silent) return;
            // Channel 0 gives the same value every time, so its label depends only on the factor
            // in Text3(0): 12.34 shows as 12.3 as it stands and as 24.7 with a factor of 2.000.
            if (command == "MQ0") return p.deliver(" +0012.34\r\n", 15);
            if (command.startsWith("MQ")) {
                // Any MQ query but MQ0 takes one value from the queue, whatever its channel. Once
                // the queue is empty the answer stays at 1.00.
                const QByteArray value = second.isEmpty() ? QByteArray("+0001.00") : second.takeFirst();
                return p.deliver(value + "\r\n", 15);
            }
            // The 21-character header is padded to 24 so that the first value starts in a fixed
            // column; the parts after it are separated by a bare carriage return and only the last
            // one ends with a line feed.
            if (command == "ST")
                p.deliver(QByteArray("'26/1221 DAT 09:30:15").leftJustified(24, ' ') +
                              "    0.00\rABC    1.50\rABCEND\r\n",
                          15);
        };
        shell->showWindow(WindowId::TDSForm17);
        click(button(WindowId::TDSForm17, QStringLiteral("Command2")));
    }
    ControlPanel& panel() { return shell->windowAs<ControlPanel>(WindowId::TDSForm17); }
    platform::OptionButton* option(const QString& name) {
        return control<platform::OptionButton>(WindowId::TDSForm17, name);
    }
    QString text(const QString& name) { return control<QLabel>(WindowId::TDSForm17, name)->text(); }
    // Lets the monitor run for a while on the test clock.
    void run(int ms) {
        // One pump counts as 10 ms, so run(300) makes 30 passes, enough for several queries with
        // their 15 ms replies.
        for (int t = 0; t < ms; t += 10) pump.pump();
    }
    // One entry for each write, in order and never cleared, so an index taken from
    // port->writes.size() is also valid in this list.
    QStringList queries() const {
        QStringList list;
        for (const QByteArray& w : port->writes) list << QString::fromLatin1(w.trimmed());
        return list;
    }

    QList<QByteArray> second;
    // While set, queries are still recorded in port->writes but get no reply.
    bool silent = false;
};

TEST_F(MonitorTest, FirstMonitorShowsChannelZeroScaled) {
    type(WindowId::TDSForm17, QStringLiteral("Text3(0)"), QStringLiteral("2.000"));
    option(QStringLiteral("Option1"))->setValue(true);
    EXPECT_TRUE(panel().monitorRunning());
    run(300);
    // 12.34 times 2.000 is 24.68, shown with one decimal.
    EXPECT_EQ(text(QStringLiteral("Label1(0)")), QStringLiteral("24.7"));
    EXPECT_TRUE(control<QWidget>(WindowId::TDSForm17, QStringLiteral("Label1(0)"))
                    ->styleSheet()
                    .contains(platform::StyleColor(platform::draw::kCyan)));
    const QStringList sent = queries();
    // The minimum of 3 gives the later bound its force: with n queries in the first run, a doubled
    // monitor would reach about 3n, and 3n exceeds 2n + 2 only from n = 3 on.
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.count(QStringLiteral("MQ0")), sent.size());

    // Starting again while the run goes on opens no second run: still one
    // query for each reply.
    panel().Option1_Click();
    run(300);
    EXPECT_LE(port->writes.size(), 2 * sent.size() + 2);

    option(QStringLiteral("Option2"))->setValue(true);
    // Lets a reply still under way arrive before the count is taken; after that, any further write
    // would mean the monitor had not stopped.
    run(50);
    const auto count = port->writes.size();
    run(300);
    EXPECT_EQ(port->writes.size(), count);
    EXPECT_FALSE(panel().monitorRunning());
    EXPECT_TRUE(control<QWidget>(WindowId::TDSForm17, QStringLiteral("Label1(0)"))
                    ->styleSheet()
                    .contains(platform::StyleColor(platform::draw::kDarkGrey)));
    // Stopping changes the colour only; the last value stays readable.
    EXPECT_EQ(text(QStringLiteral("Label1(0)")), QStringLiteral("24.7"));
}

TEST_F(MonitorTest, SecondMonitorTakesTurnsAndHoldsThePeak) {
    second = {"+0001.20", "+0003.45", "+0002.00"};
    type(WindowId::TDSForm17, QStringLiteral("Text2"), QStringLiteral("2"));
    option(QStringLiteral("Option1"))->setValue(true);
    QTest::mouseClick(option(QStringLiteral("Option3")), Qt::LeftButton);  // also leaves the channel box
    EXPECT_TRUE(option(QStringLiteral("Option3"))->value());
    run(600);
    EXPECT_TRUE(queries().contains(QStringLiteral("MQ2")));
    // 2.00 and 1.00 arrive after 3.45 and must not lower the peak, while the live label follows
    // them.
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("3.45"));
    EXPECT_EQ(text(QStringLiteral("Label1(1)")), QStringLiteral("1.00"));  // the values after the three
    click(button(WindowId::TDSForm17, QStringLiteral("Command4")));
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("0.00"));
    run(200);
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("1.00"));  // the next value above 0
}

TEST_F(MonitorTest, SecondMonitorNeedsTheFirstAndAValidChannel) {
    QTest::mouseClick(option(QStringLiteral("Option3")), Qt::LeftButton);
    EXPECT_TRUE(option(QStringLiteral("Option4"))->value());

    for (const QString& typed :
         {QStringLiteral("5"), QStringLiteral("-1"), QStringLiteral("2.5"), QString()}) {
        messages.shown.clear();
        type(WindowId::TDSForm17, QStringLiteral("Text2"), typed);
        // The answer is queued before the focus moves, because leaving the box is what runs the
        // check and brings up the message.
        messages.answer(MsgResult::OK);
        control<QWidget>(WindowId::TDSForm17, QStringLiteral("Text3(0)"))->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(messages.shown.size(), 1u) << typed.toStdString();
        EXPECT_EQ(messages.shown[0].text,
                  QStringLiteral("2nd MONITER の CH.は、０～４までの数字を入力して下さい。"));
        EXPECT_EQ(control<QLineEdit>(WindowId::TDSForm17, QStringLiteral("Text2"))->text(),
                  QStringLiteral("1"));
    }
    // Text typed but not yet checked is never sent.
    type(WindowId::TDSForm17, QStringLiteral("Text2"), QStringLiteral("x9"));
    // setValue leaves the focus where it is, unlike a mouse click, so the channel box keeps its
    // unchecked text while the monitors start.
    option(QStringLiteral("Option1"))->setValue(true);
    option(QStringLiteral("Option3"))->setValue(true);
    run(400);
    EXPECT_FALSE(queries().join(QLatin1Char(' ')).contains(QStringLiteral("x9")));
    EXPECT_TRUE(queries().contains(QStringLiteral("MQ1")));
}

TEST_F(MonitorTest, ScanInARunRestartsTheMonitorOnce) {
    option(QStringLiteral("Option1"))->setValue(true);
    run(200);
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    EXPECT_TRUE(queries().contains(QStringLiteral("ST")));
    EXPECT_EQ(shell->record().stages.CurrentPoint, 2);
    EXPECT_TRUE(option(QStringLiteral("Option1"))->value());
    EXPECT_TRUE(panel().monitorRunning());
    // Counted after ST has been written, so any growth from here comes from the monitor asking
    // again.
    const auto afterScan = port->writes.size();
    run(300);
    EXPECT_GT(port->writes.size(), afterScan);
    EXPECT_TRUE(button(WindowId::TDSForm17, QStringLiteral("Command1"))->isEnabled());
}

TEST_F(MonitorTest, ScanBringsTheSecondMonitorBackOnlyAsTheOperatorLeftIt) {
    // A single high value: after it the logger gives only 1.00, so 3.45 in Label5 after the scan
    // can only be the peak carried across the restart.
    second = {"+0003.45"};
    option(QStringLiteral("Option1"))->setValue(true);
    option(QStringLiteral("Option3"))->setValue(true);
    run(300);
    ASSERT_EQ(text(QStringLiteral("Label5")), QStringLiteral("3.45"));
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    run(300);
    EXPECT_TRUE(option(QStringLiteral("Option3"))->value());  // on again from the restarted run
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("3.45"));

    // With the second monitor switched off, a scan and a later restart of the
    // first monitor by the operator leave it off.
    option(QStringLiteral("Option4"))->setValue(true);
    run(300);
    ASSERT_TRUE(option(QStringLiteral("Option1"))->value());
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    run(300);
    option(QStringLiteral("Option2"))->setValue(true);
    run(100);
    option(QStringLiteral("Option1"))->setValue(true);
    // The earlier part of the test did send MQ1, so the last check looks only at writes made after
    // this restart.
    const auto before = port->writes.size();
    run(500);
    EXPECT_TRUE(option(QStringLiteral("Option4"))->value());
    EXPECT_FALSE(queries().mid(before).contains(QStringLiteral("MQ1")));
}

TEST_F(MonitorTest, SilentLoggerKeepsTheMonitorAndAVanishedOneEndsItNotConnected) {
    option(QStringLiteral("Option1"))->setValue(true);
    run(300);
    silent = true;
    // 500 passes without a reply: silence alone neither ends the monitor, nor clears the last
    // value, nor raises a message.
    run(5000);
    EXPECT_TRUE(panel().monitorRunning());
    EXPECT_EQ(text(QStringLiteral("Label1(0)")), QStringLiteral("12.3"));
    EXPECT_TRUE(messages.shown.empty());
    port->hangUp();
    // Queued before the next run, which has to get past the message about the lost connection.
    messages.answer(platform::MsgResult::OK);
    run(100);
    EXPECT_FALSE(panel().monitorRunning());
    EXPECT_TRUE(option(QStringLiteral("Option2"))->value());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Com1 で測定器と通信できません。\r\n/dev/ttyS0 との接続が切れました。"));
    EXPECT_EQ(text(QStringLiteral("Label4")), QStringLiteral("接続待ちです。"));
    EXPECT_FALSE(panel().portOpen());
}

TEST(MonitorProtocol, QueriesValuesAndPeaks) {
    EXPECT_EQ(MonitorQuery(-1, TC31K, false, 2), QStringLiteral("MH0"));
    EXPECT_EQ(MonitorQuery(-1, TC31K, true, 2), QStringLiteral("MQ"));
    EXPECT_EQ(MonitorQuery(1, TC31K, false, 2), QStringLiteral("MH2"));
    EXPECT_EQ(MonitorQuery(1, TDS302, false, 2), QStringLiteral("SQ"));
    EXPECT_EQ(MonitorQuery(3, TDS303, false, 4), QStringLiteral("MQ4"));
    // Here the count calls for no query at all, and the result is an empty string.
    EXPECT_EQ(MonitorQuery(4, TDS303, false, 4), QString());
    // The value starts at the first sign and runs for at most eight characters, so the last 5 is
    // cut off rather than rounded.
    EXPECT_EQ(MonitorValueText(QStringLiteral("CH1 -0012.345 x")), QStringLiteral("-0012.34"));
    EXPECT_EQ(MonitorValueText(QStringLiteral("a+1-2")), QStringLiteral("+1-2"));
    // Without a sign the text comes back whole, line end included.
    EXPECT_EQ(MonitorValueText(QStringLiteral("12.5\r\n")), QStringLiteral("12.5\r\n"));
    EXPECT_EQ(CompleteReplyTarget(3, TC31K), MonitorTarget::Second);
    EXPECT_EQ(CompleteReplyTarget(2, TC31K), MonitorTarget::None);
    EXPECT_EQ(CompleteReplyTarget(0, TDS302), MonitorTarget::Second);
    EXPECT_EQ(HeldPeak(QStringLiteral("0.00"), QStringLiteral("-2.50"), true), QStringLiteral("0.00"));
    // With the last argument false the new value replaces the held one even when it is lower.
    EXPECT_EQ(HeldPeak(QStringLiteral("0.00"), QStringLiteral("-2.50"), false), QStringLiteral("-2.50"));
    // The comparison is by number: 12.30 is no higher than 12.3, so the held text stays as it was.
    EXPECT_EQ(HeldPeak(QStringLiteral("12.3"), QStringLiteral("12.30"), true), QStringLiteral("12.3"));
    EXPECT_EQ(SecondChannelOf(QStringLiteral(" 4 ")), 4);
    EXPECT_FALSE(SecondChannelOf(QStringLiteral("5")));
    // A full-width digit is refused, although the message to the operator writes the range with
    // such digits.
    EXPECT_FALSE(SecondChannelOf(QStringLiteral("２")));
}

}  // namespace
}  // namespace instrument::testing
