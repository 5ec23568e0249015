// The link settings window, the instrument menu and the command window, used
// as a new engineer uses them.
#include "instrument/command_window.h"
#include "instrument_fixture.h"
#include "platform/ui/controls.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;

// Drives the link settings window through its own controls. A test opens the window, sets boxes or
// options and confirms through ok(), then compares the session's link, the record's gauge counts
// and the messages shown. The link and the record outlive the window, so the gauge count test
// resets both before each of its cases.
class LinkSettingsTest : public InstrumentTest {
protected:
    // Pending events run before the check, so the focus has settled when a test asks for the focus
    // widget. A failed ASSERT leaves only this helper, not the calling test.
    void open() {
        shell->showWindow(WindowId::TDSForm2);
        QCoreApplication::processEvents();
        ASSERT_TRUE(visible(WindowId::TDSForm2));
    }
    platform::OptionButton* option(const QString& name) {
        return control<platform::OptionButton>(WindowId::TDSForm2, name);
    }
    // The messages come up while the click is being handled, so their answers are queued first, in
    // the order the messages appear.
    void ok(std::initializer_list<MsgResult> answers) {
        for (MsgResult a : answers) messages.answer(a);
        click(button(WindowId::TDSForm2, QStringLiteral("Command1")));
    }
    // A reference into the record, so each call sees what the window has stored by then.
    const auto& counts() { return shell->record().conditions; }
};

TEST_F(LinkSettingsTest, DefaultsConfirmedOpenTheInstrumentMenu) {
    // Only the reaction count is preset: Text2 has to show this 2, while Text1 shows its own 1.
    shell->record().conditions.ReactionGaugeCount = 2;
    open();
    EXPECT_EQ(control<QLineEdit>(WindowId::TDSForm2, QStringLiteral("Text1"))->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>(WindowId::TDSForm2, QStringLiteral("Text2"))->text(), QStringLiteral("2"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    // Set after the window has opened, so the TC31K expected below has to come from the window's
    // options and replace this model.
    session->link.InstrumentModel = TDS302;  // an earlier confirmation
    ok({MsgResult::OK, MsgResult::OK});

    const LinkSettings& link = session->link;
    EXPECT_EQ(link.CommPort, 1);
    EXPECT_EQ(LineSettingsText(link), QStringLiteral("9600,E,8,2"));
    EXPECT_EQ(link.HandshakeMode, 1);
    EXPECT_EQ(link.InstrumentModel, TC31K);
    EXPECT_EQ(counts().HeadGaugeCount, 1);
    EXPECT_EQ(counts().ReactionGaugeCount, 2);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, SettingsSummary(link));
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("TC-31K電源の確認"));
    // The log keeps beeps and messages in one sequence, which shows that each beep comes before
    // its message.
    EXPECT_EQ(log.events, QStringList({QStringLiteral("beep"), QStringLiteral("msg:シリアルポート設定の確認"),
                                       QStringLiteral("beep"), QStringLiteral("msg:TC-31K電源の確認")}));
    EXPECT_FALSE(shell->window(WindowId::TDSForm2).isLoaded());
    EXPECT_TRUE(visible(WindowId::TDSForm16));
}

