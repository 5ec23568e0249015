// The windows rendered offscreen at the scale factors of high-density
// screens: each scale runs in a child process of this test program (the
// scale factor is fixed when the application starts), which opens the
// windows and checks that every caption fits its control and that the
// canvases draw at the device resolution.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStyle>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

constexpr char kChildVariable[] = "RILVANTO_SCALED_CHILD";
const QStringList kTableFaces{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                              QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")};

// The room a caption has inside its control, in logical pixels.
int CaptionRoom(const QWidget& control) {
    if (const auto* option = qobject_cast<const platform::OptionButton*>(&control); option && option->graphical())
        return control.width() - 4;  // drawn as a button
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control)) {
        const bool check = qobject_cast<const QCheckBox*>(&control) != nullptr;
        const QStyle* style = control.style();
        return control.width() -
               style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                  nullptr, &control) -
               style->pixelMetric(
                   check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
                   &control);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->contentsRect().width();
    return control.width() - 4;  // a button's frame
}

QString CaptionOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().remove(u'&');
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText) return {};
        return label->text();
    }
    return {};
}

// Whether a control lies wholly inside its window's area (controls kept
// outside it are never seen).
bool InsideWindow(const QWidget& control) {
    const QWidget* window = control.window();
    const QRect placed(control.mapTo(window, QPoint(0, 0)), control.size());
    return window->rect().contains(placed) && control.isVisibleTo(window);
}

class ScaledWindowsTest : public ShellTest {
protected:
    // `readable`: also check that every text box, list and button is read by a
    // name (the label beside it, its caption or a name of its own).
    void check(WindowId id, bool readable) {
        SCOPED_TRACE(Shell::caption(id).toStdString());
        shell->showWindow(id);
        QCoreApplication::processEvents();
        QWidget* window = shell->window(id).widget();
        ASSERT_NE(window, nullptr);
        const double ratio = window->devicePixelRatioF();
        EXPECT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!InsideWindow(*control)) continue;
            if (readable &&
                (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
                 qobject_cast<QAbstractItemView*>(control)) &&
                !control->objectName().isEmpty()) {
                const QString name = platform::AccessibleNameOf(control);
                EXPECT_FALSE(name.isEmpty() || name == control->objectName())
                    << control->objectName().toStdString();
            }
            // Nothing in a frame is drawn over the frame's right edge.
            if (auto* frame = qobject_cast<QGroupBox*>(control->parentWidget()); readable && frame) {
                EXPECT_LT(control->geometry().right(), frame->width() - 1)
                    << control->objectName().toStdString();
            }
            if (auto* canvas = qobject_cast<platform::Canvas*>(control)) {
                EXPECT_DOUBLE_EQ(canvas->deviceRatio(), ratio);
                EXPECT_EQ(canvas->imageSurface().widthPixels(), std::lround(canvas->width() * ratio));
                EXPECT_EQ(canvas->imageSurface().heightPixels(), std::lround(canvas->height() * ratio));
            }
            // A wrapped caption needs its lines' height, inside its frame.
            if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height() + 1)
                    << control->objectName().toStdString() << " 「" << label->text().toStdString() << "」";
                if (auto* frame = qobject_cast<QGroupBox*>(label->parentWidget())) {
                    EXPECT_TRUE(frame->contentsRect().contains(label->geometry()))
                        << " 「" << label->text().toStdString() << "」";
                }
            }
            // Blanks around a caption only place it.
            const QString caption = CaptionOf(*control).trimmed();
            if (caption.trimmed().isEmpty()) continue;
            // Drawn in a face of the font table that has every character of
            // the caption: nothing falls back to another face.
            const QFontInfo face(control->font());
            EXPECT_TRUE(kTableFaces.contains(face.family()))
                << control->objectName().toStdString() << " " << face.family().toStdString();
            const QFontMetrics metrics(control->font());
            for (char32_t c : caption.toUcs4()) {
                if (QChar::isSpace(c)) continue;
                EXPECT_TRUE(metrics.inFontUcs4(c))
                    << control->objectName().toStdString() << " U+" << std::hex << static_cast<unsigned>(c);
            }
            // A caption written downwards in a narrow label needs a line
            // height per character.
            if (qobject_cast<QLabel*>(control) && !caption.contains(u'\n') &&
                control->height() > 3 * control->width()) {
                EXPECT_LE(caption.size() * control->fontMetrics().height(), control->height() + 1)
                    << control->objectName().toStdString() << " 「" << caption.toStdString() << "」";
                continue;
            }
            int widest = 0;
            for (const QString& line : caption.split(u'\n'))
                widest = std::max(widest, control->fontMetrics().horizontalAdvance(line));
            EXPECT_LE(widest, CaptionRoom(*control) + 1)
                << control->objectName().toStdString() << " 「" << caption.toStdString() << "」";
        }
        const QString shots = qEnvironmentVariable("RILVANTO_SHOTS");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window->grab().save(QStringLiteral("%1/%2_%3.png")
                                    .arg(shots, shell->window(id).name(), QString::number(ratio * 100)));
        }
    }
};

TEST_F(ScaledWindowsTest, CaptionsFitAndCanvasesDrawAtTheDeviceResolution) {
    if (!qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "run by ScaledRendering in a child";
    for (WindowId id : {WindowId::Form1, WindowId::Form4, WindowId::Form3, WindowId::Form14, WindowId::Form16,
                        WindowId::Form13, WindowId::SaveForm, WindowId::ReadForm, WindowId::Calculator}) {
        check(id, id == WindowId::Form4 || id == WindowId::Form3);
        shell->window(id).destroyWithoutHandlers();
    }
    for (WindowId id :
         {WindowId::Form6, WindowId::Form7, WindowId::Form5, WindowId::Form17, WindowId::Form15, WindowId::Form8,
          WindowId::TDSForm17, WindowId::TDSForm18}) {
        check(id, true);
        shell->window(id).destroyWithoutHandlers();
    }
}

TEST(ScaledRendering, EveryScaleFactor) {
    if (qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP();
    for (const char* factor : {"1", "1.25", "1.5", "2"}) {
        SCOPED_TRACE(factor);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ScaledWindowsTest.*")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

}  // namespace
}  // namespace app::testing
