// The memory read through the real serial port against the simulated logger
// on a pseudo-terminal named in the user's settings: each model's records,
// a silent logger, garbage and a hang-up, and a card read exported as text.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <thread>

#include "instrument/control_panel_window.h"
#include "instrument/logger_memory_window.h"
#include "instrument_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;

class SimulatedLoggerTest : public InstrumentTest {
protected:
    // CommPort 2 is looked up as "Com2" in the user's settings, which name the pseudo-terminal, so
    // the system port opens the simulator's end. Three head gauges and one reaction gauge use
    // channels 1 to 4; channel 0 is not stored in the readings.
    void SetUp() override {
        ASSERT_TRUE(logger.ok());
        settings.user[QStringLiteral("SerialPorts/Com2")] = logger.devicePath();
        makePort = [this] { return platform::MakeSystemSerialPort(settings); };
        session->link.CommPort = 2;
        pump.logger = &logger;
        shell->record().conditions.HeadGaugeCount = 3;
        shell->record().conditions.ReactionGaugeCount = 1;
    }
    void open() {
        shell->showWindow(WindowId::TDSForm4);
        click(button(WindowId::TDSForm4, QStringLiteral("Command1")));
    }
    // The click runs the whole read, so the answers must be queued before it, in the order the
    // boxes appear: OK to start, OK to the communication error if one is expected, then No to
    // saving as text. A wrong portFails would shift the later answers onto the wrong box.
    void read(const QString& start, const QString& end, bool portFails = false) {
        type(WindowId::TDSForm1, QStringLiteral("Text1"), start);
        type(WindowId::TDSForm1, QStringLiteral("Text2"), end);
        messages.answer(MsgResult::OK);
        if (portFails) messages.answer(MsgResult::OK);
        messages.answer(MsgResult::No);
        click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    }
    // Gauges count from 0, but the rows filled by a read count from 1.
    double head(int gauge, int row) {
        return shell->record().readings.HeadDisplacement[std::size_t(gauge)][std::size_t(row)].number();
    }
    // Gives the stored text itself, so that a blank reading can be told from a number.
    QString headText(int gauge, int row) {
        return shell->record().readings.HeadDisplacement[std::size_t(gauge)][std::size_t(row)].toQString();
    }
    double reaction(int row) {
        return shell->record().readings.ReactionDisplacement[0][std::size_t(row)].number();
    }
    TDSForm1& form() { return shell->windowAs<TDSForm1>(WindowId::TDSForm1); }

    // Nine channels are more than the five a read needs here, so the surplus must be ignored.
    SimulatedLogger logger{TC31K, 9};
};

// Rows follow the position in the range, not the record number: record 4 goes to row 1, so row + 3
// is the record. Gauge g takes channel g + 1, and the reaction gauge follows the three heads at
// channel 4. For example, head(2, 1) is SimulatedValue(4, 3).
TEST_F(SimulatedLoggerTest, EachModelsRecordsLandOnTheirRows) {
    for (int model : {TC31K, TDS303, TDS302}) {
        // The model is set on both sides before the window opens, since the request width and the
        // value width depend on it.
        session->link.InstrumentModel = static_cast<std::int16_t>(model);
        logger.model = model;
        logger.commands.clear();
        open();
        read(QStringLiteral("4"), QStringLiteral("6"));
        // The TDS-302 is asked with three digits, the other two models with four.
        const std::vector<QByteArray> expected = model == TDS302
                                                     ? std::vector<QByteArray>{"RD004", "RD005", "RD006"}
                                                     : std::vector<QByteArray>{"RD0004", "RD0005", "RD0006"};
        EXPECT_EQ(logger.commands, expected) << model;
        for (int row = 1; row <= 3; ++row) {
            for (int g = 0; g < 3; ++g)
                EXPECT_DOUBLE_EQ(head(g, row), SimulatedValue(row + 3, g + 1)) << model;
            EXPECT_DOUBLE_EQ(reaction(row), SimulatedValue(row + 3, 4)) << model;
        }
        // Still three on the second and third pass, so lines of the previous model must not pile
        // up.
        EXPECT_EQ(form().rangeLines().size(), 3) << model;
        click(button(WindowId::TDSForm1, QStringLiteral("Command6")));
        messages.shown.clear();
    }
}

