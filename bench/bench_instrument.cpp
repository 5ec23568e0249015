// The control panel against the simulated logger on a pseudo-terminal,
// through the real serial port and the real clock: the time from a scan
// reply's last byte to the end of the scan (the scan's settle wait before the
// exchange is not counted), and the processor share of the live monitor. The logger answers from a thread of its own, as
// a device would while the program waits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QRadioButton>
#include <ctime>
#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/shell/shell.h"
#include "instrument/control_panel_window.h"
#include "instrument/register_windows.h"
#include "instrument/simulated_logger.h"
#include "platform/core/clock.h"
#include "platform/ui/services.h"
#include "platform/ui/window.h"
#include "quiet_services.h"

namespace {

void BM_ScanEightChannels(benchmark::State& state) {
    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    instrument::SimulatedLogger logger(instrument::TC31K, 9);
    if (!logger.ok()) return state.SkipWithError("no pseudo-terminal");
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Rilvanto"), QStringLiteral("Rilvanto"));
        settings.setValue(QStringLiteral("SerialPorts/Com1"), logger.devicePath());
    }
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> lastByteNs{0};
    std::atomic<bool> stop{false};
    logger.answer = [&](const QByteArray& command) -> QByteArray {
        if (command != "ST") return {};
        logger.send(logger.recordReply(1));
        lastByteNs = clock.nsecsElapsed();
        return {};
    };
    std::thread device([&] {
        while (!stop) logger.service(1);
    });

    bench::SilentMessages messages;
    bench::SilentBeeper beeper;
    bench::NoProgramEnd program;
    platform::WindowManager windows;
    app::Services services{messages, beeper, platform::SystemClock(), platform::QtEventPump(),
                           platform::DesktopOpener(), program};
    auto shell = std::make_unique<app::Shell>(services, windows, folder.path() + QStringLiteral("/"));
    app::RegisterWindows(*shell);
    shell->record().conditions.HeadGaugeCount = 4;
    shell->record().conditions.ReactionGaugeCount = 4;
    shell->showWindow(app::WindowId::TDSForm17);
    auto& panel = shell->windowAs<instrument::ControlPanel>(app::WindowId::TDSForm17);
    panel.Command2_Click();
    if (!panel.portOpen()) state.SkipWithError("the panel did not connect");
    for (auto _ : state) {
        shell->record().stages.CurrentPoint = 1;
        panel.Command1_Click();
        const qint64 after = clock.nsecsElapsed() - lastByteNs;
        state.SetIterationTime(double(after) / 1e9);
        if (shell->record().stages.CurrentPoint != 2) state.SkipWithError("the scan failed");
    }
    stop = true;
    device.join();
    shell.reset();
}
BENCHMARK(BM_ScanEightChannels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The live monitor running for a second of real time on the event loop, the
// logger answering every query: the share of one core the program's thread
// uses (counter "cpu"), and the changes of the shown value seen every 20 ms
// (counter "shown").
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void BM_MonitorCpuShare(benchmark::State& state) {
    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    instrument::SimulatedLogger logger(instrument::TDS303, 9);
    if (!logger.ok()) return state.SkipWithError("no pseudo-terminal");
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Rilvanto"), QStringLiteral("Rilvanto"));
        settings.setValue(QStringLiteral("SerialPorts/Com1"), logger.devicePath());
    }
    // Argument 1: the logger stays silent, the monitor only listens.
    if (state.range(0) == 1) logger.answer = [](const QByteArray&) { return QByteArray(); };
    std::atomic<bool> stop{false};
    std::thread device([&] {
        while (!stop) logger.service(1);
    });
    bench::SilentMessages messages;
    bench::SilentBeeper beeper;
    bench::NoProgramEnd program;
    platform::WindowManager windows;
    app::Services services{messages, beeper, platform::SystemClock(), platform::QtEventPump(),
                           platform::DesktopOpener(), program};
    auto shell = std::make_unique<app::Shell>(services, windows, folder.path() + QStringLiteral("/"));
    app::RegisterWindows(*shell);
    shell->showWindow(app::WindowId::TDSForm17);
    auto& panel = shell->windowAs<instrument::ControlPanel>(app::WindowId::TDSForm17);
    panel.Command2_Click();
    auto* on = panel.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"));
    auto* value = panel.widget()->findChild<QLabel*>(QStringLiteral("Label1(0)"));
    double share = 0;
    int replies = 0;
    for (auto _ : state) {
        on->click();
        int shown = 0;
        QString last = value->text();
        const double cpuStart = ThreadCpuSeconds();
        QElapsedTimer real;
        real.start();
        // The event loop runs as in the program; a light timer looks at the
        // display now and then.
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
        replies = shown;
        panel.widget()->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
    }
    state.counters["cpu"] = share;
    state.counters["shown"] = replies;
    stop = true;
    device.join();
    shell.reset();
}
BENCHMARK(BM_MonitorCpuShare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
