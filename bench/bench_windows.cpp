// What the user waits for over a test of 1,000 points with 4 head and 4
// reaction gauges, the windows running on the offscreen platform:
// - each slow window's first showing, from the click that opens it to the
//   end of its first complete paint (the window drawn into its backing store
//   as it would be on screen, every paint that the showing asked for done),
//   in a process that has shown the window before: what the window's own
//   work costs. The first showing in a freshly started program, on the X
//   server and along the day's road, is measured by scripts/first-showings;
// - a value typed into the readings grid and Enter with the real graph
//   window shown, for each graph kind (commit, store, averages, scales and
//   the drawing of the graph, then the paint of both windows);
// - the save of the test through the save window against the durable write
//   of the same bytes alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "app/save_window.h"
#include "bench/windows_bench.h"
#include "graphs/graph_window.h"
#include "loadplan/plan_window.h"
#include "platform/core/files.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/grid.h"
#include "readings/readings_window.h"
#include "record/record_file.h"
#include "shell/shell.h"

namespace {

using app::WindowId;

// Counts the paint events of every widget on the screen, so that a showing
// is timed to its last paint and a showing without one is noticed.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    long long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Delivers the events the click left behind (the exposure, the layouts, the
// paints) until a pass brings no new paint; the number of paints.
long long PaintEverything(PaintCounter& counter) {
    const long long before = counter.paints;
    for (int pass = 0; pass < 20; ++pass) {
        const long long seen = counter.paints;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (counter.paints == seen && pass > 0) break;
    }
    return counter.paints - before;
}

void Key(QWidget* widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// The test: the first shipped sample made the test of 1,000 points that the
// drawing recordings and the first-showing measurement load as well.
struct Program : bench::QuietProgram {
    Program() { bench::LoadThousandPointTest(shell->record()); }

    readings::Form6& readings() { return shell->windowAs<readings::Form6>(WindowId::Form6); }
    loadplan::Form3& plan() { return shell->windowAs<loadplan::Form3>(WindowId::Form3); }
    void openReadings() {
        shell->showWindow(WindowId::Form6);
        QApplication::setActiveWindow(readings().widget());
        PaintEverything(counter);
    }
    void openPlan() {
        shell->showWindow(WindowId::Form3);
        PaintEverything(counter);
    }
    void destroy(WindowId id) {
        if (shell->windowExists(id)) shell->window(id).destroyWithoutHandlers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    PaintCounter counter;
};

// Times `click` to the end of the paints it causes, destroying the window
// `id` after each tour; `before` sets up the windows it needs. One tour
// untimed first, so that the figures are those of a program that has
// shown windows before (fonts, styles and glyphs loaded).
template <typename Before, typename Click>
void TimeFirstShowing(benchmark::State& state, Program& p, WindowId id, Before before, Click click) {
    const auto tour = [&] {
        click();
        return PaintEverything(p.counter);
    };
    before();
    tour();
    p.destroy(id);
    long long paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before();
        state.ResumeTiming();
        paints += tour();
        state.PauseTiming();
        if (!p.shell->windowExists(id) || !p.shell->window(id).isVisible())
            state.SkipWithError("the window was not shown");
        p.destroy(id);
        state.ResumeTiming();
    }
    if (paints == 0) state.SkipWithError("nothing was painted");
    state.counters["paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
}

void BM_FirstShowingReadings(benchmark::State& state) {
    Program p;
    TimeFirstShowing(
        state, p, WindowId::Form6, [] {}, [&] { p.shell->showWindow(WindowId::Form6); });
}
BENCHMARK(BM_FirstShowingReadings)->Unit(benchmark::kMillisecond);

void BM_FirstShowingGraph(benchmark::State& state) {
    Program p;
    p.openReadings();
    TimeFirstShowing(
        state, p, WindowId::Form7, [] {}, [&] { p.readings().OpenGraphWindow(); });
}
BENCHMARK(BM_FirstShowingGraph)->Unit(benchmark::kMillisecond);

void BM_FirstShowingAverages(benchmark::State& state) {
    Program p;
    p.openReadings();
    TimeFirstShowing(
        state, p, WindowId::Form8, [&] { p.openReadings(); }, [&] { p.readings().Command4_Click(); });
}
BENCHMARK(BM_FirstShowingAverages)->Unit(benchmark::kMillisecond);

void BM_FirstShowingCreepCoefficient(benchmark::State& state) {
    Program p;
    p.openReadings();
    TimeFirstShowing(
        state, p, WindowId::Form10, [&] { p.openReadings(); }, [&] { p.readings().Command17_Click(); });
}
BENCHMARK(BM_FirstShowingCreepCoefficient)->Unit(benchmark::kMillisecond);

void BM_FirstShowingPlan(benchmark::State& state) {
    Program p;
    TimeFirstShowing(
        state, p, WindowId::Form3, [] {}, [&] { p.shell->showWindow(WindowId::Form3); });
}
BENCHMARK(BM_FirstShowingPlan)->Unit(benchmark::kMillisecond);

void BM_FirstShowingPointEditor(benchmark::State& state) {
    Program p;
    p.openPlan();
    TimeFirstShowing(
        state, p, WindowId::Form5, [] {}, [&] { p.plan().Command5_Click(); });
}
BENCHMARK(BM_FirstShowingPointEditor)->Unit(benchmark::kMillisecond);

void BM_FirstShowingTableEditor(benchmark::State& state) {
    Program p;
    p.openPlan();
    TimeFirstShowing(
        state, p, WindowId::Form17, [] {}, [&] { p.plan().Command15_Click(); });
}
BENCHMARK(BM_FirstShowingTableEditor)->Unit(benchmark::kMillisecond);

// A value typed over a reading and Enter, with the real graph window shown
// on the graph kind of the argument.
void BM_EnterMoveWithRealGraph(benchmark::State& state) {
    Program p;
    p.openReadings();
    p.readings().OpenGraphWindow();
    PaintEverything(p.counter);
    auto& graph = p.shell->windowAs<graphs::Form7>(WindowId::Form7);
    graph.SelectGraph(int(state.range(0)));
    QApplication::setActiveWindow(p.readings().widget());
    PaintEverything(p.counter);
    platform::Grid& grid = p.readings().grid();
    grid.setCurrentCell(500, 4);
    Key(grid.view(), Qt::Key_1, QStringLiteral("1"));
    auto* editor = p.readings().widget()->findChild<platform::CellEditorBox*>(QStringLiteral("Text1"));
    if (!editor) {
        state.SkipWithError("no cell editor");
        return;
    }
    bool odd = false;
    for (auto _ : state) {
        state.PauseTiming();
        odd = !odd;
        grid.setCurrentCell(500, 4);
        Key(grid.view(), Qt::Key_1, QStringLiteral("1"));
        editor->setText(odd ? QStringLiteral("1.5") : QStringLiteral("2.5"));
        PaintEverything(p.counter);
        state.ResumeTiming();
        Key(editor, Qt::Key_Return);
        PaintEverything(p.counter);
    }
    if (grid.TextMatrix(500, 4).isEmpty()) state.SkipWithError("the value did not land");
}
BENCHMARK(BM_EnterMoveWithRealGraph)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The save window's save of the whole test to a file that exists (the
// question to replace it answered Yes), and the durable write of the same
// bytes alone.
void BM_SaveThroughSaveWindow(benchmark::State& state) {
    Program p;
    p.messages = bench::SilentMessages(platform::MsgResult::Yes);
    app::Shell& shell = *p.shell;
    QTemporaryDir target;
    // The save window shown on the target folder with the name typed.
    const auto prepare = [&] {
        shell.state().run.OverwriteSaveFlag = -1;
        shell.state().run.EditingFlag = -1;
        shell.showWindow(WindowId::SaveForm);
        QWidget* window = shell.window(WindowId::SaveForm).widget();
        auto* folder = window->findChild<platform::DirListBox*>(QStringLiteral("Dir1"));
        auto* name = window->findChild<platform::TextBox*>(QStringLiteral("Text7"));
        if (!folder || !name || !folder->setPath(target.path())) return false;
        name->setText(QStringLiteral("bench"));
        return true;
    };
    auto& save = shell.windowAs<app::SaveForm>(WindowId::SaveForm);
    // One save untimed first: the file exists from then on, as it does for
    // every save after the first.
    if (!prepare()) {
        state.SkipWithError("the save window has no folder or name box");
        return;
    }
    save.Command1_Click();
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        save.Command1_Click();
    }
    if (shell.state().run.EditingFlag != 0 || !QFile::exists(target.filePath(QStringLiteral("bench.gaf"))))
        state.SkipWithError("the test was not saved");
}
BENCHMARK(BM_SaveThroughSaveWindow)->Unit(benchmark::kMillisecond);

void BM_DurableWriteAlone(benchmark::State& state) {
    Program p;
    const std::string bytes = record::EncodeTestRecord(p.shell->record());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.gaf"));
    for (auto _ : state)
        if (!platform::WriteFileAtomic(path, bytes)) state.SkipWithError("the file was not written");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DurableWriteAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWindowBenchmarks(argc, argv);
}
