// The windows rendered offscreen at the scale factors of high-density
// screens: each scale runs in a child process of this test program (the
// scale factor is fixed when the application starts), which opens the
// windows and checks that every caption fits its control, that no other
// control covers it or meets it and no frame or window edge cuts it, that
// no control runs past its window, and that the canvases draw at the device
// resolution.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

constexpr char kChildVariable[] = "RILVANTO_SCALED_CHILD";
const QStringList kTableFaces{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                              QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")};

// The room a caption has inside its control, in logical pixels.
int CaptionRoom(const QWidget& control) {
    if (const auto* option = qobject_cast<const platform::OptionButton*>(&control);
        option && option->graphical())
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

// The caption whose place is checked: a wrapped label's too.
QString PlacedCaption(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label && label->wordWrap() && label->textFormat() != Qt::RichText)
        return label->text();
    return CaptionOf(control);
}

// Whether a control is shown and reaches into its window's area (controls
// kept wholly outside it are never seen).
bool SeenInWindow(const QWidget& control) {
    const QWidget* window = control.window();
    const QRect placed(control.mapTo(window, QPoint(0, 0)), control.size());
    return window->rect().intersects(placed) && control.isVisibleTo(window);
}

// The ink of a text laid out in a box: the box's width, and the height from
// the top of the highest character to the bottom of the lowest one.
QRect InkRect(const QFontMetrics& metrics, const QRect& area, int flags, const QString& text) {
    QRect laid = metrics.boundingRect(area, flags, text);
    const QString shown = text.trimmed();
    if (!text.contains(u'\n') && !(flags & Qt::TextWordWrap) && !shown.isEmpty()) {
        // Blanks (ideographic ones too) around a one-line caption leave no ink.
        const qsizetype lead = text.indexOf(shown);
        const int left = laid.left() + metrics.horizontalAdvance(text.left(lead));
        laid = QRect(left, laid.top(), metrics.horizontalAdvance(shown), laid.height());
    }
    const QRect tight = metrics.tightBoundingRect(QString(shown).replace(u'\n', u' '));
    return QRect(QPoint(laid.left(), laid.top() + metrics.ascent() + tight.top()),
                 QPoint(laid.right(), laid.bottom() - metrics.descent() + tight.bottom()));
}

// Where a control draws its caption, in its own coordinates.
QRect CaptionRect(const QWidget& control, const QString& caption) {
    QRect area = control.rect();
    int flags = Qt::AlignCenter;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        area = label->contentsRect();
        flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    } else if (const auto* option = qobject_cast<const platform::OptionButton*>(&control);
               !(option && option->graphical()) &&
               (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))) {
        area.setLeft(control.width() - CaptionRoom(control));
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return InkRect(control.fontMetrics(), area, flags, caption);
}

// The title of a frame, where its style draws it.
QRect FrameTitleRect(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame.alignment();
    const QRect box =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    return InkRect(frame.fontMetrics(), box, Qt::AlignCenter, frame.title());
}

// Whether two rectangles share more than a touch (anti-aliased edges meet).
bool Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.width() > 1 && both.height() > 1;
}

// Whether another control hides a caption where they meet (in their
// parent's coordinates), `above` when it is drawn over the caption's
// control. A label, frame, shape or panel that fills no background hides
// only with its own caption (a label with the same caption is its shadow),
// or with its border; any other control hides the caption it meets.
bool HidesCaption(const QWidget& other, const QRect& caption, const QString& text, bool above) {
    if (!Overlap(other.geometry(), caption)) return false;
    const QString sheet = other.styleSheet();
    const bool filled = other.autoFillBackground() || (sheet.contains(QStringLiteral("background")) &&
                                                       !sheet.contains(QStringLiteral("transparent")));
    if (qobject_cast<const QLabel*>(&other)) {
        const QString own = PlacedCaption(other);
        return (above && filled) || (!own.isEmpty() && own != text &&
                                     Overlap(CaptionRect(other, own).translated(other.pos()), caption));
    }
    const auto* frame = qobject_cast<const QGroupBox*>(&other);
    const auto* box = qobject_cast<const QFrame*>(&other);
    if (frame || (box && (box->metaObject() == &QFrame::staticMetaObject ||
                          box->metaObject() == &platform::PictureBox::staticMetaObject))) {
        // A frame, a shape or a panel the caption lies on.
        const QRect inside = (frame ? frame->contentsRect() : box->contentsRect()).translated(other.pos());
        return (above && filled) || !inside.contains(caption) ||
               (frame && !frame->title().isEmpty() &&
                Overlap(FrameTitleRect(*frame).translated(other.pos()), caption));
    }
    return true;
}

