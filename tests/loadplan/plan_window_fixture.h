// The plan window on a whole program: a record holding a plan, the window
// opened as the main menu opens it, and the controls a user reaches.
#pragma once

#include <QApplication>
#include <QTest>

#include "loadplan/plan_text.h"
#include "loadplan/plan_window.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "tests/app/shell_fixture.h"

namespace loadplan::testing {

using namespace Qt::StringLiterals;
using app::WindowId;

class PlanWindowTest : public app::testing::ShellTest {
protected:
    // A plan of four levels as stored: levels 30, 100, 200, 300; one
    // interval row 0, 1, 5, 15; reloading 0, 2, 4; unloading 0, 3; stored
    // speeds 30.0 and 60.0 (the defaults of 300, so they stay automatic);
    // unit kN in SI units.
    void storeFourLevelPlan() {
        auto& plan = shell->record().plan;
        const char16_t* levels[] = {u"30", u"100", u"200", u"300"};
        for (int k = 0; k < 4; ++k)
            plan.LevelLoads[static_cast<std::size_t>(k)].store(std::u16string_view(levels[k]));
        const char16_t* readings[] = {u"0", u"1", u"5", u"15"};
        for (int n = 0; n < 4; ++n)
            plan.LevelReadingTimes[0][static_cast<std::size_t>(n)].store(std::u16string_view(readings[n]));
        plan.ReloadReadingTimes[0].store(u"0");
        plan.ReloadReadingTimes[1].store(u"2");
        plan.ReloadReadingTimes[2].store(u"4");
        plan.UnloadReadingTimes[0].store(u"0");
        plan.UnloadReadingTimes[1].store(u"3");
        plan.LoadingSpeed.store(u"30.0");
        plan.UnloadingSpeed.store(u"60.0");
        plan.LoadUnitText.store(u"kN");
    }

    void open() {
        shell->showWindow(WindowId::Form3);
        QCoreApplication::processEvents();
    }

    Form3& form() { return shell->windowAs<Form3>(WindowId::Form3); }
    const record::LoadStageTable& table() { return shell->record().stages; }

    platform::TextBox* box(const QString& name) { return control<platform::TextBox>(WindowId::Form3, name); }
    platform::TextBox* level(int k) { return box(u"Text1(%1)"_s.arg(k)); }
    platform::TextBox* reading(int k, int n) { return box(u"Text%1(%2)"_s.arg(k + 2).arg(n)); }
    QPushButton* button(const QString& name) { return control<QPushButton>(WindowId::Form3, name); }
    QLabel* label(const QString& name) { return control<QLabel>(WindowId::Form3, name); }
    platform::CheckBox* check(const QString& name) {
        return control<platform::CheckBox>(WindowId::Form3, name);
    }
    platform::OptionButton* option(const QString& name) {
        return control<platform::OptionButton>(WindowId::Form3, name);
    }
    platform::UpDown* spin() { return control<platform::UpDown>(WindowId::Form3, u"UpDown1"_s); }

    // Types into a box as a user does: the box gets the focus (its text
    // selected), then the characters.
    void type(QWidget* target, const QString& text) {
        ASSERT_NE(target, nullptr);
        target->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(target, text);
    }
    void replace(QWidget* target, const QString& text) {
        ASSERT_NE(target, nullptr);
        target->setFocus(Qt::MouseFocusReason);
        static_cast<QLineEdit*>(target)->selectAll();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            QTest::keyClicks(target, text);
    }
    void key(Qt::Key k) {
        QWidget* focus = focused();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, k);
    }
    QWidget* focused() {
        QWidget* window = shell->window(WindowId::Form3).widget();
        return window ? window->focusWidget() : nullptr;
    }
    QString rowElapsed(int i) { return Trimmed(table().PointElapsedTime[static_cast<std::size_t>(i)]); }
};

}  // namespace loadplan::testing
