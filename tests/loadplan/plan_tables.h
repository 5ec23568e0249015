// Small helpers of the load-plan tests: plans written as rows of texts, and
// the rows of a table read back as texts.
#pragma once

#include <QString>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "loadplan/plan_text.h"
#include "loadplan/stage_generator.h"
#include "record/test_record.h"

namespace loadplan::testing {

using namespace Qt::StringLiterals;

struct Row {
    QString load, elapsed, kind, step, hold;
    bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.load.toStdString() << " | " << row.elapsed.toStdString() << " | "
               << row.kind.toStdString() << " | " << row.step.toStdString() << " | "
               << row.hold.toStdString();
}

inline Row RowOf(const record::LoadStageTable& table, int i) {
    const auto at = static_cast<std::size_t>(i);
    return {Trimmed(table.PointLoad[at]), Trimmed(table.PointElapsedTime[at]), Trimmed(table.PointKind[at]),
            Trimmed(table.PointTimeStep[at]), Trimmed(table.PointHoldTime[at])};
}

inline std::vector<Row> RowsOf(const record::LoadStageTable& table, int count) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back(RowOf(table, i));
    return rows;
}

// A point given as load, elapsed time, kind and holding time.
struct Point {
    const char16_t* load;
    const char16_t* elapsed;
    const char16_t* kind;
    const char16_t* hold;
};

// A table holding these points (time steps empty) with its count.
inline std::unique_ptr<record::LoadStageTable> TableOf(const std::vector<Point>& points) {
    auto table = std::make_unique<record::LoadStageTable>();
    for (std::size_t i = 0; i < record::kPoints; ++i) {
        table->PointLoad[i].store(u"");
        table->PointElapsedTime[i].store(u"");
        table->PointKind[i].store(u"");
        table->PointTimeStep[i].store(u"");
        table->PointHoldTime[i].store(u"");
    }
    std::size_t i = 0;
    for (const auto& p : points) {
        table->PointLoad[i].store(std::u16string_view(p.load));
        table->PointElapsedTime[i].store(std::u16string_view(p.elapsed));
        table->PointKind[i].store(std::u16string_view(p.kind));
        table->PointHoldTime[i].store(std::u16string_view(p.hold));
        ++i;
    }
    table->PointCount = static_cast<std::int16_t>(i);
    return table;
}

inline std::unique_ptr<record::LoadStageTable> TableOf(std::initializer_list<Point> points) {
    return TableOf(std::vector<Point>(points));
}

// Points 0 to 6 at loads 10, 10, 10, 30, 30, 30, 10: two virgin stages and
// an unloading, consistent at speeds 10 and 20.
inline std::vector<Point> SevenPoints() {
    return {{u"10", u"0", u"SJS", u"0"}, {u"10", u"1", u"SJM", u"1"}, {u"10", u"5", u"SJE", u"5"},
            {u"30", u"7", u"SJS", u"0"}, {u"30", u"8", u"SJM", u"1"}, {u"30", u"12", u"SJE", u"5"},
            {u"10", u"13", u"DWP", u"0"}};
}

// Points 0 to 6 at loads 0, 0, 0, 0, 50, 50, 50: two virgin stages,
// consistent at speeds 10 and 20.
inline std::vector<Point> TwoStagePoints() {
    return {{u"0", u"0", u"SJS", u"0"},  {u"0", u"1", u"SJM", u"1"},   {u"0", u"2", u"SJM", u"2"},
            {u"0", u"5", u"SJE", u"5"},  {u"50", u"10", u"SJS", u"0"}, {u"50", u"11", u"SJM", u"1"},
            {u"50", u"15", u"SJE", u"5"}};
}

inline std::vector<QString> Texts(std::initializer_list<const char16_t*> texts) {
    std::vector<QString> out;
    for (const auto* t : texts) out.push_back(QString::fromUtf16(t));
    return out;
}

inline std::vector<QString> ElapsedTimes(const record::LoadStageTable& table, int count) {
    std::vector<QString> times;
    for (int i = 0; i < count; ++i)
        times.push_back(Trimmed(table.PointElapsedTime[static_cast<std::size_t>(i)]));
    return times;
}

// The boxes of a plan of four levels: levels 30, 100, 200, 300; one interval
// row 0, 1, 5, 15; reloading 0, 2, 4; unloading 0, 3; speeds empty.
inline PlanBoxes FourLevelPlanBoxes() {
    PlanBoxes boxes;
    boxes.levels[0] = QStringLiteral("30");
    boxes.levels[1] = QStringLiteral("100");
    boxes.levels[2] = QStringLiteral("200");
    boxes.levels[3] = QStringLiteral("300");
    boxes.readings[0][0] = QStringLiteral("0");
    boxes.readings[0][1] = QStringLiteral("1");
    boxes.readings[0][2] = QStringLiteral("5");
    boxes.readings[0][3] = QStringLiteral("15");
    boxes.reload[0] = QStringLiteral("0");
    boxes.reload[1] = QStringLiteral("2");
    boxes.reload[2] = QStringLiteral("4");
    boxes.unload[0] = QStringLiteral("0");
    boxes.unload[1] = QStringLiteral("3");
    return boxes;
}

}  // namespace loadplan::testing
