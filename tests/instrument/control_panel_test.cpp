// The control panels as the engineer uses them: placed at the bottom right,
// connected and disconnected, scans into the readings with the channel
// settings, failed scans, and the close action.
#include <QFile>
#include <QPlainTextEdit>

#include "instrument/channel_scaling.h"
#include "instrument/control_panel_window.h"
#include "instrument_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/topmost.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;
using platform::testing::ScriptedSerialPort;

// "'" header, then one 8-character value per channel.
QByteArray ScanReply(const std::vector<const char*>& values) {
    // The header is 21 characters long and padded to 24. Each channel then takes 12 characters, 8
    // for the value and 4 for the carriage return and the three letters, so the value of channel n
    // starts at 24 + 12n.
    QByteArray reply = QByteArray("'26/1221 DAT 09:30:15").leftJustified(24, ' ');
    for (const char* value : values) reply += QByteArray(value) + "\rABC";
    return reply + "END\r\n";
}

class ControlPanelTest : public InstrumentTest {
protected:
    // With two head gauges and one reaction gauge, channels 1 and 2 of a reply become the head
    // readings and channel 3 the reaction reading. The value of channel 0 appears in none of them.
    void SetUp() override {
        shell->record().conditions.HeadGaugeCount = 2;
        shell->record().conditions.ReactionGaugeCount = 1;
        // The reply is looked up when the panel writes, so a test can replace it after connecting.
        // Any request other than ST stays unanswered.
        script = [this](ScriptedSerialPort& p, const QByteArray& written) {
            if (written == "ST\r\n") p.deliver(reply, 30);
        };
    }
    // Sets the panel that the other helpers act on. A failed assertion in here ends only this
    // helper, not the test that called it.
    void open(WindowId id = WindowId::TDSForm17) {
        panelId = id;
        shell->showWindow(id);
        QCoreApplication::processEvents();
        ASSERT_TRUE(visible(id));
    }
    ControlPanel& panel() { return shell->windowAs<ControlPanel>(panelId); }
    // The same button connects and disconnects, so the effect of this call depends on whether the
    // port is open.
    void connect() { click(button(panelId, QStringLiteral("Command2"))); }
    void scan() { click(button(panelId, QStringLiteral("Command1"))); }
    QString status() { return control<QLabel>(panelId, QStringLiteral("Label4"))->text(); }
    // The gauge counts from 0 and the row from 1. The text comes back at its full field width of
    // 8, which is why the expected readings carry trailing spaces.
    QString head(int gauge, int row) {
        return shell->record().readings.HeadDisplacement[std::size_t(gauge)][std::size_t(row)].toQString();
    }

    WindowId panelId = WindowId::TDSForm17;
    QByteArray reply = ScanReply({"   0.000", "+0012.34", "  -3.456", "   1.000"});
};

TEST_F(ControlPanelTest, PanelsSitAtTheBottomRightOnTopWithoutTheFocus) {
    // The whole screen, not the part the desktop's panels leave free.
    screen.whole = QRect(0, 0, 1024, 768);
    // Placed by this area, the panel would sit 48 pixels higher, far outside the tolerance of one
    // pixel used below.
    screen.available = QRect(0, 0, 1024, 720);
    const int width = platform::PixelsToTwips(1024), height = platform::PixelsToTwips(768);
    // From the instrument menu's 「標準パネル」.
    shell->showWindow(WindowId::TDSForm16);
    click(button(WindowId::TDSForm16, QStringLiteral("Command2")));
    click(button(WindowId::TDSForm16, QStringLiteral("Command4")));
    ASSERT_TRUE(visible(WindowId::TDSForm17));
    EXPECT_FALSE(shell->window(WindowId::TDSForm16).isLoaded());
    EXPECT_TRUE(platform::IsTopmost(panel()));
    // A topmost panel must not become the active window when it appears, so the window in use
    // keeps the keyboard.
    EXPECT_NE(shell->windowManager().activeWindow(), &panel());
    EXPECT_EQ(panel().leftTwips(), width - 7695);
    EXPECT_NEAR(panel().topTwips(), height - 3240 - 400, 15);  // to the pixel

    // From here on panel() means TDSForm18, because open() changes the panel the helpers act on.
    open(WindowId::TDSForm18);
    EXPECT_NEAR(panel().topTwips(), height - 1080 - 400, 15);
    // Showing or hiding Picture1 places the panel anew, so both its left and its top are checked
    // after the click.
    click(button(WindowId::TDSForm18, QStringLiteral("Command7")));
    EXPECT_EQ(panel().leftTwips(), width - 7680);
    EXPECT_NEAR(panel().topTwips(), height - 3210 - 400, 15);
    EXPECT_TRUE(control<QWidget>(WindowId::TDSForm18, QStringLiteral("Picture1"))->isVisible());
    click(button(WindowId::TDSForm18, QStringLiteral("Command8")));
    EXPECT_EQ(panel().leftTwips(), width - 10455);
    EXPECT_FALSE(control<QWidget>(WindowId::TDSForm18, QStringLiteral("Picture1"))->isVisible());
}

