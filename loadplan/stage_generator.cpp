// The load-stage table generator. For every load level a virgin stage; after
// every level that is not a confirmation load an unloading-reloading cycle
// (unloading steps down to level 1, a stage at the initial load, reloading
// steps back up); after the maximum level the final stage at the initial
// load.
#include "loadplan/stage_generator.h"

#include <optional>

#include "loadplan/plan_schedule.h"
#include "loadplan/plan_text.h"
#include "platform/draw/palette.h"

namespace loadplan {

using platform::FormatPicture;
using record::LoadStageTable;

namespace {

// Turns the texts of the plan's boxes into the table of measurement points. Kakunou blanks the
// table, counts the filled boxes into LoadPlanState, completes the speeds and then runs a
// Generator, whose stage methods pass their points to a PointWriter. After the first row, elapsed
// times are built on the time stored in the row before, so stages must be written in test order.
// Levels are counted before readings, and both before the Generator runs. BuildStageTable takes
// the same path from a stored record, with BoxesFromRecord supplying the boxes.
double Value(const QString& text) {
    return platform::LeadingNumber(text);
}

// Writes the points one row after the other and never past row 1000.
class PointWriter {
public:
    // Writing starts at row 0 and rows beyond the last point are not touched, so the columns must
    // be blanked beforehand or an older, longer plan would show through.
    explicit PointWriter(LoadStageTable& table) : table_(table) {}

    int count() const { return next_; }
    bool full() const { return next_ >= record::kPoints; }

    // The elapsed time stored for the previous point; none before row 0.
    std::optional<double> previousElapsed() const {
        // The time is read back from the table rather than kept apart, so the next point continues
        // from the value as the field holds it, rounding included.
        if (next_ == 0) return std::nullopt;
        return table_.PointElapsedTime[static_cast<std::size_t>(next_ - 1)].number();
    }

    struct Point {
        QString load;
        std::optional<QString> elapsed;  // none: left empty
        // Must be set before write(), which builds a string view from it; a null pointer there is
        // undefined behaviour.
        const char16_t* kind = nullptr;
        QString step;  // empty: left empty
        QString hold;
    };
    void write(const Point& point) {
        // A point beyond the last row is dropped and count() stays as it is, so the stage loops
        // need no limit check of their own.
        if (full()) return;
        const auto i = static_cast<std::size_t>(next_++);
        table_.PointLoad[i].store(point.load);
        // Without an elapsed time the row keeps the blank Kakunou put there.
        if (point.elapsed) table_.PointElapsedTime[i].store(*point.elapsed);
        table_.PointKind[i].store(std::u16string_view(point.kind));
        table_.PointTimeStep[i].store(point.step);
        table_.PointHoldTime[i].store(point.hold);
    }

private:
    LoadStageTable& table_;
    int next_ = 0;
};

QString NumberField(double value) {
    return FieldNumberText(value, 8);
}

// Keeps references to the boxes and the state, so both must outlive it, and the counts in the
// state must be final before run().
class Generator {
public:
    Generator(const PlanBoxes& boxes, const LoadPlanState& state, LoadStageTable& table)
        : boxes_(boxes), state_(state), out_(table) {
        // The speeds are read here, once; defaults for empty speed boxes have to be filled in
        // before construction.
        vL_ = Value(boxes.speeds[0]);
        vU_ = Value(boxes.speeds[1]);
        // Each box is read as a number once: the stages read the same boxes
        // at every cycle.
        for (std::size_t k = 0; k < record::kLevels; ++k) {
            levelValues_[k] = Value(boxes.levels[k]);
            for (std::size_t n = 0; n < record::kLevelReadings; ++n)
                readingValues_[k][n] = Value(boxes.readings[k][n]);
        }
        for (std::size_t n = 0; n < record::kStepReadings; ++n) {
            reloadValues_[n] = Value(boxes.reload[n]);
            unloadValues_[n] = Value(boxes.unload[n]);
        }
    }

