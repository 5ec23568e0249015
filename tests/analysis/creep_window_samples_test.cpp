// The creep-coefficient window on the shipped sample with a creep range:
// the default times reproduce the sample's coefficient, and every pair of
// times the lists offer shows the coefficient of those readings or, where no
// coefficient exists (a time 0, equal times), leaves it as it stood.
#include <cmath>

#include "analysis/creep_coefficient.h"
#include "platform/core/text.h"
#include "platform/ui/combo_box.h"
#include "record/record_file.h"
#include "tests/analysis/analysis_fixture.h"

namespace analysis {
namespace {

using namespace testing;

class CreepWindowOnSample : public AnalysisWindowTest {
protected:
    void load(int sample) {
        auto& state = shell->state();
        ASSERT_TRUE(record::ReadTestRecord(state.record, file(u"SampleData%1.cmf"_s.arg(sample))));
        // The head averages as the readings window computes them before it
        // opens the window.
        const int gauges = state.record.conditions.HeadGaugeCount;
        for (int row = 1; row <= state.record.stages.PointCount && row < record::kReadingRows; ++row) {
            double sum = 0;
            for (int g = 0; g < gauges; ++g)
                sum += state.record.readings.HeadDisplacement[std::size_t(g)][std::size_t(row)].number();
            state.averages.HeadAverage[0][std::size_t(row)].store(
                platform::FormatPicture(gauges ? sum / gauges : 0, "####0.00"));
        }
    }
    platform::ComboBox* combo(const QString& name) { return in<platform::ComboBox>(WindowId::Form10, name); }
    double headAt(double time) {
        const auto& r = shell->record();
        for (int p = r.analysis.CreepFirstPoint; p <= r.analysis.CreepLastPoint; ++p)
            if (r.stages.PointHoldTime[std::size_t(p)].number() == time)
                return *HeadDisplacementOf(r, shell->state().averages.HeadAverage[0], p + 1);
        ADD_FAILURE() << "no point at " << time;
        return 0;
    }
};

TEST_F(CreepWindowOnSample, EveryChoiceOfTimesShowsItsCoefficient) {
    load(5);
    const double stored = shell->record().analysis.CreepCoefficient.number();
    ASSERT_GT(stored, 0);
    readings().show();
    shell->showWindow(WindowId::Form10);
    QCoreApplication::processEvents();
    const double shown = platform::LeadingNumber(labelText(WindowId::Form10, u"Label4"_s));
    EXPECT_NEAR(shown, stored, 0.0011);

    auto* ends = combo(u"Combo1"_s);
    auto* starts = combo(u"Combo2"_s);
    ASSERT_GT(ends->count(), 2);
    int computed = 0;
    for (int e = 0; e < ends->count(); ++e) {
        for (int s = 0; s < starts->count(); ++s) {
            const QString before = labelText(WindowId::Form10, u"Label4"_s);
            ends->setCurrentIndex(e);
            starts->setCurrentIndex(s);
            emit starts->activated(s);
            const double t2 = ends->itemText(e).toDouble();
            const double t1 = starts->itemText(s).toDouble();
            QString expected = before;
            if (t1 != 0 && t2 != 0 && t1 != t2) {
                ++computed;
                const double difference =
                    platform::LeadingNumber(platform::FormatPicture(headAt(t2) - headAt(t1), "####0.000"));
                expected = platform::FormatPicture(
                    platform::LeadingNumber(CreepCoefficientText(difference / std::log10(t2 / t1))),
                    "#####0.000");
            }
            EXPECT_EQ(labelText(WindowId::Form10, u"Label4"_s), expected) << "t2 " << t2 << " t1 " << t1;
        }
    }
    EXPECT_GT(computed, 10);
}

}  // namespace
}  // namespace analysis
