// The test of 1,000 points.
#include "tools/thousand_point_test.h"

#include <QString>

namespace samples {

// Every value follows from the point number alone, so repeated calls store the same test. Fields
// not assigned here keep what the caller loaded.
void MakeThousandPointTest(record::TestRecord& record) {
    auto& c = record.conditions;
    c.HeadGaugeCount = kThousandPointHeadGauges;
    c.ReactionGaugeCount = kThousandPointReactionGauges;
    auto& stages = record.stages;
    stages.PointCount = kThousandPoints;
    int elapsed = 0;
    for (int p = 0; p < kThousandPoints; ++p) {
        const int cycle = p / 100;                     // 0 … 9
        const int step = p % 100;                      // 0 … 99
        const int up = step < 60 ? step : 120 - step;  // up to 60, down to 20
        const double peak = 60.0 * (cycle + 1);
        // Each cycle starts again at 30 and reaches its peak at step 60: point 130 is cycle 1,
        // step 30, peak 120, so 30 + 90 * 30 / 60 = 75.0.
        const double load = 30 + (peak - 30) * up / 60.0;
        const char16_t* kind = step == 0 ? u"SJS" : step == 59 ? u"SJE" : step == 99 ? u"XWE" : u"SJM";
        elapsed += 1 + p % 3;
        stages.PointKind[std::size_t(p)].store(std::u16string_view(kind));
        stages.PointLoad[std::size_t(p)].store(QString::number(load, 'f', 1));
        stages.PointHoldTime[std::size_t(p)].store(QString::number(p % 3));
        stages.PointElapsedTime[std::size_t(p)].store(QString::number(elapsed));
        for (int g = 0; g < 4; ++g) {
            // The cycle term acts as lasting displacement: the same load reads 0.4 more in each
            // later cycle.
            const double head = load * (0.05 + 0.01 * g) + cycle * 0.4 + (p % 7) * 0.01;
            const double reaction = load * (0.004 + 0.001 * g) + (p % 5) * 0.005;
            // Point p goes in row p + 1; row 0 is left untouched.
            record.readings.HeadDisplacement[std::size_t(g)][std::size_t(p + 1)].store(
                QString::number(head, 'f', 2));
            record.readings.ReactionDisplacement[std::size_t(g)][std::size_t(p + 1)].store(
                QString::number(reaction, 'f', 2));
        }
    }
    // Must agree with the load formula: the last cycle peaks at 60 * 10 = 600, at point 960.
    c.MaxTestLoad.store(QStringLiteral("600"));
    record.plan.PlanEdited = 1;
    stages.MaxLoad = 600;
    stages.TotalTestTime = float(elapsed);
}

}  // namespace samples
