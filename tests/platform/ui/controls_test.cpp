/*
 * Drives the form controls by code and by simulated mouse and keyboard input, and checks which
 * signals they raise, how often, and what state they are left in. The control tests place their
 * controls on one shown host window and count signals through lambdas, so a signal raised twice or
 * for no change shows up in the count. Further tests cover the names given to controls for reading
 * aloud, and the mapping of fonts, colours and the pointer, which need no host.
 */
#include "platform/ui/controls.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>
#include <QWidget>

namespace platform {
namespace {

// Each test gets a fresh host. The controls are locals of the test body, so they are destroyed
// before the host and leave its list of children first; the host never deletes them itself.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() {
        host.resize(400, 300);
        // A child added to a window already shown stays hidden until its own show(), hence those
        // calls in the tests.
        host.show();
    }
    QWidget host;
};

// Click stands for a change of value, whatever caused it: 0 to 1 and 1 to 0 raise it, setting 1
// again does not.
TEST_F(ControlsTest, CheckBoxRaisesClickOncePerChangeByCodeOrUser) {
    CheckBox box(QStringLiteral("Check1"), &host);
    box.setGeometry(10, 10, 120, 20);
    box.show();
    int clicks = 0;
    QObject::connect(&box, &CheckBox::Click, [&] { ++clicks; });

    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.value(), 1);
    box.setValue(1);
    EXPECT_EQ(clicks, 1);
    box.setValue(0);
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(box.value(), 1);
}

// Both buttons share a parent, so selecting one clears the other. Only the button that becomes
// selected raises Click; the one that loses the selection stays silent.
TEST_F(ControlsTest, OptionButtonRaisesClickWhenItBecomesSelected) {
    OptionButton first(QStringLiteral("Option1(0)"), &host);
    OptionButton second(QStringLiteral("Option1(1)"), &host);
    first.setGeometry(10, 10, 120, 20);
    second.setGeometry(10, 40, 120, 20);
    first.show();
    second.show();
    int firstClicks = 0, secondClicks = 0;
    QObject::connect(&first, &OptionButton::Click, [&] { ++firstClicks; });
    QObject::connect(&second, &OptionButton::Click, [&] { ++secondClicks; });

    first.setValue(true);
    second.setValue(true);
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);
    EXPECT_FALSE(first.value());
    second.setValue(true);  // already selected
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(secondClicks, 1);
    QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(8, 10));
    // Its second selection, this time by the mouse; with the one of the second button that makes
    // the total of 3 checked below.
    EXPECT_EQ(firstClicks, 2);

    // Cleared in code, the group has no selection and nothing is raised.
    first.setValue(false);
    // Qt keeps the checked button of an exclusive group checked, so clearing it takes more than
    // unchecking it. The last check of this test makes sure that the button is still exclusive
    // afterwards.
    EXPECT_FALSE(first.value());
    EXPECT_FALSE(second.value());
    EXPECT_EQ(firstClicks + secondClicks, 3);
    EXPECT_TRUE(first.autoExclusive());
}

TEST_F(ControlsTest, TextBoxRaisesChangeForSetTextAndTyping) {
    TextBox box(&host);
    box.show();
    int changes = 0;
    QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
    box.setText(QStringLiteral("12"));
    EXPECT_EQ(changes, 1);
    box.setText(QStringLiteral("12"));  // the same text is no change
    EXPECT_EQ(changes, 1);
    box.setFocus();
    // Puts the cursor at the end with nothing selected. Focus can select the whole text, and the
    // typing would then replace "12".
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("34"));
    EXPECT_EQ(box.text(), QStringLiteral("1234"));
    // One change from the first setText and one for each of the two keys typed.
    EXPECT_EQ(changes, 3);
    box.clear();
    EXPECT_EQ(changes, 4);
}

TEST_F(ControlsTest, TextBoxSelectsItsWholeTextOnFocus) {
    TextBox first(&host), second(&host);
    first.setGeometry(10, 10, 100, 22);
    second.setGeometry(10, 40, 100, 22);
    first.show();
    second.show();
    // Focus events reach a widget only in the active window, so the window is activated and the
    // events handled before the focus moves.
    host.activateWindow();
    QCoreApplication::processEvents();
    second.setText(QStringLiteral("123.5"));

    // Takes the focus first, so that the next line is a real change of focus for the second box.
    first.setFocus(Qt::OtherFocusReason);
    second.setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(second.selectedText(), QStringLiteral("123.5"));

    first.setFocus(Qt::OtherFocusReason);
    // A press gives the focus and then also places the cursor, which would undo the selection just
    // made. The box must keep it through the click that brought the focus.
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(5, 11));
    ASSERT_TRUE(second.hasFocus());
    EXPECT_EQ(second.selectedText(), QStringLiteral("123.5"));
    // A click inside the box that already has the focus places the cursor.
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(5, 11));
    EXPECT_EQ(second.selectedText(), QString());
}

// Qt passes a mouse event that a child ignores on to its parent, so the label has to keep its
// click to itself or the picture would count it too.
TEST_F(ControlsTest, LabelOnPictureBoxClicksTheLabelAlone) {
    PictureBox picture(&host);
    picture.setGeometry(0, 0, 300, 100);
    Label label(QStringLiteral("Rilvanto"), &picture);
    label.setGeometry(10, 10, 100, 30);
    picture.show();
    int pictureClicks = 0, labelClicks = 0;
    QObject::connect(&picture, &PictureBox::Click, [&] { ++pictureClicks; });
    QObject::connect(&label, &Label::Click, [&] { ++labelClicks; });

    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(pictureClicks, 0);
    // Outside the label, which covers x from 10 to 109 and y from 10 to 39.
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(200, 50));
    EXPECT_EQ(pictureClicks, 1);
    QTest::mouseClick(&picture, Qt::RightButton, {}, QPoint(200, 50));
    EXPECT_EQ(pictureClicks, 1);
}

