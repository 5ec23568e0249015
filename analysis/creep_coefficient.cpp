// The creep coefficient of the maximum-load level.
#include "analysis/creep_coefficient.h"

#include <algorithm>
#include <cmath>

#include "platform/core/field_text.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace analysis {

namespace {

// Finds the run of load stages held at the maximum test load and computes a creep coefficient from
// two of its holding times. FindCreepLevel locates the level and lists its times, and
// ReadingRowOfTime turns a chosen time into a reading row. CreepCoefficientOf then fetches both
// displacements through HeadDisplacementOf and hands them to CreepQuotient. The text functions fit
// the result to its 8-character field. Nothing is kept between calls, and a missing part travels
// as an empty optional up to the caller.
constexpr int kLastPoint = record::kPoints - 1;
constexpr int kLevelSpan = 12;

double HoldTime(const record::LoadStageTable& stages, int point) {
    return stages.PointHoldTime[std::size_t(point)].number();
}

}  // namespace

QString HoldTimeText(const record::LoadStageTable& stages, int point) {
    return platform::ShortestText(HoldTime(stages, point));
}

CreepLevel FindCreepLevel(const record::LoadStageTable& stages, const record::Text8& maxTestLoad,
                          int previousFirst) {
    CreepLevel level;
    // The clamp keeps a previous point outside the table from being used as an index when no load
    // matches.
    level.firstPoint = std::clamp(previousFirst, 0, kLastPoint);
    const double maximum = maxTestLoad.number();
    for (int p = 0; p <= kLastPoint; ++p) {
        if (stages.PointLoad[std::size_t(p)].number() == maximum) {
            level.firstPoint = p;
            break;
        }
    }
    const int first = level.firstPoint;
    level.lastPoint = first;
    // With the first point 20 and "SJE" at 25, endTimes gets points 20 to 25 and startTimes 20 to
    // 24. Without "SJE" in the span, lastPoint stays at the first point.
    for (int p = first; p <= std::min(first + kLevelSpan - 1, kLastPoint); ++p) {
        if (platform::Trimmed(stages.PointKind[std::size_t(p)]) == u"SJE") {
            level.lastPoint = p;
            level.endTimes << HoldTimeText(stages, p);
            break;
        }
        level.lastPoint = first;
        level.endTimes << HoldTimeText(stages, p);
        level.startTimes << HoldTimeText(stages, p);
    }
    level.defaultEndTime = HoldTimeText(stages, level.lastPoint);
    level.defaultStartTime = HoldTimeText(stages, std::min(first + 1, kLastPoint));
    return level;
}

std::optional<double> HeadDisplacementOf(const record::TestRecord& record,
                                         const graphs::HeadAverageColumn& heads, int row) {
    if (row < 0 || row >= record::kReadingRows) return std::nullopt;
    const int gauges = record.conditions.HeadGaugeCount;
    if (gauges <= 0) return std::nullopt;
    if (gauges == 1) return record.readings.HeadDisplacement[0][std::size_t(row)].number();
    return heads[std::size_t(row)].number();
}

std::optional<int> ReadingRowOfTime(const record::LoadStageTable& stages, const CreepLevel& level,
                                    double time) {
    for (int p = level.firstPoint; p <= level.lastPoint && p <= kLastPoint; ++p)
        if (HoldTime(stages, p) == time) return p + 1;
    return std::nullopt;
}

namespace {

constexpr const char* kShownPicture = "#####0.000";

}  // namespace

std::optional<double> CreepQuotient(double s2, double s1, double t2, double t1) {
    if (t1 == 0 || t2 == 0 || t2 == t1) return std::nullopt;
    const auto logarithm = platform::Log10(t2 / t1);
    if (!logarithm || *logarithm == 0) return std::nullopt;
    // Rounding comes before the division: displacements 5.432 and 5.1 at 15 and 1 minutes give
    // 0.332 / 1.17609 = 0.28229.
    const double difference = platform::LeadingNumber(platform::FormatPicture(s2 - s1, "####0.000"));
    const double quotient = difference / *logarithm;
    // A quotient whose whole part the 8-character field cannot hold.
    if (!platform::FieldText(quotient, "#####0.000")) return std::nullopt;
    return quotient;
}

// The stored text is normally cut, not rounded. 12345.678 shows nine characters, so it becomes
// "12345.68", where a cut would leave "12345.67".
QString CreepCoefficientText(double quotient) {
    // A quotient whose shown text is wider than the field is stored as the
    // field shows it, its last kept digit rounded, and not cut.
    if (platform::FormatPicture(quotient, kShownPicture).size() > platform::kNumberFieldWidth)
        if (const auto shown = platform::FieldText(quotient, kShownPicture)) return *shown;
    return platform::ShortestText(quotient).left(8);
}

QString ShownCreepCoefficient(const record::Text8& coefficient) {
    const double value = coefficient.number();
    return platform::FieldText(value, kShownPicture).value_or(platform::FormatPicture(value, kShownPicture));
}

// endRow belongs to t2 and startRow to t1. Exchanging only one of the pairs turns the sign of the
// result.
std::optional<double> CreepCoefficientOf(const record::TestRecord& record,
                                         const graphs::HeadAverageColumn& heads, int endRow, int startRow,
                                         double t2, double t1) {
    const auto s2 = HeadDisplacementOf(record, heads, endRow);
    const auto s1 = HeadDisplacementOf(record, heads, startRow);
    if (!s2 || !s1) return std::nullopt;
    return CreepQuotient(*s2, *s1, t2, t1);
}

}  // namespace analysis