TEST_F(LinkSettingsTest, GaugeCountsAreCheckedBeforeAnythingIsStored) {
    struct Case {
        QString head, reaction;
        QString message;  // empty: stored
        int storedHead, storedReaction;
    };
    // An empty head box, 0 and text without a number bring the request for a count, while -1, 5
    // and 99999 bring the limit of four. An empty reaction box counts as 0 and is stored.
    // Fractions round half to even: 1.5 and 2.5 both become 2.
    const Case cases[] = {
        {QString(), QStringLiteral("0"), QStringLiteral("頭部変位計の本数を入力して下さい。"), 0, 0},
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("頭部変位計の本数を入力して下さい。"), 0,
         0},
        {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("頭部変位計の本数を入力して下さい。"), 0,
         0},
        {QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("頭部変位計本数は、4本以内にして下さい。"),
         0, 0},
        {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("頭部変位計本数は、4本以内にして下さい。"),
         0, 0},
        {QStringLiteral("99999"), QStringLiteral("0"),
         QStringLiteral("頭部変位計本数は、4本以内にして下さい。"), 0, 0},
        {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("反力変位計本数は、4本以内にして下さい。"),
         0, 0},
        {QStringLiteral("2"), QStringLiteral("-1"), QStringLiteral("反力変位計本数は、4本以内にして下さい。"),
         0, 0},
        {QStringLiteral("2"), QString(), QString(), 2, 0},
        {QStringLiteral("1.5"), QStringLiteral("2.5"), QString(), 2, 2},
    };
    for (const Case& c : cases) {
        // Each case starts from zero counts and TDS303, so a value left by the case before cannot
        // pass for a stored or an untouched one.
        shell->record().conditions.HeadGaugeCount = 0;
        shell->record().conditions.ReactionGaugeCount = 0;
        session->link.InstrumentModel = TDS303;
        messages.shown.clear();
        open();
        type(WindowId::TDSForm2, QStringLiteral("Text1"), c.head);
        type(WindowId::TDSForm2, QStringLiteral("Text2"), c.reaction);
        // A valid pair gets past the settings message to a second one, whose Cancel does not take
        // back the counts. A refused pair shows its one message and stops.
        if (c.message.isEmpty())
            ok({MsgResult::OK, MsgResult::Cancel});
        else
            ok({MsgResult::OK});
        const std::string label = (c.head + QLatin1Char('/') + c.reaction).toStdString();
        EXPECT_EQ(counts().HeadGaugeCount, c.storedHead) << label;
        EXPECT_EQ(counts().ReactionGaugeCount, c.storedReaction) << label;
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages.shown.size(), 2u) << label;
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u) << label;
        EXPECT_EQ(messages.shown[0].text, c.message) << label;
        EXPECT_EQ(session->link.InstrumentModel, TDS303) << label;  // the link is untouched too
        // The box at fault gets the focus: a message that starts with 反力 belongs to Text2, the
        // others in the table to Text1.
        const bool reactionBox = c.message.startsWith(QStringLiteral("反力"));
        EXPECT_EQ(QApplication::focusWidget()->objectName(),
                  reactionBox ? QStringLiteral("Text2") : QStringLiteral("Text1"));
        // Closed here so that the next case opens the window anew.
        shell->window(WindowId::TDSForm2).close();
    }
}

TEST_F(LinkSettingsTest, ModelPresetsAndCancelKeepTheWindow) {
    open();
    // These options are first moved away from their defaults. The model click below has to
    // override the parity and Option7, while the speed and the port are not part of the preset and
    // must survive it.
    option(QStringLiteral("Option2(6)"))->setValue(true);  // 19200
    option(QStringLiteral("Option3(0)"))->setValue(true);  // no parity
    option(QStringLiteral("Option7(3)"))->setValue(true);
    option(QStringLiteral("Option1(2)"))->setValue(true);  // Com3
    QTest::mouseClick(option(QStringLiteral("Option6(2)")), Qt::LeftButton);
    EXPECT_TRUE(option(QStringLiteral("Option3(2)"))->value());
    EXPECT_TRUE(option(QStringLiteral("Option4(0)"))->value());
    EXPECT_TRUE(option(QStringLiteral("Option5(0)"))->value());
    EXPECT_TRUE(option(QStringLiteral("Option7(1)"))->value());
    EXPECT_TRUE(option(QStringLiteral("Option2(6)"))->value());
    // Cancel on the first message keeps the window open, yet the link holds the new settings
    // afterwards: they are not rolled back. The preset's even parity, 7 data bits and 1 stop bit
    // join the chosen speed as 19200,E,7,1.
    ok({MsgResult::Cancel});
    EXPECT_EQ(LineSettingsText(session->link), QStringLiteral("19200,E,7,1"));
    EXPECT_EQ(session->link.CommPort, 3);
    EXPECT_EQ(session->link.InstrumentModel, TDS302);
    EXPECT_TRUE(visible(WindowId::TDSForm2));
    EXPECT_FALSE(shell->windowExists(WindowId::TDSForm16));

    // Coming back shows the design defaults again.
    click(button(WindowId::TDSForm2, QStringLiteral("Command2")));
    EXPECT_TRUE(visible(WindowId::Form1));
    open();
    EXPECT_TRUE(option(QStringLiteral("Option6(0)"))->value());
    EXPECT_TRUE(option(QStringLiteral("Option1(0)"))->value());
}

