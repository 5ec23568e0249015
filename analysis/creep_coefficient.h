// The creep coefficient of the maximum-load level: the level found in the
// load-stage table, its holding times offered for t1 and t2, the head
// displacement of a reading row, and Δc = (S(t2) − S(t1)) / log10(t2 / t1).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "graphs/elastic_analysis.h"
#include "record/test_record.h"

namespace analysis {

// The maximum-load level: its first point (the first whose load equals the
// maximum test load) and its last (the "SJE" point among the twelve from the
// first), with the holding times the two time lists offer.
struct CreepLevel {
    int firstPoint = 0;
    int lastPoint = 0;
    QStringList endTimes;      // t2: the times of the points first … last
    QStringList startTimes;    // t1: the times of the points first … last − 1
    QString defaultEndTime;    // the time of the last point
    QString defaultStartTime;  // the time of the point after the first
};

// Finds the level; when no point carries the maximum test load the first
// point stays `previousFirst` (the level found earlier or loaded).
CreepLevel FindCreepLevel(const record::LoadStageTable& stages, const record::Text8& maxTestLoad,
                          int previousFirst);

// The holding time of a point as the lists show it: plain, without blanks or
// trailing zeros (0, 1, 2.5, 15).
QString HoldTimeText(const record::LoadStageTable& stages, int point);

// S(row): the reading of head gauge 1 with one head gauge, the computed head
// average with more; empty with no head gauge or a row outside 0 … 1000.
std::optional<double> HeadDisplacementOf(const record::TestRecord& record,
                                         const graphs::HeadAverageColumn& heads, int row);

// The reading row of a holding time: the row of the first point of the
// level (first … last) whose holding time equals it; empty when the level
// has no such point.
std::optional<int> ReadingRowOfTime(const record::LoadStageTable& stages, const CreepLevel& level,
                                    double time);

// Δc from the two displacements (their difference rounded to three
// decimals) and the two times; empty when t1 or t2 is 0, t2 / t1 is not
// positive, t2 equals t1, or the quotient's whole part does not fit in the
// 8 characters of CreepCoefficient.
std::optional<double> CreepQuotient(double s2, double s1, double t2, double t1);

// The quotient as CreepCoefficient stores it: plain decimal text, cut to
// eight characters (0.1048214… → "0.104821"); a quotient whose shown text
// does not fit the field, as the field shows it (20959009.69 → "20959010").
QString CreepCoefficientText(double quotient);

// The coefficient as the window's result label and the readings window's box
// show it: the leading number of the stored text with "#####0.000", with
// only the decimals the 8-character field holds (see platform::FieldText),
// so that what is shown is what the confirmation stores.
QString ShownCreepCoefficient(const record::Text8& coefficient);

// The whole computation for two times as the window has them: the rows of
// the two times (the set-up passes the rows of its default times), the
// displacements and the quotient; empty when any part is missing.
std::optional<double> CreepCoefficientOf(const record::TestRecord& record,
                                         const graphs::HeadAverageColumn& heads, int endRow, int startRow,
                                         double t2, double t1);

}  // namespace analysis
