// The logger memory read driven as the engineer drives it, against scripted
// ports: records read into the readings, the grid, the graph and the list;
// chunked, silent, garbled and broken replies; the abort; the card and
// whole-memory texts; the save question's roads.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "instrument/logger_memory_window.h"
#include "instrument/reply_record.h"
#include "instrument_fixture.h"
#include "platform/ui/controls.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;
using platform::testing::ScriptedSerialPort;

// Runs the logger memory read from button to result against a scripted port. open() passes through
// the command window, read() fills the number boxes and queues the answers, and the script replies
// to each request as it is written. The whole read, with its waits on the test clock, finishes
// inside the click on Command1, so tests check the results straight after it. The expected figures
// follow 1.25 × record − 3 + 0.01 × channel.
class MemoryReadTest : public InstrumentTest {
protected:
    // Two head gauges and one reaction gauge use channels 1 to 3. The replies carry channel 0 as
    // well, which shows up in the list of the full view.
    void SetUp() override {
        shell->record().conditions.HeadGaugeCount = 2;
        shell->record().conditions.ReactionGaugeCount = 1;
        // The logger answers each record request with its record.
        script = [this](ScriptedSerialPort& p, const QByteArray& written) {
            // From "RD0005" and its line end, mid(2) and trimmed() leave 0005, which converts to
            // record 5. The model is read at each request, so a test can switch it before reading.
            if (written.startsWith("RD"))
                p.deliver(
                    LoggerRecordReply(session->link.InstrumentModel, 4, written.mid(2).trimmed().toInt()),
                    40);
        };
    }
    // The logger window is reached by confirming the command window, which stays loaded behind it.
    // The ASSERT ends only this helper if the logger window fails to appear.
    void open() {
        shell->showWindow(WindowId::TDSForm4);
        click(button(WindowId::TDSForm4, QStringLiteral("Command1")));
        ASSERT_TRUE(visible(WindowId::TDSForm1));
    }
    TDSForm1& form() { return shell->windowAs<TDSForm1>(WindowId::TDSForm1); }
    // Starts a read of start..end; answers the PRINT box, the port's message
    // when one is expected, and the save question.
    void read(const QString& start, const QString& end, MsgResult save = MsgResult::No,
              bool portFails = false) {
        type(WindowId::TDSForm1, QStringLiteral("Text1"), start);
        type(WindowId::TDSForm1, QStringLiteral("Text2"), end);
        // The queue has to match the order of appearance: the PRINT box, a port error, the save
        // question. With No the logger window stays open for a further read.
        messages.answer(MsgResult::OK);
        if (portFails) messages.answer(MsgResult::OK);
        messages.answer(save);
        click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    }
    QStringList listLines() { return form().rangeLines(); }
    // Tests call this before open(), so that the grid is there when the read fills it.
    FakeReadingsWindow& readingsWindow() {
        shell->showWindow(WindowId::Form6);
        return shell->windowAs<FakeReadingsWindow>(WindowId::Form6);
    }
    // Gauges count from 0 and rows from 1. The stored text comes back with its padding, so eight
    // blanks mean that no value was read.
    QString head(int gauge, int row) {
        return shell->record().readings.HeadDisplacement[std::size_t(gauge)][std::size_t(row)].toQString();
    }
    QString reaction(int gauge, int row) {
        return shell->record()
            .readings.ReactionDisplacement[std::size_t(gauge)][std::size_t(row)]
            .toQString();
    }
};

