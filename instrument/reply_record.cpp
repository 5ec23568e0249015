// Taking the logger's reply record apart, and the memory-read commands.
#include "instrument/reply_record.h"

#include <QDate>
#include <QTime>
#include <cmath>

#include "instrument/link_settings.h"
#include "platform/core/text.h"

namespace instrument {

// Takes a logger reply apart by fixed positions and builds the commands and list lines of the
// memory read. ChannelValues and HeaderTimeStamp both cut the reply at its start mark first,
// because their positions count from that mark and stray characters before it would shift every
// field. The other functions work on single texts and keep no state.
QString FromStartMark(const QString& reply) {
    const auto mark = reply.indexOf(QLatin1Char('\''));
    return mark < 0 ? reply : reply.mid(mark);
}

std::vector<QString> ChannelValues(const QString& reply, int model, int channels) {
    const QString text = FromStartMark(reply);
    const qsizetype width = model == TDS302 ? 7 : 8;
    // Sized before parsing, so the caller may index every requested channel even when the reply
    // breaks off early; a negative count gives an empty list.
    std::vector<QString> values(static_cast<std::size_t>(channels > 0 ? channels : 0));
    qsizetype start = 24;  // position 25, counted from 0
    for (auto& value : values) {
        if (start >= text.size()) break;
        const auto cr = text.indexOf(QLatin1Char('\r'), start);
        if (cr < 0) break;
        // Measured back from the CR, not forward from start, so a label longer than three
        // characters does no harm: after "CH10" start lands on the "0", yet the 8 characters
        // before the CR are still the value.
        if (cr - start >= width) value = text.mid(cr - width, width);
        // Skips the CR and a three-character label such as "CH1".
        start = cr + 4;
    }
    return values;
}

QString HeaderTimeStamp(const QString& reply) {
    const QString text = FromStartMark(reply);
    if (text.size() < 21) return {};
    // Reads two characters at a position counted from 1, the start mark being 1. A blank-padded "
    // 9" gives 9, and anything that is no number gives -1, which the test below refuses. "'26/1221
    // DAT 09:30:17" becomes "26/12/21 9:30:17".
    auto field = [&](int position) -> int {
        const QString part = text.mid(position - 1, 2);
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        return ok && !part.trimmed().isEmpty() ? value : -1;
    };
    const int year = field(2), month = field(5), day = field(7);
    const int hour = field(14), minute = field(17), second = field(20);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return {};
    // Two-digit years as a date reads them: 00..29 this century, 30..99 the last.
    const QDate date(year < 30 ? 2000 + year : 1900 + year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid()) return {};
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(hour)
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

QString CommandLine(const QString& command) {
    return command + QStringLiteral("\r\n");
}

std::optional<QString> RangeRequest(const QString& command, const QString& numberFormat, int number) {
    const auto digits = numberFormat.size();
    if (digits < 1 || digits > 5 || number < 0) return std::nullopt;
    // The number is refused rather than widened: with the format "000", 12 gives "RD012" for the
    // command "RD", while 1000 gives nothing.
    if (QString::number(number).size() > digits) return std::nullopt;
    return CommandLine(command.trimmed() +
                       QStringLiteral("%1").arg(number, static_cast<int>(digits), 10, QLatin1Char('0')));
}

QString ListLine(const std::vector<QString>& values, bool otherData, const QString& timeStamp) {
    QString line;
    // Starts at 1 because channel 0 is listed only with other data, ahead of these values.
    for (std::size_t k = 1; k < values.size(); ++k) line += values[k] + QLatin1Char('\t');
    if (otherData)
        line = timeStamp + QLatin1Char('\t') + (values.empty() ? QString() : values[0]) + QLatin1Char('\t') +
               line;
    return line;
}

bool TailContains(const QString& text, int count, const QString& end) {
    return text.right(count).contains(end, Qt::CaseInsensitive);
}

bool BoxEnds(const QString& box, const QString& end) {
    // The wider tail finds an end string that is followed by its CR LF, where the last 3
    // characters of "END\r\n" are "D\r\n".
    return box.right(3).compare(end, Qt::CaseInsensitive) == 0 || TailContains(box, 12, end);
}

std::optional<int> RecordNumberOf(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    const double value = platform::LeadingNumber(text);
    // Limits the value before the 16-bit conversion. The second range test is still needed for the
    // margins, since 9999.5 passes here and may round to 10000.
    if (!std::isfinite(value) || value < -1.5 || value > 9999.5) return std::nullopt;
    const auto whole = platform::ToInt16(value);
    if (!whole || *whole < -1 || *whole > 9999) return std::nullopt;
    return *whole;
}

}  // namespace instrument
