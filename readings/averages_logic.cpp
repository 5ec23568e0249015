// The arithmetic of the averages editor over the grids as cells.
#include "readings/averages_logic.h"

#include "platform/core/field_text.h"
#include "readings/grid_tools.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace readings {

namespace {

using platform::FormatPicture;
using platform::GridCells;
using platform::LeadingNumber;
using record::AverageDisplacements;

// Used for averages and converted gauge cells alike, so an edited average can be compared with a
// mean as it is shown.
constexpr const char* kAveragePicture = "####0.00";
constexpr const char* kRatioPicture = "###0.00000";

// The base-reading slot of a gauge: head gauges 0..3, reaction gauges 4..7.
constexpr int kReactionSlot = record::kGauges;

// One part of a row's gauges: the head or the reaction gauges.
struct GaugePart {
    int firstColumn;  // the grid column of its first gauge
    int count;
    // Slots do not move with the gauge count while columns do: with 2 head and 3 reaction gauges,
    // the reaction part starts two columns after the first gauge column but still at slot 4.
    int firstSlot;  // its first slot of the base readings
    bool reaction;
};

// A part without gauges is left out, so the passes never take the mean of an empty base.
std::vector<GaugePart> partsOf(GaugeCounts gauges) {
    std::vector<GaugePart> parts;
    if (gauges.head > 0) parts.push_back({kFirstGaugeColumn, gauges.head, 0, false});
    if (gauges.reaction > 0)
        parts.push_back({kFirstGaugeColumn + gauges.head, gauges.reaction, kReactionSlot, true});
    return parts;
}

// Returns a reference into the averages, so the caller's store changes the record itself. The
// index is the reading row, not the grid row.
record::Text8& editRatio(AverageDisplacements& averages, const GaugePart& part, int readingRow) {
    return (part.reaction ? averages.ReactionEditRatio : averages.HeadEditRatio)[std::size_t(readingRow)];
}

const record::Text8& editedAverage(const AverageDisplacements& averages, const GaugePart& part,
                                   int readingRow) {
    // Index 1 holds the edited averages, index 0 those computed from the readings.
    return (part.reaction ? averages.ReactionAverage : averages.HeadAverage)[1][std::size_t(readingRow)];
}

void takeBase(const GridCells& grid, int gridRow, int readingRow, const GaugePart& part,
              record::ConversionBases& bases) {
    for (int g = 0; g < part.count; ++g) {
        const QString cell = grid.TextMatrix(gridRow, part.firstColumn + g);
        // The same text goes into both tables: the next conversion then finds the cells unchanged
        // and keeps this base until someone edits a gauge cell.
        bases.BaseReadings[std::size_t(part.firstSlot + g)][std::size_t(readingRow)] = cell;
        bases.ConvertedCells[std::size_t(part.firstSlot + g)][std::size_t(readingRow)] = cell;
    }
}

// Whether the row's cells are to become the part's base: the row was never
// seen or a cell differs from what the last conversion wrote.
bool baseChanged(const GridCells& grid, int gridRow, int readingRow, const GaugePart& part,
                 const record::ConversionBases& bases) {
    // BaseKnown is one flag per reading row, shared by the head and reaction parts. The cells are
    // compared as text, so "1.5" changed to "1.50" also counts as a change.
    bool changed = !bases.BaseKnown[std::size_t(readingRow)];
    for (int g = 0; g < part.count && !changed; ++g)
        changed = grid.TextMatrix(gridRow, part.firstColumn + g) !=
                  bases.ConvertedCells[std::size_t(part.firstSlot + g)][std::size_t(readingRow)];
    return changed;
}

void refreshBase(const GridCells& grid, int gridRow, int readingRow, const GaugePart& part,
                 record::ConversionBases& bases) {
    if (baseChanged(grid, gridRow, readingRow, part, bases)) takeBase(grid, gridRow, readingRow, part, bases);
}

// The base readings a conversion of the row starts from, as refreshBase
// leaves them.
std::vector<QString> baseOf(const GridCells& grid, int gridRow, int readingRow, const GaugePart& part,
                            const record::ConversionBases& bases) {
    // Makes the same choice as refreshBase but writes nothing, which lets AverageConversionFits
    // test a value without altering the stored base.
    const bool fromCells = baseChanged(grid, gridRow, readingRow, part, bases);
    std::vector<QString> base;
    for (int g = 0; g < part.count; ++g)
        base.push_back(fromCells
                           ? grid.TextMatrix(gridRow, part.firstColumn + g)
                           : bases.BaseReadings[std::size_t(part.firstSlot + g)][std::size_t(readingRow)]);
    return base;
}

double meanOf(const std::vector<QString>& base) {
    double sum = 0;
    for (const QString& reading : base) sum += LeadingNumber(reading);
    // The base must not be empty; the callers pass the readings of a part from partsOf, which has
    // at least one gauge.
    return sum / double(base.size());
}

// The edit ratio of an edited average over its base readings' mean, as its
// 8-character text. A quotient the field cannot hold (its whole part too
// wide, or not finite) is refused.
std::optional<QString> ratioText(double mean, double edited) {
    // No ratio can be formed over a zero mean, so the row falls back to 1 and keeps its base
    // readings.
    if (!std::isfinite(mean) || mean == 0) return QStringLiteral("1");
    // The edited average carries two decimals and the mean more. Readings with a mean of 3.3333
    // show 3.33; dividing would give 0.99900 and shift every gauge although nobody edited the
    // average.
    if (edited == LeadingNumber(FormatPicture(mean, kAveragePicture)))
        return FormatPicture(1.0, kRatioPicture);
    const double quotient = edited / mean;
    if (!platform::FieldText(quotient, kRatioPicture)) return std::nullopt;
    // The decimals past the field's 8 characters are dropped.
    const QString held = FormatPicture(quotient, kRatioPicture).left(8);
    // An edited average of 0, or a quotient that rounds to "0.00000", would wipe out all gauges of
    // the row; the ratio 1 keeps the base readings instead.
    return LeadingNumber(held) != 0 ? held : QStringLiteral("1");
}

// The gauge cells of a row converted by the ratio: a ratio of 1 gives the
// base readings back as they were typed. Nothing when any product has no
// place in its field: the row is converted whole or not at all.
std::optional<std::vector<QString>> productsOf(double ratio, const std::vector<QString>& base) {
    std::vector<QString> products;
    for (const QString& reading : base) {
        // At ratio 1 the text bypasses the picture, so a reading typed as "12.3" does not turn
        // into "12.30".
        const auto product = ratio == 1
                                 ? std::optional<QString>(reading)
                                 : platform::FieldText(ratio * LeadingNumber(reading), kAveragePicture);
        if (!product) return std::nullopt;
        products.push_back(*product);
    }
    return products;
}

// One row of one part converted from its base readings: the ratio stored
// and every gauge cell written, or, where the ratio or any product has no
// place, nothing changed.
void convertRow(GridCells& grid, int gridRow, int readingRow, const GaugePart& part,
                AverageDisplacements& averages, record::ConversionBases& bases) {
    // Must run before the cells are written below: a gauge edited by hand since the last
    // conversion is taken into the base here and would otherwise be overwritten from the old one.
    refreshBase(grid, gridRow, readingRow, part, bases);
    const auto base = baseOf(grid, gridRow, readingRow, part, bases);
    // Base readings 10.00 and 20.00 have the mean 15; an edited average of 16.50 gives "1.10000"
    // and the cells 11.00 and 22.00. Running again starts from 10.00 and 20.00, not from the
    // converted cells, so the ratio does not compound.
    const auto ratio = ratioText(meanOf(base), editedAverage(averages, part, readingRow).number());
    if (!ratio) return;
    const auto products = productsOf(LeadingNumber(*ratio), base);
    if (!products) return;
    // The first store into the averages or the grid; both refusals lie above it, which is what
    // keeps a row from being half converted.
    editRatio(averages, part, readingRow).store(*ratio);
    for (int g = 0; g < part.count; ++g) {
        const std::size_t slot = std::size_t(part.firstSlot + g);
        const QString& text = (*products)[std::size_t(g)];
        // A cell that already shows the text is not written again.
        if (grid.TextMatrix(gridRow, part.firstColumn + g) != text)
            grid.setTextMatrix(gridRow, part.firstColumn + g, text);
        // Recorded even when the cell was not rewritten, since baseChanged compares against this
        // text to tell a manual edit from a conversion's own output.
        bases.ConvertedCells[slot][std::size_t(readingRow)] = text;
    }
}

}  // namespace

