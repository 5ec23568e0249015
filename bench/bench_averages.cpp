// The averages editor over 1,000 reading rows of 8 gauges with the graph
// window shown: one digit typed into the averages grid's editor (the graph
// refresh before it, which stores the readings, converts the edited averages
// and redraws; then the mirror of the grid), and one step of the correction
// window (the step and the correction view over the graph canvas). The
// windows run on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "bench/windows_bench.h"
#include "platform/core/clock.h"
#include "platform/ui/grid.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "readings/averages_window.h"
#include "readings/correction_window.h"
#include "readings/readings_window.h"
#include "shell/shell.h"

namespace {

struct Program : bench::QuietProgram {
    Program() {
        bench::LoadThousandPointTest(shell->record());
        shell->showWindow(app::WindowId::Form6);
        auto& readings = shell->windowAs<readings::Form6>(app::WindowId::Form6);
        readings.OpenGraphWindow();
        readings.Command4_Click();
        QCoreApplication::processEvents();
        shell->showWindow(app::WindowId::Form11);
        QCoreApplication::processEvents();
    }
    QLineEdit& editor() {
        return *shell->window(app::WindowId::Form8).widget()->findChild<QLineEdit*>(QStringLiteral("Text1"));
    }
};

Program& TheProgram() {
    static Program* program = new Program;
    return *program;
}

void BM_TypedDigitInAveragesGrid(benchmark::State& state) {
    auto& program = TheProgram();
    auto& grid = program.shell->windowAs<readings::Form8>(app::WindowId::Form8).AveragesGrid();
    dynamic_cast<platform::Grid&>(grid).setCurrentCell(500, 4);
    QLineEdit& editor = program.editor();
    editor.show();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        editor.setText(QStringLiteral("1"));
        QKeyEvent press(QEvent::KeyPress, odd ? Qt::Key_5 : Qt::Key_7, Qt::NoModifier,
                        odd ? QStringLiteral("5") : QStringLiteral("7"));
        QCoreApplication::sendEvent(&editor, &press);
    }
}
BENCHMARK(BM_TypedDigitInAveragesGrid)->Unit(benchmark::kMillisecond);

void BM_CorrectionStep(benchmark::State& state) {
    auto& program = TheProgram();
    auto& form = program.shell->windowAs<readings::Form11>(app::WindowId::Form11);
    program.shell->state().graph.SelectedReading = 500;
    bool up = false;
    for (auto _ : state) {
        up = !up;
        if (up)
            form.UpDown1_UpClick();
        else
            form.UpDown1_DownClick();
    }
}
BENCHMARK(BM_CorrectionStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWindowBenchmarks(argc, argv);
}
