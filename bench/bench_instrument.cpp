// The control panel against the simulated logger on a pseudo-terminal,
// through the real serial port and the real clock: the time from a scan
// reply's last byte to the end of the scan (the scan's settle wait before the
// exchange is not counted), and the processor share of the live monitor. The
// logger answers from a thread of its own, as a device would while the
// program waits.
#include <benchmark/benchmark.h>

#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "bench/bench_services.h"
#include "instrument/control_panel_window.h"
#include "instrument/simulated_logger.h"
#include "platform/core/clock.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "shell/shell.h"

namespace {

// The standard panel of a whole program, connected to a simulated logger on
// Com1 that a thread of its own serves.
class PanelOnLogger {
public:
    PanelOnLogger(int model,
                  std::function<QByteArray(instrument::SimulatedLogger&, const QByteArray&)> answer)
        : logger_(model, 9) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Rilvanto"),
                  QStringLiteral("Rilvanto"))
            .setValue(QStringLiteral("SerialPorts/Com1"), logger_.devicePath());
        if (answer)
            logger_.answer = [this, answer](const QByteArray& command) { return answer(logger_, command); };
        device_ = std::thread([this] {
            while (!stop_) logger_.service(1);
        });
        shell_ =
            std::make_unique<app::Shell>(services_.services, windows_, folder_.path() + QStringLiteral("/"));
        app::RegisterWindows(*shell_);
        shell_->record().conditions.HeadGaugeCount = 4;
        shell_->record().conditions.ReactionGaugeCount = 4;
        shell_->showWindow(app::WindowId::TDSForm17);
        panel().Command2_Click();
    }
    ~PanelOnLogger() {
        stop_ = true;
        device_.join();
        shell_.reset();
    }
    bool ok() const { return logger_.ok(); }
    app::Shell& shell() { return *shell_; }
    instrument::ControlPanel& panel() {
        return shell_->windowAs<instrument::ControlPanel>(app::WindowId::TDSForm17);
    }
    template <class T>
    T* control(const QString& name) {
        return panel().widget()->findChild<T*>(name);
    }

private:
    QTemporaryDir folder_;
    instrument::SimulatedLogger logger_;
    std::atomic<bool> stop_{false};
    std::thread device_;
    bench::SilentMessages messages_;
    bench::SilentBeeper beeper_;
    bench::NoProgramEnd program_;
    platform::WindowManager windows_;
    bench::BenchServices services_{folder_.path(), messages_, beeper_, program_};
    std::unique_ptr<app::Shell> shell_;
};

void BM_ScanEightChannels(benchmark::State& state) {
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> lastByteNs{0};
    PanelOnLogger bench(instrument::TC31K,
                        [&](instrument::SimulatedLogger& logger, const QByteArray& command) {
                            if (command != "ST") return QByteArray();
                            logger.send(logger.recordReply(1));
                            lastByteNs = clock.nsecsElapsed();
                            return QByteArray();
                        });
    if (!bench.ok() || !bench.panel().portOpen()) return state.SkipWithError("the panel did not connect");
    for (auto _ : state) {
        bench.shell().record().stages.CurrentPoint = 1;
        bench.panel().Command1_Click();
        state.SetIterationTime(double(clock.nsecsElapsed() - lastByteNs) / 1e9);
        if (bench.shell().record().stages.CurrentPoint != 2) state.SkipWithError("the scan failed");
    }
}
BENCHMARK(BM_ScanEightChannels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The live monitor running for a second of real time on the event loop: the
// share of one core the program's thread uses (counter "cpu") and the changes
// of the shown value seen every 20 ms (counter "shown"). Argument 0: the
// logger answers every query; 1: it stays silent and the monitor only listens.
void BM_MonitorCpuShare(benchmark::State& state) {
    const bool silent = state.range(0) == 1;
    PanelOnLogger bench(instrument::TDS303,
                        silent
                            ? [](instrument::SimulatedLogger&, const QByteArray&) { return QByteArray(); }
                            : std::function<QByteArray(instrument::SimulatedLogger&, const QByteArray&)>());
    if (!bench.ok() || !bench.panel().portOpen()) return state.SkipWithError("the panel did not connect");
    auto* value = bench.control<QLabel>(QStringLiteral("Label1(0)"));
    double share = 0;
    int shown = 0;
    for (auto _ : state) {
        bench.control<QRadioButton>(QStringLiteral("Option1"))->click();
        QString last = value->text();
        const double cpuStart = ThreadCpuSeconds();
        QElapsedTimer real;
        real.start();
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (value->text() != last) {
                last = value->text();
                ++shown;
            }
        });
        look.start(20);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        share = (ThreadCpuSeconds() - cpuStart) / (double(real.elapsed()) / 1000.0);
        bench.control<QRadioButton>(QStringLiteral("Option2"))->click();
    }
    state.counters["cpu"] = share;
    state.counters["shown"] = shown;
}
BENCHMARK(BM_MonitorCpuShare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv);
}