GaugeCounts GaugesOf(const record::TestConditions& conditions) {
    return {HeadGauges(conditions), ReactionGauges(conditions)};
}

int PassRows(int n, const GridCells& grid) {
    // Row 0 is the heading, hence the minus 1: n = 5000 on a grid of 801 rows gives 800. A grid
    // without rows would give -1 and is raised to 0.
    return std::max(0, std::min({n, kMaxAverageRows, grid.Rows() - 1}));
}

int ReadingRowOf(const GridCells& grid, int gridRow) {
    const double number = LeadingNumber(grid.TextMatrix(gridRow, 0));
    // The range is tested before the cast, so a huge number never reaches int. "12" gives 12,
    // while "12.5" and "1001" fall through to the row's own index.
    if (number >= 1 && number <= kMaxAverageRows && number == std::floor(number)) return int(number);
    // The heading row can yield 0, so tables indexed by this result need 1,001 entries.
    return std::clamp(gridRow, 0, kMaxAverageRows);
}

int GridRowOfReading(const GridCells& grid, int n, int readingRow) {
    const int rows = PassRows(n, grid);
    // In an unsorted grid the reading sits at its own index and no search is needed. Where two
    // rows hold the same number, the row at that index wins, otherwise the topmost.
    if (readingRow >= 1 && readingRow <= rows && ReadingRowOf(grid, readingRow) == readingRow)
        return readingRow;
    for (int i = 1; i <= rows; ++i)
        if (ReadingRowOf(grid, i) == readingRow) return i;
    return 0;
}

