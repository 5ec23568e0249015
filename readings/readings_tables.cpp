// The readings sheet and the per-cycle and creep tables.
#include "readings/readings_tables.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"
#include "readings/reading_records.h"

namespace readings {

using platform::FormatPicture;
using platform::LeadingNumber;

namespace {

// Takes a zero-based point index, whereas reading rows count from 1, so kindOf in
// GatherCycleTables subtracts 1 before calling. The trim lets a padded stored kind still equal the
// three-letter codes it is compared with.
QString Kind(const record::LoadStageTable& table, int point) {
    return platform::Trimmed(table.PointKind[std::size_t(point)]);
}

// The three kinds have different roles in GatherCycleTables: SJS sets the creep reference, SJE
// closes a level and may be a cycle peak, and SJM only adds a creep row.
bool IsVirgin(const QString& kind) {
    return kind == u"SJS" || kind == u"SJM" || kind == u"SJE";
}

// Tests UnitSystem the same way as TheoreticalElasticText, so the caption and the factor used
// there have to change together.
QString UnitCaption(const record::TestConditions& conditions) {
    return conditions.UnitSystem == 0 ? QStringLiteral("(kN)") : QStringLiteral("(tf)");
}

}  // namespace

std::vector<ExportCell> ReadingsExportCells(const record::TestRecord& record) {
    const auto& table = record.stages;
    const auto& readings = record.readings;
    const int h = HeadGauges(record.conditions);
    const int r = ReactionGauges(record.conditions);
    std::vector<ExportCell> cells;
    const QString headers[] = {
        QStringLiteral("経過時間"),   QStringLiteral("保持時間"),   QStringLiteral("荷重"),
        QStringLiteral("頭部変位１"), QStringLiteral("頭部変位２"), QStringLiteral("頭部変位３"),
        QStringLiteral("頭部変位４"), QStringLiteral("反力変位１"), QStringLiteral("反力変位２"),
        QStringLiteral("反力変位３"), QStringLiteral("反力変位４")};
    for (int c = 0; c < 11; ++c) cells.push_back({1, c + 1, headers[c]});
    cells.push_back({1, 14, QStringLiteral("荷重")});
    cells.push_back({1, 15, QStringLiteral("頭部平均")});
    cells.push_back({1, 16, QStringLiteral("反力平均")});

    // Divides by count without a test, so callers must pass at least 1; the two calls below are
    // made only with two gauges or more.
    const auto mean = [](const auto& gauges, int count, std::size_t row) {
        double sum = 0;
        for (int g = 0; g < count; ++g) sum += gauges[std::size_t(g)][row].number();
        return FormatPicture(sum / count, "####0.00");
    };
    for (int i = 0; i < record::kPoints; ++i) {
        // Sheet row 1 holds the headers, so point 0 goes to row 2.
        const int row = i + 2;
        const std::size_t point = std::size_t(i);
        const QString load = FormatPicture(table.PointLoad[point].number(), "####0.0");
        cells.push_back({row, 1, FormatPicture(table.PointElapsedTime[point].number(), "####0.00")});
        cells.push_back({row, 2, FormatPicture(table.PointHoldTime[point].number(), "###0.0")});
        cells.push_back({row, 3, load});
        // Points are indexed from 0 but reading rows from 1, so point 0 takes its gauges from
        // reading row 1. The bound keeps the last point from indexing past the reading arrays.
        const std::size_t reading = point + 1;
        const bool hasReadings = reading < std::size_t(record::kReadingRows);
        if (hasReadings) {
            // Head gauges fill columns from 4 and reaction gauges from 8 whatever their number, so
            // the values stay under the fixed headers. With two head gauges, columns 6 and 7 get
            // no cell in this row.
            for (int g = 0; g < h; ++g)
                cells.push_back(
                    {row, 4 + g,
                     FormatPicture(readings.HeadDisplacement[std::size_t(g)][reading].number(), "####0.00")});
            for (int g = 0; g < r; ++g)
                cells.push_back(
                    {row, 8 + g,
                     FormatPicture(readings.ReactionDisplacement[std::size_t(g)][reading].number(),
                                   "####0.00")});
        }
        cells.push_back({row, 14, load});
        // With a single gauge the average would only repeat its column, so column 15 gets no cell.
        if (hasReadings && h >= 2) cells.push_back({row, 15, mean(readings.HeadDisplacement, h, reading)});
        if (hasReadings && r >= 2)
            cells.push_back({row, 16, mean(readings.ReactionDisplacement, r, reading)});
        // The test comes after the row is written, so the first point is exported even when its
        // time is 0. Elapsed times 0, 5, 10, 0 give sheet rows 2 to 4. The check for the last
        // point has to stand first, because point + 1 would otherwise run past the points.
        if (i + 1 == record::kPoints || table.PointElapsedTime[point + 1].number() == 0) break;
    }
    return cells;
}

// The row is a reading row and indexes the arrays directly, without the minus 1 that point tables
// need. The result is rounded text, and the creep and elastic differences are later computed from
// that text.
QString RowHeadMean(const record::TestRecord& record, int row) {
    const int h = HeadGauges(record.conditions);
    double sum = 0;
    for (int g = 0; g < h; ++g)
        sum += record.readings.HeadDisplacement[std::size_t(g)][std::size_t(row)].number();
    return FormatPicture(h > 0 ? sum / h : 0.0, "#####0.00");
}

CycleTables GatherCycleTables(const record::TestRecord& record) {
    const auto& table = record.stages;
    // A zero or negative PointCount gives last = 0, so the loop is skipped and both tables stay
    // empty.
    const int last = std::clamp<int>(table.PointCount, 0, kMaxReadingRows);
    const auto kindOf = [&table](int row) { return Kind(table, row - 1); };
    CycleTables tables;
    bool started = false;
    // Mean displacement at the latest SJS row, which the creep of the following rows is measured
    // against; it is 0 until such a row has been read.
    double reference = 0;
    for (int r = 1; r <= last; ++r) {
        // The creep rows: those after the first virgin-load end of the test.
        if (IsVirgin(kindOf(r))) {
            if (kindOf(r) == u"SJE" && !started) {
                // Moving r on inside the body passes over the first SJE row, which becomes neither
                // a creep row nor a peak candidate below. The row after it is recorded without a
                // new test of its kind. If the first SJE is the last row, the loop ends with both
                // tables empty.
                started = true;
                if (++r > last) break;
            }
            if (started) {
                CreepRow row;
                row.load = table.PointLoad[std::size_t(r - 1)].toQString();
                row.holdTime = table.PointHoldTime[std::size_t(r - 1)].toQString();
                for (int g = 0; g < record::kGauges; ++g)
                    row.gauges[std::size_t(g)] =
                        record.readings.HeadDisplacement[std::size_t(g)][std::size_t(r)].toQString();
                row.mean = RowHeadMean(record, r);
                // The reference has to be set before the creep is computed, so that an SJS row
                // shows 0.00 against itself. Means 1.20, 1.25 and 1.31 on an SJS, SJM and SJE row
                // give creeps 0.00, 0.05 and 0.11.
                if (kindOf(r) == u"SJS") reference = LeadingNumber(row.mean);
                row.creep = FormatPicture(LeadingNumber(row.mean) - reference, "#####0.00");
                tables.creep.push_back(row);
            }
        }
        // A virgin-load end followed by a cycle end before the next one is
        // the peak of that cycle.
        if (kindOf(r) == u"SJE") {
            // The search gives up at the next SJE, so of several ends before one XWE only the last
            // becomes a peak. With ends in rows 7 and 10 and XWE in row 12, the one cycle takes
            // its load and total from row 10 and its plastic part from row 12. An end with no XWE
            // after it adds no cycle.
            for (int x = r + 1; x <= last; ++x) {
                const QString kind = kindOf(x);
                if (kind == u"SJE") break;
                if (kind == u"XWE") {
                    tables.cycles.push_back({table.PointLoad[std::size_t(r - 1)].number(),
                                             RowHeadMean(record, r), RowHeadMean(record, x)});
                    break;
                }
            }
        }
    }
    return tables;
}

// Computes load increase times length over stiffness, where the length is the free length plus the
// jack's extra length. With UnitSystem 0, loads 300 and 50, lengths 9 and 1, area 200, modulus 2
// and 5 tendons, it is 10 * 250 * 10 / (2 * 2 * 5) = 1250.00.
QString TheoreticalElasticText(const record::TestConditions& conditions, double peakLoad) {
    const double p0 = conditions.InitialTestLoad.number();
    const double length = conditions.TendonFreeLength.number() + conditions.JackExtraLength.number();
    const double divisor = conditions.TendonArea.number() / 100 * conditions.ElasticModulus.number() *
                           conditions.TendonCount.number();
    // A zero area, modulus or tendon count ends here, and the sheet cell then gets an empty text
    // instead of an infinite value.
    if (divisor == 0 || !std::isfinite(divisor)) return {};
    const double factor = conditions.UnitSystem == 0 ? 10 : 1;
    return FormatPicture(factor * (peakLoad - p0) * length / divisor, "#####0.00");
}

std::vector<ExportCell> CycleTableCells(const record::TestRecord& record, const CycleTables& tables) {
    const auto& conditions = record.conditions;
    std::vector<ExportCell> cells{
        {1, 1, QStringLiteral("各サイクルにおけるアンカー変位量")},
        {2, 1, QStringLiteral("但し、原則として最終測定時の変位量（平均）を採用した。")},
        {3, 1, QStringLiteral("試験孔番：") + platform::Trimmed(conditions.AnchorHoleNo)},
        {4, 2, QStringLiteral("荷　重")},
        {4, 3, QStringLiteral("全変位量")},
        {4, 4, QStringLiteral("塑性変位量")},
        {4, 5, QStringLiteral("弾性変位量")},
        {4, 6, QStringLiteral("弾性理論値")},
        {5, 2, UnitCaption(conditions)},
    };
    for (int c = 3; c <= 6; ++c) cells.push_back({5, c, QStringLiteral("(mm)")});
    const int count = int(tables.cycles.size());
    for (int k = 1; k <= count; ++k) {
        const LoadCycle& cycle = tables.cycles[std::size_t(k - 1)];
        // Rows 1 to 5 hold the titles, headings and units, so cycle 1 starts in row 6.
        const int row = 5 + k;
        cells.push_back({row, 1, QString::number(k) + QStringLiteral("ｻｲｸﾙ")});
        cells.push_back({row, 2, FormatPicture(cycle.peakLoad, "#####0.0")});
        cells.push_back({row, 3, cycle.totalDisplacement});
        cells.push_back({row, 4, cycle.plasticDisplacement});
        // Subtracts the rounded texts, not the raw means, so the printed columns agree with one
        // another: 12.34 and 2.10 give 10.24.
        cells.push_back(
            {row, 5,
             FormatPicture(LeadingNumber(cycle.totalDisplacement) - LeadingNumber(cycle.plasticDisplacement),
                           "#####0.00")});
        cells.push_back({row, 6, TheoreticalElasticText(conditions, cycle.peakLoad)});
    }

    const int h = HeadGauges(conditions);
    // Leaves two empty rows after the last cycle. With 3 cycles in rows 6 to 8, the creep title is
    // in row 11, its headings are in rows 13 and 14, and its data start in row 15.
    const int top = count + 8;
    cells.push_back({top, 1, QStringLiteral("処女荷重時のクリープ（但し、クリープの基準は０分とする。）")});
    cells.push_back({top + 2, 1, QStringLiteral("荷　重")});
    cells.push_back({top + 2, 2, QStringLiteral("時　間")});
    for (int g = 1; g <= h; ++g) cells.push_back({top + 2, 2 + g, QStringLiteral("変位量%1").arg(g)});
    // The mean and creep columns follow the gauges in use, so they move with h: columns 5 and 6
    // for two head gauges, 7 and 8 for four.
    cells.push_back({top + 2, h + 3, QStringLiteral("平均変位量")});
    cells.push_back({top + 2, h + 4, QStringLiteral("クリープ")});
    cells.push_back({top + 3, 1, UnitCaption(conditions)});
    cells.push_back({top + 3, 2, QStringLiteral("(min)")});
    for (int g = 1; g <= h; ++g) cells.push_back({top + 3, 2 + g, QStringLiteral("(mm)")});
    cells.push_back({top + 3, h + 3, QStringLiteral("(mm)")});
    cells.push_back({top + 3, h + 4, QStringLiteral("(mm)")});
    for (int x = 1; x <= int(tables.creep.size()); ++x) {
        const CreepRow& row = tables.creep[std::size_t(x - 1)];
        const int sheetRow = top + 3 + x;
        cells.push_back({sheetRow, 1, FormatPicture(LeadingNumber(row.load), "#####0.0")});
        cells.push_back({sheetRow, 2, FormatPicture(LeadingNumber(row.holdTime), "#####0")});
        // CreepRow carries texts for all kGauges gauges, but only the h in use are written; a
        // further one would land in the mean column.
        for (int g = 1; g <= h; ++g)
            cells.push_back(
                {sheetRow, 2 + g, FormatPicture(LeadingNumber(row.gauges[std::size_t(g - 1)]), "#####0.00")});
        cells.push_back({sheetRow, h + 3, FormatPicture(LeadingNumber(row.mean), "#####0.00")});
        cells.push_back({sheetRow, h + 4, FormatPicture(LeadingNumber(row.creep), "#####0.00")});
    }
    return cells;
}

}  // namespace readings
