// The record file: layout, golden round trip, reader rules and the
// all-or-nothing read and write.
#include "record/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

#include "tests/record/full_record.h"

namespace {

using namespace std::string_literals;
using record::ReadError;
using record::TestRecord;

// The lines without their CR LF. Whatever follows the last CR LF is not returned but fails the
// check below, so a file that stops in the middle of a line cannot pass as complete. Empty input
// gives no lines and passes.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
    return lines;
}

// The inverse of Lines: every line gets its CR LF back, the last one included, so a test can split
// a record, change one line and decode the result.
std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The items of a line; commas inside quotes belong to the text.
std::vector<std::string> Items(const std::string& line) {
    // Starts with one empty item, so an empty line counts as one item and n commas outside quotes
    // give n + 1 items.
    std::vector<std::string> items(1);
    bool quoted = false;
    for (const char c : line) {
        // The quotes stay in the item, so a test can tell the text "0" from the number 0. Looking
        // at single bytes is enough for Japanese text too: the second byte of a CP932 character is
        // never a quote or a comma.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            items.emplace_back();
        } else {
            items.back().push_back(c);
        }
    }
    return items;
}

// Equal bytes; otherwise the first line that differs, not the whole file.
testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    // Ends at the first byte that differs or, where one string is the start of the other, at the
    // length of the shorter one.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    // Lines count from 1, by the line feeds of the expected bytes before the difference.
    const auto line =
        std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    // The whole line around the difference, taken from each string by itself since their lines may
    // differ in length. Without a line feed after it the line runs to the end of the string.
    // PrintToString shows NULs and other unprintable bytes as escapes.
    const auto around = [&](const std::string& s) {
        const std::size_t from = s.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t start = from == std::string::npos ? 0 : from + 1;
        return testing::PrintToString(s.substr(start, s.find('\n', at) - start));
    };
    return testing::AssertionFailure()
           << actual.size() << " bytes against " << expected.size() << ", first difference on line " << line
           << ":\n  actual   " << around(actual) << "\n  expected " << around(expected);
}

// Text as the record file holds it, between double quotes. The text goes in as it is, so a caller
// gives CP932 bytes and the padding as well.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}
// A text field of width n that was never stored to: n NUL bytes between quotes, so Nuls(8) is 10
// bytes long.
std::string Nuls(std::size_t n) {
    return Quoted(std::string(n, '\0'));
}

// All bytes of the file, NULs included, since the string is built with its length. A file that
// does not open gives an empty string, which then shows up as a difference in SameBytes.
std::string ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Replaces what the file held. A failed ASSERT here leaves only this function; the calling test
// goes on with its failure recorded.
void WriteFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

// googletest builds the fixture anew for each test, so every test has its own empty folder,
// removed afterwards, and its own untouched record.
class RecordFileTest : public testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The committed file that the record of MakeFullRecord has to match byte for byte.
    static std::string golden() {
        return ReadFile(QStringLiteral(RILVANTO_TEST_DATA_DIR "/full_record.gaf"));
    }

    QTemporaryDir dir;
    // The record as its constructor leaves it. Only the pointer is const: a test may change the
    // fields.
    const std::unique_ptr<TestRecord> fresh = std::make_unique<TestRecord>();
};

