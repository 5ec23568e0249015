// The per-cycle elastic and plastic analysis.
#include "graphs/elastic_analysis.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace graphs {

namespace {

// A leading number held in single precision; a value beyond the range of a
// float reads 0 rather than infinity.
float Single(double value) {
    const auto single = static_cast<float>(value);
    // The finiteness test also catches NaN, which reads 0 as well.
    return std::isfinite(single) ? single : 0.0f;
}

}  // namespace

CycleAnalysis AnalyseCycles(const record::LoadStageTable& stages, const HeadAverageColumn& headAverage,
                            double maxTestLoad, bool leaveOutLastElastic, record::CycleElasticCurve& curve) {
    CycleAnalysis result;
    // Point i reads row i + 1, so the count stops one short of the rows: the last point allowed
    // reads row kReadingRows − 1.
    const int points = std::clamp<int>(stages.PointCount, 0, record::kReadingRows - 1);
    // Rounded like the peaks, so that the equality test for a left-out cycle compares two floats;
    // a double such as 0.1 would never equal its float.
    const float tt = Single(maxTestLoad);

    float peakLoad = 0;
    float peakDisplacement = 0;
    int slot = 0;          // k: the next slot of the elastic curve
    int lastWritten = -1;  // the highest slot this pass wrote
    auto store = [&](int index, float load, float displacement) {
        if (index < 0 || index >= record::kCycleSlots) return;
        curve.CyclePeakLoads[std::size_t(index)] = load;
        curve.CycleElasticDisplacements[std::size_t(index)] = displacement;
        lastWritten = std::max(lastWritten, index);
    };

    for (int i = 0; i < points; ++i) {
        const QString kind = Trimmed(stages.PointKind[std::size_t(i)]);
        const auto row = std::size_t(i + 1);
        if (kind == u"SJE") {
            // Each further "SJE" point replaces the peak, and an "XWE" point does not clear it, so
            // two "XWE" points in a row share one peak.
            peakLoad = Single(stages.PointLoad[std::size_t(i)].number());
            peakDisplacement = Single(headAverage[row].number());
            result.lastPeakLoad = peakLoad;
        } else if (kind == u"XWE") {
            ElasticCycle cycle;
            cycle.peakLoad = peakLoad;
            cycle.peakDisplacement = peakDisplacement;
            cycle.plasticDisplacement = Single(headAverage[row].number());
            cycle.elasticDisplacement = Single(double(cycle.peakDisplacement) - cycle.plasticDisplacement);
            cycle.leftOut = leaveOutLastElastic && cycle.peakLoad == tt;
            // The first cycle fills slot 1 even when it is left out. In that case slot stays at 1,
            // and the next kept cycle overwrites it; otherwise it moves on to 2.
            if (!result.startLoad) {
                result.startLoad = Single(stages.PointLoad[std::size_t(i)].number());
                store(0, *result.startLoad, 0.0f);
                store(1, cycle.peakLoad, cycle.elasticDisplacement);
                slot = 1;
            } else if (!cycle.leftOut) {
                store(slot, cycle.peakLoad, cycle.elasticDisplacement);
            }
            if (!cycle.leftOut) ++slot;
            result.lastPlasticDisplacement = cycle.plasticDisplacement;
            result.cycles.push_back(cycle);
        }
    }

    // The record may still hold a longer curve from an earlier run, so the slots behind the last
    // one written are cleared.
    for (int index = lastWritten + 1; index < record::kCycleSlots; ++index) {
        curve.CyclePeakLoads[std::size_t(index)] = 0;
        curve.CycleElasticDisplacements[std::size_t(index)] = 0;
    }
    // slot is one past the last kept cycle: three kept cycles leave it at 4, and slot 3 is shown.
    // With no cycle it is 0, which gives −1 and no value. A single left-out cycle leaves 1, so the
    // 0 of the start slot is shown.
    const int shown = slot - 1;
    if (shown >= 0 && shown < record::kCycleSlots)
        result.maximumElastic = curve.CycleElasticDisplacements[std::size_t(shown)];
    return result;
}

std::optional<QString> MaximumElasticText(const CycleAnalysis& analysis) {
    if (!analysis.maximumElastic) return std::nullopt;
    return QStringLiteral("最大時弾性変位量 : ") +
           platform::FormatPicture(*analysis.maximumElastic, "####0.00") + QStringLiteral(" ㎜");
}

}  // namespace graphs
