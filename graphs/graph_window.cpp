// The graph window: its controls, its lifecycle and layout, the redraw with
// the readings and the commands of its button column. The scale panel, the
// graph selection and the scale questions are in graph_window_scales.cpp.
#include "graphs/graph_window.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "graphs/graph_scales.h"
#include "graphs/graph_window_boxes.h"
#include "graphs/single_curve_graphs.h"
#include "platform/core/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "readings/averages_logic.h"
#include "readings/reading_records.h"

namespace graphs {

using app::WindowId;
using platform::PlaceTwips;

namespace {

// The canvas origin leaves room for what stands around it: the command column ends at 60 + 375 =
// 435 twips and the second row of options at 480 + 315 = 795. buildCanvas and ResizeLayout both
// place the canvas from these two values, so moving the buttons means checking them here.
constexpr int kCanvasLeft = 540;
constexpr int kCanvasTop = 840;
// ResizeLayout takes this width off the canvas when the scale panel shares the window with it.
constexpr int kPanelWidth = 1815;
constexpr int kStatusHeight = 255;

// Built at the first call rather than at program start, because a QFont needs the application
// object to exist first.
const QFont& WindowFont() {
    static const QFont font = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    return font;
}

const QFont& SmallFont() {
    static const QFont font = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25);
    return font;
}

// Notes whether any event other than those that only lay out, paint, show,
// move or focus the windows is delivered while it lives: a key, a click, a
// timer, a queued call or a port's data may change what the graph shows.
class EventWatch : public QObject {
public:
    // A filter on the application object sees the events of the other objects too, not just this
    // window's. The flag is held by reference, so it must outlive the watch.
    explicit EventWatch(bool& seen) : seen_(seen) { qApp->installEventFilter(this); }
    ~EventWatch() override { qApp->removeEventFilter(this); }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

protected:
    // The list names what is harmless, and any type not in it sets the flag. A new or unexpected
    // event therefore costs one needless redraw instead of leaving an outdated picture. The flag
    // is not cleared here, and the result false lets each event go on to its receiver.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
            case QEvent::UpdateRequest:
            case QEvent::UpdateLater:
            case QEvent::LayoutRequest:
            case QEvent::Expose:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
            case QEvent::Polish:
            case QEvent::PolishRequest:
            case QEvent::ChildAdded:
            case QEvent::ChildPolished:
            case QEvent::ChildRemoved:
            case QEvent::WindowActivate:
            case QEvent::WindowDeactivate:
            case QEvent::ActivationChange:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::FocusAboutToChange:
            case QEvent::Enter:
            case QEvent::Leave:
            case QEvent::HoverEnter:
            case QEvent::HoverLeave:
            case QEvent::HoverMove:
            case QEvent::StyleChange:
            case QEvent::FontChange:
            case QEvent::PaletteChange:
            case QEvent::PlatformSurface:
            case QEvent::WinIdChange:
                break;
            default:
                seen_ = true;
        }
        return false;
    }

private:
    bool& seen_;
};

QString Indexed(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// The Y-axis caption in vertical writing: the caption's characters stacked
// from the bottom up, upright, the double bar turned to lie across, so that
// "位変 ∥Ｙ" reads "Ｙ＝変位" from the top.
class VerticalCaption : public platform::Label {
public:
    VerticalCaption(const QString& caption, QWidget* parent) : platform::Label(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        // Each character takes one cell of the font's height, blanks included. For "位変 ∥Ｙ" the
        // loop starts at the last character, so Ｙ stands at 0, the bar at one step, the blank at
        // two, 変 at three and 位 at four.
        const int step = fontMetrics().height();
        const QString caption = text();
        int top = 0;
        for (qsizetype i = caption.size() - 1; i >= 0; --i, top += step) {
            const QRect cell(0, top, width(), step);
            if (caption[i] == u'∥') {
                // The origin moves to the cell's centre before the turn, so the rectangle drawn
                // into is centred on 0. Without the save and restore, the turn would carry over to
                // the characters below.
                painter.save();
                painter.translate(cell.center());
                painter.rotate(90);
                painter.drawText(QRect(-step / 2, -step / 2, step, step), Qt::AlignCenter,
                                 QString(caption[i]));
                painter.restore();
            } else {
                painter.drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, QString(caption[i]));
            }
        }
    }
};

platform::CheckBox* MakeCheck(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                              int width, int height) {
    auto* box = new platform::CheckBox(caption, parent);
    PlaceTwips(box, left, top, width, height);
    platform::NameControl(box, name);
    return box;
}

}  // namespace

