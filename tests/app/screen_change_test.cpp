// A window that comes onto a screen of another density draws its picture
// again at once, at the new density: the graph, the plan diagram and the
// conditions' preview after the move are what their own redraw gives there,
// not the old picture enlarged.
// The two screens (one plain, one of twice the density) are the offscreen
// platform's, set up for a child process of this test program.
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>

#include "conditions/conditions_window.h"
#include "platform/ui/canvas.h"
#include "shell/window_links.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

constexpr char kChildVariable[] = "RILVANTO_SCREEN_CHANGE_CHILD";

class ScreenChangeTest : public ShellTest {
protected:
    platform::Canvas* canvas(WindowId id) {
        return control<platform::Canvas>(id, QStringLiteral("Picture1"));
    }
    QImage picture(WindowId id) { return canvas(id)->imageSurface().persistentImage(); }
    void moveTo(WindowId id, QScreen* screen) {
        shell->window(id).widget()->windowHandle()->setScreen(screen);
        QCoreApplication::processEvents();
    }
    // The picture as the window draws it of itself.
    void redraw(WindowId id) {
        if (id == WindowId::Form7) {
            auto* graph = shell->existingLinkOf<GraphWindowLink>(WindowId::Form7);
            graph->GraphCanvas().clear();
            graph->DrawGraph(0, false);
        } else if (id == WindowId::Form3) {
            click(control<QPushButton>(id, QStringLiteral("Command7")));  // 「再描画」
        } else {
            shell->windowAs<conditions::Form4>(id).MemoriSen();
        }
    }
};

TEST_F(ScreenChangeTest, ThePicturesAreDrawnAgainAtTheNewDensity) {
    if (!qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "run by ScreenChange in a child";
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1.0);  // the windows open on the first
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);
    const WindowId owners[] = {WindowId::Form7, WindowId::Form3, WindowId::Form4};
    for (WindowId id : owners) shell->showWindow(id);
    QCoreApplication::processEvents();
    for (WindowId id : owners) redraw(id);
    for (QScreen* screen : {screens[1], screens[0]}) {
        SCOPED_TRACE(screen->name().toStdString());
        for (WindowId id : owners) {
            SCOPED_TRACE(Shell::windowName(id).toStdString());
            moveTo(id, screen);
            const double ratio = screen->devicePixelRatio();
            EXPECT_DOUBLE_EQ(canvas(id)->deviceRatio(), ratio);
            EXPECT_EQ(canvas(id)->imageSurface().widthPixels(), std::lround(canvas(id)->width() * ratio));
            const QImage shown = picture(id);
            redraw(id);
            EXPECT_TRUE(shown == picture(id));
        }
    }
}

TEST(ScreenChange, TwoScreensOfDifferentDensity) {
    if (qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [
        {"name": "1-plain", "x": 0, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
        {"name": "2-dense", "x": 1280, "y": 0, "width": 1280, "height": 1024, "dpr": 2}]})");
    file.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ScreenChangeTest.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace app::testing
