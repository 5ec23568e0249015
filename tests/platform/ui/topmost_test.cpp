#include <gtest/gtest.h>

#include <QWindow>
#include <memory>

#include "platform/ui/topmost.h"
#include "probe_window.h"

namespace platform::testing {
namespace {

class TopmostTest : public ::testing::Test {
protected:
    ~TopmostTest() override {
        tool.reset();
        main.reset();
        Settle();
    }

    WindowManager manager;
    std::unique_ptr<ProbeWindow> main = std::make_unique<ProbeWindow>(manager, QStringLiteral("Main"));
    std::unique_ptr<ProbeWindow> tool = std::make_unique<ProbeWindow>(manager, QStringLiteral("Tool"));
};

TEST_F(TopmostTest, PlacesKeepsAboveAndShowsWithoutActivating) {
    main->show();
    Settle();
    SetWindowTopmost(*tool, 40, 30, 300, 200, true);
    Settle();
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(IsTopmost(*tool));
    EXPECT_TRUE(tool->widget()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Shown for the first time, the window had no frame yet: the size is
    // that of its inner area.
    EXPECT_EQ(tool->widget()->frameGeometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(tool->widget()->size(), QSize(300, 200));
    EXPECT_EQ(tool->activates, 0);
    EXPECT_EQ(manager.activeWindow(), main.get());
}

TEST_F(TopmostTest, ReleasesInPlaceWhileShown) {
    main->show();
    SetWindowTopmost(*tool, 40, 30, 300, 200, true);
    Settle();
    SetWindowTopmost(*tool, 60, 50, 320, 240, false);
    Settle();
    EXPECT_TRUE(tool->isVisible());
    EXPECT_FALSE(IsTopmost(*tool));
    EXPECT_FALSE(tool->widget()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(tool->widget()->frameGeometry(), QRect(60, 50, 320, 240));
    SetWindowTopmost(*tool, 60, 50, 320, 240, true);
    EXPECT_TRUE(IsTopmost(*tool));
    // The window was never hidden and never activated on the way.
    EXPECT_EQ(tool->loads, 1);
    EXPECT_EQ(tool->activates, 0);
    EXPECT_EQ(manager.activeWindow(), main.get());
    // The user reaching it makes it a window like any other.
    tool->activate();
    EXPECT_EQ(tool->activates, 1);
}

}  // namespace
}  // namespace platform::testing