Form7::Form7(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form7")),
      shell_(shell),
      boxes_(std::make_unique<Boxes>(*this)) {}

Form7::~Form7() = default;

void Form7::build(QWidget& widget) {
    // The three builders write their controls into this structure, so it has to exist before them.
    // connectControls comes after all three: the ticks and texts set while building then reach
    // none of the handlers it connects.
    ui_ = std::make_unique<Controls>();
    widget.setWindowTitle(QStringLiteral("グラフ　（ウィンドウサイズは自由に変更可能）"));
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint);
    widget.setFont(WindowFont());
    buildCommands(widget);
    buildCanvas(widget);
    buildScalePanel(widget);
    connectControls();
    widget.installEventFilter(this);
}

void Form7::buildCommands(QWidget& widget) {
    auto& ui = *ui_;
    static const char* const kCaptions[kGraphKinds] = {"荷重 - 変位", "時間 - 変位", "弾性 ＆ 塑性",
                                                       "クリープ",    "LogP-LogS",   "P-T-S",
                                                       "時間 - 荷重", "反力P-S"};
    static const char* const kTips[kGraphKinds] = {
        "荷重・変位グラフ",         "時間・変位グラフ", "荷重・弾性,塑性変位グラフ", "変位・時間対数グラフ",
        "荷重対数・変位対数グラフ", "四象限グラフ",     "時間・荷重グラフ",          "荷重・反力変位グラフ"};
    // Indexed by graph kind, not by position on the screen. The second row runs 4, 6, 7, 5 from
    // left to right, because the four-quadrant option stands at 4500 below the creep option.
    static const int kPlaces[kGraphKinds][2] = {{540, 60},  {1860, 60},  {3180, 60},  {4500, 60},
                                                {540, 480}, {4500, 480}, {1860, 480}, {3180, 480}};
    for (int i = 0; i < kGraphKinds; ++i) {
        auto* option = new platform::OptionButton(QString::fromUtf8(kCaptions[i]), &widget);
        // Drawn as a push button: the selected one looks pressed.
        option->setStyleSheet(
            QStringLiteral(
                "QRadioButton { border: 1px solid %1; background: palette(button); padding-left: 4px; }"
                "QRadioButton:checked { background: palette(mid); }"
                "QRadioButton::indicator { width: 0; height: 0; }")
                .arg(platform::StyleColor(platform::draw::kGrey)));
        option->setToolTip(QString::fromUtf8(kTips[i]));
        PlaceTwips(option, kPlaces[i][0], kPlaces[i][1], 1215, 315);
        platform::NameControl(option, Indexed("Option1", i));
        // The index in this array is the graph kind. selectedKind returns it and DrawGraph casts
        // it to GraphKind, so the order of the captions, tips and places must stay that of the
        // enumeration.
        ui.Option1[std::size_t(i)] = option;
    }
    ui.Option1[0]->setChecked(true);
    ui.Check1 = MakeCheck(&widget, QStringLiteral("Check1"), QStringLiteral("ｵｰﾄｽｹｰﾙ"), 5880, 420, 1155, 315);
    ui.Check1->setChecked(true);
    ui.Check4 = MakeCheck(&widget, QStringLiteral("Check4"),
                          QStringLiteral("最終の弾性変位値をプロットしない。（基本調査試験用）"), 5880, 60,
                          3075, 375);
    // The caption is longer than the box in this font: the box grows to the
    // right, where the top row has nothing, rather than cut the caption.
    ui.Check4->resize(std::max(ui.Check4->width(), ui.Check4->sizeHint().width()), ui.Check4->height());
    ui.Check4->hide();

    ui.Image1 = platform::MakeLabel(&widget, QStringLiteral("Image1"), QString(), 120, 960, 240, 240);
    ui.Image1->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    ui.Image1->setToolTip(QStringLiteral("印　刷"));
    ui.Command6 = platform::MakeButton(&widget, QStringLiteral("Command6"), QStringLiteral("印\n\n刷"), 60,
                                       1260, 375, 1215);
    ui.Command22 = platform::MakeButton(&widget, QStringLiteral("Command22"), QString(), 60, 2640, 375, 375,
                                        QStringLiteral("上書き保存"));
    ui.Command22->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
    platform::NameControl(ui.Command22, QStringLiteral("Command22"), QStringLiteral("上書き保存"));
    ui.Command2 = platform::MakeButton(&widget, QStringLiteral("Command2"),
                                       QStringLiteral("Y\n軸\nを\n反\n転"), 60, 3090, 375, 1035);
    ui.Command2->setFont(SmallFont());
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("再\n描\n画"), 60,
                                       4200, 375, 1005);
    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("閉\nじ\nる"), 60,
                                       5370, 375, 795);
    // The accessible names carry the captions as one line.
    ui.Command6->setAccessibleName(QStringLiteral("印　刷"));
    ui.Command2->setAccessibleName(QStringLiteral("Y 軸を反転"));
    ui.Command1->setAccessibleName(QStringLiteral("再描画"));
    ui.Command3->setAccessibleName(QStringLiteral("閉じる"));

    ui.StatusBar1 =
        platform::MakeLabel(&widget, QStringLiteral("StatusBar1"), QString(), 0, 0, 100, kStatusHeight);
    ui.StatusBar1->setFrameShape(QFrame::StyledPanel);
    ui.StatusBar1->setToolTip(QStringLiteral("マウスカーソルをウィンドウの端に合わせてサイズを変更。"));
}

