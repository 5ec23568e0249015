// The reading records, the averages and the readings grid layout.
#include "readings/reading_records.h"

#include "readings/averages_logic.h"

#include <algorithm>
#include <cmath>

#include "platform/core/field_text.h"
#include "platform/core/text.h"

namespace readings {

using platform::FormatPicture;
using platform::LeadingNumber;

// The tests for a non-finite and for a too large value come before the conversion to int, which is
// undefined for a double outside the int range. Examples of the rounding: 2.5 gives 2, 3.5 gives 4
// and 0.5 gives 0.
int ReadingRowCount(const QString& countText) {
    const double value = LeadingNumber(countText);
    if (!std::isfinite(value) || value <= 0) return 0;
    if (value >= kMaxReadingRows) return kMaxReadingRows;
    return int(std::nearbyint(value));  // the default rounding takes a half to the even number
}

int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid) {
    // Row 0 is the heading, hence Rows() − 1. For a grid without rows that is −1, which the clamp
    // turns into 0.
    return std::clamp(std::min(ReadingRowCount(countBoxText), grid.Rows() - 1), 0, kMaxReadingRows);
}

// The gauge loops index the record's arrays with this count, so a count outside the range in the
// record must be cut here and not in each loop.
int HeadGauges(const record::TestConditions& conditions) {
    return std::clamp<int>(conditions.HeadGaugeCount, 0, record::kGauges);
}

int ReactionGauges(const record::TestConditions& conditions) {
    return std::clamp<int>(conditions.ReactionGaugeCount, 0, record::kGauges);
}

namespace {

// The result can be 0 or negative. The callers count from row 1 up to it, so their loops then do
// nothing.
int RowsOf(const platform::GridCells& grid, int rows) {
    return std::min({rows, kMaxReadingRows, grid.Rows() - 1});
}

}  // namespace

// The target is the reading number of the row, not its position, so a sorted grid is stored
// correctly: if reading 7 has been sorted to the first row, its cells still go to index 7.
void StoreReadingsGrid(const platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                       record::DisplacementReadings& readings) {
    const int h = HeadGauges(conditions);
    const int r = ReactionGauges(conditions);
    const int n = RowsOf(grid, rows);
    // Every gauge of a grid row goes to the same reading: the row's reading
    // number is read once.
    for (int row = 1; row <= n; ++row) {
        const std::size_t k = std::size_t(ReadingRowOf(grid, row));
        for (int g = 0; g < h; ++g)
            readings.HeadDisplacement[std::size_t(g)][k].store(grid.TextMatrix(row, kFirstGaugeColumn + g));
        // The reaction columns follow the head columns in use: with two head gauges those are
        // columns 4 and 5, and the reaction gauges begin at 6.
        for (int g = 0; g < r; ++g)
            readings.ReactionDisplacement[std::size_t(g)][k].store(
                grid.TextMatrix(row, kFirstGaugeColumn + h + g));
    }
}

// The means are taken from the texts in the grid and not from the stored readings, so the result
// does not depend on StoreReadingsGrid having run. Cells of 1.00, 2.00 and 2.00 give "1.67".
void RecomputeAverages(const platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                       record::AverageDisplacements& averages) {
    const int h = HeadGauges(conditions);
    const int r = ReactionGauges(conditions);
    const int n = RowsOf(grid, rows);
    // A mean the field cannot hold leaves the average as it is.
    const auto store = [&grid](record::Text8& average, int row, int first, int count) {
        double sum = 0;
        for (int c = first; c < first + count; ++c) sum += LeadingNumber(grid.TextMatrix(row, c));
        if (const auto mean = ReadingText(sum / count)) average.store(*mean);
    };
    for (int row = 1; row <= n; ++row) {
        const std::size_t k = std::size_t(ReadingRowOf(grid, row));
        // The test also keeps the division by the gauge count from being a division by zero.
        if (h > 0) store(averages.HeadAverage[0][k], row, kFirstGaugeColumn, h);
        if (r > 0) store(averages.ReactionAverage[0][k], row, kFirstGaugeColumn + h, r);
    }
}

QString ReadingsFormatString(int rows, int head, int reaction) {
    QString format = QStringLiteral("||>荷重 - 保持||^種 別");
    for (int g = 1; g <= head; ++g) format += QStringLiteral("|頭部変位%1").arg(g);
    for (int g = 1; g <= reaction; ++g) format += QStringLiteral("|反力変位%1").arg(g);
    format += u';';
    for (int row = 1; row <= rows; ++row) format += QStringLiteral("|%1").arg(row);
    return format;
}