    // Four levels without confirmation loads give: virgin 0; virgin 1, initial, reload 1; virgin
    // 2, unload 1, initial, reload 1 and 2; virgin 3, unload 2 and 1, final initial stage.
    void run() {
        const int levels = state_.LevelCount;
        // A plan without levels has no points at all.
        if (levels == 0) return;
        // A full table ends the loop early, as later stages could not store anything.
        for (int k = 0; k < levels && !out_.full(); ++k) {
            virginStage(k);
            // A confirmation load has no cycle: the next virgin stage continues directly from it.
            if (boxes_.confirm[static_cast<std::size_t>(k)]) continue;
            if (k >= 2)
                for (int j = k - 1; j >= 1; --j) unloadingStep(j);
            // The last level is left out because the final stage below takes the place of its
            // initial-load stage, and nothing is reloaded after it. Level 0 is left out because it
            // is the initial load itself.
            if (k >= 1 && k <= levels - 2) {
                initialLoadStage(/*finalStage=*/false);
                for (int j = 1; j <= k; ++j) reloadingStep(j);
            }
        }
        initialLoadStage(/*finalStage=*/true);
    }

    int written() const { return out_.count(); }

private:
    double L(int k) const { return levelValues_[static_cast<std::size_t>(k)]; }
    // With shared intervals every level reads row 0; with individual rows level k reads row k.
    // virginValue and the reading count in virginStage choose the row in the same way and must
    // stay in step.
    const QString& virginTime(int k, int n) const {
        const int row = boxes_.individualRows ? k : 0;
        return boxes_.readings[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)];
    }
    double virginValue(int k, int n) const {
        const int row = boxes_.individualRows ? k : 0;
        return readingValues_[static_cast<std::size_t>(row)][static_cast<std::size_t>(n)];
    }
    const QString& u(int n) const { return boxes_.reload[static_cast<std::size_t>(n)]; }
    const QString& d(int n) const { return boxes_.unload[static_cast<std::size_t>(n)]; }
    double uValue(int n) const { return reloadValues_[static_cast<std::size_t>(n)]; }
    double dValue(int n) const { return unloadValues_[static_cast<std::size_t>(n)]; }

    // The loading transition from `from` to `to`, to one decimal, held in
    // single precision; it keeps its last value when the speed is 0.
    void takeLoadingTransition(double from, double to) {
        // Guards the division. For 10 to 20 at speed 3 the result is 3.333, kept as 3.3.
        if (vL_ == 0) return;
        loadingTransition_ = ToSingle(Value(FormatPicture((to - from) / vL_, "####0.0")));
    }
    // The unloading transition, unrounded, in single precision.
    void takeUnloadingTransition(double from, double to) {
        if (vU_ == 0) return;
        // The operands are swapped against the loading transition so that a falling load gives a
        // positive time: 20 down to 10 at speed 4 takes 2.5.
        unloadingTransition_ = ToSingle((from - to) / vU_);
    }

    // Example: loads 10 and 20, readings 0, 1, 2 and loading speed 2. Level 0 gets the times 0, 1,
    // 2. Level 1 starts at 0 + 2 + 5.0 = 7.0, where 5.0 is the transition, and goes on with the
    // reading differences to 8.0 and 9.0.
    void virginStage(int k) {
        const int readings = state_.ReadingsPerLevel[static_cast<std::size_t>(boxes_.individualRows ? k : 0)];
        for (int n = 0; n < readings; ++n) {
            PointWriter::Point point;
            point.load = boxes_.levels[static_cast<std::size_t>(k)];
            point.hold = virginTime(k, n);
            const double t = virginValue(k, n);
            if (n == 0) {
                point.kind = kind::kVirginStart;
                point.step = virginTime(k, 0);
            } else {
                // Reached only from the second reading on, so a level with a single reading has a
                // start point and no end point.
                point.kind = n == readings - 1 ? kind::kVirginEnd : kind::kVirginMiddle;
                point.step = NumberField(t - virginValue(k, n - 1));
            }
            if (n == 0 && k == 0) {
                point.elapsed = NumberField(t);
            } else if (n == 0) {
                takeLoadingTransition(L(k - 1), L(k));
                if (const auto previous = out_.previousElapsed())
                    point.elapsed =
                        FormatPicture(t + *previous + static_cast<double>(loadingTransition_), "####0.0");
            } else if (const auto previous = out_.previousElapsed()) {
                point.elapsed = FormatPicture(t - virginValue(k, n - 1) + *previous, "####0.0");
            }
            out_.write(point);
        }
    }