// Takes the caption in the order VerticalCaption paints it, last character on top, and derives the
// spoken name by reading it backwards. "位変 ∥Ｙ" gives Ｙ, then ＝ for the bar, skips the blank, then
// 変 and 位: "Ｙ＝変位".
void Form7::setYCaption(const QString& caption) {
    QString reading;
    for (qsizetype i = caption.size() - 1; i >= 0; --i) {
        if (caption[i] == u' ') continue;
        reading += caption[i] == u'∥' ? u'＝' : caption[i];
    }
    ui_->Label2[1]->setText(caption);
    ui_->Label2[1]->setAccessibleName(reading);
}

void Form7::buildCanvas(QWidget& widget) {
    auto& ui = *ui_;
    ui.Picture1 = new platform::Canvas(&widget);
    PlaceTwips(ui.Picture1, kCanvasLeft, kCanvasTop, 8595, 6795);
    platform::NameControl(ui.Picture1, QStringLiteral("Picture1"));
    ui.Picture1->setBackColor(platform::draw::kWhite);
    ui.Picture1->setFocusPolicy(Qt::StrongFocus);
    // A change of resolution repeats the graph last shown through redrawShownGraph, which neither
    // copies the readings again nor rescales the boxes.
    connect(ui.Picture1, &platform::Canvas::ResolutionChange, this, &Form7::redrawShownGraph);
    // Its paint shows a drawing held first.
    ui.Picture1->installEventFilter(this);
    QWidget* canvas = ui.Picture1;

    ui.Label2[0] =
        platform::MakeLabel(canvas, Indexed("Label2", 0), QStringLiteral("X＝荷重"), 3060, 240, 1395, 195);
    ui.Label2[1] = new VerticalCaption(QString(), canvas);
    PlaceTwips(ui.Label2[1], 480, 2280, 195, 1095);
    platform::NameControl(ui.Label2[1], Indexed("Label2", 1));
    setYCaption(QStringLiteral("位変 ∥Ｙ"));
    for (auto* label : ui.Label2) {
        label->setFont(SmallFont());
        label->setAttribute(Qt::WA_TranslucentBackground);
    }

    ui.Command9 = platform::MakeButton(canvas, QStringLiteral("Command9"), QStringLiteral("ﾋﾞｼﾞｭｱﾙ補正"),
                                       6450, 180, 1245, 285);
    // Stands at the same corner as Command9 and starts hidden. placeCanvasControls shows it for
    // the reaction graph and moves it to the right edge of the canvas.
    ui.Command7 = platform::MakeButton(canvas, QStringLiteral("Command7"), QStringLiteral("反力変位補正"),
                                       6450, 180, 1275, 315);
    ui.Command7->setFont(SmallFont());
    ui.Command7->hide();
    ui.Command4 = platform::MakeButton(canvas, QStringLiteral("Command4"), QStringLiteral("摩擦損失量設定"),
                                       540, 1200, 1395, 315);
    ui.Command4->setFont(SmallFont());
    ui.Command4->hide();
    ui.Check2 = MakeCheck(canvas, QStringLiteral("Check2"), QStringLiteral("クリープ係数表示・印刷"), 5760,
                          5760, 1995, 255);
    ui.Check2->setFont(SmallFont());
    ui.Check2->hide();
    ui.Check3 = MakeCheck(canvas, QStringLiteral("Check3"), QStringLiteral("ﾎﾟｲﾝﾄに荷重を表示"), 600, 5820,
                          1815, 255);
    ui.Check3->setChecked(true);
    ui.Check3->hide();
    for (auto* box : {ui.Check2, ui.Check3})
        box->setStyleSheet(
            QStringLiteral("background: %1;").arg(platform::StyleColor(platform::draw::kWhite)));
    ui.Label3 = platform::MakeLabel(canvas, QStringLiteral("Label3"), QString(), 5820, 4740, 1875, 195);
    ui.Label3->setFont(SmallFont());
    ui.Label3->setAlignment(Qt::AlignCenter);
    ui.Label3->setStyleSheet(QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kRed)));
    ui.Label3->hide();
}

