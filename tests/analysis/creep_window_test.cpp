// The creep-coefficient window as the engineer uses it: opened on a plan with
// a maximum-load level, its lists and default coefficient, a chosen time, the
// refused choices, and "O  K" handing the coefficient to the readings window.
#include "tests/analysis/analysis_fixture.h"

#include "platform/ui/combo_box.h"

namespace analysis {
namespace {

using namespace testing;

// Drives the creep-coefficient window through its combo boxes and checks what it leaves in the
// record and in Label4. The constructor builds ten points: a level at 150, the maximum level at
// 300 and one last point at 30. Each test calls open() itself, because the default coefficient is
// worked out on opening from the readings that stand then; readings have to be changed before that
// call.
class CreepWindow : public AnalysisWindowTest {
protected:
    CreepWindow() {
        auto& c = shell->record().conditions;
        c.MaxTestLoad.store(u"300.0 "_s);
        point(u"SJS"_s, u"150.0"_s, u"0"_s, u"0.00"_s);
        point(u"SJE"_s, u"150.0"_s, u"5"_s, u"1.00"_s);
        const QString times[] = {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"10"_s, u"15"_s};
        const QString heads[] = {u"4.00"_s, u"4.20"_s, u"4.22"_s, u"4.23"_s, u"4.26"_s, u"4.27"_s, u"4.30"_s};
        // These become points 2 to 8, and their readings stand one higher, in rows 3 to 9. The
        // levels on either side of them must stay out of the creep range.
        for (int i = 0; i < 7; ++i)
            point(i == 0 ? u"SJS"_s : i == 6 ? u"SJE"_s : u"SJM"_s, u"300.0"_s, times[i], heads[i]);
        point(u"DWP"_s, u"30.0"_s, u"0"_s, u"9.00"_s);
        readings().show();
    }
    void open() {
        shell->showWindow(WindowId::Form10);
        QCoreApplication::processEvents();
    }
    platform::ComboBox* combo(const QString& name) { return in<platform::ComboBox>(WindowId::Form10, name); }
    QStringList items(const QString& name) {
        QStringList list;
        for (int i = 0; i < combo(name)->count(); ++i) list << combo(name)->itemText(i);
        return list;
    }
    // The signal is emitted by hand, so picking the item that is already current still counts as a
    // choice. A failed ASSERT_GE leaves only this helper; the calling test goes on.
    void choose(const QString& name, const QString& item) {
        auto* box = combo(name);
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QString coefficient() { return shell->record().analysis.CreepCoefficient.toQString(); }
};

TEST_F(CreepWindow, OpensOnTheMaximumLevelWithItsDefaultTimes) {
    open();
    EXPECT_EQ(in<QLineEdit>(WindowId::Form10, u"Text1"_s)->text(), u"300.0"_s);
    EXPECT_EQ(items(u"Combo1"_s), QStringList({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"10"_s, u"15"_s}));
    // The last time, 15, is missing here because no later end could go with it. The time 0 is
    // offered but is not the default, as log10(15 / 0) has no value.
    EXPECT_EQ(items(u"Combo2"_s), QStringList({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"5"_s, u"10"_s}));
    EXPECT_EQ(combo(u"Combo1"_s)->text(), u"15"_s);
    EXPECT_EQ(combo(u"Combo2"_s)->text(), u"1"_s);
    EXPECT_EQ(shell->record().analysis.CreepFirstPoint, 2);
    EXPECT_EQ(shell->record().analysis.CreepLastPoint, 8);
    // (4.30 − 4.20) / log10(15 / 1) = 0.0850274…
    EXPECT_EQ(coefficient(), u"0.085027"_s);
    EXPECT_EQ(labelText(WindowId::Form10, u"Label4"_s), u"0.085"_s);
}

TEST_F(CreepWindow, ChosenTimesAndRefusedChoices) {
    open();
    choose(u"Combo2"_s, u"5"_s);
    // (4.30 − 4.26) / log10(3).
    EXPECT_EQ(labelText(WindowId::Form10, u"Label4"_s), u"0.084"_s);
    const QString before = coefficient();
    // Equal times, the time 0 and a typed time the level does not hold leave
    // the coefficient and its label as they were.
    combo(u"Combo1"_s)->setText(u"5"_s);
    choose(u"Combo2"_s, u"5"_s);
    EXPECT_EQ(coefficient(), before);
    choose(u"Combo2"_s, u"0"_s);
    EXPECT_EQ(coefficient(), before);
    // 7 and 1 would give a valid logarithm, but no point was read at 7, so there is no
    // displacement to subtract from.
    combo(u"Combo1"_s)->setText(u"7"_s);
    choose(u"Combo2"_s, u"1"_s);
    EXPECT_EQ(coefficient(), before);
    EXPECT_EQ(labelText(WindowId::Form10, u"Label4"_s), u"0.084"_s);
}

TEST_F(CreepWindow, OkHandsTheShownCoefficientToTheReadingsWindow) {
    open();
    click(in<QPushButton>(WindowId::Form10, u"Command1"_s));
    // The record now holds the label's rounded text, padded to eight characters, in place of the
    // finer 0.085027.
    EXPECT_EQ(coefficient(), u"0.085   "_s);
    EXPECT_EQ(readings().creepBox, u"0.085"_s);
    EXPECT_FALSE(shell->window(WindowId::Form10).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form6));
}

TEST_F(CreepWindow, OneHeadGaugeReadsGaugeOneAndNoGaugeComputesNothing) {
    auto& record = shell->record();
    record.conditions.HeadGaugeCount = 1;
    // Row 9 belongs to the time 15 and row 4 to the time 1: (5.00 − 4.50) / log10(15) = 0.425. The
    // constructor's heads would still give 0.085.
    record.readings.HeadDisplacement[0][9].store(u"5.00"_s);
    record.readings.HeadDisplacement[0][4].store(u"4.50"_s);
    open();
    EXPECT_EQ(labelText(WindowId::Form10, u"Label4"_s), u"0.425"_s);

    shell->window(WindowId::Form10).close();
    // With no gauge the stored 0.5 has to survive opening; only the label gives it three decimals.
    record.conditions.HeadGaugeCount = 0;
    record.analysis.CreepCoefficient.store(u"0.5"_s);
    open();
    EXPECT_EQ(coefficient().trimmed(), u"0.5"_s);
    EXPECT_EQ(labelText(WindowId::Form10, u"Label4"_s), u"0.500"_s);
}

}  // namespace
}  // namespace analysis
