// The plan as the interval measurement reads it.
#include "instrument/interval_plan.h"

#include <cmath>

#include "platform/core/text.h"

namespace instrument {

namespace {

template <class Column>
double Number(const Column& column, int point) {
    // A point below 0 or past the last row reads as 0, so a caller may pass an index it has not
    // checked. An empty column gives 0 for any point.
    if (point < 0 || point >= static_cast<int>(column.size())) return 0;
    const double value = column[std::size_t(point)].number();
    // NaN and infinity also become 0, which keeps them out of the sums and comparisons made with
    // plan values.
    return std::isfinite(value) ? value : 0;
}

}  // namespace

double PointLoadOf(const record::LoadStageTable& stages, int point) {
    return Number(stages.PointLoad, point);
}
double PointHoldOf(const record::LoadStageTable& stages, int point) {
    return Number(stages.PointHoldTime, point);
}
double PointElapsedOf(const record::LoadStageTable& stages, int point) {
    return Number(stages.PointElapsedTime, point);
}

QString LoadPromptText(LoadPrompt prompt, double load, const QString& unit) {
    const QString amount = platform::FormatPicture(load, "#####0.0") + unit.trimmed();
    switch (prompt) {
        case LoadPrompt::Loading:
            return QStringLiteral("荷重を ") + amount +
                   QStringLiteral(" まで載荷してＯＫボタンを押して下さい。");
        case LoadPrompt::Unloading:
            return QStringLiteral("荷重を ") + amount +
                   QStringLiteral(" まで除荷してＯＫボタンを押して下さい。");
        // Start leaves the switch for the text after it, which also serves a value outside the
        // enumeration.
        case LoadPrompt::Start:
            break;
    }
    return QStringLiteral("荷重を ") + amount + QStringLiteral(" まで載荷して下さい。\r\n") +
           QStringLiteral("（注意）試験が現在より開始される場合は、変位計のみ 0.00mm にして下さい。");
}

LoadPrompt ChangeBetween(double from, double to) {
    // The loads are compared exactly, without a tolerance: 50.0 to 50.1 is a loading. A NaN on
    // either side fails both tests and gives Start.
    if (to > from) return LoadPrompt::Loading;
    if (to < from) return LoadPrompt::Unloading;
    return LoadPrompt::Start;
}

bool NextDueAtOnce(const record::LoadStageTable& stages, LoadPrompt change, int pointRead) {
    const int next = pointRead + 1;
    // After the last row there is no next point, so the answer is false. A pointRead of -1 looks
    // at row 0.
    if (change != LoadPrompt::Unloading || next < 0 || next >= static_cast<int>(stages.PointKind.size()))
        return false;
    QString kind = stages.PointKind[std::size_t(next)].toQString();
    // NUL characters go as well as blanks, so a kind padded to a fixed width still compares equal.
    kind.remove(QChar(u' ')).remove(QChar(u'\0'));
    return kind == u"DWP" || kind == u"XWS";
}

std::int64_t IntervalMs(double fromMinutes, double toMinutes) {
    constexpr double kWeekMs = 7.0 * 24 * 3600 * 1000;
    const double ms = (toMinutes - fromMinutes) * 60000.0;
    // Written as a negated test so that a NaN, which fails any comparison, also returns 0.
    if (!(ms > 0)) return 0;
    // The cap comes before the rounding, so an infinite difference gives a week and llround stays
    // within its range. From 1.5 to 4 minutes gives 150000.
    return static_cast<std::int64_t>(std::llround(std::min(ms, kWeekMs)));
}

QString CountdownText(std::int64_t nowMs, std::int64_t dueMs) {
    // At the due time itself the difference of 0 is still formatted; the text is empty from one
    // millisecond later.
    if (dueMs < nowMs) return {};
    return platform::FormatPicture(double(dueMs - nowMs) / 1000.0, "#####0");
}

}  // namespace instrument