    // Stands at level j, coming down from level j + 1; run() calls it with falling j, so that
    // level is the one just left.
    void unloadingStep(int j) {
        const int readings = state_.UnloadReadingCount;
        for (int n = 0; n < readings; ++n) {
            PointWriter::Point point;
            point.load = NumberField(L(j));
            point.kind = kind::kUnloading;
            point.hold = d(n);
            const auto previous = out_.previousElapsed();
            if (n == 0) {
                point.step = d(0);
                takeUnloadingTransition(L(j + 1), L(j));
                if (previous)
                    point.elapsed = NumberField(static_cast<double>(unloadingTransition_) + *previous);
            } else {
                const double difference = dValue(n) - dValue(n - 1);
                point.step = NumberField(difference);
                if (previous) point.elapsed = NumberField(difference + *previous);
            }
            out_.write(point);
        }
    }

    // A stage at the initial load: within a cycle, or the final stage.
    void initialLoadStage(bool finalStage) {
        // A count of 0 writes no stage at all. Example: previous time 14, loads 20 and 10 at
        // levels 1 and 0, unloading speed 4, readings 0, 1, 2. The first point is at 14 + 0 + 2.5
        // = 16.5, the others at 17.5 and 18.5.
        const int readings = state_.ReloadReadingCount;
        for (int n = 0; n < readings; ++n) {
            PointWriter::Point point;
            point.load = NumberField(L(0));
            point.hold = u(n);
            const double difference = n > 0 ? uValue(n) - uValue(n - 1) : 0;
            // Tested before n == 0, so a single reading becomes the end point, unlike in
            // virginStage where it becomes the start.
            if (n == readings - 1) {
                point.kind = kind::kInitialEnd;
                point.step = u(n);
            } else if (n == 0) {
                point.kind = kind::kInitialStart;
                if (!finalStage) point.step = NumberField(uValue(0));
            } else {
                point.kind = kind::kInitialMiddle;
                point.step = NumberField(difference);
            }
            const auto previous = out_.previousElapsed();
            if (n == 0) {
                // From level 1, where the unloading steps end, to level 0. A
                // plan of one level has no load change before its final
                // stage.
                if (state_.LevelCount >= 2) takeUnloadingTransition(L(1), L(0));
                if (previous)
                    point.elapsed =
                        NumberField(*previous + uValue(0) + static_cast<double>(unloadingTransition_));
            } else if (previous) {
                point.elapsed = NumberField(difference + *previous);
            }
            out_.write(point);
        }
    }

    // Climbs from level j - 1 to j. Continuing from 18.5 with loads 10 and 20, loading speed 2 and
    // readings 0, 1, 2, the transition of 5 puts the points at 23.5, 24.5 and 25.5.
    void reloadingStep(int j) {
        const int readings = state_.ReloadReadingCount;
        for (int n = 0; n < readings; ++n) {
            PointWriter::Point point;
            point.load = NumberField(L(j));
            point.kind = kind::kReloading;
            point.hold = u(n);
            const double difference = n > 0 ? uValue(n) - uValue(n - 1) : 0;
            if (n == readings - 1)
                point.step = u(n);
            else if (n > 0)
                point.step = NumberField(difference);
            const auto previous = out_.previousElapsed();
            if (n == 0) {
                takeLoadingTransition(L(j - 1), L(j));
                if (previous)
                    point.elapsed =
                        NumberField(*previous + uValue(0) + static_cast<double>(loadingTransition_));
            } else if (previous) {
                point.elapsed = NumberField(difference + *previous);
            }
            out_.write(point);
        }
    }