TEST_F(RecordFileTest, FreshRecordIsAllNulTextsAndZeros) {
    const std::string bytes = record::EncodeTestRecord(*fresh);
    // Each NUL takes one byte, so the size follows from the field widths. The 4004 lines of
    // displacements, for example, hold two texts of 8 characters: 2 * 10 bytes, a comma and CR LF
    // make 23 bytes a line, 92,092 in all.
    EXPECT_EQ(bytes.size(), 148168u);
    const auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(record::kRecordLines));
    for (const auto& line : lines) {
        // An item is a plain 0 or a text of NULs: looking from behind the opening quote, the first
        // byte that is not NUL has to be the last one, the closing quote.
        for (const auto& item : Items(line))
            EXPECT_TRUE(item == "0" || item.find_first_not_of('\0', 1) == item.size() - 1) << item;
    }
    // The shipped new-test record is this file.
    EXPECT_TRUE(SameBytes(ReadFile(QStringLiteral(RILVANTO_BUILD_DATA_DIR "/ClsFil.cmf")), bytes));

    // The record read into starts with a project name of its own, so a read that left the field
    // alone would show in the comparison.
    auto read = std::make_unique<TestRecord>();
    read->conditions.ProjectName1.store(u"old");
    ASSERT_TRUE(record::WriteTestRecord(*fresh, path("fresh.gaf")));
    ASSERT_TRUE(record::ReadTestRecord(*read, path("fresh.gaf")));
    EXPECT_TRUE(read->sameSavedFields(*fresh));

    // A save straight after start-up takes the supervisor from its empty box.
    fresh->supervisor.SupervisorName.store(u"");
    // The empty text is stored as 16 blanks where 16 NULs stood, one byte each, so the size stays
    // the same.
    EXPECT_EQ(record::EncodeTestRecord(*fresh).size(), 148168u);
}

