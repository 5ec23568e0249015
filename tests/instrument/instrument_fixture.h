// The whole program on fake services for the instrument windows: scripted
// serial ports (or the simulated logger on a pseudo-terminal), settings tables
// of its own, and small stand-ins of the readings and graph windows that
// record what the instrument windows do to them.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "instrument/register_windows.h"
#include "instrument/simulated_logger.h"
#include "platform/core/files.h"
#include "platform/core/grid_cells.h"
#include "platform/print/fake_printers.h"
#include "platform/serial/scripted_port.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/testing/fake_clipboard.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/fake_files.h"
#include "platform/testing/fake_settings.h"
#include "platform/testing/fakes.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/input_box.h"
#include "shell/shell.h"
#include "shell/window_links.h"
#include "tests/support/link_stubs.h"

namespace instrument::testing {

using app::WindowId;

// Form6 as the instrument windows see it: a grid of cells.
class FakeReadingsWindow : public platform::Window, public app::testing::ReadingsLinkStub {
public:
    explicit FakeReadingsWindow(platform::WindowManager& manager)
        : platform::Window(manager, QStringLiteral("Form6")) {}
    platform::GridCells& ReadingsGrid() override { return grid; }
    QString ReadingCountBoxText() const override { return count; }
    void setReadingCountBoxText(const QString& text) override { count = text; }
    platform::MemoryGridCells grid{21, 12};
    QString count;

protected:
    void build(QWidget& widget) override { resizeTwips(3000, 2000), (void)widget; }
};

// Form7: counts the redraws and keeps the grid cell each saw.
class FakeGraphWindow : public platform::Window, public app::testing::GraphLinkStub {
public:
    explicit FakeGraphWindow(platform::WindowManager& manager)
        : platform::Window(manager, QStringLiteral("Form7")) {}
    void RedrawGraph() override { ++redraws; }
    int redraws = 0;

protected:
    void build(QWidget& widget) override { resizeTwips(3000, 2000), (void)widget; }
};

// The test clock; paced, each idle moment of a wait also lets a little real
// time pass, so that a device answering from a thread of its own can be
// heard within waits that do not pump events.
class PacedClock : public platform::testing::FakeClock {
public:
    using FakeClock::FakeClock;
    void idle(int milliseconds) override {
        if (paced) std::this_thread::sleep_for(std::chrono::microseconds(200));
        FakeClock::idle(milliseconds);
    }
    bool paced = false;
};

// Pumps the fake event loop and lets the simulated logger answer meanwhile.
class LoggerPump : public platform::EventPump {
public:
    explicit LoggerPump(platform::testing::FakeClock& clock) : inner_(clock) {}
    void pump() override {
        // The pseudo-terminal carries bytes asynchronously: right after the
        // logger answered, and every tenth pump besides, the real time is
        // given a moment before the fake time moves on.
        if (logger) {
            const bool answered = logger->bytesSent != sentBefore_;
            if (answered) settle_ = 5;
            logger->service(settle_ > 0 || ++count_ % 10 == 0 ? 2 : 0);
            if (settle_ > 0) --settle_;
            sentBefore_ = logger->bytesSent;
        }
        inner_.pump();
    }
    SimulatedLogger* logger = nullptr;

private:
    std::int64_t sentBefore_ = 0;
    int settle_ = 0;
    int count_ = 0;
    platform::testing::FakeEventPump inner_;
};

class InstrumentTest : public ::testing::Test {
protected:
    InstrumentTest() {
        EXPECT_TRUE(folder.isValid());
        platform::SeedProgramFolder(folder.path() + QStringLiteral("/program/"),
                                    QStringLiteral(RILVANTO_BUILD_DATA_DIR));
        makePort = [this]() -> std::unique_ptr<platform::SerialPort> {
            auto made = std::make_unique<platform::testing::ScriptedSerialPort>(clock, settings);
            made->onWrite = [this](platform::testing::ScriptedSerialPort& p, const QByteArray& written) {
                if (script) script(p, written);
            };
            made->refuseOpen = refuseOpen;
            port = made.get();
            return made;
        };
        app::Services services{messages,    beeper,  clock,     pump,
                               opener,      program, printers,  clipboard,
                               fileSystems, files,   workbooks, [this] { return makePort(); },
                               settings,    screen};
        shell = std::make_unique<app::Shell>(services, windows, folder.path() + QStringLiteral("/program/"));
        app::RegisterWindows(*shell);
        session = std::make_shared<InstrumentSession>();
        RegisterWindows(*shell, session);
        shell->registerWindow(WindowId::Form6, [](app::Shell& s) {
            return std::make_unique<FakeReadingsWindow>(s.windowManager());
        });
        shell->registerWindow(WindowId::Form7, [](app::Shell& s) {
            return std::make_unique<FakeGraphWindow>(s.windowManager());
        });
    }
    ~InstrumentTest() override {
        shell.reset();
        QCoreApplication::processEvents();
    }