TEST_F(ControlPanelTest, ConnectDisconnectAndARefusedPort) {
    open();
    EXPECT_EQ(button(panelId, QStringLiteral("Command2"))->text(), QStringLiteral("接続"));
    EXPECT_EQ(status(), QStringLiteral("接続待ちです。"));
    connect();
    EXPECT_TRUE(panel().portOpen());
    // This caption ends in a space, and so does the one after disconnecting, unlike the caption
    // the panel starts with. The comparisons are exact, so the spaces matter.
    EXPECT_EQ(button(panelId, QStringLiteral("Command2"))->text(), QStringLiteral("切断 "));
    EXPECT_EQ(status(), QStringLiteral("接続中です。"));
    EXPECT_TRUE(control<QWidget>(panelId, QStringLiteral("Image1"))->isVisible());
    // 9600 baud, even parity, 8 data bits and 2 stop bits.
    EXPECT_EQ(port->opens.front().settings, QStringLiteral("9600,E,8,2"));
    EXPECT_FALSE(port->opens.front().dropNul);
    connect();
    EXPECT_FALSE(panel().portOpen());
    EXPECT_EQ(button(panelId, QStringLiteral("Command2"))->text(), QStringLiteral("接続 "));
    EXPECT_EQ(status(), QStringLiteral("接続待ちです。"));

    // Set on the port the panel already holds. The fixture's own refuseOpen is read only when a
    // port is made and would come too late here.
    port->refuseOpen = true;
    // The answer is laid ready before the click because the message box opens and closes within
    // it.
    messages.answer(MsgResult::OK);
    connect();
    EXPECT_FALSE(panel().portOpen());
    EXPECT_EQ(status(), QStringLiteral("接続待ちです。"));
    EXPECT_TRUE(control<QWidget>(panelId, QStringLiteral("Image2"))->isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the device in Japanese and where it can be chosen.
    const QString userFile = settings.userFile();
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral(
                  "Com1 を開けません。\r\n/dev/ttyS0 が見つかりません。\r\nCom1 の装置は既定の /dev/ttyS0 "
                  "です（設定ファイル ") +
                  userFile + QStringLiteral(" の SerialPorts/Com1 で選べます）。"));

    // A device chosen in the installation's file is named with that file.
    settings.installation[QStringLiteral("SerialPorts/Com1")] = QStringLiteral("/dev/ttyUSB7");
    messages.answer(MsgResult::OK);
    // The panel has not been reopened, so the new device in the message shows that the settings
    // are read at each attempt to connect.
    connect();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("Com1 を開けません。\r\n/dev/ttyUSB7 が見つかりません。\r\nCom1 の装置 "
                             "/dev/ttyUSB7 は設定ファイル ") +
                  settings.installationFile + QStringLiteral(" の SerialPorts/Com1 で選ばれています。"));
}