std::vector<PlanRowTexts> PlanColumnTexts(const record::LoadStageTable& table, int rows) {
    std::vector<PlanRowTexts> texts(std::size_t(std::max(rows, 0)));
    // The four bases keep the kinds apart when the grid is sorted by key: new loading counts from
    // 0, reloading starts at 3000, unloading at 10000 and plastic at 100000. The steps of 100 and
    // 200 then bring points of like load near each other within a kind.
    int newKey = 0, upKey = 3000, downKey = 10000, plasticKey = 100000;
    // Each kind remembers its own last point. All three start at point 0, so the first point of a
    // kind is compared with the load of point 0, whatever kind that has.
    int upPrevious = 0, downPrevious = 0, plasticPrevious = 0;
    double reloadMax = 0;
    bool reachedMax = false;
    const auto loadOf = [&table](int point) { return table.PointLoad[std::size_t(point)].number(); };
    // Rows beyond the last plan point keep their empty texts.
    const int points = std::min(rows, record::kPoints);
    for (int j = 0; j < points; ++j) {
        const QString kind = platform::Trimmed(table.PointKind[std::size_t(j)]);
        const double load = loadOf(j);
        PlanRowTexts& row = texts[std::size_t(j)];
        int key = 0;
        if (kind == u"SJS" || kind == u"SJM" || kind == u"SJE") {
            key = newKey++;
            row.label = QStringLiteral("新規");
        } else if (kind == u"UPP") {
            const double previous = loadOf(upPrevious);
            if (load > reloadMax) reloadMax = load;
            // A load equal to the highest reloading load so far jumps by 200, except the first
            // time. Below that maximum, a fall adds 100 and a rise takes 100 off. If point 0 is of
            // another kind with load 0, the reloading loads 10, 20, 10, 20 get the keys 2900,
            // 3101, 3202, 3403. The flag is set only after this test, which is what exempts the
            // first maximum.
            if (reachedMax && load == reloadMax)
                upKey += 200;
            else if (j != 0 && load < previous)
                upKey += 100;
            else if (j != 0 && load > previous)
                upKey -= 100;
            if (load == reloadMax) reachedMax = true;
            key = upKey++;
            upPrevious = j;
            row.label = QStringLiteral("履上");
        } else if (kind == u"DWP") {
            const double previous = loadOf(downPrevious);
            // A rise adds 100 and a fall takes 100 off, so equal loads on an even ladder come
            // together: after a point 0 of load 0, the unloading loads 20, 10, 20 get 10100, 10001
            // and 10102.
            if (j != 0 && load < previous)
                downKey -= 100;
            else if (j != 0 && load > previous)
                downKey += 100;
            key = downKey++;
            downPrevious = j;
            row.label = QStringLiteral("下げ");
        } else if (kind == u"XWS" || kind == u"XWM" || kind == u"XWE") {
            const double previous = loadOf(plasticPrevious);
            // The signs are the reverse of the unloading ones, so larger loads sort first: after a
            // point 0 of load 0, loads 20, 10, 20 get 99900, 100001 and 99902.
            if (j != 0 && load < previous)
                plasticKey += 100;
            else if (j != 0 && load > previous)
                plasticKey -= 100;
            key = plasticKey++;
            plasticPrevious = j;
            row.label = QStringLiteral("塑性");
        } else {
            // A point of another kind uses up no key and does not become the previous point of any
            // kind.
            continue;
        }
        row.key = QString::number(key);
        row.loadHold = FormatPicture(load, "####0.0") + QStringLiteral(" - ") +
                       FormatPicture(table.PointHoldTime[std::size_t(j)].number(), "####0");
    }
    return texts;
}

// The grid row is used directly as the reading number, unlike in StoreReadingsGrid, so the grid
// must be in number order when this runs.
void FillGaugeCells(platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                    const record::DisplacementReadings& readings) {
    const int h = HeadGauges(conditions);
    const int r = ReactionGauges(conditions);
    const int n = RowsOf(grid, rows);
    for (int g = 0; g < h; ++g)
        for (int row = 1; row <= n; ++row)
            grid.setTextMatrix(
                row, kFirstGaugeColumn + g,
                FormatPicture(readings.HeadDisplacement[std::size_t(g)][std::size_t(row)].number(),
                              "####0.00"));
    for (int g = 0; g < r; ++g)
        for (int row = 1; row <= n; ++row)
            grid.setTextMatrix(
                row, kFirstGaugeColumn + h + g,
                FormatPicture(readings.ReactionDisplacement[std::size_t(g)][std::size_t(row)].number(),
                              "####0.00"));
}

// Works from the bottom up, as going down would copy one text into every row. The bound of 1 keeps
// the heading out of row 1. Inserting at 2 with 4 rows moves 3 to 4 and 2 to 3, and row 2 keeps
// its text, so rows 2 and 3 then read the same.
void ShiftGaugeRowsDown(platform::GridCells& grid, int at, int rows, int gaugeColumns) {
    for (int c = kFirstGaugeColumn; c < kFirstGaugeColumn + gaugeColumns; ++c)
        for (int row = rows; row > std::max(at, 1); --row)
            grid.setTextMatrix(row, c, grid.TextMatrix(row - 1, c));
}

// Works from the top down, so that each row is read before it is overwritten. The last row keeps
// its text, and removing it is left to the caller.
void ShiftGaugeRowsUp(platform::GridCells& grid, int at, int rows, int gaugeColumns) {
    for (int c = kFirstGaugeColumn; c < kFirstGaugeColumn + gaugeColumns; ++c)
        for (int row = std::max(at, 1); row <= rows - 1; ++row)
            grid.setTextMatrix(row, c, grid.TextMatrix(row + 1, c));
}

std::optional<QString> ReadingText(double value) {
    return platform::FieldText(value, "####0.00");
}

}  // namespace readings
