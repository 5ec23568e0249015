// The graph window's scale panel with its 28 boxes and their links, the
// automatic-scale switch, ConfirmScales with the axis questions, and the
// graph selection.
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

#include "graphs/graph_scales.h"
#include "graphs/graph_window.h"
#include "graphs/graph_window_boxes.h"
#include "graphs/single_curve_graphs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"

namespace graphs {

using app::WindowId;
using platform::PlaceTwips;

namespace {

// The frames of the scale panel in panel order: kind, caption, top.
struct PanelFrame {
    GraphKind kind;
    const char* caption;
    int top;
};
// The tops step by 960 and each frame is 945 high, which leaves a gap of 15. The last frame ends
// at 6600 + 945 = 7545, inside the panel's 7635. The four-quadrant graph has no entry, so
// markScaleFrames treats it separately.
constexpr PanelFrame kPanelFrames[7] = {
    {GraphKind::LoadDisplacement, "荷重 - 変位", 840},
    {GraphKind::TimeDisplacement, "時間 - 変位", 1800},
    {GraphKind::ElasticPlastic, "弾性 ＆ 塑性", 2760},
    {GraphKind::Creep, "クリープ", 3720},
    {GraphKind::LogLog, "LogP-LogS", 4680},
    {GraphKind::TimeLoad, "時間 - 荷重", 5640},
    {GraphKind::ReactionLoadDisplacement, "反力P-S", 6600},
};
// The index of Frame5 that holds each frame after Frame1.
constexpr int kFrame5Index[7] = {-1, 0, 1, 2, 5, 3, 4};

const QColor kHighlight = platform::ColorFromValue(platform::draw::kLightRed);

// Qt paints the Window colour of a child widget only when the widget fills its own background, so
// setting the palette alone would not be enough.
void SetBack(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

}  // namespace

// Needs ui_ to exist already. The panel is built in its automatic state, with Frame4, Frame1 and
// both buttons hidden, and Check1_Click later toggles from that state.
void Form7::buildScalePanel(QWidget& widget) {
    auto& ui = *ui_;
    ui.Frame4 = new platform::Frame(QStringLiteral("ｽｹｰﾙの設定"), &widget);
    PlaceTwips(ui.Frame4, 9180, 0, 1815, 7635);
    platform::NameControl(ui.Frame4, QStringLiteral("Frame4"));
    ui.Frame4->hide();
    ui.Command8 = platform::MakeButton(ui.Frame4, QStringLiteral("Command8"),
                                       QStringLiteral("現在のｸﾞﾗﾌをｵｰﾄ"), 60, 210, 1695, 255);
    ui.Command5 = platform::MakeButton(ui.Frame4, QStringLiteral("Command5"), QStringLiteral("スケール確定"),
                                       210, 495, 1455, 315);
    ui.Command5->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    for (int f = 0; f < 7; ++f) {
        const PanelFrame& spec = kPanelFrames[f];
        auto* frame = new platform::Frame(QString::fromUtf8(spec.caption), ui.Frame4);
        PlaceTwips(frame, 60, spec.top, 1695, 945);
        // The LogP-LogS frame differs from the others: its boxes are wider, and its second row
        // holds a minimum instead of an interval.
        const bool logLog = spec.kind == GraphKind::LogLog;
        if (f == 0) {
            ui.Frame1 = frame;
            platform::NameControl(frame, QStringLiteral("Frame1"));
            // This hide is needed although the parent is hidden too: Check1_Click reads Frame1's
            // own hidden flag to tell which scale mode is in force.
            frame->hide();
        } else {
            // The Frame5 numbers don't follow the panel order. LogP-LogS at f = 4 becomes
            // Frame5(5), while 時間 - 荷重 at f = 5 becomes Frame5(3).
            ui.Frame5[std::size_t(kFrame5Index[f])] = frame;
            platform::NameControl(frame, QStringLiteral("Frame5(%1)").arg(kFrame5Index[f]));
        }
        const int xLeft = logLog ? 540 : 600;
        const int boxWidth = logLog ? 555 : 495;
        // The Y column overlaps the X column by 15, so the boxes share a border. Both widths put
        // it at the same place: 600 + 495 - 15 and 540 + 555 - 15 are both 1080.
        const int yLeft = xLeft + boxWidth - 15;
        // The headings and the rows start under the frame's title (in
        // its first 195), so that the title stands clear of "Ｘ軸".
        platform::MakeLabel(frame, QString(), QStringLiteral("Ｘ軸"), xLeft, 225, boxWidth, 180);
        platform::MakeLabel(frame, QString(), QStringLiteral("Ｙ軸"), yLeft, 225, boxWidth, 180);
        platform::MakeLabel(frame, QString(), QStringLiteral("最大"), 60, 405, xLeft - 60, 270);
        platform::MakeLabel(frame, QString(), logLog ? QStringLiteral("最小") : QStringLiteral("間隔"), 60,
                            645, xLeft - 60, 270);
        // These three arrays share one order: X maximum, X second row, Y maximum, Y second row.
        // The caption logic below relies on it, with k < 2 meaning the X axis and an even k the
        // top row.
        const int lefts[4] = {xLeft, xLeft, yLeft, yLeft};
        const int tops[4] = {405, 645, 405, 645};
        const ScaleBoxSpec& boxes = ScaleBoxesOf(spec.kind);
        const int numbers[4] = {boxes.xMax, boxes.xInterval, boxes.yMax, boxes.yInterval};
        for (int k = 0; k < 4; ++k) {
            const int number = numbers[k];
            auto* box = new platform::TextBox(frame);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A box holds no more than its stored slot: 8 characters.
            box->setMaxLength(8);
            PlaceTwips(box, lefts[k], tops[k], boxWidth, 270);
            // Read by its column and row captions, e.g. "Ｘ軸最大".
            const QString axis = k < 2 ? QStringLiteral("Ｘ軸") : QStringLiteral("Ｙ軸");
            const QString row = k % 2 == 0 ? QStringLiteral("最大")
                                           : (logLog ? QStringLiteral("最小") : QStringLiteral("間隔"));
            platform::NameControl(box, QStringLiteral("Text%1").arg(number), axis + row);
            box->installEventFilter(this);
            // Boxes are kept by their number, not by panel position, because the links, the axis
            // questions and the scale slots all address them by number.
            ui.Text[std::size_t(number)] = box;
        }
    }
    // The design texts.
    MemoryScaleBoxes design;
    // Runs after all the frames are built, since the boxes are not created in number order. The
    // seven frames with four boxes each must fill all of 1 to 28, or this loop would meet a null
    // pointer.
    for (int box = 1; box <= kScaleBoxes; ++box) ui.Text[std::size_t(box)]->setText(design.text(box));
    const QColor face = QApplication::palette().color(QPalette::Button);
    // These are the boxes that a Yes in the axis questions overwrites: 11 and 12, 13 and 14, 21
    // and 22. The button colour sets them apart from boxes that hold a scale of their own.
    for (int box : {11, 12, 13, 14, 21, 22}) {
        QPalette colours = ui.Text[std::size_t(box)]->palette();
        colours.setColor(QPalette::Base, face);
        ui.Text[std::size_t(box)]->setPalette(colours);
    }
    for (int box : {13, 14})
        ui.Text[std::size_t(box)]->setToolTip(QStringLiteral("荷重 - 変位グラフのＸ軸とリンク"));
    for (int box : {11, 12})
        ui.Text[std::size_t(box)]->setToolTip(QStringLiteral("荷重 - 変位グラフのＹ軸とリンク"));
    // Both buttons are hidden in their own right, as Check1_Click shows and hides them one by one
    // along with the panel.
    ui.Command8->hide();
    ui.Command5->hide();
}

// The link runs one way: a change in the source is copied to the target, but an edit of the target
// stays there. A linked pair can therefore still differ, which is what the axis questions look
// for.
void Form7::linkBox(int source, int target) {
    auto* from = ui_->Text[std::size_t(source)];
    auto* to = ui_->Text[std::size_t(target)];
    connect(from, &platform::TextBox::Change, this, [from, to] {
        to->setText(from->text());
        // The cursor stays put while the user is in the target box; otherwise the text is shown
        // from its start.
        if (!to->hasFocus()) to->setCursorPosition(0);
    });
}

QString Form7::ScaleBoxText(int index) const {
    // Gives an empty string for a number outside 1 to 28 or while the controls don't exist;
    // setScaleBoxText ignores the same cases.
    return boxes_->text(index);
}

void Form7::setScaleBoxText(int index, const QString& text) {
    boxes_->setText(index, text);
}

bool Form7::scaleBoxKey(QObject* watched, QEvent* event) {
    // The type is tested first because the cast below is valid only for a key event.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    for (int box = 1; box <= kScaleBoxes; ++box)
        if (watched == ui_->Text[std::size_t(box)]) {
            // ConfirmScales can put up a question, during which the window may go away, so nothing
            // of the form is touched after it.
            ConfirmScales();
            return true;
        }
    return false;
}

// --- Automatic and manual scales -------------------------------------------

void Form7::Check1_Click() {
    if (!ui_) return;
    auto& ui = *ui_;
    ui.Picture1->surface().clear();
    auto& scales = shell_.record().scales;
    // The switch toggles on Frame1's state, not on the value of Check1. isHidden reports the
    // frame's own flag, so the test also holds while the whole window is not on screen; isVisible
    // would not.
    if (!ui.Frame1->isHidden()) {
        for (QWidget* control : {static_cast<QWidget*>(ui.Frame1), static_cast<QWidget*>(ui.Frame4),
                                 static_cast<QWidget*>(ui.Command5), static_cast<QWidget*>(ui.Command8)})
            control->hide();
        // Mode 1 stands for automatic scales with the panel hidden, mode 2 for manual scales with
        // the panel shown.
        scales.GraphScaleMode = 1;
    } else {
        for (QWidget* control : {static_cast<QWidget*>(ui.Frame1), static_cast<QWidget*>(ui.Frame4),
                                 static_cast<QWidget*>(ui.Command5), static_cast<QWidget*>(ui.Command8)})
            control->show();
        scales.GraphScaleMode = 2;
        const int kind = selectedKind();
        // Going manual fills the boxes of the selected kind from the scales stored in the record.
        // With no option selected the kind is -1 and the boxes keep their texts.
        if (kind >= 0) RestoreScaleBoxes(GraphKind(kind), scales, *boxes_);
    }
    RedrawGraph();
    ResizeLayout();
}

void Form7::Command8_Click() {
    if (!ui_) return;
    // The first ConfirmScales runs with Check1 at 1, where a Cancel in an axis question doesn't
    // stop it; the second runs with Check1 at 0, where it does. The ui_ test between them covers a
    // window closed during the first.
    ui_->Check1->setValue(1);
    ConfirmScales();
    if (!ui_) return;
    ui_->Check1->setValue(0);
    ConfirmScales();
}

// --- The axis questions ----------------------------------------------------

// The three axis questions: the pair of boxes, the pair it must agree with
// (the first of which a Cancel names), the question's first line, and
// whether a Yes also stores the pair in its slots (the time question
// confirms all the boxes instead).
struct Form7::AxisQuestion {
    int first, second;
    int partnerFirst, partnerSecond;
    const char16_t* firstLine;
    bool storesSlots;
};

// Reads as: boxes 13 and 14 must agree with 7 and 8. A Yes copies 7 into 13 and 8 into 14, never
// the other way.
const Form7::AxisQuestion Form7::kLoadAxis{
    13, 14, 7, 8, u"荷重－変位グラフと、弾性－塑性グラフの荷重軸（Ｘ軸）のスケールが異なります。", true};
const Form7::AxisQuestion Form7::kDisplacementAxis{
    11, 12, 9, 10, u"荷重－変位グラフと、時間－変位グラフの変位軸（Ｙ軸）のスケールが異なります。", true};
const Form7::AxisQuestion Form7::kTimeAxis{
    21, 22, 5, 6, u"時間－荷重グラフと、時間－変位グラフの時間軸（Ｘ軸）のスケールが異なります。", false};

// Go means the caller may carry on: the pairs agree, the answer was Yes or No, or it was Cancel
// with automatic scales. After a No the pairs still differ, so the same question comes up next
// time.
Form7::Asked Form7::ask(const AxisQuestion& axis) {
    if (!PairsDiffer(*boxes_, axis.first, axis.second, axis.partnerFirst, axis.partnerSecond))
        return Asked::Go;
    platform::MessageSpec question;
    question.text = QString::fromUtf16(axis.firstLine) + QStringLiteral("\r\n") +
                    QStringLiteral("このスケールが異なると、ＰＴＳグラフを正しく表示出来なくなります。") +
                    QStringLiteral("\r\n") + QStringLiteral("スケールを同じにしますか？");
    question.title = QStringLiteral("スケール情報");
    question.buttons = platform::MsgButtons::YesNoCancel;
    question.icon = platform::MsgIcon::Information;
    const auto answer = shell_.services().messages.show(question);
    // The window can be unloaded while the message is up. Stop then keeps the callers from using
    // controls that are gone.
    if (!ui_) return Asked::Stop;
    if (answer == platform::MsgResult::Cancel && ui_->Check1->value() == 0) {
        // Manual scales: the user corrects the named box and confirms again.
        ui_->Text[std::size_t(axis.partnerFirst)]->setFocus();
        return Asked::Stop;
    }
    if (answer != platform::MsgResult::Yes) return Asked::Go;
    // If box 7 holds 50 and box 13 holds 40, a Yes to the load question leaves 50 in both.
    boxes_->setText(axis.first, boxes_->text(axis.partnerFirst));
    boxes_->setText(axis.second, boxes_->text(axis.partnerSecond));
    // runSelectGraph doesn't store the boxes after its questions, so the corrected pair goes into
    // the record here.
    if (axis.storesSlots) {
        auto& scales = shell_.record().scales;
        StoreBoxInSlot(axis.first, boxes_->text(axis.first), scales);
        StoreBoxInSlot(axis.second, boxes_->text(axis.second), scales);
    } else {
        // This can't recurse without end, as ConfirmScales never asks the time question. It does
        // ask the other two again if their pairs still differ, and it may end with the window
        // closed.
        ConfirmScales();
    }
    return Asked::Go;
}

void Form7::ConfirmScales() {
    if (!ui_) return;
    // The questions come before StoreAllBoxes, so a Stop leaves the remaining slots as they were.
    // A pair already accepted with Yes in the first question stays stored even if the second is
    // cancelled.
    if (ask(kLoadAxis) == Asked::Stop) return;
    if (ask(kDisplacementAxis) == Asked::Stop) return;
    StoreAllBoxes(*boxes_, shell_.record().scales);
    drawSelected(false);
}

// --- Graph selection -------------------------------------------------------

void Form7::SelectGraph(int index) {
    if (index < 0 || index >= kGraphKinds) return;
    // The option buttons exist only once the window is loaded, so a selection made from elsewhere
    // loads it first.
    if (!ui_) load();
    auto* option = ui_->Option1[std::size_t(index)];
    // Selecting the option raises its click; one already selected runs the
    // selection all the same, as setting it in code does.
    if (option->value())
        Option1_Click(index);
    else
        option->setValue(true);
}

void Form7::Option1_Click(int index) {
    runSelectGraph(index);
}

void Form7::markScaleFrames(int kind) {
    auto& ui = *ui_;
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int f = 0; f < 7; ++f) {
        const GraphKind frameKind = kPanelFrames[f].kind;
        bool marked = int(frameKind) == kind;
        // The four-quadrant graph is made up of four others and has no frame of its own, so their
        // four frames are marked. Any other kind marks just the frame that bears its kind.
        if (kind == int(GraphKind::FourQuadrant))
            marked = frameKind == GraphKind::LoadDisplacement || frameKind == GraphKind::TimeDisplacement ||
                     frameKind == GraphKind::ElasticPlastic || frameKind == GraphKind::TimeLoad;
        QWidget* frame = f == 0 ? static_cast<QWidget*>(ui.Frame1) : ui.Frame5[std::size_t(kFrame5Index[f])];
        SetBack(frame, marked ? kHighlight : face);
    }
}

void Form7::presentKind(int kind) {
    auto& ui = *ui_;
    // Both tables are indexed by kind and must keep the order of GraphKind. The caller has checked
    // the range. The Y captions are stored bottom to top, as setYCaption expects.
    static const char* const kX[kGraphKinds] = {
        "X＝荷重", "X＝時間(min)", "X＝荷重", "X＝保持時間(分後)", "X＝荷重", "", "X＝時間(min)", "X＝荷重"};
    static const char* const kY[kGraphKinds] = {"位変 ∥Ｙ", "位変 ∥Ｙ", "位変 ∥Ｙ", "位変 ∥Ｙ",
                                                "位変 ∥Ｙ", "",         "重荷 ∥Ｙ", "下沈 ∥Ｙ"};
    ui.Label2[0]->setText(QString::fromUtf8(kX[kind]));
    setYCaption(QString::fromUtf8(kY[kind]));
    // Controls are only shown here, since runSelectGraph has hidden them all beforehand. A control
    // added for one kind must also join that list, or it would stay visible for the next kind.
    switch (GraphKind(kind)) {
        case GraphKind::LoadDisplacement:
            ui.Command9->show();
            break;
        case GraphKind::ElasticPlastic:
            ui.Command4->show();
            ui.Check4->show();
            break;
        case GraphKind::Creep:
            ui.Check2->show();
            ui.Label3->show();
            break;
        case GraphKind::FourQuadrant:
            ui.Check4->show();
            break;
        default:
            break;
    }
    placeCanvasControls();
    drawSelected(false);
    if (!ui_) return;
    if (kind == int(GraphKind::LoadDisplacement) || kind == int(GraphKind::TimeDisplacement)) {
        // The layer changes only after drawSelected, for which runSelectGraph had set the
        // persistent layer. The next selection reads this layer to decide what becomes of a held
        // drawing.
        ui_->Picture1->surface().setLayer(platform::draw::Layer::Overlay);
        shell_.showWindow(WindowId::Form11);
    }
}

void Form7::runSelectGraph(int kind) {
    if (!ui_ || kind < 0 || kind >= kGraphKinds) return;
    markScaleFrames(kind);
    shell_.AutoSaveTest();
    // The save may let the window close, so the controls are looked up only after this test.
    if (!ui_) return;
    auto& ui = *ui_;
    for (QWidget* control : {static_cast<QWidget*>(ui.Command4), static_cast<QWidget*>(ui.Command9),
                             static_cast<QWidget*>(ui.Check2), static_cast<QWidget*>(ui.Check3),
                             static_cast<QWidget*>(ui.Check4), static_cast<QWidget*>(ui.Label3),
                             static_cast<QWidget*>(ui.Command7)})
        control->hide();
    // Each selection starts without the reaction correction, whatever the previous graph was
    // showing.
    shell_.state().graph.ReactionCorrectionMode = 0;
    auto& canvas = ui.Picture1->surface();
    // Cleared on both layers, the canvas shows nothing of a drawing held:
    // it is not made. The selection ends the hold.
    drawingHeld_ = false;
    // On the persistent layer the clear below would wipe the held drawing anyway, so it is
    // dropped. On the overlay it is made first, before the canvas is cleared and switched back.
    if (canvas.layer() == platform::draw::Layer::Persistent)
        heldDrawing_.reset();
    else
        drawHeld();
    canvas.clear();
    canvas.setLayer(platform::draw::Layer::Persistent);
    // Done before presentKind, which may itself show a window for the new kind.
    closeCorrectionWindow();
    presentKind(kind);
    RedrawGraph();
    // Pending events are handled before any question appears. One of them may close the window,
    // hence the test that follows.
    shell_.services().pump.pump();
    if (!ui_) return;
    if (ask(kLoadAxis) == Asked::Stop) return;
    if (ask(kDisplacementAxis) == Asked::Stop) return;
    // The time question comes last and its result is not needed, as nothing follows it.
    ask(kTimeAxis);
}

}  // namespace graphs