TEST_F(SimulatedLoggerTest, SilenceGarbageAndHangUpStoreNothingUnderAWrongRow) {
    // An empty answer means that nothing is sent. The garbage has no end word, so record 2 has to
    // wait out the silence just as record 1 does, which is why the elapsed time must reach twice
    // kRangeSilenceMs.
    logger.answer = [this](const QByteArray& command) -> QByteArray {
        if (command == "RD0001") return {};  // silent
        if (command == "RD0002") return "\x15 ERR garbage\r\n";
        return logger.defaultAnswer(command);
    };
    open();
    const auto before = clock.monotonicMs();
    read(QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_GE(clock.monotonicMs() - before, 2 * kRangeSilenceMs);
    // A failed record leaves eight blanks on its own row. If it were skipped instead, record 3
    // would move up and be stored as an earlier measurement.
    EXPECT_EQ(headText(0, 1), QStringLiteral("        "));
    EXPECT_EQ(headText(0, 2), QStringLiteral("        "));
    EXPECT_DOUBLE_EQ(head(0, 3), SimulatedValue(3, 1));

    // The logger hangs up while it answers record 2.
    logger.answer = [this](const QByteArray& command) -> QByteArray {
        if (command != "RD0002") return logger.defaultAnswer(command);
        logger.send(logger.recordReply(2).left(24 + 12));
        logger.hangUp();
        return {};
    };
    messages.shown.clear();
    read(QStringLiteral("1"), QStringLiteral("3"), true);
    // After the hang-up the read stops: record 3 is not requested, and its row keeps the earlier
    // value.
    EXPECT_EQ(logger.commands.back(), QByteArray("RD0002"));
    EXPECT_DOUBLE_EQ(head(0, 1), SimulatedValue(1, 1));
    EXPECT_EQ(headText(0, 2), QStringLiteral("        "));
    EXPECT_DOUBLE_EQ(head(0, 3), SimulatedValue(3, 1));  // from the first read
    // The error box sits between the start and save questions, hence index 1. The read still runs
    // through to the save question and the final status.
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("通信エラー"));
    EXPECT_TRUE(messages.shown[1].text.startsWith(QStringLiteral("Com2 ")));
    EXPECT_EQ(form().status(), QStringLiteral("COMPLETE."));
}

// A card is fetched with one request, and its number is sent without padding: "RC3", not "RC0003".
// The card mode is reached only through the hidden settings, so the code typed must equal the one
// in the installation settings.
TEST_F(SimulatedLoggerTest, CardTextIsReadAndExported) {
    settings.installation[QStringLiteral("Logger/HiddenModeAccessCode")] = QStringLiteral("7000001");
    const QString target = folder.path() + QStringLiteral("/docs");
    ASSERT_TRUE(QDir().mkpath(target));
    open();
    QTest::mouseClick(control<QWidget>(WindowId::TDSForm1, QStringLiteral("Label7")), Qt::LeftButton);
    type(WindowId::TDSForm1, QStringLiteral("Text11"), QStringLiteral("7000001"));
    click(button(WindowId::TDSForm1, QStringLiteral("Command8")));
    control<platform::OptionButton>(WindowId::TDSForm1, QStringLiteral("Option4(1)"))->setValue(true);
    click(button(WindowId::TDSForm1, QStringLiteral("Command8")));  // the pattern 「その他」 again
    type(WindowId::TDSForm1, QStringLiteral("Text1"), QStringLiteral("3"));
    messages.answer(MsgResult::OK);
    // Yes to the save question brings up the file window, where the other tests in this fixture
    // answer No.
    messages.answer(MsgResult::Yes);
    click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    EXPECT_EQ(logger.commands, std::vector<QByteArray>{"RC3"});
    ASSERT_TRUE(visible(WindowId::FileSForm));

    ASSERT_TRUE(control<platform::DirListBox>(WindowId::FileSForm, QStringLiteral("Dir1"))->setPath(target));
    type(WindowId::FileSForm, QStringLiteral("Text7"), QStringLiteral("card3.txt"));
    messages.answer(MsgResult::OK);
    click(button(WindowId::FileSForm, QStringLiteral("Command6")));
    QFile file(target + QStringLiteral("/card3.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("CARD 3 CH0 1.00\r\nNEXT\r\n")) << text.constData();
    // The card text ends in its own CR LF and the export adds another, which gives the two at the
    // end.
    EXPECT_TRUE(text.endsWith("END\r\n\r\n")) << text.constData();
    EXPECT_TRUE(visible(WindowId::TDSForm1));
}

}  // namespace
}  // namespace instrument::testing