TEST_F(RecordFileTest, EachFieldStandsOnItsLineAndItem) {
    const struct {
        std::function<void(TestRecord&)> set;
        int line;
        int item;
        // The item as the file has it: texts with quotes and padded with blanks to their width,
        // numbers bare.
        std::string expected;
    } cases[] = {
        {[](auto& r) { r.plan.LevelLoads[0].store(u"1"); }, 1, 1, Quoted("1       ")},
        {[](auto& r) { r.plan.LevelLoads[11].store(u"1"); }, 12, 1, Quoted("1       ")},
        {[](auto& r) { r.plan.LevelReadingTimes[2][5].store(u"15"); }, 42, 1, Quoted("15 ")},
        {[](auto& r) { r.plan.LevelReadingTimes[11][11].store(u"15"); }, 156, 1, Quoted("15 ")},
        {[](auto& r) { r.plan.ConfirmLoadFlags[0] = -1; }, 157, 1, "-1"},
        {[](auto& r) { r.plan.ConfirmLoadFlags[11] = 12; }, 168, 1, "12"},
        {[](auto& r) { r.plan.ReloadReadingTimes[5].store(u"5"); }, 174, 1, Quoted("5  ")},
        {[](auto& r) { r.plan.UnloadReadingTimes[0].store(u"5"); }, 175, 1, Quoted("5  ")},
        {[](auto& r) { r.plan.LoadingSpeed.store(u"10"); }, 181, 1, Quoted("10      ")},
        {[](auto& r) { r.plan.IntervalMode = 1; }, 181, 3, "1"},
        {[](auto& r) { r.plan.LoadUnitText.store(u"tf"); }, 181, 4, Quoted("tf      ")},
        {[](auto& r) { r.plan.PlanEdited = -1; }, 181, 6, "-1"},
        {[](auto& r) { r.conditions.ReactionGaugeCount = 4; }, 181, 8, "4"},
        {[](auto& r) { r.conditions.ProjectName2.store(u"x"); }, 181, 10, Quoted("x" + std::string(25, ' '))},
        {[](auto& r) { r.conditions.AnchorHoleNo.store(u"A-1"); }, 182, 1,
         Quoted("A-1" + std::string(13, ' '))},
        {[](auto& r) { r.conditions.AnchorAngle.store(u"30"); }, 182, 11, Quoted("30      ")},
        {[](auto& r) { r.theoretical.DeltaEt = 1.5f; }, 182, 12, "1.5"},
        {[](auto& r) { r.theoretical.LoadTS = -12345678.0f; }, 182, 16, "-1.234568E+07"},
        {[](auto& r) { r.analysis.LinearPartStartLoad = 0.00001f; }, 182, 17, "1E-05"},
        {[](auto& r) { r.analysis.FrictionSpare = 0.25f; }, 182, 22, "0.25"},
        {[](auto& r) { r.analysis.LoadAxisIntercept = 150; }, 182, 23, "150"},
        {[](auto& r) { r.scales.GraphScaleMode = 1; }, 182, 24, "1"},
        {[](auto& r) { r.analysis.ShowCalculatedFreeLength = 1; }, 182, 25, "1"},
        {[](auto& r) { r.stages.TotalTestTime = 12.34567f; }, 182, 26, "12.34567"},
        {[](auto& r) { r.stages.MaxLoad = 420; }, 182, 27, "420"},
        {[](auto& r) { r.conditions.ElasticModulus.store(u"195"); }, 183, 1, Quoted("195     ")},
        {[](auto& r) { r.conditions.TestKind.store(u"k"); }, 183, 9, Quoted("k" + std::string(25, ' '))},
        {[](auto& r) { r.conditions.UnitSystem = 1; }, 183, 10, "1"},
        {[](auto& r) { r.conditions.NoTrTsPoints = -1; }, 183, 13, "-1"},
        {[](auto& r) { r.conditions.AngleKind.store(u"a"); }, 183, 14, Quoted("a         ")},
        {[](auto& r) { r.supervisor.SupervisorName.store(u""); }, 183, 15, Quoted(std::string(16, ' '))},
        {[](auto& r) { r.supervisor.HideSupervisorOnPrint = 1; }, 183, 16, "1"},
        {[](auto& r) { r.stages.PointCount = 1001; }, 183, 17, "1001"},
        {[](auto& r) { r.analysis.CreepCoefficient.store(u"0.1"); }, 183, 18, Quoted("0.1     ")},
        {[](auto& r) { r.analysis.CreepLastPoint = -32768; }, 183, 20, "-32768"},
        {[](auto& r) { r.scales.GraphScaleSlots[0].store(u"100"); }, 183, 21, Quoted("100     ")},
        {[](auto& r) { r.scales.GraphScaleSlots[27].store(u"5"); }, 183, 48, Quoted("5       ")},
        {[](auto& r) { r.stages.PointKind[0].store(u"SJS"); }, 184, 1, Quoted("SJS ")},
        {[](auto& r) { r.stages.PointKind[1000].store(u"XWE"); }, 1184, 1, Quoted("XWE ")},
        {[](auto& r) { r.stages.PointTimeStep[0].store(u"1"); }, 1185, 1, Quoted("1       ")},
        {[](auto& r) { r.stages.PointElapsedTime[3].store(u"1"); }, 2189, 1, Quoted("1       ")},
        {[](auto& r) { r.stages.PointHoldTime[3].store(u"1"); }, 2189, 2, Quoted("1       ")},
        {[](auto& r) { r.stages.PointLoad[1000].store(u"1"); }, 3186, 3, Quoted("1       ")},
        {[](auto& r) { r.readings.HeadDisplacement[2][0].store(u"1"); }, 3189, 1, Quoted("1       ")},
        {[](auto& r) { r.readings.HeadDisplacement[0][1].store(u"1"); }, 3191, 1, Quoted("1       ")},
        {[](auto& r) { r.readings.ReactionDisplacement[3][1000].store(u"1"); }, 7190, 2, Quoted("1       ")},
    };
    const auto before = Lines(record::EncodeTestRecord(*fresh));
    for (const auto& c : cases) {
        // A new record for each case, so that the lines differ from the fresh ones by this one
        // field alone.
        auto r = std::make_unique<TestRecord>();
        c.set(*r);
        const auto after = Lines(record::EncodeTestRecord(*r));
        // The loop below indexes both lists with the same i, so the test has to stop here if their
        // lengths differ.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (static_cast<int>(i) + 1 == c.line) {
                const auto items = Items(after[i]);
                ASSERT_LE(c.item, static_cast<int>(items.size())) << "line " << c.line;
                EXPECT_EQ(items[static_cast<std::size_t>(c.item - 1)], c.expected) << "line " << c.line;
                // The value must not add or remove an item, or the fields after it on the line
                // would move.
                EXPECT_EQ(items.size(), Items(before[i]).size()) << "line " << c.line;
            } else {
                // Any other line that changes means the field is written in a second place as
                // well.
                EXPECT_EQ(after[i], before[i]) << "line " << i + 1 << " changed for line " << c.line;
            }
        }
    }
    const int lineItems[][2] = {{1, 1},    {180, 1}, {181, 10}, {182, 27},
                                {183, 48}, {184, 1}, {2186, 3}, {7190, 2}};
    for (const auto& [line, count] : lineItems)
        EXPECT_EQ(Items(before[static_cast<std::size_t>(line - 1)]).size(), static_cast<std::size_t>(count));
}

