// The point count and the current-point moves.
#include "loadplan/plan_schedule.h"

#include "loadplan/plan_text.h"

namespace loadplan {

using record::LoadStageTable;

namespace {
bool InTable(int row) {
    return row >= 0 && row < record::kPoints;
}
std::size_t At(int row) {
    return static_cast<std::size_t>(row);
}
// The field as stored, with the blanks that fill it (never-stored
// characters shown as blanks).
template <std::size_t N>
QString AsStored(const platform::FixedText<N>& field) {
    return field.toQString().replace(QChar(u'\0'), QChar(u' '));
}
}  // namespace

// Counts the rows before the first one whose load and elapsed time are both blank; one of the two
// is enough to keep a row. Rows behind such a gap are not counted.
std::int16_t CountPoints(const LoadStageTable& table) {
    for (int i = 0; i < record::kPoints; ++i) {
        if (IsBlank(table.PointLoad[At(i)]) && IsBlank(table.PointElapsedTime[At(i)]))
            return static_cast<std::int16_t>(i);
    }
    // A full table of 1001 rows reports 1000, the same as one with only its last row empty.
    // LastPoint tells the two apart.
    return static_cast<std::int16_t>(record::kPoints - 1);
}

bool HasElapsedTime(const LoadStageTable& table, int row) {
    return InTable(row) && !IsBlank(table.PointElapsedTime[At(row)]);
}

// Looks at row 1000 itself when the count is 1000 or more: filled, it is the last point; blank,
// the answer is 999. An empty plan, count 0, gives -1.
int LastPoint(const LoadStageTable& table) {
    const int last = record::kPoints - 1;
    if (table.PointCount >= last &&
        (!IsBlank(table.PointLoad[At(last)]) || !IsBlank(table.PointElapsedTime[At(last)])))
        return last;
    if (table.PointCount > last) return last - 1;
    return table.PointCount - 1;
}

// Wraps from point 0 to the last counted one: with 5 points, 0 goes to 4. With a count of 0 the
// result is -1.
void MoveToPreviousPoint(LoadStageTable& table) {
    int current = table.CurrentPoint;
    if (current <= 0) current = table.PointCount;
    table.CurrentPoint = static_cast<std::int16_t>(current - 1);
}

// The end is found from the next row's elapsed time, not from PointCount.
void MoveToNextPoint(LoadStageTable& table) {
    const int ahead = table.CurrentPoint + 1;
    table.CurrentPoint = static_cast<std::int16_t>(HasElapsedTime(table, ahead) ? ahead : 0);
}

// With 10 points, 4 goes to 1, while 3 wraps to 9 because a result of 0 counts as past the start.
void MoveBackThree(LoadStageTable& table) {
    const int back = table.CurrentPoint - 3;
    table.CurrentPoint = static_cast<std::int16_t>(back <= 0 ? table.PointCount - 1 : back);
}

// Returns to 0 even when one or two points remain ahead: with 10 timed points, 6 goes to 9 and 7
// goes to 0.
void MoveForwardThree(LoadStageTable& table) {
    const int ahead = table.CurrentPoint + 3;
    table.CurrentPoint = static_cast<std::int16_t>(HasElapsedTime(table, ahead) ? ahead : 0);
}

std::optional<PointBoxTexts> PointBoxesFor(const LoadStageTable& table, int row) {
    if (!InTable(row)) return std::nullopt;
    const auto shown = [](double value) { return platform::FormatPicture(value, "####0.0"); };
    PointBoxTexts texts;
    texts.elapsed = shown(table.PointElapsedTime[At(row)].number());
    texts.load = shown(table.PointLoad[At(row)].number());
    texts.hold = shown(table.PointHoldTime[At(row)].number());
    texts.kindName = KindName(Trimmed(table.PointKind[At(row)]));
    return texts;
}

std::optional<PointLabelTexts> PointLabelsFor(const LoadStageTable& table, int row, MoveKind move) {
    if (!InTable(row)) return std::nullopt;
    PointLabelTexts texts;
    // A spin formats the elapsed time and trims the other two; other moves show the fields with
    // their padding.
    if (move == MoveKind::Spin) {
        texts.elapsed = platform::FormatPicture(table.PointElapsedTime[At(row)].number(), "###0.0");
        texts.load = Trimmed(table.PointLoad[At(row)]);
        texts.hold = Trimmed(table.PointHoldTime[At(row)]);
    } else {
        texts.elapsed = AsStored(table.PointElapsedTime[At(row)]);
        texts.load = AsStored(table.PointLoad[At(row)]);
        texts.hold = AsStored(table.PointHoldTime[At(row)]);
    }
    texts.kindName = KindName(Trimmed(table.PointKind[At(row)]));
    return texts;
}

}  // namespace loadplan