void Form7::connectControls() {
    auto& ui = *ui_;
    // The clicks go through selectionClicked and not straight to Option1_Click, so that a choice
    // made during a drawing can wait for its end. The index is captured by value because the loop
    // variable is gone when the click arrives.
    for (int i = 0; i < kGraphKinds; ++i)
        connect(ui.Option1[std::size_t(i)], &platform::OptionButton::Click, this,
                [this, i] { selectionClicked(i); });
    connect(ui.Check1, &platform::CheckBox::Click, this, &Form7::Check1_Click);
    connect(ui.Check2, &platform::CheckBox::Click, this, &Form7::Check2_Click);
    connect(ui.Check3, &platform::CheckBox::Click, this, &Form7::RedrawGraph);
    connect(ui.Check4, &platform::CheckBox::Click, this, &Form7::RedrawGraph);
    connect(ui.Image1, &platform::Label::Click, this, &Form7::Command6_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &Form7::Command6_Click);
    connect(ui.Command22, &QPushButton::clicked, this, &Form7::Command22_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Form7::RedrawGraph);
    connect(ui.Command3, &QPushButton::clicked, this, &Form7::CloseGraphWindow);
    connect(ui.Command9, &QPushButton::clicked, this, &Form7::Command9_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form7::Command7_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Form7::Command4_Click);
    connect(ui.Command8, &QPushButton::clicked, this, &Form7::Command8_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &Form7::ConfirmScales);
    // Pairs the boxes of axes that show the same quantity. Boxes 7 and 8 are the load axis of the
    // load-displacement graph and 13 and 14 that of the elastic graph; boxes 9 and 10 are its
    // displacement axis and 11 and 12 that of the time-displacement graph.
    linkBox(7, 13);
    linkBox(8, 14);
    linkBox(9, 11);
    linkBox(10, 12);
}

// --- Lifecycle ------------------------------------------------------------

void Form7::onLoad() {
    constexpr int kWidth = 11145;
    constexpr int kHeight = 8430;
    const QRect screen = shell_.services().screen.availableGeometry();
    const int screenWidth = platform::PixelsToTwips(screen.width());
    const int screenHeight = platform::PixelsToTwips(screen.height());
    // Puts the window at the right edge, centred in height. A screen of 28800 by 16200 twips gives
    // a left of 17655 and a top of 3885; a screen smaller than the window gives 0 instead of a
    // negative place. The size must be set before ResizeLayout, which reads it.
    setGeometryTwips(std::max(0, screenWidth - kWidth), std::max(0, (screenHeight - kHeight) / 2), kWidth,
                     kHeight);
    auto& graph = shell_.state().graph;
    graph.SelectedReading = 1;
    graph.ReactionCorrectionMode = 0;
    ResizeLayout();
    // Remembers the size just laid out, so that eventFilter can recognise the resize event of the
    // first showing and skip a second drawing. A window already visible gets an invalid size,
    // which matches no real one.
    loadedLayoutSize_ = widget()->isVisible() ? QSize() : widget()->size();
}

void Form7::onActivate() {
    if (!ui_) return;
    ui_->Picture1->setFocus();
    const auto& scales = shell_.record().scales;
    // Mode 2 means the user's own scales and clears the tick; any other mode shows it. The box is
    // connected to Check1_Click, so the controls are tested again after its value is set.
    ui_->Check1->setValue(scales.GraphScaleMode == 2 ? 0 : 1);
    if (!ui_) return;
    if (scales.GraphScaleMode == 2)
        for (int box = 1; box <= kScaleBoxes; ++box) {
            // Boxes 1 to 28 each have a slot, so the index cannot be -1 here. The stored text goes
            // in without its null characters but otherwise unchanged; RedrawGraph then rewrites
            // the boxes of the selected graph as plain decimals.
            QString stored = scales.GraphScaleSlots[std::size_t(SlotOfBox(box))].toQString();
            stored.remove(QChar(u'\0'));
            boxes_->setText(box, stored);
        }
    // The second redraw draws what the first drew unless something ran in
    // between that could change it (the first lets events through).
    bool disturbed = false;
    {
        // The inner block ends the watch before the second redraw, so that only events during the
        // first one count.
        const EventWatch watch(disturbed);
        RedrawGraph();
    }
    if (disturbed) RedrawGraph();
}