// What hides part of a caption: another control where the caption is (drawn
// over it, or under a caption drawn over it, which the eye cannot read
// either), or the edge of a control or window it lies in. Empty when the
// caption is seen whole.
QString CaptionHiddenBy(const QWidget& control, const QString& text) {
    const QRect caption = CaptionRect(control, text);
    if (const QWidget* parent = control.parentWidget()) {
        const QRect inParent = caption.translated(control.pos());
        bool above = false;
        for (const QObject* sibling : parent->children()) {
            const auto* other = qobject_cast<const QWidget*>(sibling);
            if (other == &control) above = true;
            if (other && other != &control && !other->isWindow() && other->isVisibleTo(parent) &&
                HidesCaption(*other, inParent, text, above))
                return QStringLiteral("meets ") + other->objectName();
        }
    }
    for (const QWidget* inner = &control; inner->parentWidget() && !inner->isWindow();
         inner = inner->parentWidget()) {
        const QWidget* outer = inner->parentWidget();
        const QRect placed(control.mapTo(outer, caption.topLeft()), caption.size());
        if (!outer->rect().adjusted(-1, -1, 1, 1).contains(placed))
            return QStringLiteral("cut by the edge of ") + outer->objectName();
    }
    return {};
}

class ScaledWindowsTest : public ShellTest {
protected:
    // `readable`: also check that every text box, list and button is read by a
    // name (the label beside it, its caption or a name of its own).
    void check(WindowId id, bool readable) {
        shell->showWindow(id);
        QCoreApplication::processEvents();
        checkShown(id, readable, QString());
    }
    // The same for the window as it stands, its picture named with `state`.
    void checkShown(WindowId id, bool readable, const QString& state) {
        SCOPED_TRACE((Shell::windowName(id) + state).toStdString());
        QWidget* window = shell->window(id).widget();
        ASSERT_NE(window, nullptr);
        const double ratio = window->devicePixelRatioF();
        EXPECT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!SeenInWindow(*control)) continue;
            // What is seen of a window is seen whole: no control runs past
            // its edge.
            if (!control->objectName().isEmpty() &&
                !control->objectName().startsWith(QStringLiteral("qt_"))) {
                EXPECT_TRUE(
                    window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size())))
                    << control->objectName().toStdString() << " runs past the window";
            }
            if (auto* grid = qobject_cast<platform::Grid*>(control); readable && grid) {
                // A grid is read by its table.
                const QString name = platform::AccessibleNameOf(grid->view());
                EXPECT_FALSE(name.isEmpty() || name == control->objectName())
                    << control->objectName().toStdString();
            }
            // A frame's title is not hidden by what the frame holds.
            if (auto* frame = qobject_cast<QGroupBox*>(control); frame && !frame->title().isEmpty()) {
                const QRect title = FrameTitleRect(*frame);
                for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    EXPECT_FALSE(inside->isVisibleTo(frame) &&
                                 HidesCaption(*inside, title, frame->title(), true))
                        << control->objectName().toStdString() << " 「" << frame->title().toStdString()
                        << "」 covered by " << inside->objectName().toStdString();
                }
            }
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
            // A notice box holds its lines as they are broken.
            if (auto* notice = qobject_cast<QPlainTextEdit*>(control);
                notice && notice->objectName() == u"Text6") {
                const int room = notice->viewport()->width() - 2 * int(notice->document()->documentMargin());
                for (const QString& line : notice->toPlainText().split(u'\n'))
                    EXPECT_LE(notice->fontMetrics().horizontalAdvance(line), room) << line.toStdString();
            }
            // Nothing is drawn over a caption or under it, and nothing cuts
            // it off.
            if (const QString placed = PlacedCaption(*control); !placed.trimmed().isEmpty()) {
                const QString hidden = CaptionHiddenBy(*control, placed);
                EXPECT_TRUE(hidden.isEmpty()) << control->objectName().toStdString() << " 「"
                                              << placed.toStdString() << "」 " << hidden.toStdString();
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
            window->grab().save(
                QStringLiteral("%1/%2%3_%4.png")
                    .arg(shots, shell->window(id).name(), state, QString::number(ratio * 100)));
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
         {WindowId::Form6, WindowId::Form7, WindowId::Form5, WindowId::Form17, WindowId::Form15,
          WindowId::Form8, WindowId::TDSForm17, WindowId::TDSForm18, WindowId::TDSForm2, WindowId::Form9,
          WindowId::TDSForm16, WindowId::TDSForm4, WindowId::FileSForm, WindowId::TDSForm1}) {
        check(id, true);
        if (id == WindowId::Form7) {
            // The scale panel, shown when the automatic scales are switched off.
            click(control<QCheckBox>(id, QStringLiteral("Check1")));
            checkShown(id, true, QStringLiteral("_scales"));
        }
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