TEST_F(MemoryReadTest, RangeReadFillsReadingsGridGraphAndList) {
    auto& grid = readingsWindow().grid;
    shell->showWindow(WindowId::Form7);
    open();
    read(QStringLiteral("5"), QStringLiteral("7"));

    ASSERT_NE(port, nullptr);
    // Both ends of the range are read, and the numbers are padded to four digits for this model.
    EXPECT_EQ(port->writes, QList<QByteArray>({"RD0005\r\n", "RD0006\r\n", "RD0007\r\n"}));
    // The port is opened anew and its input discarded for each record, so leftovers of one reply
    // cannot run into the next.
    EXPECT_EQ(port->opens.size(), 3);
    EXPECT_EQ(port->opens.front().settings, QStringLiteral("9600,E,8,2"));
    EXPECT_EQ(port->opens.front().handshake, 1);
    EXPECT_TRUE(port->opens.front().dropNul);
    EXPECT_EQ(port->discards, 3);
    // The count is the end number typed, 7, not the three records read, which fill rows 1 to 3.
    EXPECT_EQ(shell->record().readings.DataReadingCount, 7);
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    // Record 5 lands on row 1: channels 1, 2 are head gauges, 3 the reaction gauge.
    EXPECT_EQ(head(0, 1), QStringLiteral("    3.26"));
    // Record 5 on channel 2: 6.25 − 3 + 0.02 = 3.27, right-aligned to eight characters.
    EXPECT_EQ(head(1, 1), QStringLiteral("    3.27"));
    EXPECT_EQ(reaction(0, 1), QStringLiteral("    3.28"));
    EXPECT_EQ(head(0, 3), QStringLiteral("    5.76"));
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("3.26"));
    EXPECT_EQ(grid.TextMatrix(3, 6), QStringLiteral("5.78"));
    // Nine redraws are three records times three gauges.
    EXPECT_EQ(shell->windowAs<FakeGraphWindow>(WindowId::Form7).redraws, 9);
    EXPECT_EQ(listLines(), QStringList({QStringLiteral("    3.26\t    3.27\t    3.28\t"),
                                        QStringLiteral("    4.51\t    4.52\t    4.53\t"),
                                        QStringLiteral("    5.76\t    5.77\t    5.78\t")}));
    EXPECT_EQ(titles(),
              QStringList({QStringLiteral("PRINTボタンの確認"), QStringLiteral("保存の問い合わせ")}));
    EXPECT_EQ(form().status(), QStringLiteral("COMPLETE."));
    EXPECT_TRUE(button(WindowId::TDSForm1, QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(port->isOpen());
}

TEST_F(MemoryReadTest, ChunkedLateSilentAndGarbledReplies) {
    // Delays count from the request. The pieces for record 1 come after gaps of 1000, 2500 and
    // 2500 ms and are accepted, although the last arrives at 6000, while a first piece at 3500 is
    // too late. The silence limit therefore restarts with each piece.
    script = [](ScriptedSerialPort& p, const QByteArray& written) {
        const int n = written.mid(2).trimmed().toInt();
        const QByteArray reply = LoggerRecordReply(0, 4, n);
        switch (n) {
            case 1:  // in three pieces, each within the silence limit
                p.deliver(reply.left(20), 1000);
                p.deliver(reply.mid(20, 30), 3500);
                p.deliver(reply.mid(50), 6000);
                break;
            case 2:  // too late: the wait has given up and the line is closed
                p.deliver(reply, 3500);
                break;
            case 3:  // garbage without a start mark or an end
                p.deliver("\x01\x7f garbage \r noise \r", 10);
                break;
            // The noise holds a line end of its own, so the start mark has to be searched for;
            // counting from the first byte or line would misplace the fields.
            default:  // noise before the start mark
                p.deliver("??\r\n" + reply, 10);
        }
    };
    auto& grid = readingsWindow().grid;
    open();
    read(QStringLiteral("1"), QStringLiteral("4"));

    EXPECT_EQ(head(0, 1), QStringLiteral("   -1.74"));
    EXPECT_EQ(head(0, 2), QStringLiteral("        "));
    // A blank reading appears as 0.00 in the grid, but as an empty field in the list.
    EXPECT_EQ(grid.TextMatrix(2, 4), QStringLiteral("0.00"));
    EXPECT_EQ(head(0, 3), QStringLiteral("        "));
    EXPECT_EQ(head(0, 4), QStringLiteral("    2.01"));
    EXPECT_EQ(listLines().at(1), QStringLiteral("\t\t\t"));
    // One request per record: a lost or garbled reply leaves its row blank and is not asked for
    // again.
    EXPECT_EQ(port->writes.size(), 4);
}

TEST_F(MemoryReadTest, SilenceIsBoundedByTime) {
    // Without a script nothing is answered, so both records run into the silence limit.
    script = nullptr;
    open();
    const auto before = clock.monotonicMs();
    read(QStringLiteral("0"), QStringLiteral("1"));
    const auto spent = clock.monotonicMs() - before;
    // Two records must use up two full limits, with less than one second in total for everything
    // else.
    EXPECT_GE(spent, 2 * kRangeSilenceMs);
    EXPECT_LT(spent, 2 * kRangeSilenceMs + 1000);
    EXPECT_EQ(listLines(), QStringList({QStringLiteral("\t\t\t"), QStringLiteral("\t\t\t")}));
    // Silence alone is no port error: the read goes straight on to the save question.
    EXPECT_EQ(titles().back(), QStringLiteral("保存の問い合わせ"));
}

TEST_F(MemoryReadTest, AbortStoresTheRecordInHandAndRequestsNoMore) {
    script = [this](ScriptedSerialPort& p, const QByteArray& written) {
        const int n = written.mid(2).trimmed().toInt();
        const QByteArray reply = LoggerRecordReply(0, 4, n);
        if (n == 1) return p.deliver(reply, 10);
        // Part of record 2 comes, then the engineer presses 「強制終了」.
        p.deliver(reply.left(24 + 12 + 12));
        // The zero timer fires once the script has returned and the read is waiting in the event
        // loop, so the press lands in the middle of the record.
        QTimer::singleShot(0, [this] { click(button(WindowId::TDSForm1, QStringLiteral("Command5"))); });
    };
    open();
    read(QStringLiteral("1"), QStringLiteral("5"));
    EXPECT_EQ(port->writes.size(), 2);
    // The 48 bytes are a 24-byte head and the 12-byte fields of channels 0 and 1. Channel 1 is the
    // first head gauge: 2.5 − 3 + 0.01 = −0.49. The reaction gauge on channel 3 had not arrived,
    // so it stays blank.
    EXPECT_EQ(head(0, 2), QStringLiteral("   -0.49"));
    EXPECT_EQ(reaction(0, 2), QStringLiteral("        "));
    EXPECT_EQ(listLines().size(), 2);
    EXPECT_EQ(form().status(), QStringLiteral("COMPLETE."));
    EXPECT_EQ(titles().back(), QStringLiteral("保存の問い合わせ"));
}

TEST_F(MemoryReadTest, PortThatCannotOpenOrHangsUpEndsTheReadWithAMessage) {
    refuseOpen = true;
    open();
    // The last argument queues one more OK for the port error, which comes between the two usual
    // questions.
    read(QStringLiteral("1"), QStringLiteral("3"), MsgResult::No, true);
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("通信エラー"));
    EXPECT_TRUE(messages.shown[1].text.startsWith(
        QStringLiteral("Com1 で測定器と通信できません。\r\n/dev/ttyS0 が見つかりません。\r\nCom1 "
                       "の装置は既定の /dev/ttyS0 です")));
    // The port object exists although its opening was refused, and no request was written to it.
    EXPECT_TRUE(port->writes.isEmpty());
    EXPECT_EQ(form().status(), QStringLiteral("COMPLETE."));

    // The line dies in the middle of record 2: what came is kept on its own
    // row, nothing more is asked for.
    refuseOpen = false;
    // The existing port has a flag of its own, so both flags are cleared for the line to open
    // again.
    port->refuseOpen = false;
    messages.shown.clear();
    script = [](ScriptedSerialPort& p, const QByteArray& written) {
        const int n = written.mid(2).trimmed().toInt();
        const QByteArray reply = LoggerRecordReply(0, 4, n);
        if (n == 1) return p.deliver(reply, 10);
        // Only channel 0 arrives in full before the line drops, so neither head gauge has a value
        // for row 2.
        p.deliver(reply.left(24 + 12), 10);
        p.hangUp(500);
    };
    read(QStringLiteral("1"), QStringLiteral("3"), MsgResult::No, true);
    EXPECT_EQ(port->writes.size(), 2);
    EXPECT_EQ(head(0, 1), QStringLiteral("   -1.74"));
    EXPECT_EQ(head(0, 2), QStringLiteral("        "));
    EXPECT_EQ(titles(), QStringList({QStringLiteral("PRINTボタンの確認"), QStringLiteral("通信エラー"),
                                     QStringLiteral("保存の問い合わせ")}));
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("Com1 で測定器と通信できません。\r\n/dev/ttyS0 との接続が切れました。"));
}