TEST_F(RecordFileTest, FullRecordRoundTripsByteForByte) {
    const auto full = record::testing::MakeFullRecord();
    const std::string bytes = record::EncodeTestRecord(*full);
    // Stops at the first difference from the committed file; the checks below then look at single
    // items of bytes known to match it.
    ASSERT_TRUE(SameBytes(bytes, golden()))
        << "the committed record file differs from what the writer writes";
    const auto lines = Lines(bytes);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(record::kRecordLines));
    // Japanese text: 26 characters take more than 26 + 2 bytes.
    EXPECT_GT(Items(lines[180])[8].size(), 28u);
    // Half-width katakana take one byte each in CP932: 3 + 4 + 3 bytes of text and 6 blanks fill
    // the width of 16.
    EXPECT_EQ(Items(lines[181])[0], Quoted("No.\xb1\xdd\xb6\xb0-12      "));  // half-width katakana
    // The anchor angle is still NULs in the full record, and they are written as NULs, not as
    // blanks.
    EXPECT_EQ(Items(lines[181])[10], Nuls(8));
    EXPECT_EQ(Items(lines[181])[13], "1E-05");

    // Set to a wrong value first, so the check for None proves that the reader reports success.
    ReadError error = ReadError::TooLarge;
    const auto read = record::DecodeTestRecord(bytes, &error);
    ASSERT_TRUE(read);
    EXPECT_EQ(error, ReadError::None);
    // The double quote came back as a single quote, and the fields after it
    // kept their places.
    EXPECT_EQ(read->conditions.ProjectName2.toQString(),
              QStringLiteral("北側 'A' 法面").leftJustified(26, u' '));
    full->conditions.ProjectName2.store(u"北側 'A' 法面");
    // Seven digits are what the file keeps of a real.
    full->theoretical.DeltaEtUpper = 12345680.0f;
    // The two stores above bring the record to what the file can hold; without them the comparison
    // would fail on exactly these fields.
    EXPECT_TRUE(read->sameSavedFields(*full));
    // Writing the record once more changes nothing: what the file cannot keep was lost in the
    // first write.
    EXPECT_TRUE(SameBytes(record::EncodeTestRecord(*read), bytes));
}

// Every text in double-byte characters: the largest file a record gives,
// well beyond a record of plain texts, comes out whole and reads back.
TEST_F(RecordFileTest, RecordOfDoubleByteTextsThroughoutIsWrittenWhole) {
    const auto full = record::testing::MakeFullRecord();
    for (auto& row : full->readings.HeadDisplacement)
        for (auto& reading : row) reading.store(std::u16string(8, u'変'));
    for (auto& row : full->readings.ReactionDisplacement)
        for (auto& reading : row) reading.store(std::u16string(8, u'位'));
    for (auto& load : full->stages.PointLoad) load.store(u"試験荷重試験荷重");
    const std::string bytes = record::EncodeTestRecord(*full);
    // Each displacement grows from 8 to 16 bytes, which adds 16 bytes to each of 4004 lines, and
    // each of the 1001 loads grows by 8. That is 72,072 bytes on top of the 148,168 of a fresh
    // record.
    EXPECT_GT(bytes.size(), 200000u);
    EXPECT_EQ(Lines(bytes).size(), static_cast<std::size_t>(record::kRecordLines));
    const auto read = record::DecodeTestRecord(bytes);
    ASSERT_TRUE(read);
    // The last item of the file, so nothing was cut off at the end.
    EXPECT_EQ(read->readings.ReactionDisplacement[3][1000].toQString(), QStringLiteral("位位位位位位位位"));
    EXPECT_TRUE(SameBytes(record::EncodeTestRecord(*read), bytes));
}

