// A small plan of measurement points with their head averages, built point
// by point, for the tests of the elastic-plastic analysis and graphs.
#pragma once

#include <QString>
#include <initializer_list>

#include "graphs/elastic_analysis.h"
#include "record/test_record.h"

namespace graphs::testing {

struct PlanPoint {
    const char16_t* kind;
    const char16_t* load;
    const char16_t* headAverage;
};

struct CyclePlan {
    record::LoadStageTable stages;
    HeadAverageColumn heads;

    CyclePlan() = default;
    CyclePlan(std::initializer_list<PlanPoint> points) {
        for (const auto& point : points) add(point);
    }
    void add(const PlanPoint& point) {
        const auto i = std::size_t(stages.PointCount);
        stages.PointKind[i].store(QString::fromUtf16(point.kind));
        stages.PointLoad[i].store(QString::fromUtf16(point.load));
        heads[i + 1].store(QString::fromUtf16(point.headAverage));
        ++stages.PointCount;
    }
    // One cycle: virgin load to the peak, unload and the plastic reading at
    // the initial load.
    void cycle(const char16_t* initialLoad, const char16_t* peakLoad, const char16_t* peak,
               const char16_t* residual) {
        add({u"SJS", initialLoad, u"0.00"});
        add({u"SJE", peakLoad, peak});
        add({u"DWP", initialLoad, residual});
        add({u"XWE", initialLoad, residual});
    }
};

}  // namespace graphs::testing