bool Form7::onQueryUnload(platform::CloseReason reason) {
    // CloseGraphWindow has already run the closing steps when it closes with the reason Program,
    // so they run here only for a close by the user. The result is true either way: this window
    // does not refuse to close.
    if (reason == platform::CloseReason::User) {
        shell_.state().readingEditor.GraphWindowClosed = -1;
        closingSteps();
    }
    return true;
}

void Form7::onUnload() {
    // The correction window works on this graph and is closed with it. The closed flag is set
    // again here because a close for a reason other than the user's does not pass through the
    // closing steps in onQueryUnload.
    closeCorrectionWindow();
    shell_.state().readingEditor.GraphWindowClosed = -1;
}

void Form7::onControlsDestroyed() {
    // An empty ui_ is the sign the other methods test for before touching a control. The held
    // drawing and the shown kind go with it, so nothing is redrawn from an earlier showing. The
    // drawing_ count stays, because a DrawGraph still running takes back its own step when it
    // returns.
    ui_.reset();
    drawingHeld_ = false;
    heldDrawing_.reset();
    shownKind_ = -1;
    shownBackGraph_ = false;
}

bool Form7::eventFilter(QObject* watched, QEvent* event) {
    // A held drawing is made just before the canvas paints, so the paint that follows already
    // shows it. The event itself is not consumed.
    if (heldDrawing_ && ui_ && watched == ui_->Picture1 && event->type() == QEvent::Paint) drawHeld();
    if (ui_ && watched == widget() && event->type() == QEvent::Resize) {
        // The size given when the window is first shown is the one the
        // loading laid out and drew for: that showing leaves the picture.
        const auto* resize = static_cast<QResizeEvent*>(event);
        // The first showing has no valid old size; if its new size is also the one onLoad laid
        // out, nothing needs doing. The remembered size is then dropped, so the exception holds
        // for one resize event and later ones lay the window out again.
        if (resize->oldSize().isValid() || resize->size() != loadedLayoutSize_) ResizeLayout();
        loadedLayoutSize_ = QSize();
    }
    if (ui_ && scaleBoxKey(watched, event)) return true;
    return platform::Window::eventFilter(watched, event);
}

void Form7::closeCorrectionWindow() {
    // The existence test comes first, so the shell is not asked for a window that is not there.
    if (shell_.windowExists(WindowId::Form11) && shell_.window(WindowId::Form11).isLoaded())
        shell_.window(WindowId::Form11).close();
}

// --- Drawing --------------------------------------------------------------

int Form7::selectedKind() const {
    // Gives the index of the first selected option, which is the graph kind, or -1 without
    // controls or without a selection. DrawGraph ignores -1, so callers may pass the result
    // straight on.
    if (!ui_) return -1;
    for (int i = 0; i < kGraphKinds; ++i)
        if (ui_->Option1[std::size_t(i)]->value()) return i;
    return -1;
}

int Form7::GraphSelector() const {
    return selectedKind();
}

GraphContext Form7::context() {
    // The context refers to the application state and the boxes, so changes to them are seen while
    // drawing, whereas the tick boxes are copied once. It must not outlive this window. The
    // caption callback tests ui_ again, since events run by the pump may have destroyed the
    // controls.
    GraphContext context{shell_.state(), *boxes_};
    context.pumpEvents = [this] { shell_.services().pump.pump(); };
    if (ui_) {
        context.switches.creepCoefficient = ui_->Check2->value();
        context.switches.pointLoads = ui_->Check3->value();
        context.switches.lastElastic = ui_->Check4->value();
        context.setCreepLabel = [this](const QString& text) {
            if (ui_) ui_->Label3->setText(text);
        };
    }
    return context;
}

FrameGeometry Form7::canvasGeometry() const {
    // Needs the controls to exist; the callers test ui_ first. The size is read at each call, so a
    // drawing after a resize gets the new plot area.
    return FrameGeometry::Screen(ui_->Picture1->widthTwips(), ui_->Picture1->heightTwips());
}

platform::draw::Surface& Form7::GraphCanvas() {
    // Loads the window on demand, so a caller can draw before it was shown. The reference is good
    // only as long as the controls are.
    if (!ui_) load();
    return ui_->Picture1->surface();
}