TEST_F(RecordFileTest, ReaderTakesEveryNumberNotation) {
    const auto base = Lines(record::EncodeTestRecord(*fresh));
    for (const char* single : {"0.5", ".5", "+0.5", "5E-01", "5e-1", " 0.5 ", "0.50000"}) {
        auto lines = base;
        auto items = Items(lines[181]);
        items[11] = single;                 // DeltaEt
        items[23] = " +12 ";                // GraphScaleMode
        items[24] = "-1";                   // ShowCalculatedFreeLength
        items[0] = "  " + items[0] + "  ";  // blanks around a text
        std::string line;
        // The first item is a quoted text, so the line is empty only before it and the comma is
        // left out only there.
        for (const auto& item : items) line += (line.empty() ? "" : ",") + item;
        lines[181] = line;
        const auto read = record::DecodeTestRecord(Join(lines));
        ASSERT_TRUE(read) << single;
        // 0.5 has an exact value in binary, so each notation must give the very same float and no
        // tolerance is needed.
        EXPECT_EQ(read->theoretical.DeltaEt, 0.5f) << single;
        EXPECT_EQ(read->scales.GraphScaleMode, 12);
        EXPECT_EQ(read->analysis.ShowCalculatedFreeLength, -1);
        // The blanks put around the quotes are not part of the text.
        EXPECT_EQ(read->conditions.AnchorHoleNo, fresh->conditions.AnchorHoleNo);
    }
}

// Width counts characters, not bytes: the four CP932 bytes in the list are two characters and get
// six blanks. What stands between the closing quote and the next comma is dropped, a NUL inside
// the quotes is kept, and a text without quotes loses the blanks before it and is padded like the
// others.
TEST_F(RecordFileTest, ReaderCutsPadsAndSkipsPastTheClosingQuote) {
    const struct {
        std::string item;  // LoadingSpeed, width 8
        std::u16string stored;
    } cases[] = {
        {Quoted("123456789AB"), u"12345678"},
        {Quoted("12"), u"12      "},
        {Quoted(""), u"        "},
        {"  " + Quoted("ab") + "junk", u"ab      "},
        {Quoted("a\0b"s), u"a\0b     "s},
        {Quoted("\x8e\x8e\x8c\xb1"), u"試験      "},
        {"  abc  ", u"abc     "},
    };
    const auto base = Lines(record::EncodeTestRecord(*fresh));
    for (const auto& c : cases) {
        auto lines = base;
        // The fresh item is 8 NULs in quotes, so cutting off its 10 bytes leaves the rest of the
        // line from the comma on.
        lines[180] = c.item + lines[180].substr(Nuls(8).size());
        const auto read = record::DecodeTestRecord(Join(lines));
        ASSERT_TRUE(read) << c.item;
        EXPECT_EQ(read->plan.LoadingSpeed.view(), c.stored) << c.item;
        // The next field is unchanged, so the reader went on at the right comma even after a text
        // that was too long or had junk behind it.
        EXPECT_EQ(read->plan.UnloadingSpeed, fresh->plan.UnloadingSpeed) << c.item;
    }
    // A long Japanese text is cut at its width in characters.
    auto lines = base;
    // 30 characters in 60 bytes, for a field 26 characters wide. A cut at 26 bytes would leave
    // only 13 of them.
    const std::string thirty = [] {
        std::string s;
        for (int i = 0; i < 30; ++i) s += "\x8e\x8e";
        return s;
    }();
    auto items = Items(lines[180]);
    items[8] = Quoted(thirty);
    // Emptied first because the loop takes an empty line as the sign that no comma is due yet.
    lines[180].clear();
    for (const auto& item : items) lines[180] += (lines[180].empty() ? "" : ",") + item;
    const auto read = record::DecodeTestRecord(Join(lines));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->conditions.ProjectName1.view(), std::u16string(26, u'試'));
    EXPECT_EQ(read->conditions.ProjectName2, fresh->conditions.ProjectName2);
}

