// A shell with a sample test loaded and its conditions window open, from
// which the conditions print dialog is opened by the window's "印刷".
#pragma once

#include <QAbstractButton>
#include <QApplication>

#include "conditions/conditions_window.h"
#include "platform/ui/input_box.h"
#include "printing/conditions_print_dialog.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"

namespace printing {

class ConditionsPrintTest : public app::testing::ShellTest {
protected:
    using ShellTest::ShellTest;

    // Loads the sample and opens its conditions window, active.
    void openConditions(const QString& sample) {
        ASSERT_TRUE(record::ReadTestRecord(shell->record(), file(sample)));
        shell->showWindow(app::WindowId::Form4);
        QWidget* window = shell->window(app::WindowId::Form4).widget();
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
    }
    // The conditions window's "印刷", with the sample opened first when the
    // window is not open yet.
    void openFromConditions(const QString& sample) {
        if (!shell->windowExists(app::WindowId::Form4) || !shell->window(app::WindowId::Form4).isLoaded())
            openConditions(sample);
        click(conditionsButton(QStringLiteral("Command5")));
        ASSERT_TRUE(visible(app::WindowId::Form15));
        QApplication::setActiveWindow(dialog().widget());
        QCoreApplication::processEvents();
    }

    Form15& dialog() { return shell->windowAs<Form15>(app::WindowId::Form15); }
    conditions::Form4& form4() { return shell->windowAs<conditions::Form4>(app::WindowId::Form4); }
    template <class T>
    T* ctl(const QString& name) {
        return control<T>(app::WindowId::Form15, name);
    }
    QAbstractButton* conditionsButton(const QString& name) {
        return control<QAbstractButton>(app::WindowId::Form4, name);
    }
    platform::InputBox* conditionsBox(const QString& name) {
        return control<platform::InputBox>(app::WindowId::Form4, name);
    }
};

}  // namespace printing