std::optional<QString> RowAverageText(const GridCells& grid, int gridRow, int first, int count) {
    if (count <= 0) return QString();
    double sum = 0;
    for (int g = 0; g < count; ++g) sum += LeadingNumber(grid.TextMatrix(gridRow, first + g));
    return platform::FieldText(sum / count, kAveragePicture);
}

void LoadAveragesFromReadings(GridCells& averagesGrid, const GridCells& readingsGrid, int n,
                              GaugeCounts gauges, AverageDisplacements& averages,
                              record::ConversionBases& bases) {
    const int rows = std::min(PassRows(n, averagesGrid), PassRows(n, readingsGrid));
    for (int i = 1; i <= rows; ++i) {
        // The averages are filed under the reading's number, while grid cells are addressed by the
        // row i.
        const std::size_t k = std::size_t(ReadingRowOf(readingsGrid, i));
        // A mean the field cannot hold leaves the cell and the averages as
        // they are.
        const auto head =
            gauges.head > 0 ? RowAverageText(readingsGrid, i, kFirstGaugeColumn, gauges.head) : std::nullopt;
        if (head) {
            averagesGrid.setTextMatrix(i, kHeadAverageColumn, *head);
            // Both columns start equal. Where the mean fits the field with both decimals, a
            // conversion straight afterwards finds the edited average equal to the shown mean and
            // leaves the gauges alone.
            averages.HeadAverage[0][k].store(*head);
            averages.HeadAverage[1][k].store(*head);
        }
        const auto reaction =
            gauges.reaction > 0
                ? RowAverageText(readingsGrid, i, kFirstGaugeColumn + gauges.head, gauges.reaction)
                : std::nullopt;
        if (reaction) {
            averagesGrid.setTextMatrix(i, kReactionAverageColumn, *reaction);
            averages.ReactionAverage[0][k].store(*reaction);
            averages.ReactionAverage[1][k].store(*reaction);
        }
    }
    // Passes n rather than rows, so readings past the end of the averages grid get their base as
    // well.
    TakeBaseReadings(readingsGrid, n, gauges, bases);
}

void MirrorEditedAverages(const GridCells& averagesGrid, int n, GaugeCounts gauges,
                          AverageDisplacements& averages) {
    const int rows = PassRows(n, averagesGrid);
    for (int i = 1; i <= rows; ++i) {
        const std::size_t k = std::size_t(ReadingRowOf(averagesGrid, i));
        // The reading number comes from the averages grid itself, so a sorted grid still files
        // each edited average under its own reading.
        averages.HeadAverage[1][k].store(averagesGrid.TextMatrix(i, kHeadAverageColumn));
        if (gauges.reaction > 0)
            averages.ReactionAverage[1][k].store(averagesGrid.TextMatrix(i, kReactionAverageColumn));
    }
}

void TakeBaseReadings(const GridCells& readingsGrid, int n, GaugeCounts gauges,
                      record::ConversionBases& bases) {
    const auto parts = partsOf(gauges);
    const int rows = PassRows(n, readingsGrid);
    for (int i = 1; i <= rows; ++i) {
        const int k = ReadingRowOf(readingsGrid, i);
        for (const auto& part : parts) takeBase(readingsGrid, i, k, part, bases);
        // Without this flag the next conversion would take the cells as a new base even if they
        // had not changed.
        bases.BaseKnown[std::size_t(k)] = true;
    }
}