    bool visible(WindowId id) { return shell->windowExists(id) && shell->window(id).isVisible(); }
    template <class T>
    T* control(WindowId id, const QString& name) {
        QWidget* widget = shell->window(id).widget();
        return widget ? widget->findChild<T*>(name) : nullptr;
    }
    QPushButton* button(WindowId id, const QString& name) { return control<QPushButton>(id, name); }
    void click(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Types into a box as the user does: click into it, select all, type.
    void type(WindowId id, const QString& name, const QString& text) {
        auto* box = control<QLineEdit>(id, name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    void pressEnter(WindowId id, const QString& name) {
        QTest::keyClick(control<QWidget>(id, name), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QStringList titles() const {
        QStringList list;
        for (const auto& spec : messages.shown) list << spec.title;
        return list;
    }

    platform::testing::UiLog log;
    platform::testing::FakeMessageBoxes messages{log};
    platform::testing::FakeBeeper beeper{log};
    PacedClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 30, 0))};
    LoggerPump pump{clock};
    platform::testing::FakeDocumentOpener opener;
    platform::testing::FakeProgramControl program;
    platform::print::FakePrinterChooser printers;
    platform::testing::FakeClipboard clipboard;
    platform::SystemFileSystems fileSystems;
    platform::testing::FakeFiles files;
    platform::testing::FakeSettings settings;
    platform::testing::FakeScreen screen;
    platform::WindowManager windows;
    QTemporaryDir folder;
    platform::sheet::XlsxWorkbooks workbooks{
        platform::sheet::ExportFolderIn(folder.path() + QStringLiteral("/program/")), opener, clock};
    // The ports of the windows: scripted ones unless a test sets another maker.
    platform::SerialPortFactory makePort;
    std::unique_ptr<app::Shell> shell;
    std::shared_ptr<InstrumentSession> session;
    // The port the last window made, and how it answers each write.
    platform::testing::ScriptedSerialPort* port = nullptr;
    std::function<void(platform::testing::ScriptedSerialPort&, const QByteArray&)> script;
    bool refuseOpen = false;
};

// The TDS-303 simulated logger on the pseudo-terminal that "Com1" names,
// answering from a thread of its own as a device does while the panels wait
// without pumping.
class LoggerOnCom1Test : public InstrumentTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(logger.ok());
        settings.user[QStringLiteral("SerialPorts/Com1")] = logger.devicePath();
        makePort = [this] { return platform::MakeSystemSerialPort(settings); };
        session->link.InstrumentModel = TDS303;
        logger.model = TDS303;
        clock.paced = true;
        device = std::thread([this] {
            while (!stop) logger.service(1);
        });
    }
    void TearDown() override {
        stop = true;
        if (device.joinable()) device.join();
    }

    SimulatedLogger logger{TDS303, 9};
    std::atomic<bool> stop{false};
    std::thread device;
};

}  // namespace instrument::testing