TEST_F(MemoryReadTest, RecordNumbersOutsideTheRangeAreRefusedLikeEmptyBoxes) {
    open();
    // A missing end, a start just past 9999, an end far past it and a start below −1 all get the
    // same answer.
    for (const auto& [start, end] : {std::pair{QStringLiteral("1"), QString()},
                                     {QStringLiteral("10000"), QStringLiteral("3")},
                                     {QStringLiteral("1"), QStringLiteral("40000")},
                                     {QStringLiteral("-2"), QStringLiteral("3")}}) {
        messages.shown.clear();
        // beeper.count runs on through the loop, so the two beeps, one for each message, are
        // measured from here.
        const int beeps = beeper.count;
        type(WindowId::TDSForm1, QStringLiteral("Text1"), start);
        type(WindowId::TDSForm1, QStringLiteral("Text2"), end);
        messages.answer(MsgResult::OK);
        messages.answer(MsgResult::OK);
        click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
        EXPECT_EQ(form().status(), QStringLiteral("Please Read Number"))
            << start.toStdString() << end.toStdString();
        EXPECT_EQ(titles(), QStringList({QStringLiteral("PRINTボタンの確認"), QStringLiteral("番号要求")}));
        EXPECT_EQ(messages.shown.back().text, QStringLiteral("読み込み番号の開始と終了を設定して下さい。"));
        EXPECT_EQ(beeper.count, beeps + 2);
    }
    // The numbers are checked before a port is made, so nothing was opened and the count was left
    // alone.
    EXPECT_EQ(port, nullptr);
    EXPECT_EQ(shell->record().readings.DataReadingCount, 0);
}

