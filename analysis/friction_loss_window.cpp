// The friction-loss window: its controls, its set-up over the graph window,
// the start and end decisions of the straight part, the clearing and the
// finish. The cursor steps and hold buttons are in friction_cursor_window.cpp.
#include "analysis/friction_loss_window.h"

#include <QWidget>
#include <cmath>

#include "platform/core/math.h"
#include "platform/core/text.h"
#include "platform/draw/surface.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/topmost.h"
#include "platform/ui/up_down.h"

namespace analysis {

using app::WindowId;
using platform::draw::ColorValue;
using platform::draw::LineStyle;

namespace {

// Lets the user fix the straight part of the elastic curve by a start and an end point, and
// derives the intercept, friction loss and free length from it. The four value labels are the
// working copy: activation and the cursor steps write them, captionPart reads them back as
// numbers, and the decisions store those in the record. Drawing goes to the graph window's canvas
// and is skipped while that window shows another kind of graph. pumpEvents can let this window
// close in the middle of a handler, so ui_ is tested again after it.
constexpr int kElasticPlastic = 2;

platform::Label* Caption(QWidget* parent, const QString& text, int left, int top, int width = 1400) {
    auto* label = platform::MakeLabel(parent, QString(), text, left, top, width, 255);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

platform::Label* ValueLabel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* label = platform::MakeLabel(parent, name, QString(), left, top, width, height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

}  // namespace

// The shell is held by reference and has to outlive the window. The repeats of the hold buttons
// run on the shell's clock.
Form12::Form12(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form12")),
      shell_(shell),
      hold_(shell.services().clock) {}

Form12::~Form12() = default;

// Creates the controls first and connects their signals last, so setting them up reaches no
// handler. Qt parents own the widgets; Controls only points to them.
void Form12::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("摩擦損失量設定"));
    // A fixed tool window without a control box: it is left by 「完了」.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    widget.setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    ui.Frame1 = new platform::Frame(QStringLiteral("弾性変位量曲線の直線部分"), &widget);
    platform::PlaceTwips(ui.Frame1, 60, 30, 3045, 2745);
    platform::NameControl(ui.Frame1, QStringLiteral("Frame1"));
    // Controls made with this parent are placed relative to the frame, which itself stands at 60,
    // 30. The button at 1440, 450 therefore sits at 1500, 480 in the window.
    QWidget* frame = ui.Frame1;

    auto* startHeading = Caption(frame, QStringLiteral("直線部分の始まりの荷重と変位"), 120, 240, 2800);
    startHeading->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                    .arg(platform::StyleColor(kStraightStartColour)));
    // Command2 decides the start and Command1 the end, against the order of their numbers.
    ui.Command2 =
        platform::MakeButton(frame, QStringLiteral("Command2"), QStringLiteral("決定"), 1440, 450, 1335, 285);
    Caption(frame, QStringLiteral("荷重"), 60, 540, 400);
    // In Label1, index 0 is the start load and index 1 the end load. The displacements beside them
    // are Label3 and Label4.
    ui.Label1[0] = ValueLabel(frame, QStringLiteral("Label1(0)"), 480, 480, 735, 255);
    Caption(frame, QStringLiteral("変位"), 60, 840, 400);
    ui.Label3 = ValueLabel(frame, QStringLiteral("Label3"), 480, 780, 735, 255);
    // In both button pairs index 0 steps down and index 1 steps up. The press handlers rely on
    // this order.
    ui.Command5[0] =
        platform::MakeButton(frame, QStringLiteral("Command5(0)"), QStringLiteral("<<"), 1260, 780, 375, 345);
    ui.UpDown1 = new platform::UpDown(Qt::Horizontal, frame);
    platform::PlaceTwips(ui.UpDown1, 1680, 780, 855, 345);
    platform::NameControl(ui.UpDown1, QStringLiteral("UpDown1"));
    ui.Command5[1] =
        platform::MakeButton(frame, QStringLiteral("Command5(1)"), QStringLiteral(">>"), 2580, 780, 375, 345);