namespace instrument::testing {
namespace {

// The control panel against the simulated logger.
class PanelOnSimulatedLoggerTest : public LoggerOnCom1Test {
protected:
    // The base SetUp runs first, and the gauge counts are set on the record it leaves. With two
    // heads, the reaction gauge reads channel 3.
    void SetUp() override {
        LoggerOnCom1Test::SetUp();
        shell->record().conditions.HeadGaugeCount = 2;
        shell->record().conditions.ReactionGaugeCount = 1;
    }
    QString text(const QString& name) { return control<QLabel>(WindowId::TDSForm17, name)->text(); }
};

TEST_F(PanelOnSimulatedLoggerTest, ConnectScanAndMonitor) {
    shell->showWindow(WindowId::TDSForm17);
    click(button(WindowId::TDSForm17, QStringLiteral("Command2")));
    ASSERT_EQ(text(QStringLiteral("Label4")), QStringLiteral("接続中です。"));
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    // The first scan is stored in row 1 and the current point moves on to 2. Channels 2 and 3 give
    // -2.98 and -2.97, padded on the right to eight characters.
    EXPECT_EQ(shell->record().stages.CurrentPoint, 2);
    EXPECT_EQ(shell->record().readings.HeadDisplacement[1][1].toQString(), QStringLiteral("-2.98   "));
    EXPECT_EQ(shell->record().readings.ReactionDisplacement[0][1].toQString(), QStringLiteral("-2.97   "));

    control<platform::OptionButton>(WindowId::TDSForm17, QStringLiteral("Option1"))->setValue(true);
    // The simulator answers in real time, so the wait is limited by a real timer. After five
    // seconds the loop gives up and the next check reports the failure instead of the test
    // hanging.
    QElapsedTimer real;
    real.start();
    while (text(QStringLiteral("Label1(0)")) == QStringLiteral("0.0") && real.elapsed() < 5000) pump.pump();
    EXPECT_NE(text(QStringLiteral("Label1(0)")), QStringLiteral("0.0"));
    control<platform::OptionButton>(WindowId::TDSForm17, QStringLiteral("Option2"))->setValue(true);
    // Leaves the monitor some rounds of events to finish after Option2 before its state is
    // checked.
    for (int i = 0; i < 20; ++i) pump.pump();
    EXPECT_FALSE(shell->windowAs<ControlPanel>(WindowId::TDSForm17).monitorRunning());
}

TEST_F(PanelOnSimulatedLoggerTest, AHangUpInTheMiddleOfAScanLeavesThePanelNotConnected) {
    // Only the scan command "ST" is cut off; connecting still gets normal answers, so the panel is
    // connected when the line drops.
    logger.answer = [this](const QByteArray& command) -> QByteArray {
        if (command != "ST") return logger.defaultAnswer(command);
        logger.send(logger.recordReply(1).left(24 + 12));
        logger.hangUp();
        return {};
    };
    shell->showWindow(WindowId::TDSForm17);
    click(button(WindowId::TDSForm17, QStringLiteral("Command2")));
    ASSERT_EQ(text(QStringLiteral("Label4")), QStringLiteral("接続中です。"));
    messages.answer(MsgResult::OK);
    const auto point = shell->record().stages.CurrentPoint;
    click(button(WindowId::TDSForm17, QStringLiteral("Command1")));
    // A scan that breaks off must not advance the point, so the same point can be measured again.
    EXPECT_EQ(shell->record().stages.CurrentPoint, point);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("通信エラー"));
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Com1 で測定器と通信できません。\r\n") +
                                                  logger.devicePath() + QStringLiteral(" ")))
        << messages.shown[0].text.toStdString();
    // Label, button caption and port must go back together, or the panel would offer to disconnect
    // a port that is already closed.
    EXPECT_EQ(text(QStringLiteral("Label4")), QStringLiteral("接続待ちです。"));
    EXPECT_EQ(button(WindowId::TDSForm17, QStringLiteral("Command2"))->text(), QStringLiteral("接続 "));
    EXPECT_FALSE(shell->windowAs<ControlPanel>(WindowId::TDSForm17).portOpen());
}

}  // namespace
}  // namespace instrument::testing