TEST_F(MemoryReadTest, StartAboveEndAndRowsPastTheLastRow) {
    open();
    // A start above the end is not refused here: no record is requested and no port is made, but
    // the count still takes the end number 2.
    read(QStringLiteral("3"), QStringLiteral("2"));
    EXPECT_EQ(port, nullptr);
    EXPECT_EQ(shell->record().readings.DataReadingCount, 2);
    EXPECT_EQ(form().status(), QStringLiteral("COMPLETE."));

    // A read of 1002 records stores 1000 rows and lists them all; the count
    // stays within the rows.
    script = [](ScriptedSerialPort& p, const QByteArray& written) {
        p.deliver(LoggerRecordReply(0, 4, written.mid(2).trimmed().toInt()));
    };
    read(QStringLiteral("0"), QStringLiteral("1001"));
    EXPECT_EQ(listLines().size(), 1002);
    // The end number 1001 is held at the last row, 1000. As row 1 holds record 0, row 1000 holds
    // record 999: 1248.75 − 3 + 0.01 = 1245.76.
    EXPECT_EQ(shell->record().readings.DataReadingCount, 1000);
    EXPECT_EQ(head(0, 1000), QStringLiteral(" 1245.76"));
}

TEST_F(MemoryReadTest, SaveRoutesAnchorDataToTheSaveWindow) {
    open();
    read(QStringLiteral("1"), QStringLiteral("1"), MsgResult::Yes);
    // Yes unloads the logger window and also the command window hidden behind it, leaving the save
    // window in view.
    EXPECT_FALSE(shell->window(WindowId::TDSForm1).isLoaded());
    EXPECT_FALSE(shell->window(WindowId::TDSForm4).isLoaded());
    EXPECT_TRUE(visible(WindowId::SaveForm));
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, 0);
}

