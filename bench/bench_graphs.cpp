// The graph window: one redraw of each graph kind over 1,000 reading rows of
// 8 gauges (the copy, the averages, the scales and the drawing into the
// canvas, without the screen's paint), and a resize of the window, which
// lays it out and redraws the graph. The window runs on the offscreen
// platform over a readings window that holds only its grid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "bench/windows_bench.h"
#include "graphs/graph_window.h"
#include "platform/core/clock.h"
#include "platform/core/grid_cells.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "shell/shell.h"

namespace {

constexpr int kRows = samples::kThousandPoints;
constexpr int kHead = samples::kThousandPointHeadGauges;
constexpr int kReaction = samples::kThousandPointReactionGauges;

// The readings window as the graph window reads it.
class GridOnlyReadings : public platform::Window, public app::ReadingsWindowLink {
public:
    explicit GridOnlyReadings(app::Shell& shell)
        : platform::Window(shell.windowManager(), QStringLiteral("Form6")),
          grid(kRows + 1, 4 + kHead + kReaction) {}
    platform::GridCells& ReadingsGrid() override { return grid; }
    QString ReadingCountBoxText() const override { return QString::number(kRows); }
    void setReadingCountBoxText(const QString&) override {}
    void setCreepCoefficientBoxText(const QString&) override {}
    void StoreReadingsGrid() override {}
    void RestoreReadingOrder() override {}
    void OpenGraphWindow() override {}
    void FocusEditAveragesButton() override {}
    std::array<int, 4> ReadingsSelection() const override { return {}; }
    void setReadingsSelectionRows(int, int) override {}
    void HideReadingsCellEditor() override {}
    platform::MemoryGridCells grid;

protected:
    void build(QWidget&) override {}
};

struct Program : bench::QuietProgram {
    Program() {
        shell->registerWindow(app::WindowId::Form6,
                              [](app::Shell& s) { return std::make_unique<GridOnlyReadings>(s); });
        auto& record = shell->record();
        bench::LoadThousandPointTest(record);
        record.scales.GraphScaleMode = 1;
        // The grid holds the readings as the readings window shows them.
        auto& readings = shell->windowAs<GridOnlyReadings>(app::WindowId::Form6);
        readings.load();
        for (int r = 1; r <= kRows; ++r)
            for (int g = 0; g < kHead; ++g) {
                readings.grid.setTextMatrix(
                    r, 4 + g,
                    record.readings.HeadDisplacement[std::size_t(g)][std::size_t(r)].toQString().trimmed());
                readings.grid.setTextMatrix(
                    r, 4 + kHead + g,
                    record.readings.ReactionDisplacement[std::size_t(g)][std::size_t(r)]
                        .toQString()
                        .trimmed());
            }
        shell->showWindow(app::WindowId::Form7);
        QCoreApplication::processEvents();
    }
    graphs::Form7& form() { return shell->windowAs<graphs::Form7>(app::WindowId::Form7); }
};

Program& TheProgram() {
    static Program* program = new Program;
    return *program;
}

void BM_RedrawGraph(benchmark::State& state) {
    auto& form = TheProgram().form();
    form.SelectGraph(int(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state) form.RedrawGraph();
}
BENCHMARK(BM_RedrawGraph)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_ResizeGraphWindow(benchmark::State& state) {
    auto& program = TheProgram();
    program.form().SelectGraph(0);
    auto& window = program.shell->window(app::WindowId::Form7);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        window.resizeTwips(wide ? 12000 : 10000, wide ? 9000 : 8000);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ResizeGraphWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWindowBenchmarks(argc, argv);
}
