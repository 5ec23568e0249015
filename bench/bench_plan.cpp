// The load-stage plan: the generator on the largest plan (12 levels of 12
// readings, 6 reloading and 6 unloading readings: 870 points), the plan
// diagram of it, and the plan window's first activation as a whole, which
// regenerates, counts and redraws once per box it fills. The window runs on
// the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench/bench_services.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "loadplan/plan_diagram.h"
#include "loadplan/plan_schedule.h"
#include "loadplan/stage_generator.h"
#include "platform/core/clock.h"
#include "platform/draw/image_surface.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "shell/shell.h"

namespace {

// The largest plan, with one interval row per level.
record::LoadPlanInput FullPlan() {
    record::LoadPlanInput plan;
    for (int k = 0; k < record::kLevels; ++k) {
        plan.LevelLoads[static_cast<std::size_t>(k)].store(QString::number(50 * (k + 1)));
        for (int n = 0; n < record::kLevelReadings; ++n)
            plan.LevelReadingTimes[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)].store(
                QString::number(n * (k + 1)));
    }
    for (int n = 0; n < record::kStepReadings; ++n) {
        plan.ReloadReadingTimes[static_cast<std::size_t>(n)].store(QString::number(n * 2));
        plan.UnloadReadingTimes[static_cast<std::size_t>(n)].store(QString::number(n * 3));
    }
    plan.IntervalMode = 1;
    plan.LoadUnitText.store(u"kN");
    return plan;
}

void BM_Kakunou(benchmark::State& state) {
    const loadplan::PlanBoxes boxes = loadplan::BoxesFromRecord(FullPlan());
    loadplan::LoadPlanState plan;
    plan.AutoSpeeds = -1;
    auto table = std::make_unique<record::LoadStageTable>();
    for (auto _ : state) {
        loadplan::Kakunou(boxes, 0, plan, *table);
        table->PointCount = loadplan::CountPoints(*table);
        benchmark::DoNotOptimize(table->PointCount);
    }
    if (table->PointCount != 870) state.SkipWithError("the largest plan has 870 points");
}
BENCHMARK(BM_Kakunou)->Unit(benchmark::kMicrosecond);

void BM_DrawScheduleDiagram(benchmark::State& state) {
    auto table = std::make_unique<record::LoadStageTable>();
    loadplan::BuildStageTable(FullPlan(), true, *table);
    platform::draw::ImageSurface surface(537, 213);
    const auto frame = loadplan::FrameForPicture(8055, 3195);
    for (auto _ : state) {
        const auto result = loadplan::DrawScheduleDiagram(surface, *table, frame);
        benchmark::DoNotOptimize(result.totalTestTime);
    }
}
BENCHMARK(BM_DrawScheduleDiagram)->Unit(benchmark::kMicrosecond);

using bench::NoProgramEnd;
using bench::SilentBeeper;
using bench::SilentMessages;

// Opening the plan window on the largest plan: creation, the first
// activation that fills 170 boxes (a regeneration, count and redraw for
// each), and the paint of the window. With 1, the plan was edited point by
// point, as that of the test on the day's road: the boxes' changes count and
// redraw but keep the table.
void BM_PlanWindowFirstActivation(benchmark::State& state) {
    QTemporaryDir folder;
    bench::SilentMessages messages;
    bench::SilentBeeper beeper;
    bench::NoProgramEnd program;
    platform::WindowManager windows;
    bench::BenchServices services{folder.path(), messages, beeper, program};
    auto shell =
        std::make_unique<app::Shell>(services.services, windows, folder.path() + QStringLiteral("/"));
    app::RegisterWindows(*shell);
    shell->record().plan = FullPlan();
    if (state.range(0) == 1) {
        loadplan::BuildStageTable(shell->record().plan, true, shell->record().stages);
        shell->record().plan.PlanEdited = 1;
    }
    for (auto _ : state) {
        shell->showWindow(app::WindowId::Form3);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (shell->record().stages.PointCount != 870)
            state.SkipWithError("the window did not build the plan");
        shell->window(app::WindowId::Form3).destroyWithoutHandlers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    shell.reset();
}
BENCHMARK(BM_PlanWindowFirstActivation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv);
}
