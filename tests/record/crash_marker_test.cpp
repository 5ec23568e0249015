// The crash marker file and the general date notation of the messages.
#include "record/crash_marker.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The two dates cover both forms of the notation: with a time of day, and at exactly midnight,
// where the time is left out.
const QDateTime kEvening(QDate(2026, 12, 21), QTime(17, 30, 5));
const QDateTime kMidnight(QDate(2026, 12, 21), QTime(0, 0));

// Gives each test its own temporary directory, removed with the fixture, so no marker is left over
// from another test.
class CrashMarkerTest : public testing::Test {
protected:
    QString file() const { return dir.filePath(record::kCrashMarkerFile); }
    // Writes raw bytes, so a test can produce content the encoder would not. It returns void
    // because ASSERT_TRUE needs that, and the file is closed when f goes out of scope, before
    // anyone reads it.
    void put(const QByteArray& bytes) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(CrashMarkerTest, LineHoldsFlagAndDateMidnightAsDateAlone) {
    EXPECT_EQ(record::EncodeCrashMarker(1, kEvening), "1,#2026-12-21 17:30:05#\r\n");
    EXPECT_EQ(record::EncodeCrashMarker(0, kMidnight), "0,#2026-12-21#\r\n");
    // The 999 milliseconds are cut, not rounded up to second 6.
    EXPECT_EQ(record::EncodeCrashMarker(1, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 999))),
              "1,#2026-01-02 03:04:05#\r\n");
    // Just after midnight is not midnight; a fraction of a second is dropped.
    EXPECT_EQ(record::EncodeCrashMarker(1, QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0, 400))),
              "1,#2026-01-02#\r\n");
    EXPECT_EQ(record::EncodeCrashMarker(1, QDateTime(QDate(2026, 1, 2), QTime(0, 0, 1))),
              "1,#2026-01-02 00:00:01#\r\n");
}

TEST_F(CrashMarkerTest, WrittenMarkerReadsBack) {
    for (const QDateTime& date : {kEvening, kMidnight}) {
        ASSERT_TRUE(record::WriteCrashMarker(file(), 1, date));
        record::CrashMarker marker;
        ASSERT_TRUE(record::ReadCrashMarker(file(), marker));
        EXPECT_EQ(marker.RunMarker, 1);
        EXPECT_EQ(marker.RunMarkerDate, date);
    }
    // A missing directory is not created; the write reports false.
    EXPECT_FALSE(record::WriteCrashMarker(dir.filePath(QStringLiteral("no/such/ERRENDF.cef")), 1, kEvening));
}

TEST_F(CrashMarkerTest, WhatCannotBeReadKeepsItsValue) {
    // Held values differ from everything in the files, so a field that was left alone can be
    // recognised.
    const QDateTime held(QDate(2025, 5, 5), QTime(5, 5, 5));
    const struct {
        const char* name;
        QByteArray content;  // empty: no file
        // The result depends on the flag alone: with a readable flag and a bad date the read still
        // returns true, takes the flag and keeps the held date.
        bool read;
        std::int16_t flag;
        QDateTime date;
    } cases[] = {
        {"no file", {}, false, 7, held},
        {"garbled flag", "x,#2026-12-21 17:30:05#\r\n", false, 7, held},
        {"empty line", "\r\n", false, 7, held},
        {"flag alone", "1\r\n", true, 1, held},
        {"flag and empty date", "0,\r\n", true, 0, held},
        {"garbled date", "1,#2026-13-40 17:30:05#\r\n", true, 1, held},
        {"date without marks", "1,2026-12-21 17:30:05\r\n", true, 1, held},
        {"blanks around", " 1 , #2026-12-21 17:30:05# \r\n", true, 1, kEvening},
        {"no line end", "0,#2026-12-21#", true, 0, kMidnight},
        {"second line ignored", "1,#2026-12-21#\r\njunk\r\n", true, 1, kMidnight},
    };
    for (const auto& c : cases) {
        // Clears the file of the previous case, without which "no file" and the cases after it
        // would not start from nothing.
        QFile::remove(file());
        if (!c.content.isEmpty()) put(c.content);
        record::CrashMarker marker{7, held};
        EXPECT_EQ(record::ReadCrashMarker(file(), marker), c.read) << c.name;
        EXPECT_EQ(marker.RunMarker, c.flag) << c.name;
        EXPECT_EQ(marker.RunMarkerDate, c.date) << c.name;
    }
}

TEST(GeneralDateTextTest, DateAndTimeMidnightAsDateAlone) {
    // The hour has no leading zero, minutes and seconds have two digits.
    EXPECT_EQ(record::GeneralDateText(QDateTime(QDate(2026, 12, 21), QTime(9, 5, 3))),
              QStringLiteral("2026/12/21 9:05:03"));
    EXPECT_EQ(record::GeneralDateText(kEvening), QStringLiteral("2026/12/21 17:30:05"));
    EXPECT_EQ(record::GeneralDateText(kMidnight), QStringLiteral("2026/12/21"));
    // An invalid date gives an empty text.
    EXPECT_EQ(record::GeneralDateText(QDateTime()), QString());
}

}  // namespace