void AverHenkan(GridCells& readingsGrid, int n, GaugeCounts gauges, AverageDisplacements& averages,
                record::ConversionBases& bases) {
    const auto parts = partsOf(gauges);
    const int rows = PassRows(n, readingsGrid);
    for (int i = 1; i <= rows; ++i) {
        const int k = ReadingRowOf(readingsGrid, i);
        for (const auto& part : parts) convertRow(readingsGrid, i, k, part, averages, bases);
        // Set only after both parts. Set between them, it would make the reaction part compare its
        // cells with converted texts never taken for this row. It holds for a refused row too,
        // because refreshBase has already taken the base.
        bases.BaseKnown[std::size_t(k)] = true;
    }
}

// Runs the calculation of convertRow without its stores, so the window can refuse a typed value
// before it enters the grid.
bool AverageConversionFits(const GridCells& readingsGrid, int n, GaugeCounts gauges,
                           const record::ConversionBases& bases, int readingRow, bool reaction,
                           const QString& edited) {
    const int gridRow = GridRowOfReading(readingsGrid, n, readingRow);
    if (gridRow == 0) return true;
    for (const auto& part : partsOf(gauges)) {
        if (part.reaction != reaction) continue;
        const auto base = baseOf(readingsGrid, gridRow, readingRow, part, bases);
        // Goes through the 8-character field because the conversion later reads the average from
        // such a field; the test must see the same cut number.
        record::Text8 held;
        held.store(edited);
        const auto ratio = ratioText(meanOf(base), held.number());
        return ratio && productsOf(LeadingNumber(*ratio), base);
    }
    // Reached when the asked part has no gauges in use, so there is nothing that could fail to
    // fit.
    return true;
}

std::vector<AverageRowLabel> AverageRowLabels(const record::LoadStageTable& stages, int n) {
    std::vector<AverageRowLabel> labels(std::size_t(std::max(n, 0)));
    // The starting values lie 3000 apart so that an ascending sort groups the kinds: first
    // loading, reloading, unloading, plastic. Within a kind, a change of load shifts the counter
    // by 100 or more and rows of equal load usually follow one another by 1.
    int virginKey = 0, reloadKey = 3000, unloadKey = 6000, plasticKey = 9000;
    double reloadMax = 0;
    bool atMaximum = false;
    // Each starts at 0, so the first row of a kind is compared with the load of point 0, whatever
    // kind that point has.
    int previousReload = 0, previousUnload = 0, previousPlastic = 0;
    auto loadOf = [&](int k) {
        // The bound also protects the table, since n may exceed the number of points.
        return k >= 0 && k < record::kPoints ? stages.PointLoad[std::size_t(k)].number() : 0.0;
    };
    for (int k = 0; k < n; ++k) {
        AverageRowLabel& label = labels[std::size_t(k)];
        const double p = loadOf(k);
        label.load = FormatPicture(p, "####0.0");
        // The kind is a fixed-width field; its blanks and NULs are removed so that it can equal a
        // three-letter code.
        const QString kind =
            k < record::kPoints
                ? stages.PointKind[std::size_t(k)].toQString().remove(QChar(u' ')).remove(QChar(u'\0'))
                : QString();
        int key = 0;
        if (kind == u"SJS" || kind == u"SJM" || kind == u"SJE") {
            label.kind = QStringLiteral("新規");
            key = virginKey++;
        } else if (kind == u"UPP") {
            label.kind = QStringLiteral("履上");
            if (p > reloadMax) reloadMax = p;
            // With 10 at point 0 and reloads of 5, 8 and 6, the first is below 10 and gets 3100,
            // also setting atMaximum; 8 is a new maximum and gets 3101 + 200 = 3301; 6 is below 8
            // and gets 3302 + 100 = 3402.
            if (atMaximum && p == reloadMax) {
                reloadKey += 200;
            } else if (k != 0) {
                const double q = loadOf(previousReload);
                if (p < q)
                    reloadKey += 100;
                else if (p > q)
                    reloadKey -= 100;
            }
            // Set after the test above, so the first reload that reaches the maximum is still
            // placed by comparison and only later ones jump by 200.
            if (!atMaximum && p == reloadMax) atMaximum = true;
            key = reloadKey++;
            previousReload = k;
        } else if (kind == u"DWP") {
            label.kind = QStringLiteral("下げ");
            // Lower loads get smaller keys: with 10 at point 0, unloading to 5 gives 5900, a
            // second row at 5 gives 5901, and 0 gives 5902 - 100 = 5802.
            const double q = loadOf(previousUnload);
            if (k != 0 && p < q)
                unloadKey -= 100;
            else if (k != 0 && p > q)
                unloadKey += 100;
            key = unloadKey++;
            previousUnload = k;
        } else if (kind == u"XWS" || kind == u"XWM" || kind == u"XWE") {
            label.kind = QStringLiteral("塑性");
            const double q = loadOf(previousPlastic);
            // The direction is opposite to unloading: a higher load moves the key down. After 10
            // at point 0, plastic rows at 20 and 30 get 8900 and 8801.
            if (k != 0 && p < q)
                plasticKey += 100;
            else if (k != 0 && p > q)
                plasticKey -= 100;
            key = plasticKey++;
            previousPlastic = k;
        } else {
            // An unknown kind keeps its load text but leaves key and kind empty, and no counter
            // moves.
            continue;
        }
        label.key = QString::number(key);
    }
    return labels;
}