TEST_F(MemoryReadTest, Tds302ReadsSevenCharactersWithThreeDigits) {
    // Set before open(), because the start number and the enabled options follow the model when
    // the window opens.
    session->link.InstrumentModel = TDS302;
    open();
    EXPECT_EQ(control<QLineEdit>(WindowId::TDSForm1, QStringLiteral("Text1"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(control<QWidget>(WindowId::TDSForm1, QStringLiteral("Option4(1)"))->isEnabled());
    // Deleting the start number brings the TDS-302 rule.
    messages.answer(MsgResult::OK);
    // Emptying the box is enough to bring the message, before any button is pressed, so its answer
    // is queued first. The box then falls back to 1.
    type(WindowId::TDSForm1, QStringLiteral("Text1"), QString());
    EXPECT_EQ(messages.shown.back().text,
              QStringLiteral("TDS-302のデータ開始番号は、１以上に設定して下さい。"));
    EXPECT_EQ(control<QLineEdit>(WindowId::TDSForm1, QStringLiteral("Text1"))->text(), QStringLiteral("1"));
    messages.shown.clear();
    read(QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_EQ(port->writes, QList<QByteArray>({"RD002\r\n"}));
    // Seven characters are stored left-aligned in the eight-character field, hence the trailing
    // blank; the other model's value for this record has three leading blanks instead.
    EXPECT_EQ(head(0, 1), QStringLiteral("  -0.49 "));
}

TEST_F(MemoryReadTest, AFreshWindowStartsAtRecordZeroWithoutAMessage) {
    // Both of these models start at 0, unlike TDS302, which starts at 1.
    for (const int model : {TC31K, TDS303}) {
        session->link.InstrumentModel = std::int16_t(model);
        open();
        EXPECT_EQ(control<QLineEdit>(WindowId::TDSForm1, QStringLiteral("Text1"))->text(),
                  QStringLiteral("0"))
            << model;
        EXPECT_TRUE(control<QLineEdit>(WindowId::TDSForm1, QStringLiteral("Text2"))->text().isEmpty());
        EXPECT_EQ(form().status(), QStringLiteral("読み込み設定待ち"));
        EXPECT_TRUE(control<QWidget>(WindowId::TDSForm1, QStringLiteral("Option4(1)"))->isEnabled());
        // Leaving unloads the window, so the second model gets a fresh one and not the boxes of
        // the first.
        click(button(WindowId::TDSForm1, QStringLiteral("Command6")));
        ASSERT_FALSE(shell->window(WindowId::TDSForm1).isLoaded());
    }
    // Filling in the first 0 must not count as an edit that brings up a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MemoryReadTest, RecordNumberBoxesAndStatus) {
    open();
    auto* text1 = control<QLineEdit>(WindowId::TDSForm1, QStringLiteral("Text1"));
    // Enter empties a box whose number lies outside −1 to 9999. Both limits are accepted, and the
    // focus then moves on to the end number.
    for (const auto& [typed, kept] : {std::pair{QStringLiteral("10000"), false},
                                      {QStringLiteral("-2"), false},
                                      {QStringLiteral("-1"), true},
                                      {QStringLiteral("9999"), true}}) {
        type(WindowId::TDSForm1, QStringLiteral("Text1"), typed);
        pressEnter(WindowId::TDSForm1, QStringLiteral("Text1"));
        EXPECT_EQ(text1->text(), kept ? typed : QString()) << typed.toStdString();
        if (kept) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text2"));
        }
    }
    // The status follows the typing: 3 to 2 still waits, 3 to 3 is ready. It does not block the
    // read, since Command1 also runs with a start above the end.
    type(WindowId::TDSForm1, QStringLiteral("Text1"), QStringLiteral("3"));
    type(WindowId::TDSForm1, QStringLiteral("Text2"), QStringLiteral("2"));
    EXPECT_EQ(form().status(), QStringLiteral("読み込み設定待ち"));
    type(WindowId::TDSForm1, QStringLiteral("Text2"), QStringLiteral("3"));
    EXPECT_EQ(form().status(), QStringLiteral("読み込み準備完了"));
}

TEST_F(MemoryReadTest, ClearSaveWithNothingAndTheWaysOut) {
    open();
    // Saving needs a read first; without one the message sends the user back to the start number.
    messages.answer(MsgResult::OK);
    click(button(WindowId::TDSForm1, QStringLiteral("Command3")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("データを取り込んで下さい。"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    EXPECT_TRUE(visible(WindowId::TDSForm1));

    read(QStringLiteral("1"), QStringLiteral("2"));
    // Clearing empties the list but not the record. The status it sets is worded differently from
    // the ready text that typing brings, so the two strings are not interchangeable.
    click(button(WindowId::TDSForm1, QStringLiteral("Command2")));
    EXPECT_TRUE(listLines().isEmpty());
    EXPECT_EQ(form().status(), QStringLiteral("読込準備完了"));
    EXPECT_FALSE(head(0, 1).trimmed().isEmpty());  // the readings stay

    // The close box does nothing; 「キャンセル」 leads back to the link settings.
    shell->window(WindowId::TDSForm1).widget()->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(visible(WindowId::TDSForm1));
    click(button(WindowId::TDSForm1, QStringLiteral("Command4")));
    EXPECT_FALSE(shell->window(WindowId::TDSForm1).isLoaded());
    EXPECT_FALSE(shell->window(WindowId::TDSForm4).isLoaded());
    EXPECT_TRUE(visible(WindowId::TDSForm2));
}

// Adds the way into the full view. From the small view the arrow leads to the password view, where
// the code decides between full and small. From the full view the arrow leads straight back to
// small.
class HiddenViewTest : public MemoryReadTest {
protected:
    void next(const QString& code) {
        type(WindowId::TDSForm1, QStringLiteral("Text11"), code);
        click(button(WindowId::TDSForm1, QStringLiteral("Command8")));
    }
    void arrow() {
        QTest::mouseClick(control<QWidget>(WindowId::TDSForm1, QStringLiteral("Label7")), Qt::LeftButton);
    }
};

TEST_F(HiddenViewTest, AccessCodeComesFromTheInstallationOnly) {
    // A code in the user's own settings must not open the full view: the entry that matches it
    // lands in the small view.
    settings.user[QStringLiteral("Logger/HiddenModeAccessCode")] = QStringLiteral("7654321");
    open();
    arrow();
    EXPECT_EQ(form().view(), TDSForm1::View::Password);
    next(QStringLiteral("7654321"));
    EXPECT_EQ(form().view(), TDSForm1::View::Small);

    settings.installation[QStringLiteral("Logger/HiddenModeAccessCode")] = QStringLiteral("1234567");
    arrow();
    next(QString());
    EXPECT_EQ(form().view(), TDSForm1::View::Small);
    arrow();
    // Leading blanks, a leading zero and trailing letters make no difference to the match, so the
    // entry counts by its numeric value.
    next(QStringLiteral("  01234567xyz"));
    EXPECT_EQ(form().view(), TDSForm1::View::Full);
    EXPECT_TRUE(control<platform::OptionButton>(WindowId::TDSForm1, QStringLiteral("Option1(0)"))->value());
    arrow();  // 「↓」 keeps the pattern
    EXPECT_EQ(form().view(), TDSForm1::View::Small);
    EXPECT_TRUE(control<platform::OptionButton>(WindowId::TDSForm1, QStringLiteral("Option1(0)"))->value());
    // Refused codes bring no message; the view just falls back to small.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HiddenViewTest, OtherDataListLinesCarryTheTimeStamp) {
    settings.installation[QStringLiteral("Logger/HiddenModeAccessCode")] = QStringLiteral("1234567");
    open();
    arrow();
    next(QStringLiteral("1234567"));
    read(QStringLiteral("3"), QStringLiteral("3"));
    // Four channels are listed here, beginning with channel 0: 3.75 − 3 = 0.75. The ordinary list
    // would begin with channel 1 at 0.76.
    EXPECT_EQ(listLines(),
              QStringList({QStringLiteral("26/12/21 9:30:13\t    0.75\t    0.76\t    0.77\t    0.78\t")}));
}

TEST_F(HiddenViewTest, CardReadSplitsTheTextIntoTheChannelBoxes) {
    settings.installation[QStringLiteral("Logger/HiddenModeAccessCode")] = QStringLiteral("1234567");
    script = [](ScriptedSerialPort& p, const QByteArray& written) {
        if (written != "RC12\r\n") return;
        // NEXT arrives in two pieces and must still be recognised, so the mark has to be sought in
        // the joined text. The later "next" in small letters does not switch boxes.
        p.deliver("CH0 1.00\r\nNE", 10);
        p.deliver("XT\r\n", 30);
        p.deliver("CH1 2.00\r\n", 50);
        p.deliver("next\r\nCH2 3.00\r\nEnd\r\n", 70);
    };
    open();
    arrow();
    next(QStringLiteral("1234567"));
    // The card read takes a single number, so the end box is disabled. read() would type into that
    // box, so the answers are queued by hand below.
    control<platform::OptionButton>(WindowId::TDSForm1, QStringLiteral("Option4(1)"))->setValue(true);
    EXPECT_FALSE(control<QWidget>(WindowId::TDSForm1, QStringLiteral("Text2"))->isEnabled());
    EXPECT_EQ(control<QLabel>(WindowId::TDSForm1, QStringLiteral("Label1(0)"))->text(),
              QStringLiteral("ｶｰﾄﾞDAT No."));
    // The blanks are trimmed and the number is sent without padding to four digits, as RC12.
    type(WindowId::TDSForm1, QStringLiteral("Text1"), QStringLiteral(" 12 "));
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::No);
    click(button(WindowId::TDSForm1, QStringLiteral("Command1")));

    auto box = [this](int n) {
        return control<QPlainTextEdit>(WindowId::TDSForm1, QStringLiteral("Text%1").arg(n))->toPlainText();
    };
    EXPECT_EQ(port->writes, QList<QByteArray>({"RC12\r\n"}));
    // NEXT closes the first box and the text after it goes to the second. QPlainTextEdit gives
    // line ends as LF, while channelTexts() returns them as CR LF.
    EXPECT_EQ(box(4), QStringLiteral("CH0 1.00\nNEXT\n"));
    EXPECT_EQ(box(5), QStringLiteral("CH1 2.00\nnext\nCH2 3.00\nEnd\n"));
    EXPECT_EQ(form().channelTexts(),
              QStringLiteral("CH0 1.00\r\nNEXT\r\nCH1 2.00\r\nnext\r\nCH2 3.00\r\nEnd\r\n"));
    EXPECT_EQ(shell->record().readings.DataReadingCount, 1);
    EXPECT_TRUE(form().rangeLines().isEmpty());

    // A second read ends at once on the end string left in a box.
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::No);
    click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    // The unchanged text shows that the second read added nothing.
    EXPECT_EQ(box(5), QStringLiteral("CH1 2.00\nnext\nCH2 3.00\nEnd\n"));
    EXPECT_EQ(form().status(), QStringLiteral("COMPLETE."));
}

TEST_F(HiddenViewTest, WholeMemoryWaitStaysAbortableAndEndsOnAPortError) {
    settings.installation[QStringLiteral("Logger/HiddenModeAccessCode")] = QStringLiteral("1234567");
    script = [this](ScriptedSerialPort& p, const QByteArray&) {
        // No end string comes, so the text alone would not finish this read; the posted press of
        // Command5 does.
        p.deliver("MEMORY CH0\r\n", 10);
        QTimer::singleShot(0, [this] { click(button(WindowId::TDSForm1, QStringLiteral("Command5"))); });
    };
    open();
    control<platform::OptionButton>(WindowId::TDSForm1, QStringLiteral("Option4(2)"))->setValue(true);
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::No);
    click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    // The whole-memory request carries no record number, and the test typed none.
    EXPECT_EQ(port->writes, QList<QByteArray>({"LS8\r\n"}));
    EXPECT_EQ(form().status(), QStringLiteral("COMPLETE."));

    // The line drops without a byte sent. The second OK queued below answers the port error, and
    // the save question still follows it.
    script = [](ScriptedSerialPort& p, const QByteArray&) { p.hangUp(1000); };
    messages.shown.clear();
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::OK);
    messages.answer(MsgResult::No);
    click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
    EXPECT_EQ(titles(), QStringList({QStringLiteral("PRINTボタンの確認"), QStringLiteral("通信エラー"),
                                     QStringLiteral("保存の問い合わせ")}));
}

}  // namespace
}  // namespace instrument::testing
