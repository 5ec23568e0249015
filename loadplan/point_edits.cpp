// The point and table editors' edits of the load-stage table.
#include "loadplan/point_edits.h"

#include <cmath>

#include "loadplan/plan_schedule.h"
#include "loadplan/plan_text.h"

namespace loadplan {

using platform::FormatPicture;
using platform::LeadingNumber;
using record::LoadStageTable;

namespace {

// The plan holds at most this many points (rows 0 to 999 and the empty row
// after them).
constexpr int kMostPoints = record::kPoints - 1;

// Callers have to pass a row that exists: a negative one would turn into a huge index, which is
// why the edits below compare rows with 0 and the point count first.
std::size_t At(int row) {
    return static_cast<std::size_t>(row);
}

double L(const LoadStageTable& t, int i) {
    return t.PointLoad[At(i)].number();
}
double E(const LoadStageTable& t, int i) {
    return t.PointElapsedTime[At(i)].number();
}
double H(const LoadStageTable& t, int i) {
    return t.PointHoldTime[At(i)].number();
}

// Whether `row` is one of the plan's points 0 to PointCount - 1.
bool IsListedPoint(const LoadStageTable& table, int row) {
    // The test against kPoints keeps the index inside the arrays even if PointCount were larger
    // than the table.
    return row >= 0 && row < table.PointCount && row < record::kPoints;
}

// The elapsed time, load, kind and holding time of a row (the time step
// stays with its row).
void CopyRowWithoutStep(LoadStageTable& t, int from, int to) {
    t.PointElapsedTime[At(to)] = t.PointElapsedTime[At(from)];
    t.PointHoldTime[At(to)] = t.PointHoldTime[At(from)];
    t.PointLoad[At(to)] = t.PointLoad[At(from)];
    t.PointKind[At(to)] = t.PointKind[At(from)];
}

// A number in a column of the list: the picture of its magnitude (up to
// `magnitudes` whole digits) after blanks that make six places before the
// point; values beyond the pictures are shown plainly.
QString Column(double value, int magnitudes, const char* decimals) {
    // The first power of ten above the value fixes the digits. 12.5 with ".00" fails at m = 1,
    // passes at m = 2, and becomes four blanks and "12.50". Negative values pass no step and reach
    // the plain picture after the loop.
    for (int m = 1; m <= magnitudes; ++m) {
        if (value >= 0 && value < std::pow(10.0, m)) {
            const std::string picture = std::string(static_cast<std::size_t>(m), '0') + decimals;
            return QString(6 - m, u' ') + FormatPicture(value, picture);
        }
    }
    return FormatPicture(value, std::string("0") + decimals);
}

}  // namespace

std::optional<int> KindOptionOf(QStringView code) {
    const QString trimmed = platform::Trimmed(code);
    for (std::size_t k = 0; k < kKindOptions.size(); ++k)
        if (trimmed == QStringView(kKindOptions[k].code)) return static_cast<int>(k);
    return std::nullopt;
}

// --- Point editor ----------------------------------------------------------------

void ChangePointKind(LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state,
                     std::optional<int> option, double vUp, double vDown) {
    // The flags are set and the plan is re-timed even when no kind is stored, that is, without a
    // valid option or with the current point outside 0 to LastPoint.
    state.SuppressRebuild = -1;
    planEdited = 1;
    const int c = table.CurrentPoint;
    if (option && *option >= 0 && *option < static_cast<int>(kKindOptions.size()) && c >= 0 &&
        c <= LastPoint(table))
        table.PointKind[At(c)].store(std::u16string_view(kKindOptions[At(*option)].code));
    RetimePlanTable(table, vUp, vDown);
}

int HoldingTimeCount(const Insertion& insertion) {
    // Boxes after a gap are ignored: "1", "2", "", "10" counts as 2.
    int count = 0;
    while (count < kHoldingTimeBoxes && !insertion.holds[At(count)].isEmpty()) ++count;
    return count;
}

InsertResult InsertPoints(LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state,
                          const Insertion& in, double vUp, double vDown) {
    InsertResult result;
    if (in.load.isEmpty()) return result;
    // From here on each early return reports a refusal; an empty load box has already left with
    // NoLoad.
    result.outcome = InsertOutcome::Refused;
    const int n = HoldingTimeCount(in);
    const int p = table.PointCount;
    const int d = table.CurrentPoint;
    // The limit counts the empty row too: row P moves to row P + N, which must still be a row of
    // the table.
    if (n == 0 || p <= 0 || p + n > kMostPoints || d < 0 || d >= p) return result;
    if (in.option < 0 || in.option >= static_cast<int>(kKindOptions.size())) return result;
    const double newLoad = LeadingNumber(in.load);
    // MaxLoad is kept in single precision, so a load that overflows there is turned away before
    // anything is written.
    if (!std::isfinite(ToSingle(newLoad))) return result;
    const double currentLoad = L(table, d);
    // After the last point the next load counts as 0, so a new load between the current one and 0
    // is treated as lying between neighbours.
    const double nextLoad = d == p - 1 ? 0 : L(table, d + 1);

    // The time from the point before each new point to it; from point 0 the
    // new points take its time.
    std::array<QString, kHoldingTimeBoxes> steps;
    // From point 0 the transit and all steps stay empty or zero, so the new points share its
    // elapsed time and the later points are not delayed.
    double transit = 0;
    if (d > 0) {
        const double firstHold = LeadingNumber(in.holds[0]);
        if (newLoad == currentLoad) {
            steps[0] = in.holds[0];
        } else if (newLoad > currentLoad) {
            // The speed is tested just before it divides, and only for the direction the load
            // takes. An equal load needs neither speed.
            if (vUp == 0) return result;
            // The loading time is rounded to one decimal before it is used: 50 at speed 3 gives
            // 16.7. The unloading time below keeps its full value.
            transit = LeadingNumber(FormatPicture((newLoad - currentLoad) / vUp, "####0.0"));
            steps[0] = NumberText(transit + firstHold);
        } else {
            if (vDown == 0) return result;
            transit = (currentLoad - newLoad) / vDown;
            steps[0] = NumberText(transit + firstHold);
        }
        // Holding times count from the start of the stage, so each further step is the difference
        // from the box before. Holds 1, 2, 5, 15 with transit 16.7 give steps 17.7, 1, 3, 10.
        for (int i = 1; i < n; ++i)
            steps[At(i)] = NumberText(LeadingNumber(in.holds[At(i)]) - LeadingNumber(in.holds[At(i - 1)]));
    }
    // The differences cancel out, leaving transit plus the last holding time: 16.7 + 15 = 31.7 in
    // the example above. Unused steps are empty and add nothing.
    float sum = 0;
    for (const QString& step : steps) sum = ToSingle(static_cast<double>(sum) + LeadingNumber(step));
    // A new load between its neighbours' takes the transit out of the delay.
    float delay = sum;
    const bool between =
        (currentLoad < newLoad && newLoad < nextLoad) || (currentLoad > newLoad && newLoad > nextLoad);
    // Going from 100 to 150 with 200 next, the later points are delayed by the 15 of holding
    // alone. The comparisons are strict, so a load equal to a neighbour's keeps the transit in the
    // delay.
    if (between) delay = ToSingle(static_cast<double>(sum) - transit);
    if (!std::isfinite(delay)) return result;

    // Every time to be written must fit its field. A time that does not is
    // laid at the load box when the change of load alone would give it (the
    // holding times taken as 0), otherwise at the holding time that gives it.
    const double loadDelay = between ? 0 : transit;
    for (int r = d + 1; r < p; ++r) {
        if (CutKeepsValue(SignedText(static_cast<double>(delay) + E(table, r)), 8)) continue;
        // The last box is named because the delay depends on the last holding time, the earlier
        // ones having cancelled out.
        result.blockingBox = CutKeepsValue(SignedText(loadDelay + E(table, r)), 8) ? n - 1 : kLoadBox;
        return result;
    }
    double before = E(table, d);
    for (int i = 0; i < n; ++i) {
        const double time = before + LeadingNumber(steps[At(i)]);
        if (!CutKeepsValue(NumberText(time), 8)) {
            result.blockingBox = i == 0 && !CutKeepsValue(NumberText(before + transit), 8) ? kLoadBox : i;
            return result;
        }
        // The next time builds on the text as the field would hold it, cut to eight characters,
        // because the writing loop below also reads each time back from the table.
        before = LeadingNumber(FieldNumberText(time, 8));
    }

    // All refusals are behind this point; the table and flags change only from here on.
    planEdited = 1;
    state.MaxLoadFixed = 0;
    if (ToSingle(newLoad) > table.MaxLoad) {
        table.MaxLoad = ToSingle(newLoad);
        state.MaxLoadFixed = 1;
    }
    // Room: row P (the empty row) down to the current point move N rows on.
    for (int r = p; r >= d; --r) {
        // Going from the last row down, each row is read before it is overwritten. Elapsed times
        // are left out here because they also need the delay, added below.
        const auto from = At(r), to = At(r + n);
        table.PointLoad[to] = table.PointLoad[from];
        table.PointTimeStep[to] = table.PointTimeStep[from];
        table.PointKind[to] = table.PointKind[from];
        table.PointHoldTime[to] = table.PointHoldTime[from];
    }
    // This replaces the copy of the current point that the move left in row D + N; its other
    // fields are overwritten below as well.
    for (int r = d + 1; r <= d + n; ++r) table.PointLoad[At(r)].store(in.load);
    for (int r = p - 1; r >= d; --r)
        StoreSigned(table.PointElapsedTime[At(r + n)], static_cast<double>(delay) + E(table, r));
    const KindOption& chosen = kKindOptions[At(in.option)];
    for (int i = 0; i < n; ++i) {
        const int r = d + 1 + i;
        // Rows are filled upwards, since each time is the stored time of the row before plus its
        // step.
        StoreNumber(table.PointElapsedTime[At(r)], E(table, r - 1) + LeadingNumber(steps[At(i)]));
        const char16_t* code = chosen.code;
        // Any of the three virgin options gives the whole stage its kinds by position: one point
        // is a start, two are start and end, four are start, middle, middle, end.
        if (chosen.virgin)
            code =
                i == 0 ? kind::kVirginStart : (n >= 2 && i == n - 1 ? kind::kVirginEnd : kind::kVirginMiddle);
        table.PointKind[At(r)].store(std::u16string_view(code));
        if (i == 0)
            table.PointTimeStep[At(r)].store(QStringLiteral("0"));
        else
            table.PointTimeStep[At(r)].store(steps[At(i)]);
        table.PointHoldTime[At(r)].store(in.holds[At(i)]);
    }
    // The new count must stand before the re-timing, and the total is read after it, from the last
    // point's final time.
    table.PointCount = static_cast<std::int16_t>(p + n);
    RetimePlanTable(table, vUp, vDown);
    table.TotalTestTime = ToSingle(E(table, p + n - 1));
    state.SuppressRebuild = -1;
    result.outcome = InsertOutcome::Inserted;
    result.added = n;
    return result;
}

// --- Table editor ----------------------------------------------------------------

QString PlanListLine(const LoadStageTable& table, int row) {
    const QString bar = QStringLiteral("｜");
    // An unknown or blank kind gives an empty label, but the bars stay, so the line can still be
    // split into its columns.
    const auto kindOption = KindOptionOf(Trimmed(table.PointKind[At(row)]));
    const QString label =
        kindOption ? QString::fromUtf16(kKindOptions[At(*kindOption)].listLabel) : QString();
    return Column(E(table, row), 5, ".00") + bar + Column(H(table, row), 3, "") + bar +
           Column(L(table, row), 5, ".0") + bar + label + bar;
}

ListLineFields FieldsOfListLine(const QString& line) {
    ListLineFields fields;
    const QChar bar(u'｜');
    const qsizetype first = line.indexOf(bar);
    // A column counts only when its closing bar is found; a line cut short keeps the fields read
    // so far and leaves the rest unset.
    if (first < 0) return fields;
    fields.elapsed = FormatPicture(LeadingNumber(line.left(first)), "#####0.00");
    const qsizetype second = line.indexOf(bar, first + 1);
    if (second < 0) return fields;
    fields.hold = FormatPicture(LeadingNumber(line.mid(first + 1, second - first - 1)), "####0");
    const qsizetype third = line.indexOf(bar, second + 1);
    if (third < 0) return fields;
    fields.load = FormatPicture(LeadingNumber(line.mid(second + 1, third - second - 1)), "#####0.0");
    return fields;
}

bool ChangeTablePoint(LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state, int s,
                      const EditedFields& fields, double listedElapsed, const QString& kind, double vUp,
                      double vDown) {
    if (!IsListedPoint(table, s)) return false;
    const int n = table.PointCount;
    planEdited = 1;
    // Taken before the kind is overwritten at the end, because the old kind decides how far a new
    // holding time reaches.
    const QString kindBefore = Trimmed(table.PointKind[At(s)]);
    // The elapsed time; the last point's is not taken from the field.
    if (fields.elapsed && s < n - 1) {
        const double typed = LeadingNumber(*fields.elapsed);
        // The neighbours' times are read from their list lines, so the typed time is compared with
        // the two decimals the list shows, not with the stored digits.
        const double next = LeadingNumber(PlanListLine(table, s + 1));
        const double previous = s == 0 ? 0 : LeadingNumber(PlanListLine(table, s - 1));
        table.PointElapsedTime[At(s)].store(*fields.elapsed);
        int from = 0, to = -1;
        if (typed > next) {
            // The later points shift by the change from the listed time. With 10 listed, 25 typed
            // and the next at 20, they move by 15 and the next lands at 35. A time between the
            // neighbours leaves the range empty and moves this point alone.
            from = s + 1;
            to = n - 1;
        } else if (typed < previous) {
            from = 0;
            to = s - 1;
        }
        for (int j = from; j <= to; ++j)
            StoreNumber(table.PointElapsedTime[At(j)], typed - listedElapsed + E(table, j));
    }
    if (fields.load) table.PointLoad[At(s)].store(*fields.load);
    if (fields.hold) {
        // Only the difference is applied, on top of any elapsed time stored above: 15 changed to
        // 20 adds 5. An equal number leaves the stored text untouched.
        const double change = LeadingNumber(*fields.hold) - H(table, s);
        if (change != 0) {
            // A reading inside a stage moves alone; any other point takes the
            // later points along.
            const int last = kindBefore == QStringView(kind::kVirginMiddle) ? s : n - 1;
            for (int j = s; j <= last; ++j) StoreNumber(table.PointElapsedTime[At(j)], E(table, j) + change);
            table.PointHoldTime[At(s)].store(*fields.hold);
        }
    }
    const QString code = platform::Trimmed(kind);
    table.PointKind[At(s)].store(code.isEmpty() ? QString::fromUtf16(kind::kVirginStart) : code);
    RetimePlanTable(table, vUp, vDown);
    state.SuppressRebuild = -1;
    return true;
}

bool InsertTablePoint(LoadStageTable& table, std::int16_t& planEdited, int s, const QString& elapsed,
                      const QString& hold, const QString& load, const QString& kind, double vUp,
                      double vDown) {
    // One row beyond the points must remain free, as in the point editor's insertion.
    if (!IsListedPoint(table, s) || table.PointCount >= kMostPoints) return false;
    const int n = table.PointCount;
    planEdited = 1;
    table.PointCount = static_cast<std::int16_t>(n + 1);
    // Copying runs from the end so no row is lost: with five points and s = 2, row 4 goes to 5 and
    // row 3 to 4, freeing row 3. After the last point nothing is copied.
    for (int j = n - 1; j > s; --j) CopyRowWithoutStep(table, j, j + 1);
    const auto at = At(s + 1);
    table.PointElapsedTime[at].store(elapsed);
    table.PointHoldTime[at].store(hold);
    table.PointLoad[at].store(load);
    table.PointKind[at].store(kind);
    RetimePlanTable(table, vUp, vDown);
    return true;
}

DeleteOutcome DeleteTablePoint(LoadStageTable& table, int row, std::int16_t& planEdited, LoadPlanState& state,
                               double vUp, double vDown) {
    const DeleteOutcome outcome = RemovePoint(table, row, planEdited, state);
    // The plan is re-timed only after an actual deletion; any other outcome of RemovePoint is
    // passed on as it is.
    if (outcome == DeleteOutcome::Deleted) RetimePlanTable(table, vUp, vDown);
    return outcome;
}

}  // namespace loadplan