bool ArithmeticDownward(GridCells& grid, const GridBlock& block, int lastRow, int op,
                        const QString& valueText) {
    // Parsed before any cell is touched, so a refused operand leaves the whole grid as it was.
    const auto x = platform::FieldNumber(valueText, platform::kAnyWidth);
    if (!x) return false;
    // op is cast unchecked and must be 0 to 3. The remembered last row may exceed the present grid
    // and is cut to it.
    ArithmeticOverBlock(grid, block.row, block.col, std::min(lastRow, grid.Rows() - 1), block.colSel,
                        Operation(op), *x);
    return true;
}

bool ArithmeticInBlock(GridCells& grid, const GridBlock& block, int op, const QString& valueText) {
    const auto x = platform::FieldNumber(valueText, platform::kAnyWidth);
    if (!x) return false;
    // Differs from the downward pass only in its end, the selection's own last row, which is
    // likewise cut to the grid.
    ArithmeticOverBlock(grid, block.row, block.col, std::min(block.rowSel, grid.Rows() - 1), block.colSel,
                        Operation(op), *x);
    return true;
}

std::vector<int> SortOrder(const GridCells& grid, int keyColumn, int first, int last) {
    // If first then lies beyond last, the result is an empty order.
    last = std::min(last, grid.Rows() - 1);
    std::vector<int> order;
    for (int r = first; r <= last; ++r) order.push_back(r);
    // Each key is read from its cell once, not at every comparison. Rows 2, 3 and 4 with keys 5, 3
    // and 3 give the order 3, 4, 2.
    std::vector<double> keys(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        keys[i] = LeadingNumber(grid.TextMatrix(order[i], keyColumn));
    std::vector<std::size_t> index(order.size());
    std::iota(index.begin(), index.end(), std::size_t(0));
    std::stable_sort(index.begin(), index.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : index) sorted.push_back(order[i]);
    return sorted;
}

// The order must name each row from first to first + size - 1 exactly once; a row left out would
// be overwritten and lost.
void ApplyRowOrder(GridCells& grid, int first, const std::vector<int>& order) {
    const int cols = grid.Cols();
    std::vector<QStringList> rows;
    rows.reserve(order.size());
    // All rows are copied before the first write, because a target row is usually the source of
    // another.
    for (int old : order) {
        QStringList cells;
        for (int c = 0; c < cols; ++c) cells << grid.TextMatrix(old, c);
        rows.push_back(cells);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int c = 0; c < cols; ++c) grid.setTextMatrix(first + int(i), c, rows[i][c]);
}

void MatchRowOrder(GridCells& grid, const GridCells& model) {
    // Maps a reading number to its row in the model. The default lies past the model's last row,
    // so numbers it lacks sort to the end.
    std::vector<int> position(std::size_t(kMaxAverageRows) + 1, model.Rows());
    // Runs upwards from the bottom so that, where a number occurs twice, the topmost row is
    // written last and counts.
    for (int i = model.Rows() - 1; i >= 1; --i) position[std::size_t(ReadingRowOf(model, i))] = i;
    std::vector<int> order;
    for (int r = 1; r < grid.Rows(); ++r) order.push_back(r);
    // Stability keeps rows of equal position, such as those unknown to the model, in their present
    // order. With model numbers 3, 1, 2 and grid numbers 1, 2, 3, the order becomes rows 3, 1, 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return position[std::size_t(ReadingRowOf(grid, a))] < position[std::size_t(ReadingRowOf(grid, b))];
    });
    ApplyRowOrder(grid, 1, order);
}

}  // namespace readings
