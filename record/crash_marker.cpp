// The crash marker file: "1,#2026-12-21 17:30:05#" CR LF, a midnight value
// as "#2026-12-21#".
#include "record/crash_marker.h"

#include <QDate>
#include <QTime>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace record {
namespace {

// Turns the run flag and its date into one line of text and back, and words the same date for
// messages. Writing and display both cut the value to whole seconds before they test for midnight,
// so they leave the time out in the same cases. Reading stores the flag before it looks at the
// date, so a bad date still leaves the new flag in place.
constexpr std::size_t kMaxMarkerBytes = 4096;

// The value to the second, as the file and the messages hold it.
QDateTime ToSeconds(const QDateTime& date) {
    // Cuts and does not round: 17:30:05.700 becomes 17:30:05. Both callers check isValid() first.
    return date.addMSecs(-date.time().msec());
}

// Exact to the millisecond, so callers pass the value through ToSeconds first; 00:00:00.400 would
// otherwise not count as midnight.
bool IsMidnight(const QDateTime& date) {
    return date.time() == QTime(0, 0);
}

// "2026-12-21 17:30:05" or, at midnight, "2026-12-21".
std::optional<QDateTime> ParseMarkerDate(QStringView text) {
    // Month and day need two digits each, so "2026-1-5" is refused here.
    const QDate day = QDate::fromString(text.left(10), u"yyyy-MM-dd");
    if (!day.isValid()) return std::nullopt;
    QStringView rest = text.mid(10);
    if (rest.isEmpty()) return QDateTime(day, QTime(0, 0));
    if (rest.front() != u' ') return std::nullopt;
    const QTime time = QTime::fromString(rest.mid(1).trimmed(), u"H:mm:ss");
    // A bad time rejects the whole value; the valid day is not kept as a midnight date.
    if (!time.isValid()) return std::nullopt;
    return QDateTime(day, time);
}

}  // namespace

std::string EncodeCrashMarker(std::int16_t runMarker, const QDateTime& date) {
    std::string line = std::to_string(runMarker);
    line.push_back(',');
    // An unset date gives "1," CR LF, which ReadCrashMarker takes as a flag without a date.
    if (date.isValid()) {
        const QDateTime d = ToSeconds(date);
        const QDate day = d.date();
        QString text = QString::asprintf("#%04d-%02d-%02d", day.year(), day.month(), day.day());
        if (!IsMidnight(d)) {
            const QTime t = d.time();
            text += QString::asprintf(" %02d:%02d:%02d", t.hour(), t.minute(), t.second());
        }
        text += u'#';
        line += text.toStdString();
    }
    line += "\r\n";
    return line;
}

bool WriteCrashMarker(const QString& path, std::int16_t runMarker, const QDateTime& date) {
    return platform::WriteFileAtomic(path, EncodeCrashMarker(runMarker, date));
}

bool ReadCrashMarker(const QString& path, CrashMarker& marker) {
    const std::optional<std::string> bytes = platform::ReadWholeFile(path, kMaxMarkerBytes);
    if (!bytes) return false;
    // Latin-1 maps each byte to one character, so garbled bytes convert too and are left for the
    // checks below to refuse.
    const QString content = QString::fromLatin1(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QStringView line(content);
    const qsizetype lineEnd = line.indexOf(u'\n');
    if (lineEnd >= 0) line = line.left(lineEnd);
    if (line.endsWith(u'\r')) line.chop(1);

    const qsizetype comma = line.indexOf(u',');
    const QStringView flagText = (comma >= 0 ? line.left(comma) : line).trimmed();
    const std::string flagAscii = flagText.toLatin1().toStdString();
    const auto value = platform::ParseNumber(flagAscii);
    const auto flag = value ? platform::ToInt16(*value) : std::nullopt;
    // Nothing in marker has been changed up to here, so a bad flag leaves both fields as they
    // were.
    if (!flag) return false;
    marker.RunMarker = *flag;

    if (comma < 0) return true;
    const QStringView dateText = line.mid(comma + 1).trimmed();
    // The size check keeps a lone "#" from serving as both the opening and the closing mark, which
    // would make the length below negative.
    if (dateText.size() >= 2 && dateText.front() == u'#' && dateText.back() == u'#') {
        if (const auto date = ParseMarkerDate(dateText.mid(1, dateText.size() - 2).trimmed()))
            marker.RunMarkerDate = *date;
    }
    return true;
}

QString GeneralDateText(const QDateTime& date) {
    if (!date.isValid()) return {};
    const QDateTime d = ToSeconds(date);
    const QDate day = d.date();
    QString text = QString::asprintf("%04d/%02d/%02d", day.year(), day.month(), day.day());
    if (!IsMidnight(d)) {
        const QTime t = d.time();
        // The hour is not padded here, unlike in the file: 9:05:03 against 09:05:03.
        text += QString::asprintf(" %d:%02d:%02d", t.hour(), t.minute(), t.second());
    }
    return text;
}

}  // namespace record
