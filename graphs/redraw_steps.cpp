// The rows a redraw works on and the conversion of the edited averages.
#include "graphs/redraw_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/text.h"
#include "platform/ui/grid_cells.h"
#include "readings/reading_records.h"

namespace graphs {

using platform::FormatPicture;
using platform::LeadingNumber;

namespace {

constexpr int kFirstGaugeColumn = 4;
constexpr int kMaxRows = record::kReadingRows - 1;

struct GaugeCounts {
    int head = 0;
    int reaction = 0;
};

GaugeCounts Counts(const record::TestConditions& conditions) {
    return {std::clamp<int>(conditions.HeadGaugeCount, 0, record::kGauges),
            std::clamp<int>(conditions.ReactionGaugeCount, 0, record::kGauges)};
}

// The average of a group's cells as shown ("####0.00" read back).
double ShownAverage(const std::array<QString, 2 * record::kGauges>& cells, int first, int count) {
    double sum = 0;
    for (int g = 0; g < count; ++g) sum += LeadingNumber(cells[std::size_t(first + g)]);
    return LeadingNumber(FormatPicture(sum / count, "####0.00"));
}

// One gauge group of a row: its cells from the base readings by the ratio.
void ConvertGroup(std::array<QString, 2 * record::kGauges>& cells,
                  const std::array<QString, 2 * record::kGauges>& base, int first, int count, double edited,
                  record::Text8& ratioText) {
    if (count == 0) return;
    for (int g = 0; g < count; ++g) cells[std::size_t(first + g)] = base[std::size_t(first + g)];
    const double baseAverage = ShownAverage(base, first, count);
    if (baseAverage == 0) return;
    const QString ratio = FormatPicture(edited / baseAverage, "###0.00000");
    if (LeadingNumber(ratio) == 0) {
        ratioText.store(QStringLiteral("1"));
        return;
    }
    ratioText.store(ratio);
    if (edited == baseAverage) return;
    for (int g = 0; g < count; ++g) {
        const double value = edited / baseAverage * LeadingNumber(base[std::size_t(first + g)]);
        const QString text = FormatPicture(value, "####0.00");
        if (std::isfinite(value) && !text.isEmpty()) cells[std::size_t(first + g)] = text;
    }
}

}  // namespace

int ReadingRowsInHand(const QString& countBoxText, const platform::GridCells& grid) {
    return std::clamp(std::min(readings::ReadingRowCount(countBoxText), grid.Rows() - 1), 0, kMaxRows);
}

void CopyEditedAverages(const platform::GridCells& averagesGrid, int rows, const record::TestConditions& conditions,
                        record::AverageDisplacements& averages) {
    const GaugeCounts counts = Counts(conditions);
    for (int r = 1; r <= rows; ++r) {
        averages.HeadAverage[1][std::size_t(r)].store(averagesGrid.TextMatrix(r, 4));
        if (counts.reaction > 0) averages.ReactionAverage[1][std::size_t(r)].store(averagesGrid.TextMatrix(r, 5));
    }
}

void ConvertEditedAverages(platform::GridCells& grid, int rows, const record::TestConditions& conditions,
                           record::AverageDisplacements& averages, record::ConversionBases& bases) {
    const GaugeCounts counts = Counts(conditions);
    const int gauges = counts.head + counts.reaction;
    for (int r = 1; r <= rows; ++r) {
        const auto row = std::size_t(r);
        std::array<QString, 2 * record::kGauges> now;
        for (int g = 0; g < gauges; ++g) now[std::size_t(g)] = grid.TextMatrix(r, kFirstGaugeColumn + g);
        bool changed = !bases.BaseKnown[row];
        for (int g = 0; g < gauges && !changed; ++g)
            changed = now[std::size_t(g)] != bases.ConvertedCells[std::size_t(g)][row];
        std::array<QString, 2 * record::kGauges> base;
        for (int g = 0; g < gauges; ++g) {
            auto& stored = bases.BaseReadings[std::size_t(g)][row];
            if (changed) stored = now[std::size_t(g)];
            base[std::size_t(g)] = stored;
        }
        bases.BaseKnown[row] = true;

        std::array<QString, 2 * record::kGauges> cells = now;
        ConvertGroup(cells, base, 0, counts.head, averages.HeadAverage[1][row].number(), averages.HeadEditRatio[row]);
        ConvertGroup(cells, base, counts.head, counts.reaction, averages.ReactionAverage[1][row].number(),
                     averages.ReactionEditRatio[row]);
        for (int g = 0; g < gauges; ++g) {
            if (cells[std::size_t(g)] != now[std::size_t(g)])
                grid.setTextMatrix(r, kFirstGaugeColumn + g, cells[std::size_t(g)]);
            bases.ConvertedCells[std::size_t(g)][row] = cells[std::size_t(g)];
        }
    }
}

}  // namespace graphs