    const PlanBoxes& boxes_;
    const LoadPlanState& state_;
    PointWriter out_;
    std::array<double, record::kLevels> levelValues_{};
    std::array<std::array<double, record::kLevelReadings>, record::kLevels> readingValues_{};
    std::array<double, record::kStepReadings> reloadValues_{};
    std::array<double, record::kStepReadings> unloadValues_{};
    double vL_ = 0;
    double vU_ = 0;
    // Both transitions live across stages, because a speed of 0 leaves the last value in use; at
    // the start that is 0.
    float loadingTransition_ = 0;
    float unloadingTransition_ = 0;
};

// Every row of a column of the table emptied: blanks.
template <typename Field, std::size_t Rows>
void Blank(std::array<Field, Rows>& column) {
    Field blank;
    blank.store(u"");
    column.fill(blank);
}

// Counts from the top and stops at the first gap, so levels below an empty box are ignored. The
// first level may be zero, but not when written exactly "0.0": "0", "10", "20", "" counts 3, while
// "0.0" first counts 0.
std::int16_t CountLevels(const PlanBoxes& boxes) {
    std::int16_t count = 0;
    for (int k = 0; k < record::kLevels; ++k) {
        const QString& text = boxes.levels[static_cast<std::size_t>(k)];
        if ((k > 0 && Value(text) == 0) || text.isEmpty() || text == QStringLiteral("0.0")) break;
        ++count;
    }
    return count;
}

void CountReadings(const PlanBoxes& boxes, LoadPlanState& state) {
    // In shared mode only entry 0 is filled, the one virginStage reads. A zero is accepted in the
    // first column alone: "0", "1", "2", "0" counts 3.
    if (!boxes.individualRows) {
        std::int16_t count = 0;
        for (int n = 0; n < record::kLevelReadings; ++n) {
            const QString& text = boxes.readings[0][static_cast<std::size_t>(n)];
            if (n > 0 && Value(text) == 0) break;
            // Depends on LevelCount, which must therefore be set before this call.
            if (state.LevelCount != 0 && text.isEmpty()) break;
            ++count;
        }
        state.ReadingsPerLevel[0] = count;
    } else {
        for (int m = 0; m < record::kLevels; ++m) {
            std::int16_t count = 0;
            // Starts at the second column and never tests the first. "0", "1", "2", "" counts 3,
            // and a row whose second box is empty counts 0, so its level gets no virgin points.
            for (int n = 1; n < record::kLevelReadings; ++n) {
                if (boxes.readings[static_cast<std::size_t>(m)][static_cast<std::size_t>(n)].isEmpty()) break;
                count = static_cast<std::int16_t>(n + 1);
            }
            state.ReadingsPerLevel[static_cast<std::size_t>(m)] = count;
        }
    }
    // The same rule serves both cycle rows: the first reading may be 0, then an empty or zero box
    // ends the row. "0", "1", "2", "" counts 3, and "" first counts 0.
    const auto history = [](const std::array<QString, record::kStepReadings>& row) {
        std::int16_t count = 0;
        for (int n = 0; n < record::kStepReadings; ++n) {
            const QString& text = row[static_cast<std::size_t>(n)];
            if ((n > 0 && Value(text) == 0) || text.isEmpty()) break;
            ++count;
        }
        return count;
    };
    state.ReloadReadingCount = history(boxes.reload);
    state.UnloadReadingCount = history(boxes.unload);
}

}  // namespace