    auto* endHeading = Caption(frame, QStringLiteral("直線部分の終わりの荷重と変位"), 120, 1200, 2800);
    endHeading->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(platform::StyleColor(kStraightEndColour)));
    ui.Command1 = platform::MakeButton(frame, QStringLiteral("Command1"), QStringLiteral("決定"), 1380, 1410,
                                       1365, 285);
    Caption(frame, QStringLiteral("荷重"), 60, 1500, 400);
    ui.Label1[1] = ValueLabel(frame, QStringLiteral("Label1(1)"), 480, 1440, 735, 255);
    Caption(frame, QStringLiteral("変位"), 60, 1800, 400);
    ui.Label4 = ValueLabel(frame, QStringLiteral("Label4"), 480, 1740, 735, 255);
    ui.Command6[0] = platform::MakeButton(frame, QStringLiteral("Command6(0)"), QStringLiteral("<<"), 1260,
                                          1740, 375, 330);
    ui.UpDown2 = new platform::UpDown(Qt::Horizontal, frame);
    platform::PlaceTwips(ui.UpDown2, 1680, 1740, 855, 330);
    platform::NameControl(ui.UpDown2, QStringLiteral("UpDown2"));
    ui.Command6[1] = platform::MakeButton(frame, QStringLiteral("Command6(1)"), QStringLiteral(">>"), 2610,
                                          1740, 375, 330);
    for (auto* button : {ui.Command2, ui.Command1}) {
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }

    auto* again = Caption(frame, QStringLiteral("再設定時これをクリック↓"), 90, 2190, 2400);
    again->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
    again->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(platform::StyleColor(platform::draw::kDarkGrey)));
    ui.Command7 = platform::MakeButton(frame, QStringLiteral("Command7"), QStringLiteral("全てクリア"), 930,
                                       2370, 1215, 315);

    Caption(&widget, QStringLiteral("摩擦損失量："), 720, 2850, 1000);
    ui.Label7[0] =
        platform::MakeLabel(&widget, QStringLiteral("Label7(0)"), QString(), 1740, 2850, 1095, 195);
    Caption(&widget, QStringLiteral("算出ﾃﾝﾄﾞﾝ自由長："), 420, 3090, 1500);
    ui.Label7[1] = platform::MakeLabel(&widget, QStringLiteral("Label7(1)"), QString(), 1920, 3090, 975, 195);
    ui.Check1 = new platform::CheckBox(QStringLiteral("算出したﾃﾝﾄﾞﾝ自由長を表示・印刷する"), &widget);
    ui.Check1->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
    platform::PlaceTwips(ui.Check1, 90, 3390, 3015, 195);
    platform::NameControl(ui.Check1, QStringLiteral("Check1"));
    // Set before the Click signal is connected, so this starting value does not reach the record.
    // onActivate replaces it with the stored choice.
    ui.Check1->setValue(1);
    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"),
                                       QStringLiteral("全て表示印刷しない"), 120, 3660, 1755, 315);
    ui.Command4 = platform::MakeButton(&widget, QStringLiteral("Command4"), QStringLiteral("完了"), 1980,
                                       3660, 1035, 315);

    connect(ui.Command2, &QPushButton::clicked, this, &Form12::Command2_Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Form12::Command1_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form12::Command3_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form12::Command7_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Form12::Command4_Click);
    connect(ui.Check1, &platform::CheckBox::Click, this, &Form12::Check1_Click);
    connect(ui.UpDown1, &platform::UpDown::DownClick, this, &Form12::UpDown1_DownClick);
    connect(ui.UpDown1, &platform::UpDown::UpClick, this, &Form12::UpDown1_UpClick);
    connect(ui.UpDown2, &platform::UpDown::DownClick, this, &Form12::UpDown2_DownClick);
    connect(ui.UpDown2, &platform::UpDown::UpClick, this, &Form12::UpDown2_UpClick);
    // Press and release are connected separately because a hold begins with one and ends with the
    // other. The index is captured by value, since the lambdas outlive the loop variable.
    for (int i = 0; i < 2; ++i) {
        connect(ui.Command5[std::size_t(i)], &QPushButton::pressed, this,
                [this, i] { Command5_MouseDown(i); });
        connect(ui.Command5[std::size_t(i)], &QPushButton::released, this,
                [this, i] { Command5_MouseUp(i); });
        connect(ui.Command6[std::size_t(i)], &QPushButton::pressed, this,
                [this, i] { Command6_MouseDown(i); });
        connect(ui.Command6[std::size_t(i)], &QPushButton::released, this,
                [this, i] { Command6_MouseUp(i); });
    }
}

