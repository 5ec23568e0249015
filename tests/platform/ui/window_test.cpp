/*
 * Drives two ProbeWindow objects that share one WindowManager through loading, showing,
 * activation, closing and geometry, and checks the counters they keep against
 * manager.activeWindow(). What a call does itself is checked straight after it. Effects that
 * arrive later, such as the window system's activation reports and the deletion of old controls,
 * are checked after Settle(). Further cases cover controls built before a load, the default
 * button's handling of Enter and the conversion between twips and pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "probe_window.h"

namespace platform::testing {
namespace {

class WindowTest : public ::testing::Test {
protected:
    // The windows are reset by hand because members are destroyed after this body has run. Left to
    // that, whatever the windows put off while closing would still be pending when Settle()
    // returns.
    ~WindowTest() override {
        a.reset();
        b.reset();
        Settle();
    }

    // Declared before the windows, so it is built before they receive it and destroyed after them.
    WindowManager manager;
    std::unique_ptr<ProbeWindow> a = std::make_unique<ProbeWindow>(manager, QStringLiteral("A"));
    std::unique_ptr<ProbeWindow> b = std::make_unique<ProbeWindow>(manager, QStringLiteral("B"));
};

// --- Becoming active -------------------------------------------------------

TEST_F(WindowTest, FirstShowRunsActivateOnceAtOnce) {
    // No Settle() follows this call: loading, the activate handling and the entry in the manager
    // must be complete when show() returns.
    a->show();
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->activates, 1);
    EXPECT_EQ(manager.activeWindow(), a.get());
    // The window system's own report of the activation changes nothing.
    Settle();
    EXPECT_EQ(a->activates, 1);
    // Showing it again while it is the active window neither.
    a->show();
    EXPECT_EQ(a->activates, 1);
}

TEST_F(WindowTest, ReturnFromMessageBoxOrOtherTopLevelDoesNotRunActivate) {
    a->show();
    Settle();
    // Neither the box nor the bare widget is made with the manager, so Qt's active window changes
    // while no other managed window takes A's place.
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"));
    QWidget foreign;  // a dialog of ours or another program's window
    // The cast gives both entries the type QWidget*; without it the type of the braced list could
    // not be deduced.
    for (QWidget* other : {static_cast<QWidget*>(&box), &foreign}) {
        other->show();
        Settle();
        EXPECT_NE(QApplication::activeWindow(), a->widget());
        other->hide();
        a->widget()->activateWindow();
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), a->widget());
        // The explicit call comes on top of the window system's return to A, and the count must
        // still be the 1 from the first show.
        a->activate();
        EXPECT_EQ(a->activates, 1);
    }
}

TEST_F(WindowTest, SwitchingBetweenWindowsRunsActivateEachTime) {
    a->show();
    b->show();
    Settle();
    EXPECT_EQ(a->activates, 1);
    EXPECT_EQ(b->activates, 1);

    // The window system activates A (as a click on it would).
    a->widget()->activateWindow();
    Settle();
    EXPECT_EQ(a->activates, 2);
    EXPECT_EQ(manager.activeWindow(), a.get());

    // Switching by a call counts at once, without waiting for a report. A stands at 2 here (shown,
    // then activated by the window system) and B reaches 2.
    b->activate();
    EXPECT_EQ(b->activates, 2);
    a->show();  // showing a visible window makes it active
    EXPECT_EQ(a->activates, 3);
    // A is already active, so neither this call nor the reports handled by Settle() may raise the
    // count.
    a->activate();
    Settle();
    EXPECT_EQ(a->activates, 3);
    EXPECT_EQ(b->activates, 2);
}

TEST_F(WindowTest, HidingTheActiveWindowClearsItAndLateActivationsAreIgnored) {
    a->show();
    b->show();
    Settle();
    // A is still visible, yet it does not move up: after the active window is hidden the manager
    // has none.
    b->hide();
    EXPECT_EQ(manager.activeWindow(), nullptr);

    // A late report of B's activation, after B was hidden.
    QEvent activation(QEvent::WindowActivate);
    // sendEvent() delivers before it returns, so the checks need no Settle().
    QCoreApplication::sendEvent(b->widget(), &activation);
    EXPECT_EQ(b->activates, 1);
    EXPECT_EQ(manager.activeWindow(), nullptr);

    // A comes back after B was the active window.
    a->activate();
    EXPECT_EQ(a->activates, 2);
    // Hiding did not end B's turn for good: showing it again is a new activation, its second.
    b->show();
    EXPECT_EQ(b->activates, 2);
    b->close();
    EXPECT_EQ(manager.activeWindow(), nullptr);
}

TEST_F(WindowTest, ShowWithoutActivationRunsNoActivateUntilTheUserComes) {
    a->show();
    b->showWithoutActivation();
    Settle();  // the offscreen platform activates every window it shows
    EXPECT_TRUE(b->isVisible());
    // The window system's activation alone must not count, and A stays the manager's active
    // window.
    EXPECT_EQ(b->activates, 0);
    EXPECT_EQ(manager.activeWindow(), a.get());
    // The attribute must not stay on the widget, or Qt would also keep later ordinary shows from
    // activating it.
    EXPECT_FALSE(b->widget()->testAttribute(Qt::WA_ShowWithoutActivating));

    // The user clicks into the window that the window system made active.
    b->widget()->activateWindow();
    Settle();
    // The click is what makes B active for the manager. That A's count then rises to 2 confirms
    // that A had lost its place.
    QTest::mouseClick(b->Text1, Qt::LeftButton);
    EXPECT_EQ(b->activates, 1);
    a->activate();
    EXPECT_EQ(a->activates, 2);
}

// --- Closing and creating again --------------------------------------------

TEST_F(WindowTest, RefusedCloseBoxKeepsTheWindow) {
    a->show();
    a->allowClose = false;
    // Closing the widget directly takes the path of the close box and reports CloseReason::User,
    // while close() passes on the reason it is given. A refusal stops before the unload handling.
    EXPECT_FALSE(a->widget()->close());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->queries, std::vector<CloseReason>{CloseReason::User});
    EXPECT_EQ(a->unloads, 0);
    EXPECT_FALSE(a->close(CloseReason::Program));
    EXPECT_TRUE(a->isLoaded());
    EXPECT_EQ(a->queries.back(), CloseReason::Program);

    a->allowClose = true;
    a->widget()->close();
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(manager.activeWindow(), nullptr);
}

TEST_F(WindowTest, ClosingDestroysTheControlsAndLoadingBuildsThemInDesignState) {
    a->show();
    a->Text1->setText(QStringLiteral("typed"));
    a->Check1->setValue(1);
    a->keptValue = 7;
    // A QPointer becomes null when its object is deleted, which tells a deleted widget from one
    // the window has merely let go of.
    QPointer<QWidget> oldWidget = a->widget();
    QPointer<TextBox> oldText = a->Text1;

    EXPECT_TRUE(a->close());
    // The window drops its pointers at once; the old widgets themselves are checked as gone after
    // Settle().
    EXPECT_EQ(a->widget(), nullptr);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->Text1, nullptr);
    Settle();
    EXPECT_TRUE(oldWidget.isNull());
    EXPECT_TRUE(oldText.isNull());

    a->show();
    EXPECT_EQ(a->loads, 2);
    EXPECT_EQ(a->activates, 2);
    EXPECT_EQ(a->Text1->text(), QStringLiteral("design"));
    EXPECT_EQ(a->Check1->value(), 0);
    // keptValue belongs to the window object and not to a control, so it outlives the close that
    // threw away the typed text.
    EXPECT_EQ(a->keptValue, 7);
}

TEST_F(WindowTest, CloseFromTheWindowsOwnButtonIsSafeAndCutsItsControls) {
    a->show();
    // The button is still handling its click when this closes the window, so deleting it there
    // would pull it from under its own signal.
    a->onCommand1 = [this] { a->close(); };
    QPointer<CommandButton> button = a->Command1;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(a->command1Clicks, 1);
    // Until it is deleted, the old button no longer reaches the window.
    ASSERT_FALSE(button.isNull());
    button->click();
    EXPECT_EQ(a->command1Clicks, 1);
    Settle();
    EXPECT_TRUE(button.isNull());
}

TEST_F(WindowTest, CloseAllWithoutHandlersRunsNoClosingHandling) {
    a->show();
    // B is loaded but never shown, so the hidden case is covered too.
    b->load();
    manager.closeAllWithoutHandlers();
    for (ProbeWindow* window : {a.get(), b.get()}) {
        EXPECT_FALSE(window->isLoaded());
        // The windows are neither asked nor told, but their controls are destroyed all the same.
        EXPECT_TRUE(window->queries.empty());
        EXPECT_EQ(window->unloads, 0);
        EXPECT_EQ(window->destroyed, 1);
    }
    EXPECT_EQ(manager.activeWindow(), nullptr);
}

TEST_F(WindowTest, LoadAloneCreatesTheControlsHidden) {
    a->load();
    EXPECT_TRUE(a->isLoaded());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->activates, 0);
    // Loading a loaded window does nothing; loads stays at 1.
    a->load();
    EXPECT_EQ(a->loads, 1);
}

TEST_F(WindowTest, ControlsBuiltAheadAreTakenByTheNextLoadOnly) {
    a->show();
    b->buildAhead();
    EXPECT_EQ(b->builds, 1);
    EXPECT_FALSE(b->isLoaded());
    EXPECT_EQ(b->widget(), nullptr);
    EXPECT_EQ(b->Text1, nullptr);  // set aside: the window acts as closed
    EXPECT_EQ(b->loads, 0);
    EXPECT_EQ(b->activates, 0);
    EXPECT_EQ(manager.activeWindow(), a.get());
    // A second call finds the controls ready and builds nothing.
    b->buildAhead();
    EXPECT_EQ(b->builds, 1);

    // Loading takes the controls set aside, so loads rises to 1 while builds stays at 1.
    b->show();
    EXPECT_EQ(b->builds, 1);
    EXPECT_EQ(b->loads, 1);
    EXPECT_EQ(b->activates, 1);
    ASSERT_NE(b->Text1, nullptr);
    EXPECT_EQ(b->Text1->text(), QStringLiteral("design"));
    EXPECT_EQ(b->Text1->window(), b->widget());
    // The click proves that controls built ahead are connected to the window's handlers.
    QTest::mouseClick(b->Command2, Qt::LeftButton);
    EXPECT_EQ(b->command2Clicks, 1);

    // Once closed, the window builds its controls anew at each load.
    EXPECT_TRUE(b->close());
    b->show();
    EXPECT_EQ(b->builds, 2);
    EXPECT_EQ(b->loads, 2);
}

TEST_F(WindowTest, ControlsBuiltAheadAndNeverTakenGoWithTheWindowObject) {
    b->buildAhead();
    // Text1 is null while the controls are set aside, so the box is reached through aside, picked
    // by its type.
    QPointer<TextBox> ahead = std::get<TextBox*>(b->aside);
    ASSERT_FALSE(ahead.isNull());
    b->destroyWithoutHandlers();  // nothing is loaded: they stay for the next load
    Settle();
    EXPECT_FALSE(ahead.isNull());
    b.reset();
    Settle();
    EXPECT_TRUE(ahead.isNull());
}

// --- The default button ----------------------------------------------------

TEST_F(WindowTest, EnterRunsTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
    a->show();
    Settle();
    int returns = 0;
    QObject::connect(a->Text1, &QLineEdit::returnPressed, [&returns] { ++returns; });

    // The counts are for one key press. Each case sends Return and keypad Enter, so the checks
    // double them: with the focus on Command2, Command2 gets 2 clicks and Command1 none.
    struct Case {
        const char* focus;
        bool defaultEnabled;
        int command1, command2, boxReturns;
    };
    const Case cases[] = {
        {"Text1", true, 1, 0, 0},     // the box does not see that Enter
        {"Check1", true, 1, 0, 0},    // a tick box is no button
        {"Command1", true, 1, 0, 0},  // the default button itself, clicked once
        {"Command2", true, 0, 1, 0},  // another button takes Enter itself
        {"Text1", false, 0, 0, 1},    // a disabled default button: the box has it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        a->command1Clicks = a->command2Clicks = returns = 0;
        a->Command1->setEnabled(c.defaultEnabled);
        // The lookup relies on each control's object name being equal to its member name.
        auto* focus = a->widget()->findChild<QWidget*>(QString::fromLatin1(c.focus));
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(a->command1Clicks, 2 * c.command1);
        EXPECT_EQ(a->command2Clicks, 2 * c.command2);
        EXPECT_EQ(returns, 2 * c.boxReturns);
    }
}

TEST_F(WindowTest, DefaultButtonGoesWithTheControls) {
    a->show();
    EXPECT_EQ(a->defaultButton(), a->Command1);
    a->close();
    EXPECT_EQ(a->defaultButton(), nullptr);
}

// --- Geometry --------------------------------------------------------------

TEST(TwipsTest, ConvertsToTheNearestPixel) {
    // One pixel is 15 twips: 7 is 0.47 pixel and gives 0, 8 is 0.53 and gives 1, 22 is 1.47 and
    // gives 1. For -8, adding a half and cutting off would give 0 instead of -1.
    const std::pair<int, int> cases[] = {{0, 0},  {7, 0},  {8, 1},   {15, 1},
                                         {22, 1}, {23, 2}, {-8, -1}, {9900, 660}};
    for (const auto& [twips, pixels] : cases) EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(PixelsToTwips(660), 9900);
}

TEST_F(WindowTest, GeometryIsInTwipsAgainstTheScreen) {
    a->load();
    a->setGeometryTwips(1500, 3000, 4500, 1500);
    EXPECT_EQ(a->widget()->pos(), QPoint(100, 200));
    EXPECT_EQ(a->widget()->size(), QSize(300, 100));
    EXPECT_EQ(a->leftTwips(), 1500);
    EXPECT_EQ(a->topTwips(), 3000);
    EXPECT_EQ(a->widthTwips(), 4500);
    EXPECT_EQ(a->heightTwips(), 1500);

    // A control may lie outside the visible area and stays where it was put.
    PlaceTwips(a->Command2, 6000, 150, 1200, 375);
    a->show();
    // 6000, 150, 1200 and 375 twips are 400, 10, 80 and 25 pixels. The window is 300 pixels wide,
    // so the button starts beyond its right edge.
    EXPECT_EQ(a->Command2->geometry(), QRect(400, 10, 80, 25));

    a->centerOnScreen();
    const QRect area = a->widget()->screen()->availableGeometry();
    const QRect frame = a->widget()->frameGeometry();
    // QRect::center() works in whole pixels, so two centred rectangles may differ by one.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);

    ProbeWindow unloaded(manager, QStringLiteral("C"));
    // Moving a window that has no controls must not load it, and its width then reads as 0.
    unloaded.moveTwips(150, 150);
    EXPECT_FALSE(unloaded.isLoaded());
    EXPECT_EQ(unloaded.widthTwips(), 0);
}

}  // namespace
}  // namespace platform::testing