// The control's own name goes to the object name and the description. What is read aloud is worked
// out when asked for, from the caption, a given name or a label beside the control.
TEST_F(ControlsTest, NameControlGivesEveryControlANameToReadAloud) {
    CommandButton button(QStringLiteral("&Save && go"), &host);
    NameControl(&button, QStringLiteral("Command1"));
    EXPECT_EQ(button.objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(button.accessibleDescription(), QStringLiteral("Command1"));
    // A single & marks the access key and is left out; a double one stands for a real &.
    EXPECT_EQ(AccessibleNameOf(&button), QStringLiteral("Save & go"));
    // Captions are read as they are shown now, after every change.
    button.setText(QStringLiteral("最前面解除"));
    EXPECT_EQ(AccessibleNameOf(&button), QStringLiteral("最前面解除"));
    Label line(QString(), &host);
    // Named while still empty: the caption set afterwards is what gets read, so it can't have been
    // fixed at this call.
    NameControl(&line, QStringLiteral("Label2(3)"));
    line.setText(QStringLiteral("品質保証試験"));
    EXPECT_EQ(AccessibleNameOf(&line), QStringLiteral("品質保証試験"));
    EXPECT_EQ(line.accessibleDescription(), QStringLiteral("Label2(3)"));
    // A picture without text is read by the name it was given.
    Label picture(QString(), &host);
    NameControl(&picture, QStringLiteral("Image1"), QStringLiteral("電卓"));
    EXPECT_EQ(AccessibleNameOf(&picture), QStringLiteral("電卓"));

    TextBox labelled(&host), bare(&host), told(&host);
    NameControl(&labelled, QStringLiteral("Text1"), QStringLiteral("アンカー長"));
    NameControl(&bare, QStringLiteral("Text2"));
    EXPECT_EQ(AccessibleNameOf(&labelled), QStringLiteral("アンカー長"));
    // With no given name and no label, the control's own name is the last resort.
    EXPECT_EQ(AccessibleNameOf(&bare), QStringLiteral("Text2"));
    // Told the label beside it, a box is read by the label's caption, in
    // the same frame or in another.
    NameControl(&told, QStringLiteral("Text20"));
    Label beside(QStringLiteral("頭部変位計本数"), &host);
    SetBuddyLabel(&told, &beside);
    EXPECT_EQ(AccessibleNameOf(&told), QStringLiteral("頭部変位計本数"));
    beside.setText(QStringLiteral("反力部変位計本数"));
    EXPECT_EQ(AccessibleNameOf(&told), QStringLiteral("反力部変位計本数"));
    EXPECT_EQ(told.accessibleDescription(), QStringLiteral("Text20"));
    QWidget frame(&host);
    Label far(QStringLiteral("試験日"), &frame);
    // The box was read as "Text2" until now; the label takes over although its parent is another
    // widget.
    SetBuddyLabel(&bare, &far);
    EXPECT_EQ(AccessibleNameOf(&bare), QStringLiteral("試験日"));
}

TEST(FontsTest, WindowFontNamesMapToInstalledFaces) {
    // Has to come first: a QFont made from the name alone finds its face through these
    // substitutions. The test also needs the IPA fonts installed, since QFontInfo reports the face
    // really used.
    InstallFontSubstitutions();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("標準明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("標準ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("MS P明朝"), QStringLiteral("IPAPMincho")},
    };
    for (const auto& [name, family] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(FontFamilyFor(name), family);
        const QFont font = MakeFont(name, 15.75, true);
        EXPECT_EQ(QFontInfo(font).family(), family);
        // The size keeps its fraction; rounded to whole points it would be 16.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 15.75);
        EXPECT_TRUE(font.bold());
        // Where a family is resolved by name alone.
        EXPECT_EQ(QFontInfo(QFont(name)).family(), family);
    }
    // A name without a mapping comes back unchanged.
    EXPECT_EQ(FontFamilyFor(QStringLiteral("Courier")), QStringLiteral("Courier"));
    EXPECT_FALSE(MakeFont(QStringLiteral("ＭＳ ゴシック"), 9).bold());
}

TEST(ColorsTest, ValueHoldsBlueHighAndRedLow) {
    // Read from the high end, FF is blue, 80 green and 40 red, while QColor takes red first.
    EXPECT_EQ(ColorFromValue(0x00FF8040u), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(ColorFromValue(0x000000FFu), QColor(Qt::red));
    EXPECT_EQ(ColorFromValue(0x00FFFFFFu), QColor(Qt::white));
    // The style text runs the other way, red first: 80, 80, then ff for blue.
    EXPECT_EQ(StyleColor(draw::kLightBlue), QStringLiteral("#8080ff"));
}

TEST(PointerTest, CustomPointerIsAPictureOfItsOwn) {
    const QCursor pointer = CustomPointer();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
    EXPECT_FALSE(pointer.pixmap().isNull());
    // The active point is one pixel in from the top left corner on both axes.
    EXPECT_EQ(pointer.hotSpot(), QPoint(1, 1));
}

}  // namespace
}  // namespace platform