void Form7::DrawGraph(int kind, bool reactionCorrection) {
    if (!ui_ || kind < 0 || kind >= kGraphKinds) return;
    GraphContext drawing = context();
    // What is drawn is noted before the drawing starts, so redrawShownGraph can repeat it with the
    // same correction. Choosing an ordinary graph also ends the view that Command7_Click put up.
    shownKind_ = kind;
    shownCorrection_ = reactionCorrection;
    shownBackGraph_ = false;
    // A count and not a flag: events let through may start a drawing inside this one, and its end
    // must not make the outer one look finished. redrawShownGraph and selectionClicked wait while
    // it is above 0.
    ++drawing_;
    DrawGraphOfKind(GraphKind(kind), reactionCorrection, ui_->Picture1->surface(), drawing, canvasGeometry());
    --drawing_;
}

void Form7::redrawShownGraph() {
    if (!ui_) return;
    // After a drawing that lets events through, which would draw over this one.
    if (drawing_ > 0) {
        // Tries again from the event loop, and as often as needed, because the retry makes the
        // same test.
        QTimer::singleShot(0, this, &Form7::redrawShownGraph);
        return;
    }
    auto& canvas = ui_->Picture1->surface();
    // The layer in use is put back at the end, so a cross-hair or view working on the overlay
    // finds the canvas as it left it. Only the picture is repeated, from the record and boxes as
    // they stand.
    const platform::draw::Layer layer = canvas.layer();
    canvas.setLayer(platform::draw::Layer::Persistent);
    canvas.clear();
    if (shownBackGraph_) {
        GraphContext drawing = context();
        ++drawing_;
        BackTSGraph(canvas, drawing, canvasGeometry());
        --drawing_;
    } else if (shownKind_ >= 0) {
        DrawGraph(shownKind_, shownCorrection_);
    }
    // The controls are tested and the surface fetched afresh, because events let through by the
    // drawing may have closed the window.
    if (ui_) ui_->Picture1->surface().setLayer(layer);
}

void Form7::selectionClicked(int index) {
    // A graph chosen while a drawing lets the window's events through waits
    // for that drawing: run at once, its graph would be drawn over by the
    // rest of the graph before (the curve after the grid, on either layer).
    if (drawing_ > 0) {
        // Comes back to this method and not to Option1_Click, so the choice keeps waiting if
        // another drawing has begun meanwhile.
        QTimer::singleShot(0, this, [this, index] { selectionClicked(index); });
        return;
    }
    Option1_Click(index);
}

void Form7::drawSelected(bool reactionCorrection) {
    DrawGraph(selectedKind(), reactionCorrection);
}

void Form7::HoldDrawing(bool hold) {
    // While the hold is on, RedrawGraph puts off the load-displacement graph and keeps just the
    // latest request, so several redraws in a row cost one drawing. Releasing the hold draws at
    // once what is still waiting; a paint of the canvas may have drawn it earlier.
    drawingHeld_ = hold;
    if (!hold) drawHeld();
}

void Form7::drawHeld() {
    if (!heldDrawing_) return;
    // The value is copied and the request cleared before drawing, so a call arriving in between
    // finds nothing left to draw. The kind is fixed because RedrawGraph holds no other.
    const bool reactionCorrection = *heldDrawing_;
    heldDrawing_.reset();
    DrawGraph(int(GraphKind::LoadDisplacement), reactionCorrection);
}

int Form7::CanvasCheckValue(int check) const {
    // The argument is the number in the control's name, 2 to 4. Any other number, or a window
    // without controls, reads as not ticked.
    if (!ui_) return 0;
    switch (check) {
        case 2:
            return ui_->Check2->value();
        case 3:
            return ui_->Check3->value();
        case 4:
            return ui_->Check4->value();
        default:
            return 0;
    }
}

