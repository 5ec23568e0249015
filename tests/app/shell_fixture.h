// A whole program on fake services: scripted message boxes, a clock that
// advances at once, a recording print dialog, a clipboard of its own, empty
// settings, a screen of the offscreen platform's size, a program folder of
// its own seeded with the shipped files and the exported workbooks in it;
// the file systems, files and serial ports are the system's. A
// fixture that needs a double of its own in place of one of these hands it
// to the constructor.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/core/files.h"
#include "platform/print/fake_printers.h"
#include "platform/print/print_dialog.h"
#include "platform/serial/serial_port.h"
#include "platform/sheet/recording_sheet.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/testing/fake_clipboard.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/fake_files.h"
#include "platform/testing/fake_settings.h"
#include "platform/testing/fakes.h"
#include "platform/ui/file_lists.h"
#include "shell/shell.h"

namespace app::testing {

// The doubles a fixture gives the shell in place of the shell fixture's own.
// They live in a base of the fixture listed before the shell fixture, so that
// they are made before the shell and outlive its windows.
struct OwnDoubles {
    platform::print::PrinterChooser* printers = nullptr;
    platform::FileSystems* fileSystems = nullptr;
    platform::sheet::SheetApplication* sheets = nullptr;
};

// Own doubles in common use: the system's print dialog (printing to PDF
// files), and sheets that record the cells of the exports.
struct SystemPrintDialog {
    platform::print::SystemPrinterChooser system;
};
struct RecordedSheets {
    platform::sheet::RecordingSheets sheets;
};

class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(OwnDoubles own = {}) {
        EXPECT_TRUE(folder.isValid());
        platform::SeedProgramFolder(folder.path() + QStringLiteral("/"),
                                    QStringLiteral(RILVANTO_BUILD_DATA_DIR));
        Services services{messages,
                          beeper,
                          clock,
                          pump,
                          opener,
                          program,
                          own.printers ? *own.printers : printers,
                          clipboard,
                          own.fileSystems ? *own.fileSystems : fileSystems,
                          files,
                          own.sheets ? *own.sheets : workbooks,
                          [this] { return platform::MakeSystemSerialPort(settings); },
                          settings,
                          screen};
        shell = std::make_unique<Shell>(services, windows, folder.path() + QStringLiteral("/"));
        RegisterWindows(*shell);
    }
    ~ShellTest() override {
        shell.reset();
        QCoreApplication::processEvents();
    }

    QString file(const QString& name) const { return shell->programFile(name); }

    bool visible(WindowId id) { return shell->windowExists(id) && shell->window(id).isVisible(); }

    template <class T>
    T* control(WindowId id, const QString& name) {
        QWidget* widget = shell->window(id).widget();
        if (!widget) return nullptr;
        return widget->findChild<T*>(name);
    }

    void click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // A quick click while the program is busy: the release is already
    // waiting when the press is handled, so that any handler that pumps
    // events while the press is delivered meets it first.
    void quickClick(QWidget* target, QPoint at = {}) {
        ASSERT_NE(target, nullptr);
        const QPoint pos = at.isNull() ? target->rect().center() : at;
        QCoreApplication::postEvent(
            target, new QMouseEvent(QEvent::MouseButtonRelease, pos, target->mapToGlobal(pos), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier));
        QTest::mousePress(target, Qt::LeftButton, {}, pos);
        QCoreApplication::processEvents();
    }

    // Runs the start-up from its first window to the main menu.
    void startUp() {
        shell->showWindow(WindowId::StartForm);
        QCoreApplication::processEvents();
    }

    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& spec : messages.shown) texts << spec.text;
        return texts;
    }

    platform::testing::UiLog log;
    platform::testing::FakeMessageBoxes messages{log};
    platform::testing::FakeBeeper beeper{log};
    platform::testing::FakeClock clock{QDateTime(QDate(2026, 12, 21), QTime(9, 30, 0))};
    platform::testing::FakeEventPump pump{clock};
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
    // Named by the test clock, opened by the fake opener.
    platform::sheet::XlsxWorkbooks workbooks{platform::sheet::ExportFolderIn(folder.path()), opener, clock};
    std::unique_ptr<Shell> shell;
};

}  // namespace app::testing