TEST_F(ControlPanelTest, AScaledReadingItsFieldCannotHoldKeepsTheReadingWithABeep) {
    shell->record().stages.CurrentPoint = 1;
    // The old reading is put into both the record and the grid, so that a refused value can be
    // seen to leave both alone.
    shell->record().readings.HeadDisplacement[0][1].store(QStringLiteral("5.00"));
    shell->showWindow(WindowId::Form6);
    auto& readings = shell->windowAs<FakeReadingsWindow>(WindowId::Form6);
    readings.grid.setTextMatrix(1, 4, QStringLiteral("5.00"));
    open();
    connect();
    // Too wide for the field, or beyond a double: refused alike.
    for (const QString& coefficient :
         {QStringLiteral("99999999"), QStringLiteral("1") + QString(40, u'0'), QStringLiteral("1e309"),
          QStringLiteral("-1e309"), QString(400, u'9')}) {
        // Channel 1 reads 12.34. Times 99999999 that is about 1234 million, whose ten digits
        // before the point cannot fit 8 characters. The coefficients of 1e309 and the 400 nines
        // are already beyond a double.
        type(panelId, QStringLiteral("Text3(1)"), coefficient);
        // The beeper counts through the whole test, so only the difference made by this scan is
        // compared.
        const int beeps = beeper.count;
        scan();
        EXPECT_EQ(head(0, 1), QStringLiteral("5.00    ")) << coefficient.toStdString();
        EXPECT_EQ(readings.grid.TextMatrix(1, 4), QStringLiteral("5.00"));
        EXPECT_EQ(beeper.count, beeps + 1);
        // A scan moves the row on, so it is set back for the next coefficient to meet the same old
        // reading in row 1.
        shell->record().stages.CurrentPoint = 1;
    }
    // A coefficient without a number reads 0.
    type(panelId, QStringLiteral("Text3(1)"), QStringLiteral("inf"));
    // "inf" is not taken as a number but as 0, so 12.34 × 0 is stored as an ordinary reading and
    // replaces the old one.
    scan();
    EXPECT_EQ(head(0, 1), QStringLiteral("0.00    "));
    shell->record().stages.CurrentPoint = 1;
    // One that fits loses only the decimals its field cannot hold.
    type(panelId, QStringLiteral("Text3(1)"), QStringLiteral("10000"));
    scan();
    // 12.34 × 10000 with two decimals is 123400.00, which is 9 characters. The last decimal is
    // dropped to fit the field of 8.
    EXPECT_EQ(head(0, 1), QStringLiteral("123400.0"));
    EXPECT_EQ(head(1, 1), QStringLiteral("-3.46   "));
    // The readings grid shows what is stored.
    EXPECT_EQ(readings.grid.TextMatrix(1, 4), QStringLiteral("123400.0"));
}

