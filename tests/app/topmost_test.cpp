/*
 * Shows a small tool window without activating it, moves it through SetTopmost to the geometry
 * recorded for the shell, and checks how fractions are rounded and that resetting the record
 * brings its width back to zero.
 */
#include <QWidget>

#include "platform/ui/topmost.h"
#include "shell/topmost.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

class ToolWindow : public platform::Window {
public:
    explicit ToolWindow(platform::WindowManager& manager)
        : platform::Window(manager, QStringLiteral("Tool")) {}
    // Counts onActivate() calls, so a test can tell that showing and raising the window did not
    // activate it.
    int activates = 0;

protected:
    void build(QWidget& widget) override { widget.setWindowTitle(name()); }
    void onActivate() override { ++activates; }
};

class TopmostTest : public ShellTest {};

TEST_F(TopmostTest, GeometryIsTakenToWholePixelsHalvesToEven) {
    EXPECT_EQ(TopmostGeometry(*shell).Height, 0);  // nothing written yet
    EXPECT_EQ(TopmostGeometry(*shell).Left, 0);
    ToolWindow tool(windows);
    tool.showWithoutActivation();
    auto& geometry = TopmostGeometry(*shell);
    // 11.5 goes to 12, 40.5 to 40 and 301.5 to 302, a half landing on the even neighbour; 200.4
    // just rounds down.
    geometry.Left = 11.5F;
    geometry.Top = 40.5F;
    geometry.Width = 301.5F;
    geometry.Height = 200.4F;
    SetTopmost(*shell, tool, true);
    EXPECT_EQ(tool.widget()->frameGeometry(), QRect(12, 40, 302, 200));
    EXPECT_TRUE(platform::IsTopmost(tool));
    EXPECT_TRUE(tool.isVisible());
    EXPECT_EQ(tool.activates, 0);
    tool.destroyWithoutHandlers();
}

TEST_F(TopmostTest, EachShellStartsWithAnEmptyRecord) {
    TopmostGeometry(*shell).Width = 500;
    ResetTopmostGeometry(*shell);
    EXPECT_EQ(TopmostGeometry(*shell).Width, 0);
}

}  // namespace
}  // namespace app::testing