TEST_F(RecordFileTest, DamagedFileLeavesTheRecordUnchanged) {
    const auto full = record::testing::MakeFullRecord();
    const std::string good = record::EncodeTestRecord(*full);
    // The good file with one whole line replaced; the line counts from 1.
    const auto withLine = [&](int line, const std::string& text) {
        auto lines = Lines(good);
        lines[static_cast<std::size_t>(line - 1)] = text;
        return Join(lines);
    };
    // The good file with one item replaced, the others on its line kept as they were; both numbers
    // count from 1.
    const auto withItem = [&](int line, int item, const std::string& text) {
        auto items = Items(Lines(good)[static_cast<std::size_t>(line - 1)]);
        items[static_cast<std::size_t>(item - 1)] = text;
        std::string joined;
        for (const auto& i : items) joined += (joined.empty() ? "" : ",") + i;
        return withLine(line, joined);
    };
    // Each case has one kind of damage and the error it must give. The last line goes by finding
    // the quote and CR LF that end the line before it, searching from just ahead of the final
    // ones. 40000 is above the 32767 of a 16-bit integer, and 1E+39 above the largest float, about
    // 3.4E+38. The lone lead byte also stands after the last item, yet counts as bad text, not as
    // trailing data. The line feeds of the last case would pass as blank lines, so only the size
    // is wrong.
    const struct {
        const char* name;
        std::string bytes;
        ReadError error;
    } cases[] = {
        {"empty", "", ReadError::Truncated},
        {"half", good.substr(0, good.size() / 2), ReadError::Truncated},
        {"last line missing", good.substr(0, good.rfind("\"\r\n", good.size() - 4) + 3),
         ReadError::Truncated},
        {"last quote missing", good.substr(0, good.size() - 3), ReadError::Truncated},
        {"garbled integer", withLine(157, "abc"), ReadError::BadItem},
        {"integer beyond 16 bits", withLine(157, "40000"), ReadError::BadItem},
        {"text for an integer", withLine(157, "\"0\""), ReadError::BadItem},
        {"empty integer", withItem(181, 3, ""), ReadError::BadItem},
        {"single beyond a float", withItem(182, 12, "1E+39"), ReadError::BadItem},
        {"not a number", withItem(182, 13, "nan"), ReadError::BadItem},
        {"not CP932", withLine(1, "\"\x80       \""), ReadError::NotCp932},
        {"cut after a lead byte", good + "\x8e", ReadError::NotCp932},
        {"more items", good + "\"extra\"\r\n", ReadError::TrailingData},
        {"too large", good + std::string(record::kMaxRecordFileBytes, '\n'), ReadError::TooLarge},
    };
    for (const auto& c : cases) {
        auto r = record::testing::MakeFullRecord();
        // This and the reading count are not saved in the file. Values of their own show that a
        // failed read leaves them alone too.
        r->stages.CurrentPoint = 7;
        r->readings.DataReadingCount = 9;
        WriteFile(path("damaged.gaf"), c.bytes);
        ReadError error = ReadError::None;
        EXPECT_FALSE(record::ReadTestRecord(*r, path("damaged.gaf"), &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_TRUE(r->sameSavedFields(*full)) << c.name;
        EXPECT_EQ(r->stages.CurrentPoint, 7) << c.name;
        EXPECT_EQ(r->readings.DataReadingCount, 9) << c.name;
        // Decoding without a file, and without a place for the error, fails for the same bytes.
        EXPECT_EQ(record::DecodeTestRecord(c.bytes), nullptr) << c.name;
    }
    ReadError error = ReadError::None;
    // Nothing has written this name in the test's folder, so the open itself fails.
    EXPECT_FALSE(record::ReadTestRecord(*fresh, path("missing.gaf"), &error));
    EXPECT_EQ(error, ReadError::CannotOpen);
}

// One record and one text buffer reading file after file (the fuzz target's
// way) come out of each as a fresh read does, whatever the one before held
// or however it failed.
TEST_F(RecordFileTest, AKeptRecordAndBufferReadEachFileAsAFreshReadDoes) {
    const auto full = record::testing::MakeFullRecord();
    const std::string fullBytes = record::EncodeTestRecord(*full);
    const std::string freshBytes = record::EncodeTestRecord(*fresh);
    // Half a record, so the failing read comes after many fields have been taken in.
    const std::string cut = fullBytes.substr(0, fullBytes.size() / 2);
    const auto kept = std::make_unique<TestRecord>();
    std::u16string text;
    std::string written;
    ReadError error = ReadError::None;
    ASSERT_TRUE(record::DecodeTestRecord(fullBytes, *kept, text, &error));
    EXPECT_TRUE(kept->sameSavedFields(*record::DecodeTestRecord(fullBytes)));
    // Fails in the middle, with the record and the buffer still holding the full record from the
    // read before.
    EXPECT_FALSE(record::DecodeTestRecord(cut, *kept, text, &error));
    EXPECT_EQ(error, ReadError::Truncated);
    // Good again straight after the failure: the error goes back to None and nothing of the full
    // record or of the cut one stays behind.
    ASSERT_TRUE(record::DecodeTestRecord(freshBytes, *kept, text, &error));
    EXPECT_EQ(error, ReadError::None);
    EXPECT_TRUE(kept->sameSavedFields(*fresh));
    ASSERT_TRUE(record::EncodeTestRecord(*kept, written));
    EXPECT_TRUE(SameBytes(written, freshBytes));
    ASSERT_TRUE(record::DecodeTestRecord(fullBytes, *kept, text));
    // The string still holds the fresh record, so the writer has to replace its contents, not add
    // to them.
    ASSERT_TRUE(record::EncodeTestRecord(*kept, written));
    EXPECT_TRUE(SameBytes(written, fullBytes));
}

TEST_F(RecordFileTest, GoodReadReplacesSavedFieldsOnly) {
    const auto full = record::testing::MakeFullRecord();
    std::string bytes = record::EncodeTestRecord(*full);
    // Blank lines after the last item, and LF line ends, are read as well.
    bytes += "\r\n  \r\n\t\r\n";
    // The same file with every CR taken out. No CP932 character contains that byte, so the texts
    // are not touched.
    std::string lf;
    for (const char c : bytes)
        if (c != '\r') lf.push_back(c);
    for (const std::string& variant : {bytes, lf}) {
        WriteFile(path("good.gaf"), variant);
        auto r = std::make_unique<TestRecord>();
        // Not saved in the file, so a good read has to leave this and the reading count as they
        // are.
        r->stages.CurrentPoint = 5;
        r->readings.DataReadingCount = 6;
        ReadError error = ReadError::TooLarge;
        ASSERT_TRUE(record::ReadTestRecord(*r, path("good.gaf"), &error));
        EXPECT_EQ(error, ReadError::None);
        // Compared with a decoded record, not with the full one, which holds a real of more digits
        // than the file keeps.
        EXPECT_TRUE(r->sameSavedFields(*record::DecodeTestRecord(bytes)));
        EXPECT_EQ(r->stages.CurrentPoint, 5);
        EXPECT_EQ(r->readings.DataReadingCount, 6);
    }
}

TEST_F(RecordFileTest, FailedWriteKeepsThePreviousFile) {
    const auto full = record::testing::MakeFullRecord();
    // The file that has to survive: 148,168 bytes, just under the limit set below.
    ASSERT_TRUE(record::WriteTestRecord(*fresh, path("rec.gaf")));
    {
        // Writing past the limit raises this signal, which would end the test program. Ignored, it
        // leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. The hard one stays, so the old value can be put back
        // without special rights.
        rlimit small = old;
        small.rlim_cur = 150000;  // room for the old file, not for the new one
        setrlimit(RLIMIT_FSIZE, &small);
        full->conditions.ProjectName1.store(std::u16string(26, u'試'));
        // Eight double-byte characters a load add 8 bytes to each of 1001 lines, which takes the
        // file past 150,000 bytes.
        for (auto& load : full->stages.PointLoad) load.store(u"試験試験試験試験");
        const bool written = record::WriteTestRecord(*full, path("rec.gaf"));
        // Put back before any check, since the limit holds for the whole process and for whatever
        // it writes next.
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(written);
    }
    EXPECT_TRUE(SameBytes(ReadFile(path("rec.gaf")), record::EncodeTestRecord(*fresh)));
    // Hidden files are listed too, so a temporary file left by the failed write would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rec.gaf")});
    // A missing folder makes the write fail; it is not created.
    EXPECT_FALSE(record::WriteTestRecord(*full, path("no/such/folder/rec.gaf")));
}

}  // namespace
