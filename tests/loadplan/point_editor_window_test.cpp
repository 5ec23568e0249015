// The point editor driven as a user does: opening over the plan window, the
// current point, the confirmation panel, insertion, kind change, deletion,
// the keys of its boxes and the ways out.
#include "loadplan/point_editor_window.h"
#include "editor_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/topmost.h"

namespace loadplan::testing {
namespace {

class PointEditorTest : public EditorTest {
protected:
    void SetUp() override { openOn(SevenPoints()); }
    platform::OptionButton* kindOption(int k) {
        return editor<platform::OptionButton>(u"Option1(%1)"_s.arg(k));
    }
    bool panelShown() { return editor<QWidget>(u"Frame4"_s)->isVisible(); }
    // 「追加実行」, then 「O　K」 on the panel.
    void addAndConfirm() {
        click(editorButton(u"Command1"_s));
        click(editorButton(u"Command9"_s));
    }
    // Types the load and the holding times, moving on with Enter.
    void typeInsertion(const QString& load, std::initializer_list<const char16_t*> holds) {
        replace(editorBox(u"Text1"_s), load);
        QTest::keyClick(editorBox(u"Text1"_s), Qt::Key_Return);
        for (const auto* hold : holds) {
            QWidget* focus = shell->window(WindowId::Form5).widget()->focusWidget();
            static_cast<QLineEdit*>(focus)->selectAll();
            QTest::keyClicks(focus, QString::fromUtf16(hold));
            QTest::keyClick(focus, Qt::Key_Return);
        }
    }
};

TEST_F(PointEditorTest, OpensOverThePlanWindowShowingTheCurrentPoint) {
    selectPoint(5);
    openPointEditor();
    ASSERT_TRUE(visible(WindowId::Form5));
    auto& window = shell->window(WindowId::Form5);
    EXPECT_TRUE(platform::IsTopmost(window));
    EXPECT_EQ(window.widget()->windowTitle(), u"データポイント編集ウィンドウ"_s);
    EXPECT_EQ(table().CurrentPoint, 5);
    EXPECT_EQ(editorLabel(0), u"12.0"_s);
    EXPECT_EQ(editorLabel(1), u"30"_s);
    EXPECT_EQ(editorLabel(2), u"5"_s);
    EXPECT_EQ(editorLabel(3), u"新規荷重END"_s);
    auto& editor = shell->windowAs<Form5>(WindowId::Form5);
    EXPECT_EQ(editor.currentPointLabel(3), u"新規荷重END"_s);
    // The design state.
    EXPECT_TRUE(kindOption(0)->value());
    EXPECT_EQ(editorBox(u"Text1"_s)->text(), QString());
    EXPECT_EQ(editorBox(u"Text2(0)"_s)->text(), u"0\r\n"_s);
    EXPECT_EQ(editorBox(u"Text2(1)"_s)->text(), QString());
    EXPECT_FALSE(panelShown());
    // The insertion boxes are read by the captions beside them.
    EXPECT_EQ(platform::AccessibleNameOf(editorBox(u"Text1"_s)), u"現在位置の直後に追加する荷重："_s);
    EXPECT_EQ(platform::AccessibleNameOf(editorBox(u"Text2(3)"_s)), u"追加する荷重で保持する時間（分後）"_s);

    // ▼ at the last point goes to point 0, ▲ at point 0 to the last one.
    click(editorButton(u"Command5(0)"_s));
    EXPECT_EQ(table().CurrentPoint, 6);
    click(editorButton(u"Command5(0)"_s));
    EXPECT_EQ(table().CurrentPoint, 0);
    EXPECT_EQ(editorLabel(3), u"新規荷重START"_s);
    click(editorButton(u"Command5(1)"_s));
    EXPECT_EQ(table().CurrentPoint, 6);
    EXPECT_EQ(editorLabel(3), u"下げ履歴"_s);

    // Back to the plan window, which no longer writes the labels.
    click(editorButton(u"Command3"_s));
    EXPECT_FALSE(visible(WindowId::Form5));
    EXPECT_EQ(form().planState().Form5Linked, 0);
    EXPECT_TRUE(visible(WindowId::Form3));
}

TEST_F(PointEditorTest, ACurrentPointOffThePlanBecomesPointZero) {
    for (int point : {-3, 7, 400}) {
        shell->record().stages.CurrentPoint = static_cast<std::int16_t>(point);
        openPointEditor();
        EXPECT_EQ(table().CurrentPoint, 0) << point;
        EXPECT_EQ(editorLabel(3), u"新規荷重START"_s) << point;
        click(editorButton(u"Command3"_s));
    }
}

TEST_F(PointEditorTest, TheConfirmationPanel) {
    openPointEditor();
    click(kindOption(6));
    click(editorButton(u"Command1"_s));
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(editor<QLabel>(u"Label5"_s)->text(), u"現在位置の直後に 塑性荷重END で追加します。"_s);
    click(editorButton(u"Command10"_s));
    click(kindOption(2));
    click(editorButton(u"Command1"_s));
    EXPECT_EQ(editor<QLabel>(u"Label5"_s)->text(), u"現在位置の直後に その他新規荷重 で追加します。"_s);
    const auto before = RowsOf(table(), 8);
    click(editorButton(u"Command10"_s));
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(RowsOf(table(), 8), before);
    EXPECT_EQ(shell->record().plan.PlanEdited, 1);
}

TEST_F(PointEditorTest, InsertsAStageAfterTheCurrentPoint) {
    selectPoint(2);
    openPointEditor();
    typeInsertion(u"20"_s, {u"0", u"1", u"5"});
    click(kindOption(2));  // 「その他新規荷重」
    addAndConfirm();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(table().PointCount, 10);
    EXPECT_EQ(table().CurrentPoint, 5);
    EXPECT_EQ(ElapsedTimes(table(), 10), (std::vector<QString>{u"0"_s, u"1"_s, u"5"_s, u"6"_s, u"7"_s,
                                                               u"11"_s, u"12"_s, u"13"_s, u"17"_s, u"18"_s}));
    EXPECT_EQ(RowOf(table(), 5), (Row{u"20"_s, u"11"_s, u"SJM"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(Trimmed(table().PointKind[3]), u"SJS"_s);
    EXPECT_EQ(Trimmed(table().PointKind[4]), u"SJM"_s);
    // The plan window and the labels show the last new point.
    EXPECT_EQ(editorLabel(3), u"その他新規荷重"_s);
    EXPECT_EQ(editorLabel(0), u"11.0"_s);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"10"_s);
    EXPECT_EQ(label(u"Label6(0)"_s)->text(), u"18.0 分"_s);
    EXPECT_EQ(table().TotalTestTime, 18.0f);
    // The boxes keep their texts and the option stays chosen.
    EXPECT_EQ(editorBox(u"Text1"_s)->text(), u"20"_s);
    EXPECT_TRUE(kindOption(2)->value());
}

TEST_F(PointEditorTest, ARefusedInsertionKeepsThePanel) {
    selectPoint(2);
    openPointEditor();
    const auto before = RowsOf(table(), 12);
    // No holding time.
    replace(editorBox(u"Text1"_s), u"20"_s);
    replace(editorBox(u"Text2(0)"_s), QString());
    addAndConfirm();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(RowsOf(table(), 12), before);
    // No loading speed for the change of load.
    click(editorButton(u"Command10"_s));
    replace(editorBox(u"Text2(0)"_s), u"0"_s);
    replace(box(u"Text16(0)"_s), QString());
    addAndConfirm();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(RowsOf(table(), 12), before);
    EXPECT_EQ(table().MaxLoad, 30.0f);
    EXPECT_EQ(beeper.count, 0);
    // A load its field cannot hold: a beep, and the box to correct it.
    replace(box(u"Text16(0)"_s), u"10"_s);
    click(editorButton(u"Command10"_s));
    replace(editorBox(u"Text1"_s), u"123456789"_s);
    addAndConfirm();
    EXPECT_EQ(beeper.count, 1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(shell->window(WindowId::Form5).widget()->focusWidget(), editorBox(u"Text1"_s));
    EXPECT_EQ(RowsOf(table(), 12), before);
    // Nor a number that is not finite, nor a text that is no number, in any
    // of the boxes: nothing of them reaches the table.
    const struct {
        const char16_t* box;
        const char16_t* text;
    } refused[] = {{u"Text1", u"1e309"}, {u"Text1", u"nan"}, {u"Text2(0)", u"1e309"}, {u"Text2(0)", u"nan"}};
    int beeps = beeper.count;
    for (const auto& c : refused) {
        replace(editorBox(u"Text1"_s), u"20"_s);
        replace(editorBox(u"Text2(0)"_s), u"0"_s);
        replace(editorBox(QString::fromUtf16(c.box)), QString::fromUtf16(c.text));
        addAndConfirm();
        EXPECT_EQ(beeper.count, ++beeps) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(shell->window(WindowId::Form5).widget()->focusWidget(),
                  editorBox(QString::fromUtf16(c.box)));
        EXPECT_EQ(RowsOf(table(), 12), before);
    }
}

// An insertion that would write a time its field cannot hold inserts
// nothing: a beep, the panel hidden and the box that keeps it from being
// made given the focus, as for a typed number its field cannot hold.
TEST_F(PointEditorTest, AnInsertionWhoseTimesHaveNoPlaceShowsTheBoxThatKeepsIt) {
    struct Case {
        const char16_t* load;
        std::vector<const char16_t*> holds;
        const char16_t* box;
    };
    const Case cases[] = {
        {u"20", {u"99999999"}, u"Text2(0)"},        // the new point's time
        {u"20", {u"0", u"99999999"}, u"Text2(1)"},  // the later points' delay
        {u"99999999", {u"0"}, u"Text1"},            // the change of load alone delays them
    };
    selectPoint(2);
    openPointEditor();
    const auto before = RowsOf(table(), 12);
    for (const Case& c : cases) {
        const std::string name = QString::fromUtf16(c.box).toStdString();
        for (int n = 0; n < 12; ++n) replace(editorBox(u"Text2(%1)"_s.arg(n)), QString());
        replace(editorBox(u"Text1"_s), QString::fromUtf16(c.load));
        for (std::size_t n = 0; n < c.holds.size(); ++n)
            replace(editorBox(u"Text2(%1)"_s.arg(n)), QString::fromUtf16(c.holds[n]));
        const int beeps = beeper.count;
        addAndConfirm();
        EXPECT_EQ(beeper.count, beeps + 1) << name;
        EXPECT_FALSE(panelShown()) << name;
        EXPECT_EQ(shell->window(WindowId::Form5).widget()->focusWidget(),
                  editorBox(QString::fromUtf16(c.box)))
            << name;
        EXPECT_EQ(RowsOf(table(), 12), before) << name;
        EXPECT_EQ(table().PointCount, 7) << name;
    }
    // Later points whose times fill their fields: a change of load delays
    // them past the field, and the load box keeps the insertion.
    const char16_t* lateTimes[] = {u"9999999", u"10000000", u"10000004", u"10000005"};
    for (int r = 3; r <= 6; ++r)
        shell->record().stages.PointElapsedTime[std::size_t(r)].store(lateTimes[r - 3]);
    for (int n = 0; n < 12; ++n) replace(editorBox(u"Text2(%1)"_s.arg(n)), QString());
    replace(editorBox(u"Text1"_s), u"12"_s);
    replace(editorBox(u"Text2(0)"_s), u"0"_s);
    const auto late = RowsOf(table(), 12);
    const int beeps = beeper.count;
    addAndConfirm();
    EXPECT_EQ(beeper.count, beeps + 1);
    EXPECT_EQ(shell->window(WindowId::Form5).widget()->focusWidget(), editorBox(u"Text1"_s));
    EXPECT_EQ(RowsOf(table(), 12), late);
}

TEST_F(PointEditorTest, KindChangeAndDeletion) {
    selectPoint(5);
    openPointEditor();
    click(kindOption(6));
    click(editorButton(u"Command4"_s));
    EXPECT_EQ(Trimmed(table().PointKind[5]), u"XWE"_s);
    EXPECT_EQ(table().CurrentPoint, 5);
    EXPECT_EQ(editorLabel(3), u"塑性荷重END"_s);
    EXPECT_EQ(form().planState().SuppressRebuild, -1);

    // Deleting point 2, the end of the first stage: the later points come
    // four minutes earlier and the point before becomes current.
    click(editorButton(u"Command5(1)"_s));
    click(editorButton(u"Command5(1)"_s));
    click(editorButton(u"Command5(1)"_s));
    ASSERT_EQ(table().CurrentPoint, 2);
    click(editorButton(u"Command2"_s));
    EXPECT_EQ(table().PointCount, 6);
    EXPECT_EQ(table().CurrentPoint, 1);
    EXPECT_EQ(editorLabel(0), u"1.0"_s);
    EXPECT_EQ(label(u"Label6(1)"_s)->text(), u"6"_s);
}

TEST_F(PointEditorTest, EnterAndTheArrowsMoveAlongTheBoxes) {
    openPointEditor();
    QWidget* window = shell->window(WindowId::Form5).widget();
    auto* load = editorBox(u"Text1"_s);
    load->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(load, u"25"_s);
    QTest::keyClick(load, Qt::Key_Return);
    EXPECT_EQ(load->text(), u"25"_s);  // no line break left behind
    EXPECT_EQ(window->focusWidget(), editorBox(u"Text2(0)"_s));
    editorBox(u"Text2(11)"_s)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(editorBox(u"Text2(11)"_s), Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), editorBox(u"Text2(0)"_s));
    editorBox(u"Text2(11)"_s)->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(editorBox(u"Text2(11)"_s), Qt::Key_Right);
    EXPECT_EQ(window->focusWidget(), editorBox(u"Text2(0)"_s));
    QTest::keyClick(editorBox(u"Text2(0)"_s), Qt::Key_Left);
    EXPECT_EQ(window->focusWidget(), load);
    QTest::keyClick(editorBox(u"Text2(3)"_s), Qt::Key_Right);
    EXPECT_EQ(window->focusWidget(), editorBox(u"Text2(4)"_s));
}

TEST_F(PointEditorTest, OnToTheTableEditorAndBackInTheDesignState) {
    openPointEditor();
    shell->window(WindowId::Form5).moveTwips(3000, 3000);
    replace(editorBox(u"Text1"_s), u"40"_s);
    click(kindOption(4));
    click(editorButton(u"Command1"_s));
    click(editorButton(u"Command6"_s));
    EXPECT_FALSE(visible(WindowId::Form5));
    EXPECT_EQ(form().planState().Form5Linked, 0);
    EXPECT_TRUE(visible(WindowId::Form17));

    click(tableButton(u"Command6"_s));
    openPointEditor();
    auto& plan = shell->window(WindowId::Form3);
    auto& window = shell->window(WindowId::Form5);
    EXPECT_EQ(window.leftTwips(), plan.leftTwips());
    EXPECT_EQ(window.topTwips(), plan.topTwips());
    EXPECT_EQ(editorBox(u"Text1"_s)->text(), QString());
    EXPECT_TRUE(kindOption(0)->value());
    EXPECT_FALSE(panelShown());
}

}  // namespace
}  // namespace loadplan::testing
