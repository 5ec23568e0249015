// The readings window on a grid of 1,000 rows and 8 gauges: an Enter move
// after a typed value with the graph window shown (commit, cell entry,
// store, averages, redraw), the focus colour reset over the whole block with
// the graph window shown, the sort by kind with the order restore, a paste
// of 1,000 lines, an arithmetic pass over the block, and the first
// activation. The graph window is a stand-in that only counts its redraws;
// bench_windows times the Enter move with the real graph window.
// The windows run on the offscreen platform.
#include <benchmark/benchmark.h>

#include "bench/bench_services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/core/clock.h"
#include "platform/draw/recording_surface.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "readings/readings_window.h"
#include "shell/shell.h"

namespace {

using bench::NoProgramEnd;
using bench::SilentBeeper;
using bench::SilentMessages;
// Each benchmark builds its own Program, a shell over a filled record, then shows the readings
// window and drives it by key events or direct calls to its handlers. HeldClipboard and
// CountingGraphWindow take the place of the system clipboard and the graph window, so a benchmark
// can set the pasted text and read how often a redraw was asked for. Set-up stands before the loop
// or between PauseTiming and ResumeTiming. Where a result can be looked up cheaply, it is checked
// and a wrong one reported through SkipWithError, so that a pass that did nothing does not count
// as a fast one.
class HeldClipboard : public platform::Clipboard {
public:
    void setText(const QString& text) override { held = text; }
    // The conversion is made on each read, so `held` can be filled with plain "\n" line ends.
    std::optional<QString> text() const override { return platform::WithCrLfLineEnds(held); }
    QString held;
};

// It is both a window the shell can show and the link the readings window calls. Apart from the
// count and the close, the calls do nothing or give fixed answers, which keeps the cost of drawing
// a graph out of the figures.
class CountingGraphWindow : public platform::Window, public app::GraphWindowLink {
public:
    explicit CountingGraphWindow(app::Shell& shell)
        : platform::Window(shell.windowManager(), QStringLiteral("Form7")) {}
    void RedrawGraph() override { ++redraws; }
    void CloseGraphWindow() override { close(); }
    int GraphSelector() const override { return 0; }
    void SelectGraph(int) override {}
    QString ScaleBoxText(int) const override { return {}; }
    void setScaleBoxText(int, const QString&) override {}
    platform::draw::Surface& GraphCanvas() override { return canvas; }
    void DrawGraph(int, bool) override {}
    int CanvasCheckValue(int) const override { return 0; }
    int redraws = 0;
    platform::draw::RecordingSurface canvas;

protected:
    void build(QWidget& widget) override { widget.resize(200, 100); }
};

// sendEvent delivers at once, so the handlers have run when Key returns, and the events can live
// on the stack. The widget must outlive the press, as the release goes to the same pointer.
void Key(QWidget* widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// A program with a test of 1,000 points and 4 head and 4 reaction gauges.
struct Program {
    Program() {
        services =
            std::make_unique<bench::BenchServices>(folder.path(), messages, beeper, program, &clipboard);
        shell =
            std::make_unique<app::Shell>(services->services, windows, folder.path() + QStringLiteral("/"));
        app::RegisterWindows(*shell);
        // Registered after RegisterWindows so that this factory is the one used for Form7. The
        // shell side owns the window; `graph` only points to it.
        shell->registerWindow(app::WindowId::Form7, [this](app::Shell& s) {
            auto window = std::make_unique<CountingGraphWindow>(s);
            graph = window.get();
            return window;
        });
        auto& record = shell->record();
        record.conditions.HeadGaugeCount = 4;
        record.conditions.ReactionGaugeCount = 4;
        // The kinds alternate from point to point (points 0, 8 and 16 are SJS), 125 points of
        // each, so a sort by kind has to move rows.
        const char16_t* kinds[] = {u"SJS", u"SJM", u"SJE", u"UPP", u"DWP", u"XWS", u"XWM", u"XWE"};
        for (int j = 0; j < 1000; ++j) {
            record.stages.PointKind[std::size_t(j)].store(std::u16string_view(kinds[j % 8]));
            // Spreads the loads without order: 0, 37, 74 and so on, with point 14 wrapping from
            // 518 to 18.
            record.stages.PointLoad[std::size_t(j)].store(QString::number((j * 37) % 500));
            record.stages.PointHoldTime[std::size_t(j)].store(QString::number(j % 15));
            for (int g = 0; g < 4; ++g) {
                // Readings are stored one place after their point: point 0 goes to index 1. For j
                // = 250 and g = 2 the value 4.5 goes to index 251.
                record.readings.HeadDisplacement[std::size_t(g)][std::size_t(j + 1)].store(
                    QString::number(j * 0.01 + g));
                record.readings.ReactionDisplacement[std::size_t(g)][std::size_t(j + 1)].store(
                    QString::number(g * 0.1));
            }
        }
        record.stages.PointCount = 1000;
    }
    ~Program() { shell.reset(); }

    // Activated by hand because keyboard focus belongs to the active window and no user clicks
    // here.
    readings::Form6& open() {
        shell->showWindow(app::WindowId::Form6);
        auto& form = shell->windowAs<readings::Form6>(app::WindowId::Form6);
        QApplication::setActiveWindow(form.widget());
        return form;
    }
    // Call open() first: activation is handed back to the readings window, which must exist by
    // then.
    void showGraph() {
        shell->showWindow(app::WindowId::Form7);
        QApplication::setActiveWindow(shell->window(app::WindowId::Form6).widget());
    }
    // Null when the window has no such child.
    platform::CellEditorBox* editor() {
        return shell->window(app::WindowId::Form6)
            .widget()
            ->findChild<platform::CellEditorBox*>(QStringLiteral("Text1"));
    }

    // The order of the members matters. The folder comes first because the services take its path,
    // and destruction runs backwards, so the shell goes before the services, windows and clipboard
    // it uses.
    QTemporaryDir folder;
    SilentMessages messages;
    SilentBeeper beeper;
    NoProgramEnd program;
    HeldClipboard clipboard;
    platform::WindowManager windows;
    std::unique_ptr<bench::BenchServices> services;
    std::unique_ptr<app::Shell> shell;
    // Null until Form7 is first shown.
    CountingGraphWindow* graph = nullptr;
};

void BM_EnterMoveWithGraphShown(benchmark::State& state) {
    Program p;
    auto& form = p.open();
    p.showGraph();
    platform::Grid& grid = form.grid();
    grid.setCurrentCell(1, 4);
    // The first key opens the cell editor before timing starts.
    Key(grid.view(), Qt::Key_1, QStringLiteral("1"));
    auto* editor = p.editor();
    for (auto _ : state) {
        // Replaces whatever the cell entry put in the box, so every pass commits the same value.
        editor->setText(QStringLiteral("1.5"));
        Key(editor, Qt::Key_Return);
    }
    if (p.graph->redraws == 0) state.SkipWithError("the graph was not redrawn");
}
BENCHMARK(BM_EnterMoveWithGraphShown)->Unit(benchmark::kMillisecond);

void BM_FocusColourResetWithGraphShown(benchmark::State& state) {
    Program p;
    auto& form = p.open();
    p.showGraph();
    platform::Grid& grid = form.grid();
    for (auto _ : state) {
        state.PauseTiming();
        grid.setFocusToGrid();
        grid.setCurrentCell(1, 4);
        // With the corner at (1, 4), the block covers rows 1 to 1000 and columns 4 to 11, the
        // eight gauge columns: 8,000 cells.
        grid.setRowSel(1000);
        grid.setColSel(11);
        emit grid.LostFocus();  // the block is recorded
        // Taken after the set-up, so redraws caused by choosing the block are not counted.
        const int redraws = p.graph->redraws;
        state.ResumeTiming();
        Key(grid.view(), Qt::Key_Slash, QStringLiteral("/"));
        state.PauseTiming();
        // Exactly one: a redraw for each cell would be an error here, as would none.
        if (p.graph->redraws != redraws + 1) state.SkipWithError("the graph was not drawn once");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FocusColourResetWithGraphShown)->Unit(benchmark::kMillisecond);

void BM_SortByKindAndRestore(benchmark::State& state) {
    Program p;
    auto& form = p.open();
    for (auto _ : state) {
        // Sort and restore are timed together, so that each pass starts from the original order
        // and not from rows already sorted.
        form.Command6_Click();
        form.RestoreReadingOrder();
    }
    if (form.grid().TextMatrix(1000, 0) != QStringLiteral("1000"))
        state.SkipWithError("the order was not restored");
}
BENCHMARK(BM_SortByKindAndRestore)->Unit(benchmark::kMillisecond);

void BM_PasteAThousandLines(benchmark::State& state) {
    Program p;
    auto& form = p.open();
    // Line k holds k * 0.5 and lands in row k + 1, so the last, k = 999, puts 499.5 in row 1000,
    // shown with two decimals as 499.50.
    for (int k = 0; k < 1000; ++k) p.clipboard.held += QString::number(k * 0.5) + QStringLiteral("\n");
    for (auto _ : state) {
        // Set again in each pass so that the paste always starts at the same cell.
        form.grid().setCurrentCell(1, 5);
        form.DataPastA_Click();
    }
    if (form.grid().TextMatrix(1000, 5) != QStringLiteral("499.50"))
        state.SkipWithError("the paste did not land");
}
BENCHMARK(BM_PasteAThousandLines)->Unit(benchmark::kMillisecond);

void BM_ArithmeticOverTheBlock(benchmark::State& state) {
    Program p;
    auto& form = p.open();
    platform::Grid& grid = form.grid();
    grid.setFocusToGrid();
    grid.setCurrentCell(1, 4);
    grid.setRowSel(1000);
    grid.setColSel(11);
    // The signal is raised by hand to record the block before the text box is used.
    emit grid.LostFocus();
    auto* box = form.widget()->findChild<platform::TextBox*>(QStringLiteral("Text4"));
    box->setText(QStringLiteral("0.01"));
    // Nothing is reset between passes: each one works on the values the pass before it left.
    for (auto _ : state) Key(box, Qt::Key_Return);
}
BENCHMARK(BM_ArithmeticOverTheBlock)->Unit(benchmark::kMillisecond);

void BM_FirstActivationOfAThousandRows(benchmark::State& state) {
    Program p;
    for (auto _ : state) {
        p.shell->showWindow(app::WindowId::Form6);
        // Inside the timed part, since showing a window only queues its paint.
        QCoreApplication::processEvents();  // the first paint
        state.PauseTiming();
        // One row for each of the 1,000 points, plus row 0.
        if (p.shell->windowAs<readings::Form6>(app::WindowId::Form6).grid().Rows() != 1001)
            state.SkipWithError("the grid was not built");
        p.shell->window(app::WindowId::Form6).destroyWithoutHandlers();
        // processEvents alone does not carry out deferred deletes, so they are sent explicitly.
        // Otherwise the old window could still be there when the next pass builds its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstActivationOfAThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

// RunBenchmarks creates the QApplication, which must exist before any widget; the library's own
// main would not. A platform already set in the environment is kept.
int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv);
}
