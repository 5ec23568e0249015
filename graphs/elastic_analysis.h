// The per-cycle elastic and plastic analysis of a multi-cycle test: the load
// cycles found from the kind codes of the plan, their peak, residual and
// elastic displacements, and the elastic curve left for the friction-loss
// window. The screen graphs and the printed sheets draw from its result.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "record/test_record.h"

namespace graphs {

// Column 0 of the head averages, by reading row.
using HeadAverageColumn = std::array<record::Text8, record::kReadingRows>;

// One load cycle: it ends at an "XWE" point; its peak is the last "SJE"
// point before it (0 and 0 when there was none). Single precision, as the
// curve record keeps it.
struct ElasticCycle {
    float peakLoad = 0;             // P
    float peakDisplacement = 0;     // Sp
    float plasticDisplacement = 0;  // Sr, the residual displacement
    float elasticDisplacement = 0;  // Se = Sp − Sr
    // Left out of the elastic curve: the tick box "do not plot the last
    // elastic value" is ticked and the peak equals the maximum test load. A
    // left-out first cycle still draws its segment from the start point, but
    // no circle; a later one draws neither.
    bool leftOut = false;
};

struct CycleAnalysis {
    // The load of the first "XWE" point, where both curves start at
    // displacement 0; empty when the plan has no cycle.
    std::optional<float> startLoad;
    std::vector<ElasticCycle> cycles;
    // Where the label of the plastic curve stands: the load of the last "SJE"
    // point and the displacement of the last "XWE" point (0 when none).
    float lastPeakLoad = 0;
    float lastPlasticDisplacement = 0;
    // The elastic displacement of the last stored slot (the value shown after
    // "最大時弾性変位量 : "); empty with no cycle or beyond slot 20.
    std::optional<float> maximumElastic;
};

// Runs over the points 0 … PointCount − 1 that have a reading row (at most
// 1,000), comparing kind codes without their surrounding blanks, and fills
// `curve`: slot 0 and the stored cycles from slot 1, every slot after the
// last one written set to 0 (all 21 when no cycle is stored).
CycleAnalysis AnalyseCycles(const record::LoadStageTable& stages, const HeadAverageColumn& headAverage,
                            double maxTestLoad, bool leaveOutLastElastic, record::CycleElasticCurve& curve);

// "最大時弾性変位量 : " with the displacement and its unit; empty when the
// analysis has no value to show.
std::optional<QString> MaximumElasticText(const CycleAnalysis& analysis);

}  // namespace graphs