QString BannerText(Banner banner) {
    switch (banner) {
        case Banner::Edited:
            return QStringLiteral("この荷重段階は、追加削除編集しています。");
        case Banner::NotEdited:
            return QStringLiteral("この荷重段階は、追加削除編集していません。");
        case Banner::Unchanged:
            break;
    }
    return {};
}

// Unchanged falls under black too; its text is empty.
std::uint32_t BannerColor(Banner banner) {
    return banner == Banner::Edited ? platform::draw::kRed : platform::draw::kBlack;
}

Banner BannerFor(std::int16_t planEdited) {
    if (planEdited == 1) return Banner::Edited;
    if (planEdited == 0) return Banner::NotEdited;
    return Banner::Unchanged;
}

// A maximum of 125 gives "12.5" and "25.0". The single decimal matters for small loads: a maximum
// of 0.4 gives "0.0" for loading, which the generator treats as speed 0.
std::array<QString, 2> DefaultSpeeds(double maxLevelLoad) {
    return {FormatPicture(maxLevelLoad * 0.1, "##0.0"), FormatPicture(maxLevelLoad * 0.1 * 2, "##0.0")};
}

bool HasTypedSpeeds(const record::LoadPlanInput& input) {
    const PlanBoxes boxes = BoxesFromRecord(input);
    const std::int16_t levels = CountLevels(boxes);
    const std::array<QString, 2> defaults =
        levels != 0 ? DefaultSpeeds(Value(boxes.levels[static_cast<std::size_t>(levels - 1)]))
                    : std::array<QString, 2>{};
    for (std::size_t s = 0; s < 2; ++s) {
        const QString& stored = boxes.speeds[s];
        if (stored.isEmpty()) continue;
        // Compared as numbers, so "12.50" matches a default of "12.5". Without any level there is
        // no default, and a stored speed then counts as typed.
        if (defaults[s].isEmpty() || Value(stored) != Value(defaults[s])) return true;
    }
    return false;
}

GeneratorResult Kakunou(const PlanBoxes& input, std::int16_t planEdited, LoadPlanState& state,
                        LoadStageTable& table) {
    GeneratorResult result;
    result.speeds = input.speeds;
    if (planEdited == 1) result.banner = Banner::Edited;
    // An edited plan leaves here before anything is cleared; its points, counts and total time
    // stay as they are.
    if (planEdited != 0) return result;
    result.banner = Banner::NotEdited;
    result.rebuilt = true;

    Blank(table.PointLoad);
    Blank(table.PointElapsedTime);
    Blank(table.PointKind);
    Blank(table.PointTimeStep);
    Blank(table.PointHoldTime);
    // The counts have to start from zero because CountReadings fills only one entry in shared
    // mode.
    for (int k = 0; k < record::kLevels; ++k) state.ReadingsPerLevel[static_cast<std::size_t>(k)] = 0;
    table.TotalTestTime = 0;
    state.LevelCount = 0;
    state.ReloadReadingCount = 0;
    state.UnloadReadingCount = 0;

    // Works on a copy, so the caller's boxes keep their speeds; the ones used go back through the
    // result.
    PlanBoxes boxes = input;
    // Emptying both speeds makes the default step below fill them again from the current maximum
    // load. Without levels they stay empty.
    if (state.AutoSpeeds == -1) boxes.speeds = {QString(), QString()};

    state.LevelCount = CountLevels(boxes);
    if (state.LevelCount != 0) {
        // The last counted level supplies the maximum load; no search for the largest value is
        // made.
        const double last = Value(boxes.levels[static_cast<std::size_t>(state.LevelCount - 1)]);
        if (state.MaxLoadFixed != 1) table.MaxLoad = ToSingle(last);
        const auto defaults = DefaultSpeeds(last);
        for (std::size_t s = 0; s < 2; ++s)
            if (boxes.speeds[s].isEmpty()) boxes.speeds[s] = defaults[s];
    }
    result.speeds = boxes.speeds;
    // Needs the LevelCount set above, and the Generator in turn needs these counts.
    CountReadings(boxes, state);

    Generator generator(boxes, state, table);
    generator.run();

    // The last written point's elapsed time is the total. With no points the total stays 0 from
    // the reset above.
    if (const int written = generator.written(); written > 0)
        table.TotalTestTime =
            ToSingle(table.PointElapsedTime[static_cast<std::size_t>(written - 1)].number());
    result.totalLabel = FormatPicture(static_cast<double>(table.TotalTestTime), "###0.0");
    return result;
}