TEST_F(ControlPanelTest, ScanStoresScaledReadingsAndMovesTheRowOn) {
    // The lambda runs at once: it opens Form6 before the scan and yields a reference to the
    // window, not to its cells, hence grid.grid below.
    auto& grid = [this]() -> FakeReadingsWindow& {
        shell->showWindow(WindowId::Form6);
        return shell->windowAs<FakeReadingsWindow>(WindowId::Form6);
    }();
    // The graph window has to be open before the scan for its redraws to be counted.
    shell->showWindow(WindowId::Form7);
    open();
    connect();
    type(panelId, QStringLiteral("Text3(1)"), QStringLiteral("2.000"));
    control<platform::OptionButton>(panelId, QStringLiteral("Option6(4)"))
        ->setValue(true);  // CH.1: 1 decimal
    // This is the fake clock, so the limit checked below is on the waits the panel asks for and
    // not on the speed of the machine.
    const auto before = clock.monotonicMs();
    scan();
    EXPECT_EQ(port->writes, QList<QByteArray>({"ST\r\n"}));
    // 12.34 × 2.000 = 24.68, rounded to the one decimal chosen for channel 1. The grid shows the
    // stored 24.7 with two decimals, as 24.70.
    EXPECT_EQ(head(0, 1), QStringLiteral("24.7    "));
    // Channel 2 keeps its untouched settings, a coefficient of 1 and two decimals, so -3.456
    // becomes -3.46.
    EXPECT_EQ(head(1, 1), QStringLiteral("-3.46   "));
    EXPECT_EQ(shell->record().readings.ReactionDisplacement[0][1].toQString(), QStringLiteral("1.00    "));
    EXPECT_EQ(grid.grid.TextMatrix(1, 4), QStringLiteral("24.70"));
    // The two head gauges take columns 4 and 5, so the reaction gauge follows in column 6.
    EXPECT_EQ(grid.grid.TextMatrix(1, 6), QStringLiteral("1.00"));
    EXPECT_EQ(shell->windowAs<FakeGraphWindow>(WindowId::Form7).redraws, 3);
    // The scan filled row 1, so the next one goes to row 2, and the plan grows to the one point
    // that now has a reading.
    EXPECT_EQ(shell->record().stages.CurrentPoint, 2);
    EXPECT_EQ(shell->record().stages.PointCount, 1);
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_TRUE(control<QPlainTextEdit>(panelId, QStringLiteral("Text1"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("'26/1221")));
    EXPECT_TRUE(QFile::exists(shell->programFile(QStringLiteral("AutoSave.cef"))));
    EXPECT_TRUE(button(panelId, QStringLiteral("Command1"))->isEnabled());
    // The 0.1 s settle wait and the reply, no more.
    EXPECT_LT(clock.monotonicMs() - before, 300);

    // Enter presses SCAN: the next reading goes to row 2.
    auto* list = control<QWidget>(panelId, QStringLiteral("Combo1"));
    list->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The port sends the same reply again and the channel settings still hold, so row 2 gets the
    // same reading as row 1.
    EXPECT_EQ(head(0, 2), QStringLiteral("24.7    "));
    EXPECT_EQ(shell->record().stages.CurrentPoint, 3);
}

TEST_F(ControlPanelTest, Tds302DecimalsScaleTheSentDigits) {
    session->link.InstrumentModel = TDS302;
    // This model sends bare digits without a decimal point, and the decimals chosen on the panel
    // decide where the point goes.
    reply = ScanReply({" 0000000", " 0012345", " 0012345", " 0012345"});
    open();
    connect();
    // Both option numbers fit 3 × channel + decimals: 4 is channel 1 with one decimal and 9 is
    // channel 3 with none.
    control<platform::OptionButton>(panelId, QStringLiteral("Option6(4)"))->setValue(true);
    control<platform::OptionButton>(panelId, QStringLiteral("Option6(9)"))->setValue(true);
    scan();
    // The digits 12345 become 1234.5 with one decimal, 123.45 with the two decimals channel 2
    // starts with, and 12345 with none.
    EXPECT_EQ(head(0, 1), QStringLiteral("1234.5  "));
    EXPECT_EQ(head(1, 1), QStringLiteral("123.45  "));
    EXPECT_EQ(shell->record().readings.ReactionDisplacement[0][1].toQString(), QStringLiteral("12345   "));
}

TEST_F(ControlPanelTest, FailedScansLeaveTheRowAndReadings) {
    shell->record().stages.CurrentPoint = 5;
    open();
    scan();  // not connected
    EXPECT_EQ(shell->record().stages.CurrentPoint, 5);
    EXPECT_TRUE(button(panelId, QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(shell->state().run.EditingFlag, -1);

    connect();
    // Without the leading apostrophe the text is no record, however long the panel waits for more.
    reply = "no record here";
    const auto before = clock.monotonicMs();
    scan();
    // All three writes belong to this scan, so the earlier one without a connection sent nothing.
    EXPECT_EQ(port->writes.size(), 3);  // the TC-31K asks again while no record has come
    EXPECT_EQ(shell->record().stages.CurrentPoint, 5);
    // A row never written holds eight NUL characters and not spaces, so this also shows that no
    // blank reading was stored.
    EXPECT_EQ(head(0, 5), QString(8, QChar(0)));
    // Each of the three requests waits out the full silence before the scan gives up.
    EXPECT_GE(clock.monotonicMs() - before, 3 * kScanSilenceMs);
    EXPECT_FALSE(QFile::exists(shell->programFile(QStringLiteral("AutoSave.cef"))));

    EXPECT_TRUE(messages.shown.empty());

    // A hang-up in the middle of the reply leaves the panel not connected,
    // with the message of a failed port; a later scan fails quietly and the
    // button connects again.
    script = [](ScriptedSerialPort& p, const QByteArray&) {
        // The record starts properly and breaks off before the line is lost, so the scan ends on
        // the hang-up and not on a missing record.
        p.deliver("'26/12", 10);
        p.hangUp(20);
    };
    messages.answer(MsgResult::OK);
    scan();
    EXPECT_EQ(shell->record().stages.CurrentPoint, 5);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("通信エラー"));
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Com1 で測定器と通信できません。\r\n/dev/ttyS0 との接続が切れました。"));
    EXPECT_FALSE(panel().portOpen());
    EXPECT_EQ(status(), QStringLiteral("接続待ちです。"));
    EXPECT_EQ(button(panelId, QStringLiteral("Command2"))->text(), QStringLiteral("接続 "));
    EXPECT_TRUE(control<QWidget>(panelId, QStringLiteral("Image2"))->isVisible());
    scan();
    // The count stays at the one message of the hang-up, so a scan on the closed port adds none.
    EXPECT_EQ(messages.shown.size(), 1u);
    // Counting the opens tells a new connection from a disconnect, which the same button would
    // perform if the panel still believed itself connected.
    const auto opens = port->opens.size();
    messages.answer(MsgResult::OK);
    connect();
    EXPECT_EQ(port->opens.size(), opens + 1);  // an open, not a disconnect
}

TEST_F(ControlPanelTest, CloseActionWaitsClosesThePortAndLeadsBack) {
    open();
    connect();
    const auto before = clock.monotonicMs();
    click(button(panelId, QStringLiteral("Command6")));
    EXPECT_GE(clock.monotonicMs() - before, 1200);
    EXPECT_FALSE(shell->window(panelId).isLoaded());
    // No readings window is open in this part, so closing the panel has to bring up Form1.
    EXPECT_TRUE(visible(WindowId::Form1));

    // Over the readings window no main menu is opened; the close box runs
    // the same action, and is refused while an interval measurement runs.
    shell->window(WindowId::Form1).close();
    shell->showWindow(WindowId::Form6);
    open(WindowId::TDSForm18);
    // 0 means that an interval measurement is running and 1 that none is. The close request is
    // refused in the first state and accepted in the second.
    shell->state().instrument.IntervalIdle = 0;
    shell->window(panelId).widget()->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(visible(panelId));
    shell->state().instrument.IntervalIdle = 1;
    shell->window(panelId).widget()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shell->window(panelId).isLoaded());
    EXPECT_FALSE(visible(WindowId::Form1));
}

TEST(ChannelScaling, Values) {
    struct Case {
        const char* value;
        const char* coefficient;
        int decimals;
        int model;
        // No value means that the reading is refused, which is different from a result of 0.
        std::optional<QString> shown;
    };
    // A coefficient is read as far as it makes a number, so "2.5x" counts as 2.5 and gives 12.50,
    // while an empty text, "abc" and "nan" count as 0. A product or coefficient beyond a double is
    // refused, and so is a choice of 3 decimals.
    const Case cases[] = {
        {"+0012.34", "2.000", 1, TC31K, QStringLiteral("24.7")},
        {"  12.34", "1.000", 2, TDS303, QStringLiteral("12.34")},
        {"  12.34", "1.000", 0, TDS303, QStringLiteral("12")},
        {"0012345", "1.000", 2, TDS302, QStringLiteral("123.45")},
        {"    5.00", "2.5x", 2, TC31K, QStringLiteral("12.50")},
        {"    5.00", "", 1, TC31K, QStringLiteral("0.0")},
        {"    5.00", "abc", 0, TC31K, QStringLiteral("0")},
        {"1e308", "1e308", 2, TC31K, std::nullopt},
        {"    5.00", "1e309", 2, TC31K, std::nullopt},
        {"    5.00", "nan", 2, TC31K, QStringLiteral("0.00")},
        {"    5.00", "1", 3, TC31K, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledValue(QString::fromLatin1(c.value), QString::fromLatin1(c.coefficient), c.decimals,
                              c.model),
                  c.shown)
            << c.value << " " << c.coefficient;
    // The stored reading keeps to its field of 8 characters.
    EXPECT_EQ(ScaledReading(QStringLiteral("12.34"), QStringLiteral("99999999"), 2, TC31K), std::nullopt);
    // ScaledValue has no width limit and gives all 11 characters. ScaledReading cuts the same
    // number to 8, which here takes away the decimals and the point but no digit before it.
    EXPECT_EQ(ScaledValue(QStringLiteral("12.34"), QStringLiteral("1000000"), 2, TC31K),
              QStringLiteral("12340000.00"));
    EXPECT_EQ(ScaledReading(QStringLiteral("12.34"), QStringLiteral("1000000"), 2, TC31K),
              QStringLiteral("12340000"));
    EXPECT_EQ(ScaledReading(QStringLiteral("-1.5"), QStringLiteral("1.000"), 2, TC31K),
              QStringLiteral("-1.50"));
    // A reply counts as complete when it begins with an apostrophe and has an E, large or small,
    // near its end, so the rest of the word END need not have arrived.
    EXPECT_TRUE(ScanReplyComplete(QStringLiteral("'abc E")));
    EXPECT_TRUE(ScanReplyComplete(QStringLiteral("'abc end")));
    // Here 15 characters follow the e, too many for it to be the end of the record.
    EXPECT_FALSE(ScanReplyComplete(QStringLiteral("'abc e 0123456789abcd")));
    // The end mark alone is not enough without the apostrophe that begins a record.
    EXPECT_FALSE(ScanReplyComplete(QStringLiteral("END")));
}

}  // namespace
}  // namespace instrument::testing