// ui_ goes first: the condition that keeps a hold repeating tests it, so no step can reach a
// destroyed control.
void Form12::onControlsDestroyed() {
    ui_.reset();
    // A hold cut short by the closing: no further step, and the flags the
    // correction window shares are released.
    hold_.stop();
    shell_.state().holdRepeat = {};
}

// A close by the user is refused and every other reason passes. The finish button therefore closes
// with Program.
bool Form12::onQueryUnload(platform::CloseReason reason) {
    return reason != platform::CloseReason::User;
}

void Form12::onLoad() {
    // Over the graph window's top left corner, above every other window.
    int left = 0, top = 0;
    // Without a loaded graph window the position stays at 0, 0.
    if (shell_.windowExists(WindowId::Form7) && shell_.window(WindowId::Form7).isLoaded()) {
        left = shell_.window(WindowId::Form7).leftTwips();
        top = shell_.window(WindowId::Form7).topTwips();
    }
    platform::SetWindowTopmost(*this, platform::TwipsToPixels(left), platform::TwipsToPixels(top),
                               platform::TwipsToPixels(3240), platform::TwipsToPixels(4395), true);
    // The spin arrows use the step as they find it, so it needs a value before the first click.
    // The end cursor's hold buttons raise it to 0.2 while pressed and put 0.1 back on release.
    cursor_.LoadCursorStep = 0.1f;
}

// Brings the labels in line with the record at every activation, so label values that were stepped
// to but not decided are replaced by the stored ones. The loads and displacements appear in their
// shortest form here and take their fixed decimals only from a step or a decision.
void Form12::onActivate() {
    if (!ui_) return;
    const auto& record = shell_.record();
    const auto& results = record.analysis;
    ui_->Check1->setValue(results.ShowCalculatedFreeLength);
    ui_->Label1[0]->setText(platform::ShortestText(results.LinearPartStartLoad));
    ui_->Label1[1]->setText(platform::ShortestText(results.LinearPartEndLoad));
    ui_->Label3->setText(platform::ShortestText(results.LinearPartStartDisplacement));
    ui_->Label4->setText(platform::ShortestText(results.LinearPartEndDisplacement));
    ui_->Label7[0]->setText(FrictionLossLabel(results.LoadAxisIntercept, record.plan));
    showFreeLength();
}

void Form12::showFreeLength() {
    // A straight part without a free length (its end not above its start)
    // shows none rather than the one of an earlier straight part.
    const auto& record = shell_.record();
    const auto text = FreeLengthLabel(graphs::StraightPartOf(record.analysis), record.conditions, false);
    ui_->Label7[1]->setText(text.value_or(QString()));
}

// Runs the waiting events in the middle of a handler. One of them may close this window or switch
// the graph, so callers test ui_ again and do not rely on label values read earlier.
void Form12::pumpEvents() {
    shell_.services().pump.pump();
}

app::GraphWindowLink* Form12::elasticPlasticGraph() {
    // The marks and redraws belong on the elastic and plastic graph only: once
    // the graph window shows another kind, they would wipe that graph's curve
    // from the overlay and draw the straight part over it.
    auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
    return graph && graph->GraphSelector() == kElasticPlastic ? graph : nullptr;
}

