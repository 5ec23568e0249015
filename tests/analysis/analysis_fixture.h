// The analysis windows on a whole program: a stand-in readings window that
// keeps what is written into its creep-coefficient box, and a plan with a
// maximum-load level and a few load cycles.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "tests/graphs/graph_window_fixture.h"

namespace analysis::testing {

using namespace Qt::StringLiterals;
using app::WindowId;

// To 50 and Tt 300 kN, the first level at 20, a tendon of E 200, A 98.7 and
// four strands, and the free length shown.
inline void StoreFrictionLossTest(record::TestRecord& r) {
    r.conditions.InitialTestLoad.store(u"50"_s);
    r.conditions.MaxTestLoad.store(u"300"_s);
    r.conditions.ElasticModulus.store(u"200"_s);
    r.conditions.TendonArea.store(u"98.7"_s);
    r.conditions.TendonCount.store(u"4"_s);
    r.plan.LevelLoads[0].store(u"20"_s);
    r.plan.LoadUnitText.store(u"kN"_s);
    r.analysis.ShowCalculatedFreeLength = 1;
}

// The readings window as the graph window's tests stand it in, keeping what
// is written into its creep-coefficient box.
class FakeReadingsWindow : public graphs::testing::FakeReadingsWindow {
public:
    using graphs::testing::FakeReadingsWindow::FakeReadingsWindow;
    void setCreepCoefficientBoxText(const QString& text) override { creepBox = text; }
    QString creepBox;
};

class AnalysisWindowTest : public app::testing::ShellTest {
protected:
    AnalysisWindowTest() {
        shell->registerWindow(WindowId::Form6,
                              [](app::Shell& s) { return std::make_unique<FakeReadingsWindow>(s); });
        shell->record().conditions.HeadGaugeCount = 2;
    }
    FakeReadingsWindow& readings() { return shell->windowAs<FakeReadingsWindow>(WindowId::Form6); }

    // Appends a point with its kind, load, holding time and head average.
    void point(const QString& kind, const QString& load, const QString& hold, const QString& head) {
        auto& stages = shell->record().stages;
        const auto p = std::size_t(stages.PointCount++);
        stages.PointKind[p].store(kind);
        stages.PointLoad[p].store(load);
        stages.PointHoldTime[p].store(hold);
        shell->state().averages.HeadAverage[0][p + 1].store(head);
    }

    template <class T>
    T* in(WindowId id, const QString& name) {
        return control<T>(id, name);
    }
    QString labelText(WindowId id, const QString& name) {
        auto* label = in<QLabel>(id, name);
        return label ? label->text() : u"(none)"_s;
    }
};

}  // namespace analysis::testing
