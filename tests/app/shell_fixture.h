// A whole program on fake services: scripted message boxes, a clock that
// advances at once, a program folder of its own seeded with the shipped files.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/shell/shell.h"
#include "platform/core/files.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/fakes.h"

namespace app::testing {

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        EXPECT_TRUE(folder.isValid());
        platform::SeedProgramFolder(folder.path() + QStringLiteral("/"), QStringLiteral(RILVANTO_BUILD_DATA_DIR));
        Services services{messages, beeper, clock, pump, opener, program};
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
    platform::WindowManager windows;
    QTemporaryDir folder;
    std::unique_ptr<Shell> shell;
};

}  // namespace app::testing
