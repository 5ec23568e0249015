// Taking the logger's reply apart and writing its requests, as the memory
// read and the scan rely on them.
#include <gtest/gtest.h>

#include "instrument/link_settings.h"
#include "instrument/reply_record.h"
#include "instrument/simulated_logger.h"

namespace instrument {
namespace {

// The apostrophe is the start mark, and month and day stand together: "26/1221" is 21 December.
// HeaderTimeStamp has to split them and drop the leading zero of the hour.
const QString kHeader = QStringLiteral("'26/1221 DAT 09:30:15   ");  // 24 characters

// An eight-character value makes a line of 12 characters, so after the 24-character header the
// values in `three` start at 24, 36 and 48. The three characters after the CR belong to no value.
QString Line(const QString& value) {
    return value + QStringLiteral("\rABC");
}

// The result holds one entry for each channel asked for: channels the reply does not reach come
// back empty, and surplus ones are left out. A null and an empty QString compare equal, so {}
// accepts either.
TEST(ReplyRecord, ChannelValuesByModelAndShape) {
    struct Case {
        const char* name;
        QString reply;
        int model;
        int channels;
        std::vector<QString> expected;
    };
    const QString three = kHeader + Line(QStringLiteral("  +1.234")) + Line(QStringLiteral("-0012.50")) +
                          Line(QStringLiteral("    7.00")) + QStringLiteral("END\r\n");
    // The noise has a CR of its own, which must not count as the end of a channel line. The short
    // line is only seven characters long, so the third value starts at 43 instead of 48, and a
    // fixed step of 12 would miss it. Without a start mark, the added "x" brings the header back
    // to 24 characters.
    const Case cases[] = {
        {"all eight characters",
         three,
         TC31K,
         3,
         {QStringLiteral("  +1.234"), QStringLiteral("-0012.50"), QStringLiteral("    7.00")}},
        {"TDS-302 takes the last seven",
         three,
         TDS302,
         3,
         {QStringLiteral(" +1.234"), QStringLiteral("0012.50"), QStringLiteral("   7.00")}},
        {"noise before the start mark",
         QStringLiteral("xx\r\n'") + three.mid(1),
         TDS303,
         2,
         {QStringLiteral("  +1.234"), QStringLiteral("-0012.50")}},
        {"reply ends before a channel",
         kHeader + Line(QStringLiteral("  +1.234")),
         TC31K,
         3,
         {QStringLiteral("  +1.234"), {}, {}}},
        // A line shorter than its value takes nothing from the line before.
        {"short line",
         kHeader + Line(QStringLiteral("11111111")) + Line(QStringLiteral("2.5")) +
             Line(QStringLiteral("33333333")),
         TC31K,
         3,
         {QStringLiteral("11111111"), {}, QStringLiteral("33333333")}},
        {"header only", kHeader, TC31K, 2, {{}, {}}},
        {"no start mark: from the first character",
         kHeader.mid(1) + QStringLiteral("x") + Line(QStringLiteral("12345678")),
         TC31K,
         1,
         {QStringLiteral("12345678")}},
        {"empty", {}, TC31K, 1, {{}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ChannelValues(c.reply, c.model, c.channels), c.expected) << c.name;
}

TEST(ReplyRecord, SimulatedLoggerRepliesReadBack) {
    for (int model : {TC31K, TDS303, TDS302}) {
        SimulatedLogger logger(model, 5);
        const auto values = ChannelValues(QString::fromLatin1(logger.recordReply(7)), model, 5);
        for (int k = 0; k < 5; ++k)
            EXPECT_DOUBLE_EQ(values[std::size_t(k)].toDouble(), SimulatedValue(7, k)) << model << " " << k;
        EXPECT_EQ(HeaderTimeStamp(QString::fromLatin1(logger.recordReply(7))),
                  QStringLiteral("26/12/21 9:30:17"));
    }
}

// The stamp is looked for from the start mark, so leading junk does no harm. A cut or impossible
// date gives an empty text, not a partial one.
TEST(ReplyRecord, HeaderTimeStamp) {
    EXPECT_EQ(HeaderTimeStamp(kHeader), QStringLiteral("26/12/21 9:30:15"));
    EXPECT_EQ(HeaderTimeStamp(QStringLiteral("junk") + kHeader), QStringLiteral("26/12/21 9:30:15"));
    EXPECT_EQ(HeaderTimeStamp(QStringLiteral("'26/1341 DAT 09:30:15")), QString());  // no such date
    EXPECT_EQ(HeaderTimeStamp(QStringLiteral("'26/12")), QString());
    EXPECT_EQ(HeaderTimeStamp(QString()), QString());
}

// Only the length of the format counts, not its characters: "####" and "000 " both pad to four
// digits. Lengths 2 to 5 are accepted here, 0 and 6 refused. A number that is negative or too wide
// gives no request instead of a shortened one, such as 100 with "00".
TEST(ReplyRecord, RangeRequests) {
    struct Case {
        QString format;
        int number;
        std::optional<QString> sent;
    };
    const Case cases[] = {
        {QStringLiteral("0000"), 7, QStringLiteral("RD0007\r\n")},
        {QStringLiteral("0000"), 0, QStringLiteral("RD0000\r\n")},
        {QStringLiteral("000"), 7, QStringLiteral("RD007\r\n")},
        {QStringLiteral("0000"), 10000, std::nullopt},
        {QStringLiteral("00"), 5, QStringLiteral("RD05\r\n")},
        {QStringLiteral("00"), 100, std::nullopt},
        {QStringLiteral("000 "), 12, QStringLiteral("RD0012\r\n")},
        {QStringLiteral("####"), 42, QStringLiteral("RD0042\r\n")},
        {QStringLiteral("00000"), 9999, QStringLiteral("RD09999\r\n")},
        {QStringLiteral("0000"), -1, std::nullopt},
        {QString(), 1, std::nullopt},
        {QStringLiteral("000000"), 1, std::nullopt},
    };
    // The prefix is passed with spaces around it, and none of them may reach the request.
    for (const Case& c : cases)
        EXPECT_EQ(RangeRequest(QStringLiteral(" RD "), c.format, c.number), c.sent)
            << c.format.toStdString() << c.number;
}

// With false, the first value is dropped and no time stamp is written, so a lone value gives an
// empty line. With true, both go in front. Each field ends in a tab, the last one included.
TEST(ReplyRecord, ListLines) {
    const std::vector<QString> values{QStringLiteral("c0"), QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(ListLine(values, false, QStringLiteral("ts")), QStringLiteral("a\tb\t"));
    EXPECT_EQ(ListLine(values, true, QStringLiteral("ts")), QStringLiteral("ts\tc0\ta\tb\t"));
    EXPECT_EQ(ListLine({QString()}, false, {}), QString());
}

// The end word counts only near the end of the text. The last 13 characters of the first text are
// "89abcdefend" and CR LF, while "END" at the front of a 20-character text lies outside them.
// BoxEnds accepts the word 10 characters from the end but not 15.
TEST(ReplyRecord, EndTestsIgnoreCase) {
    EXPECT_TRUE(TailContains(QStringLiteral("0123456789abcdefend\r\n"), 13, QStringLiteral("END")));
    EXPECT_FALSE(TailContains(QStringLiteral("END 0123456789abcdef"), 13, QStringLiteral("END")));
    EXPECT_TRUE(BoxEnds(QStringLiteral("xxEnd"), QStringLiteral("END")));
    EXPECT_TRUE(BoxEnds(QStringLiteral("END\r\n12345"), QStringLiteral("END")));
    EXPECT_FALSE(BoxEnds(QStringLiteral("END\r\n1234567890"), QStringLiteral("END")));
}

TEST(ReplyRecord, RecordNumbers) {
    struct Case {
        QString text;
        std::optional<int> number;
    };
    const Case cases[] = {
        {QStringLiteral("5"), 5},
        {QStringLiteral("-1"), -1},
        {QStringLiteral("9999"), 9999},
        {QStringLiteral("   "), 0},
        {QStringLiteral("2.5"), 2},
        {QString(), std::nullopt},
        {QStringLiteral("10000"), std::nullopt},
        {QStringLiteral("-2"), std::nullopt},
        {QStringLiteral("1e300"), std::nullopt},
        {QStringLiteral("99999999999"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordNumberOf(c.text), c.number) << c.text.toStdString();
}

TEST(LinkTexts, DefaultSummaryAndPowerBox) {
    LinkSettings link;
    EXPECT_EQ(LineSettingsText(link), QStringLiteral("9600,E,8,2"));
    // The last empty entry of the split stands for the CR LF that closes the text; the other two
    // are blank lines.
    EXPECT_EQ(SettingsSummary(link).split(QStringLiteral("\r\n")),
              QStringList({QStringLiteral("TC-31K側を以下の設定にする必要があります。"), QString(),
                           QStringLiteral("Mater : TC-31K"), QStringLiteral("PC Sirial Port : Com 1"),
                           QStringLiteral("Baud Rate :  9600"), QStringLiteral("Data Length :  8"),
                           QStringLiteral("Parity : even"), QStringLiteral("Stop Bit :  2"),
                           QStringLiteral("Hand Shake : Xon/Xoff"), QString(),
                           QStringLiteral("この設定でよろしいですか？"), QString()}));
    // The texts are built from the settings at the time of the call, so changing the same object
    // is enough to see the new model, handshake and parity.
    link.InstrumentModel = TDS303;
    link.HandshakeMode = 3;
    link.Parity = QStringLiteral("N");
    EXPECT_TRUE(SettingsSummary(link).contains(QStringLiteral("Hand Shake : 両方\r\n")));
    EXPECT_TRUE(SettingsSummary(link).contains(QStringLiteral("Parity : none\r\n")));
    EXPECT_EQ(PowerTitle(link), QStringLiteral("TDS-303電源の確認"));
    EXPECT_TRUE(PowerText(link).startsWith(
        QStringLiteral("ここでRS232Cのコード接続後、TDS-303 の POWER を ON にして下さい。\r\n")));
    EXPECT_EQ(PowerText(link).count(QStringLiteral("\r\n")), 11);
}

}  // namespace
}  // namespace instrument