// Only reports the edits and leaves the boxes alone; applying them is up to the caller.
std::vector<ReadingBoxEdit> IntervalPresetEdits(const PlanBoxes& boxes, bool individualRows) {
    std::vector<ReadingBoxEdit> edits;
    // Qt compares a null and an empty QString as equal, so clearing a box that is already empty
    // yields no edit.
    const auto put = [&](int row, int column, const QString& text) {
        if (boxes.readings[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != text)
            edits.push_back({row, column, text});
    };
    const QString zero = QStringLiteral("0");
    if (Value(boxes.levels[0]) != 0) put(0, 0, zero);
    for (int k = 1; k < record::kLevels; ++k) {
        // A level without a load is skipped rather than ending the loop, so levels after a gap
        // still get their presets, unlike in CountLevels.
        if (Value(boxes.levels[static_cast<std::size_t>(k)]) == 0) continue;
        if (!individualRows) {
            put(k, 0, QString());
        } else {
            put(k, 0, zero);
            // Filling the second column gives an entered level at least two readings, since
            // CountReadings in individual mode starts its count there.
            if (boxes.readings[static_cast<std::size_t>(k)][1].isEmpty()) put(k, 1, zero);
        }
    }
    return edits;
}

PlanBoxes BoxesFromRecord(const record::LoadPlanInput& input) {
    PlanBoxes boxes;
    for (std::size_t k = 0; k < record::kLevels; ++k) {
        boxes.levels[k] = Trimmed(input.LevelLoads[k]);
        for (std::size_t n = 0; n < record::kLevelReadings; ++n)
            boxes.readings[k][n] = Trimmed(input.LevelReadingTimes[k][n]);
        // Any value but 0 ticks the box (records from elsewhere may hold -1).
        boxes.confirm[k] = input.ConfirmLoadFlags[k] != 0;
    }
    for (std::size_t n = 0; n < record::kStepReadings; ++n) {
        boxes.reload[n] = Trimmed(input.ReloadReadingTimes[n]);
        boxes.unload[n] = Trimmed(input.UnloadReadingTimes[n]);
    }
    boxes.speeds = {Trimmed(input.LoadingSpeed), Trimmed(input.UnloadingSpeed)};
    boxes.individualRows = input.IntervalMode == 1;
    // The list of edits is complete before the first one is applied, so writing into the same
    // boxes while looping does not affect it.
    if (boxes.individualRows)
        for (const auto& edit : IntervalPresetEdits(boxes, true))
            boxes.readings[static_cast<std::size_t>(edit.row)][static_cast<std::size_t>(edit.column)] =
                edit.text;
    return boxes;
}

std::array<QString, 2> BuildStageTable(const record::LoadPlanInput& input, bool automaticSpeeds,
                                       LoadStageTable& table) {
    LoadPlanState state;
    state.AutoSpeeds = automaticSpeeds ? -1 : 0;
    // Passing 0 as planEdited forces the rebuild whatever the record says about point edits. The
    // counts live in a local state and are dropped afterwards.
    const GeneratorResult result = Kakunou(BoxesFromRecord(input), 0, state, table);
    // Must follow the rebuild, since it counts the points just written.
    table.PointCount = CountPoints(table);
    return result.speeds;
}

}  // namespace loadplan
