// Re-timing and point deletion.
#include "loadplan/plan_edit.h"

#include <algorithm>
#include <vector>

#include "loadplan/plan_schedule.h"
#include "loadplan/plan_text.h"

namespace loadplan {

using record::LoadStageTable;

namespace {

std::size_t At(int row) {
    return static_cast<std::size_t>(row);
}

// A value to two decimals: formatted "#####0.00" and read back.
double TwoDecimals(double value) {
    return platform::LeadingNumber(platform::FormatPicture(value, "#####0.00"));
}

class Rows {
public:
    explicit Rows(LoadStageTable& table) : t_(table) {}
    // Rows past the table read as an empty row.
    double L(int i) const { return i < record::kPoints ? t_.PointLoad[At(i)].number() : 0; }
    double E(int i) const { return i < record::kPoints ? t_.PointElapsedTime[At(i)].number() : 0; }
    double H(int i) const { return i < record::kPoints ? t_.PointHoldTime[At(i)].number() : 0; }
    QString K(int i) const { return i < record::kPoints ? Trimmed(t_.PointKind[At(i)]) : QString(); }
    void setE(int i, double value) { StoreNumber(t_.PointElapsedTime[At(i)], value); }

private:
    LoadStageTable& t_;
};

// The rows of the plan up to the first row without load and elapsed time
// (1001 when every row holds a point). A PointCount that has not been
// counted since the table changed may reach past them; nothing is written
// there, so that no empty row turns into a point.
int RowsBeforeFirstEmpty(const LoadStageTable& table) {
    int rows = 0;
    while (rows < record::kPoints &&
           !(IsBlank(table.PointLoad[At(rows)]) && IsBlank(table.PointElapsedTime[At(rows)])))
        ++rows;
    return rows;
}

}  // namespace

void RetimeSchedule(LoadStageTable& table, double vUp, double vDown, RetimePass pass) {
    Rows rows(table);
    const int count = std::clamp<int>(table.PointCount, 0, RowsBeforeFirstEmpty(table));
    // Rows whose text a rewrite of its own value leaves as it is, so that a
    // shift by 0 (frequent in a plan whose points share their times) passes
    // over them instead of formatting them again.
    std::vector<bool> settled(static_cast<std::size_t>(count), false);
    const auto write = [&](int j, double value) {
        rows.setE(j, value);
        settled[At(j)] = false;
    };
    const auto shift = [&](int from, double by) {
        for (int j = from; j < count; ++j) {
            if (by != 0) {
                write(j, rows.E(j) + by);
                continue;
            }
            if (settled[At(j)]) continue;
            record::Text8 rewritten;
            rewritten.store(FieldNumberText(rows.E(j), 8));
            if (rewritten == table.PointElapsedTime[At(j)])
                settled[At(j)] = true;
            else
                table.PointElapsedTime[At(j)] = rewritten;
        }
    };
    const auto transition = [](double difference, double speed) {
        return speed == 0 ? 0.0 : TwoDecimals(difference / speed);
    };
    float stageStart = 0;
    for (int i = 1; i < count; ++i) {
        const QString k = rows.K(i);
        const bool resting = rows.H(i) == 0;
        bool applies = false;
        double speed = 0, difference = 0;
        if (k == kind::kVirginStart || k == kind::kInitialEnd || (k == kind::kReloading && resting) ||
            (k == kind::kVirginEnd && pass == RetimePass::SjeInclusive)) {
            applies = true;
            speed = vUp;
            difference = rows.L(i) - rows.L(i - 1);
        } else if ((k == kind::kUnloading || k == kind::kInitialStart) && resting) {
            applies = true;
            speed = vDown;
            difference = rows.L(i - 1) - rows.L(i);
        }
        // 1. The transition test; without a speed the transition time is
        // unknown and the point is left where it is.
        if (applies && speed != 0) {
            const float actual = ToSingle(TwoDecimals(rows.E(i) - rows.E(i - 1)));
            const float expected = ToSingle(TwoDecimals(difference / speed));
            const double deviation = static_cast<double>(actual) - static_cast<double>(expected);
            const float single = ToSingle(deviation);
            if (single < static_cast<float>(-0.01) || single > static_cast<float>(0.01)) shift(i, -deviation);
        }
        // 2. Order repair by the holding time.
        if (rows.E(i) <= rows.E(i - 1)) shift(i, rows.H(i));
        // 3. Re-layout of the rest from the loads.
        if (rows.E(i) < rows.E(i - 1)) {
            for (int j = i; j < count; ++j) {
                const double before = rows.L(j - 1), here = rows.L(j);
                if (before > here)
                    write(j, rows.E(j - 1) + rows.H(j) + transition(before - here, vDown));
                else if (before < here)
                    write(j, rows.E(j - 1) + rows.H(j) + transition(here - before, vUp));
                else
                    write(j, rows.E(j) + rows.H(j));
            }
        }
        // 4. The stage start.
        if (rows.H(i) == 0)
            stageStart = ToSingle(rows.E(i));
        else
            write(i, static_cast<double>(stageStart) + rows.H(i));
    }
}

DeleteOutcome RemovePoint(LoadStageTable& table, int c, std::int16_t& planEdited, LoadPlanState& state) {
    const int last = std::min(LastPoint(table), RowsBeforeFirstEmpty(table) - 1);
    if (c < 0 || c > last) return DeleteOutcome::NotAPoint;

    planEdited = 1;
    Rows rows(table);
    double removed = 0;
    if (c == 0)
        removed = 0;
    else if (rows.L(c) == rows.L(c - 1) && rows.L(c) != rows.L(c + 1))
        removed = rows.E(c) - rows.E(c - 1);
    else if (rows.L(c + 1) == 0)
        removed = rows.E(c) - rows.E(c - 1);
    else if (rows.L(c) == rows.L(c - 1) && rows.L(c) == rows.L(c + 1))
        removed = 0;
    else
        removed = table.PointTimeStep[At(c)].number();

    if (rows.K(c) == kind::kVirginStart && c + 1 < record::kPoints) {
        const QString next = rows.K(c + 1);
        if (next == kind::kVirginMiddle || next == kind::kVirginStart) {
            table.PointKind[At(c + 1)].store(std::u16string_view(kind::kVirginStart));
            table.PointHoldTime[At(c + 1)].store(u"0");
        }
    }
    if (table.PointCount < 2) return DeleteOutcome::KeptOnePoint;

    for (int i = c; i <= last; ++i) {
        const auto row = At(i);
        if (i == last) {
            table.PointLoad[row].store(u"");
            table.PointElapsedTime[row].store(u"");
            table.PointKind[row].store(u"");
            table.PointTimeStep[row].store(u"");
            table.PointHoldTime[row].store(u"");
            break;
        }
        const auto from = At(i + 1);
        // A time that no longer fits the field moves up as it stands.
        if (!StoreSigned(table.PointElapsedTime[row], rows.E(i + 1) - removed))
            table.PointElapsedTime[row] = table.PointElapsedTime[from];
        table.PointKind[row] = table.PointKind[from];
        table.PointTimeStep[row] = table.PointTimeStep[from];
        table.PointLoad[row] = table.PointLoad[from];
        table.PointHoldTime[row] = table.PointHoldTime[from];
    }
    table.TotalTestTime = ToSingle(static_cast<double>(table.TotalTestTime) - removed);
    table.PointCount = static_cast<std::int16_t>(table.PointCount - 1);
    state.SuppressRebuild = -1;
    return DeleteOutcome::Deleted;
}

DeleteOutcome DeletePoint(LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state, double vUp,
                          double vDown) {
    const DeleteOutcome outcome = RemovePoint(table, table.CurrentPoint, planEdited, state);
    if (outcome != DeleteOutcome::Deleted) return outcome;
    RetimePlanTable(table, vUp, vDown);
    RetimeSchedule(table, vUp, vDown, RetimePass::Standard);
    return outcome;
}

}  // namespace loadplan