// Null when there is no graph window or it shows another kind of graph. The answer can change
// whenever events are let through, so it holds only until the next pumpEvents.
platform::draw::Surface* Form12::canvas() {
    auto* graph = elasticPlasticGraph();
    return graph ? &graph->GraphCanvas() : nullptr;
}

// Builds the mapping from load and displacement to canvas positions, with the axis ends read from
// the graph window's scale boxes. The marks meet the curve only while these margins agree with the
// ones the graph is drawn with.
graphs::ElasticAxes Form12::frameOn(platform::draw::Surface& surface) {
    auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
    const double xMax = graph ? platform::LeadingNumber(graph->ScaleBoxText(13)) : 0;
    const double yMax = graph ? platform::LeadingNumber(graph->ScaleBoxText(15)) : 0;
    const double width = surface.widthTwips();
    const double height = surface.heightTwips();
    graphs::ElasticAxes axes;
    axes.x0 = 400;
    // The 660 twips are the 400 left of the origin and 260 on the right. In the height, 395 is 255
    // below the axis and 140 above.
    axes.kx = platform::ScaleFactor(width - 660, xMax);
    axes.y0 = height - 255;
    axes.ky = platform::ScaleFactor(height - 395, yMax);
    return axes;
}

void Form12::redrawGraph() {
    auto* graph = elasticPlasticGraph();
    if (!graph) return;
    auto& surface = graph->GraphCanvas();
    // The layer is selected before the clear, so the wipe applies to the persistent drawing. The
    // cursor steps do the same with the overlay.
    surface.setLayer(platform::draw::Layer::Persistent);
    surface.clear();
    graph->DrawGraph(kElasticPlastic, false);
}

// Draws a cross whose arms reach 300 twips each way, with a circle at its centre. The size is
// fixed in twips and does not follow the axis scale.
void Form12::drawMark(platform::draw::Surface& surface, const graphs::ElasticAxes& axes, double load,
                      double displacement, ColorValue colour) {
    const double x = axes.X(load);
    const double y = axes.Y(displacement);
    surface.line(x, y + 300, x, y - 300, colour);
    surface.line(x + 300, y, x - 300, y, colour);
    surface.circle(x, y, 100, colour);
}

// Needs ui_ to be set. Because the numbers come from the label texts, the results rest on the
// values the user sees and not on a finer cursor position.
graphs::StraightPart Form12::captionPart() const {
    using platform::LeadingNumber;
    graphs::StraightPart part;
    part.startLoad = static_cast<float>(LeadingNumber(ui_->Label1[0]->text()));
    part.startDisplacement = static_cast<float>(LeadingNumber(ui_->Label3->text()));
    part.endLoad = static_cast<float>(LeadingNumber(ui_->Label1[1]->text()));
    part.endDisplacement = static_cast<float>(LeadingNumber(ui_->Label4->text()));
    return part;
}

// endStep passes true when the start load or displacement still reads 0, which takes the cursor's
// load as the start. The button passes false and keeps the load in the label.
void Form12::decideStart(bool atCursorLoad) {
    if (!ui_) return;
    // The redraw comes first because it wipes the persistent layer; a mark drawn before it would
    // be lost.
    redrawGraph();
    const double load =
        atCursorLoad ? double(cursor_.LoadCursor) : platform::LeadingNumber(ui_->Label1[0]->text());
    // Written before captionPart reads the label, so the mark and the record both get the load
    // with one decimal.
    ui_->Label1[0]->setText(platform::FormatPicture(load, "####0.0"));
    auto* surface = canvas();
    pumpEvents();
    if (!ui_) return;
    const graphs::StraightPart part = captionPart();
    if (surface)
        drawMark(*surface, frameOn(*surface), part.startLoad, part.startDisplacement, kStraightStartColour);
    auto& results = shell_.record().analysis;
    // The stored values are rounded to the decimals of their pictures: a displacement label of
    // 1.234 goes into the record as 1.23.
    results.LinearPartStartLoad = CaptionValue(part.startLoad, "####0.0");
    results.LinearPartStartDisplacement = CaptionValue(part.startDisplacement, "####0.00");
}