void Form7::RedrawGraph() {
    // Brings the record up to date from the readings grid, then the averages, then the scale
    // boxes, and draws last. Each step reads what the one before wrote: the automatic scales come
    // from the averages, and the renderers read the boxes.
    if (!ui_) return;
    // The readings live in the readings window's grid: without that window
    // there is nothing to copy, and the record is left as it is.
    if (!shell_.windowExists(WindowId::Form6) || !shell_.window(WindowId::Form6).isLoaded()) return;
    auto* readings = shell_.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6);
    if (!readings) return;
    auto& state = shell_.state();
    auto& grid = readings->ReadingsGrid();
    // The same row count goes to every step below, so the readings and the averages cover the same
    // rows.
    const int rows = readings::ReadingRowsInHand(readings->ReadingCountBoxText(), grid);
    readings::StoreReadingsGrid(grid, rows, state.record.conditions, state.record.readings);
    const bool averagesShown =
        shell_.windowExists(WindowId::Form8) && shell_.window(WindowId::Form8).isVisible();
    // Averages edited by hand are taken over only while their window is visible and no reload of
    // it is pending. They are mirrored into the state first, because AverHenkan is handed those
    // averages together with the grid.
    if (averagesShown && state.readingEditor.AverageReloadPending == 0) {
        if (auto* averages = shell_.existingLinkOf<app::AveragesWindowLink>(WindowId::Form8))
            readings::MirrorEditedAverages(averages->AveragesGrid(), rows,
                                           readings::GaugesOf(state.record.conditions), state.averages);
        readings::AverHenkan(grid, rows, readings::GaugesOf(state.record.conditions), state.averages,
                             state.conversionBases);
    }
    readings::RecomputeAverages(grid, rows, state.record.conditions, state.averages);

    // The boxes are settled before drawing. With automatic scales a maximum load of 123 becomes
    // 147.6, written as 148, then 14.8 written as 15, then 150: the load axis runs to 150 in steps
    // of 15. With the user's scales the boxes are filled from the stored slots, which overwrites
    // what was typed but not stored.
    const int kind = selectedKind();
    if (kind < 0) return;
    // Automatic while the switch is ticked: a test never switched (mode 0)
    // shows the tick and so is drawn to automatic scales as well.
    if (ui_->Check1->value() == 1 && state.record.scales.GraphScaleMode != 2)
        AutoScaleGraph(GraphKind(kind), ComputeExtents(state.record, state.averages), *boxes_,
                       state.record.scales);
    else
        RestoreScaleBoxes(GraphKind(kind), state.record.scales, *boxes_);
    // The load-displacement graph clears both layers first and lets no
    // event through while it draws: held, it supersedes one held before.
    if (drawingHeld_ && kind == int(GraphKind::LoadDisplacement)) {
        // Only the correction setting is fixed now. The record and the boxes are read when
        // drawHeld draws, so the picture shows them as they are then.
        heldDrawing_ = state.graph.ReactionCorrectionMode != 0;
        return;
    }
    drawSelected(state.graph.ReactionCorrectionMode != 0);
}

// --- Layout ---------------------------------------------------------------

void Form7::ResizeLayout() {
    if (!ui_) return;
    auto& ui = *ui_;
    auto& canvas = ui.Picture1->surface();
    canvas.setLayer(platform::draw::Layer::Persistent);
    canvas.clear();
    const int width = widthTwips();
    const int height = heightTwips();
    const bool automatic = ui.Check1->value() != 0;
    // At a width of 11145 the canvas is 10445 wide with automatic scales and 8630 with the panel.
    // The panel then starts at 540 + 8630 + 45 = 9215 and ends at 11030, inside the window. The
    // limit of 0 keeps a narrow window from giving a negative width.
    const int canvasWidth = std::max(0, automatic ? width - 700 : width - kPanelWidth - 700);
    // A height of 8430 gives 6730. The lower limit joins without a jump, since 3120 - 1700 is
    // 1420.
    const int canvasHeight = height > 3120 ? height - 1700 : 1420;
    PlaceTwips(ui.Picture1, kCanvasLeft, kCanvasTop, canvasWidth, canvasHeight);
    if (!automatic) PlaceTwips(ui.Frame4, kCanvasLeft + canvasWidth + 45, 0, kPanelWidth, 7635);
    PlaceTwips(ui.StatusBar1, 0, std::max(0, height - kStatusHeight), width, kStatusHeight);
    // The axis captions follow the canvas's size.
    PlaceTwips(ui.Label2[1], 480, canvasHeight / 2 - 195 / 3, 195, 1095);
    PlaceTwips(ui.Label2[0], canvasWidth / 2 + 195 / 3, 240, 1395, 195);

    const int kind = selectedKind();
    if (kind == int(GraphKind::TimeDisplacement)) {
        canvas.clear();
        canvas.setLayer(platform::draw::Layer::Persistent);
    }
    // Draws from the boxes and the record as they stand, without copying the readings again. It
    // comes after the canvas got its new size, which canvasGeometry reads.
    drawSelected(false);
    placeCanvasControls();
}