TEST_F(LinkSettingsTest, ExplanationDocumentThatCannotBeOpenedIsReportedWithItsPlace) {
    open();
    const QString path = shell->programFile(QStringLiteral("シリアルポートの設定.doc"));
    click(button(WindowId::TDSForm2, QStringLiteral("Command3")));
    // An opener that succeeds brings no message; the path recorded in opener.files is the only
    // trace of the call.
    EXPECT_TRUE(messages.shown.empty());

    opener.result = false;
    messages.answer(MsgResult::OK);
    click(button(WindowId::TDSForm2, QStringLiteral("Command3")));
    EXPECT_EQ(opener.files, QStringList({path, path}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("説明書を開けません（開くアプリケーションがないか、起動"
                                                     "できません）。\r\n説明書は次の場所にあります。\r\n") +
                                          path);
    EXPECT_TRUE(visible(WindowId::TDSForm2));
    EXPECT_TRUE(QFile::exists(path));

    // opener.result is still false here, so the different message shows that a missing file is
    // told apart from one that cannot be opened.
    ASSERT_TRUE(QFile::remove(path));
    messages.answer(MsgResult::OK);
    click(button(WindowId::TDSForm2, QStringLiteral("Command3")));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("説明書が見つかりません。\r\n説明書の場所は次のとおりです。\r\n") + path);
}

TEST_F(LinkSettingsTest, InstrumentMenuLeadsOn) {
    shell->showWindow(WindowId::TDSForm16);
    // Kept across the switch of button sets: Command2 hides this button and Command6 brings the
    // same one back. The last click through the pointer unloads the window, so it is not used
    // after that.
    auto* memory = button(WindowId::TDSForm16, QStringLiteral("Command1"));
    click(button(WindowId::TDSForm16, QStringLiteral("Command2")));
    EXPECT_FALSE(memory->isVisible());
    EXPECT_TRUE(button(WindowId::TDSForm16, QStringLiteral("Command4"))->isVisible());
    click(button(WindowId::TDSForm16, QStringLiteral("Command6")));
    EXPECT_TRUE(memory->isVisible());
    click(memory);
    EXPECT_FALSE(shell->window(WindowId::TDSForm16).isLoaded());
    EXPECT_TRUE(visible(WindowId::TDSForm4));
}

TEST_F(LinkSettingsTest, CommandWindowFormatFollowsTheModel) {
    session->link.InstrumentModel = TDS302;
    shell->showWindow(WindowId::TDSForm4);
    auto& commands = shell->windowAs<TDSForm4>(WindowId::TDSForm4);
    EXPECT_EQ(commands.NumberFormat(), QStringLiteral("000"));
    // A format typed by hand does not last: showing the window again takes it from the model,
    // three digits for TDS302 and four for TC31K.
    type(WindowId::TDSForm4, QStringLiteral("Text3"), QStringLiteral("00000"));
    type(WindowId::TDSForm4, QStringLiteral("Text2"), QStringLiteral(" RX "));
    // Confirming hides the window without unloading it, so the commands reference stays usable and
    // the range command typed here is still there later, with its blanks trimmed.
    click(button(WindowId::TDSForm4, QStringLiteral("Command1")));
    EXPECT_FALSE(visible(WindowId::TDSForm4));
    session->link.InstrumentModel = TC31K;
    shell->window(WindowId::TDSForm4).show();
    EXPECT_EQ(commands.NumberFormat(), QStringLiteral("0000"));
    EXPECT_EQ(commands.RangeCommand(), QStringLiteral("RX"));
    // Leaving the logger window unloads both.
    click(button(WindowId::TDSForm1, QStringLiteral("Command6")));
    EXPECT_FALSE(shell->window(WindowId::TDSForm4).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form1));
}

}  // namespace
}  // namespace instrument::testing