void Form12::Command2_Click() {
    decideStart(false);
}

// Decides the end point and stores the whole straight part, start included. The intercept is
// settled first, because the friction loss, the dimension drawing and the label all use it.
void Form12::Command1_Click() {
    if (!ui_) return;
    redrawGraph();
    auto& record = shell_.record();
    auto& results = record.analysis;
    graphs::StraightPart part = captionPart();
    // Equal displacements give no intercept: the stored one stands.
    if (const auto intercept = WindowLoadAxisIntercept(part)) results.LoadAxisIntercept = *intercept;
    // The end load is rounded in its label only after the intercept was taken from the values as
    // they stood.
    ui_->Label1[1]->setText(platform::FormatPicture(part.endLoad, "####0.0"));
    pumpEvents();
    if (!ui_) return;
    // Read again because the end load was just reformatted and the events let through may have
    // changed a label.
    part = captionPart();
    // Taken from the record, so it is the new intercept if there was one and otherwise the one
    // stored earlier.
    const float p0 = results.LoadAxisIntercept;
    const double firstLevel = record.plan.LevelLoads[0].number();
    if (auto* surface = canvas()) {
        const graphs::ElasticAxes axes = frameOn(*surface);
        drawMark(*surface, axes, part.endLoad, part.endDisplacement, kStraightEndColour);
        surface->line(axes.X(part.endLoad), axes.Y(part.endDisplacement), axes.X(part.startLoad),
                      axes.Y(part.startDisplacement));
        graphs::DrawFrictionLossDimension(*surface, axes, part, p0, firstLevel);
        // The redraw at the top removed the start mark too, so it is drawn again with the end mark
        // and the line.
        drawMark(*surface, axes, part.startLoad, part.startDisplacement, kStraightStartColour);
    }
    results.LinearPartStartLoad = CaptionValue(part.startLoad, "####0.0");
    results.LinearPartEndLoad = CaptionValue(part.endLoad, "####0.0");
    results.LinearPartStartDisplacement = CaptionValue(part.startDisplacement, "####0.00");
    results.LinearPartEndDisplacement = CaptionValue(part.endDisplacement, "####0.00");
    results.FrictionLoss = static_cast<float>(graphs::FrictionLossValue(p0, record.plan));
    ui_->Label7[0]->setText(FrictionLossLabel(p0, record.plan));
    showFreeLength();
}

// In the record only the two loads go to 0; the displacements, intercept and friction loss stay.
// The four value labels also keep their texts, so a later decision starts from them.
void Form12::Command3_Click() {
    if (!ui_) return;
    auto& results = shell_.record().analysis;
    results.LinearPartStartLoad = 0;
    results.LinearPartEndLoad = 0;
    ui_->Label7[0]->setText(QString());
    ui_->Label7[1]->setText(QString());
    // Comes after the loads are zeroed, so the graph is drawn from the cleared record.
    redrawGraph();
}

void Form12::Command7_Click() {
    Command3_Click();
}

// Stores the choice at once, so the next step of the end cursor already follows it. The
// free-length label is not rewritten here.
void Form12::Check1_Click() {
    if (ui_) shell_.record().analysis.ShowCalculatedFreeLength = std::int16_t(ui_->Check1->value());
}

void Form12::Command4_Click() {
    if (!ui_) return;
    // Read before the close, because destroying the controls empties ui_.
    shell_.record().analysis.ShowCalculatedFreeLength = std::int16_t(ui_->Check1->value());
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form7);
}

}  // namespace analysis