void Form7::placeCanvasControls() {
    // Places the controls that only some graphs use, measured from the canvas's right and bottom
    // edges, so the canvas must have its size first. It shows controls but hides none when the
    // kind changes.
    auto& ui = *ui_;
    const int kind = selectedKind();
    const int width = ui.Picture1->widthTwips();
    const int height = ui.Picture1->heightTwips();
    if (kind == int(GraphKind::Creep)) {
        PlaceTwips(ui.Check2, width - (1995 + 300), height - 3 * 255, 1995, 255);
        // The check box covers 765 to 510 twips above the bottom edge. The caption starts at
        // int(2.5 * 195) = 487, just below it, and is placed only while the box is ticked.
        if (ui.Check2->value())
            PlaceTwips(ui.Label3, width - (1875 + 300), height - int(2.5 * 195), 1875, 195);
    }
    if (kind == int(GraphKind::Creep) || kind == int(GraphKind::LogLog)) {
        ui.Check3->show();
        PlaceTwips(ui.Check3, 500, height - 3 * 255, 1815, 255);
    }
    if (kind == int(GraphKind::ReactionLoadDisplacement)) {
        ui.Command7->show();
        PlaceTwips(ui.Command7, width - (1275 + 100), 200, 1275, 315);
    }
}

// --- Commands -------------------------------------------------------------

void Form7::closingSteps() {
    // The user's scales are confirmed first, because RedrawGraph refills the boxes from the stored
    // slots. The automatic save follows the redraw, which copies the readings grid into the record
    // that is saved.
    if (ui_ && ui_->Check1->value() == 0) ConfirmScales();
    RedrawGraph();
    shell_.AutoSaveTest();
    shell_.state().readingEditor.GraphWindowClosed = -1;
}

void Form7::CloseGraphWindow() {
    if (!ui_) return;
    closingSteps();
    // The reason Program keeps onQueryUnload from running the closing steps a second time.
    close(platform::CloseReason::Program);
}

void Form7::Command2_Click() {
    auto& graph = shell_.state().graph;
    // Switches between 0 and -1, where any value but 0 counts as reversed. The axis direction
    // changes neither readings nor scales, so drawing the selected graph again is enough.
    graph.YAxisReversed = graph.YAxisReversed != 0 ? 0 : -1;
    drawSelected(false);
}

void Form7::Command4_Click() {
    shell_.showWindow(WindowId::Form12);
}

void Form7::Command6_Click() {
    shell_.AutoSaveTest();
    // Only the elastic graph asks whether to add the load-displacement graph; for other kinds the
    // earlier print choice stays as it is. Any answer but Yes stores 0.
    if (selectedKind() == int(GraphKind::ElasticPlastic)) {
        platform::MessageSpec question;
        question.text = QStringLiteral("P-Sグラフをつけますか？");
        question.title = QStringLiteral("弾性塑性グラフ選択");
        question.buttons = platform::MsgButtons::YesNo;
        question.icon = platform::MsgIcon::Information;
        const bool withHalfPage = shell_.services().messages.show(question) == platform::MsgResult::Yes;
        shell_.state().print.PrintWithLoadDisplacement = withHalfPage ? 1 : 0;
    }
    shell_.showWindow(WindowId::LPrintsForm);
}

void Form7::Command7_Click() {
    if (!ui_) return;
    auto& state = shell_.state();
    // The mode stays set after this command, and RedrawGraph passes it on as the correction until
    // it is put back to 0, as onLoad does.
    if (selectedKind() == int(GraphKind::ReactionLoadDisplacement)) state.graph.ReactionCorrectionMode = -1;
    // The view runs along the load, as the reaction graph does: its caption
    // and the time boxes stay as they are.
    auto& canvas = ui_->Picture1->surface();
    canvas.clear();
    GraphContext drawing = context();
    BackTSGraph(canvas, drawing, canvasGeometry());
    // Makes a change of resolution repeat this view instead of the graph of the selected option.
    // The next DrawGraph clears the mark.
    shownBackGraph_ = true;
    if (!ui_) return;
    // Leaves the canvas on the overlay before the correction window opens, so drawing that follows
    // does not alter the view on the persistent layer.
    ui_->Picture1->surface().setLayer(platform::draw::Layer::Overlay);
    shell_.showWindow(WindowId::Form11);
}

void Form7::Command9_Click() {
    shell_.showWindow(WindowId::Form11);
    RedrawGraph();
}

void Form7::Command22_Click() {
    // Set before the save window is shown, so that the window finds the request when it opens.
    shell_.state().run.OverwriteSaveFlag = -1;
    shell_.showWindow(WindowId::SaveForm);
}

void Form7::Check2_Click() {
    if (!ui_) return;
    // Ticking the box also brings its caption into place, so the layout runs before the redraw,
    // which picks up the new tick through context().
    placeCanvasControls();
    RedrawGraph();
}

}  // namespace graphs
