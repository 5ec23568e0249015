// The point and table editors on a whole program: a plan edited point by
// point (kept as it is by the plan window) with speeds 10 and 20 in its
// boxes, the plan window open, and the editors' controls.
#pragma once

#include <QListWidget>
#include <QToolButton>

#include "plan_tables.h"
#include "plan_window_fixture.h"

namespace loadplan::testing {

class EditorTest : public PlanWindowTest {
protected:
    // Opens the plan window on these points.
    void openOn(const std::vector<Point>& points) {
        auto& record = shell->record();
        record.plan.LevelLoads[0].store(u"10");
        record.plan.LevelLoads[1].store(u"30");
        record.plan.LevelReadingTimes[0][0].store(u"0");
        record.plan.LoadingSpeed.store(u"10");
        record.plan.UnloadingSpeed.store(u"20");
        record.plan.LoadUnitText.store(u"kN");
        record.plan.PlanEdited = 1;
        record.stages = *TableOf(points);
        record.stages.MaxLoad = 30;
        open();
        ASSERT_EQ(box(u"Text16(0)"_s)->text(), u"10"_s);
        ASSERT_EQ(box(u"Text16(1)"_s)->text(), u"20"_s);
        ASSERT_EQ(table().PointCount, static_cast<int>(points.size()));
    }
    // Makes `point` the plan window's current point as its spin button does.
    void selectPoint(int point) {
        shell->record().stages.CurrentPoint = static_cast<std::int16_t>(point + 1);
        click(spin()->downButton());
    }

    // The point editor, opened by the plan window's 「追加・削除編集」.
    void openPointEditor() { click(button(u"Command5"_s)); }
    template <class T>
    T* editor(const QString& name) {
        return control<T>(WindowId::Form5, name);
    }
    QPushButton* editorButton(const QString& name) { return editor<QPushButton>(name); }
    platform::TextBox* editorBox(const QString& name) { return editor<platform::TextBox>(name); }
    QString editorLabel(int i) { return editor<QLabel>(u"Label2(%1)"_s.arg(i))->text(); }

    // The table editor, opened by the plan window's 「数値表編集」.
    void openTableEditor() { click(button(u"Command15"_s)); }
    template <class T>
    T* tableEditor(const QString& name) {
        return control<T>(WindowId::Form17, name);
    }
    QPushButton* tableButton(const QString& name) { return tableEditor<QPushButton>(name); }
    platform::TextBox* tableBox(const QString& name) { return tableEditor<platform::TextBox>(name); }
    QListWidget* list() { return tableEditor<QListWidget>(u"List1"_s); }
    // Clicks a line of the list as the user does.
    void clickLine(int row) {
        QListWidget* l = list();
        ASSERT_NE(l, nullptr);
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
        QCoreApplication::processEvents();
    }
    QStringList lines() {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
        return texts;
    }
};

}  // namespace loadplan::testing
