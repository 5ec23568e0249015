// Form11, the displacement-correction window: placement beside the graph
// window, the point labels, the correction view, the step of the selected
// reading with its press-and-hold repeat, and the point navigation.
#include "readings/correction_window.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include "platform/core/text.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "readings/averages_logic.h"
#include "shell/topmost.h"

namespace readings {

using app::WindowId;

// Runs the tool window that moves one reading's average and shows the result over the graph.
// Loading places the window and draws the view; the first activation picks the repeat speed and
// step width. An arrow press is queued by ArrowPressed and passes through UpDown1_MouseDown to
// hold_, whose action ends in Step, which changes the averages grid and redraws. Navigate moves
// SelectedReading in the shared state, where the labels, the cross-hair and the next step find
// their reading. Letting events through can close the window, so a null ui_ marks the controls as
// gone.
struct Form11::Controls {
    std::array<platform::Label*, 9>
        Label3{};  // captions 「ﾎﾟｲﾝﾄ」「変位」「荷  重」「変  位」「種  別」「＋」「－」
    std::array<platform::Label*, 3> Label2{};          // SelectedPointLabels: load, displacement, kind group
    platform::UpDown* UpDown2 = nullptr;               // previous / next reading
    platform::UpDown* UpDown1 = nullptr;               // the step down / up, held: repeated
    platform::Label* Label1 = nullptr;                 // 「移動幅」
    platform::TextBox* Text1 = nullptr;                // CorrectionStepBox
    std::array<platform::OptionButton*, 2> Option1{};  // RepeatSpeedOptions 「H」「L」
};

Form11::Form11(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form11")),
      shell_(shell),
      hold_(shell.services().clock) {}

// Defaulted here, where Controls is a complete type, as deleting it through ui_ requires.
Form11::~Form11() = default;

void Form11::build(QWidget& widget) {
    // Controls holds plain pointers: the widgets belong to their parent `widget`, and ui_ only
    // tells whether they exist.
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("変位補正"));
    // CustomizeWindowHint drops the default title bar buttons; only the title itself is asked for
    // again.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    struct Caption {
        int index;
        const char16_t* text;
        int left, top, width, height;
        bool bordered;
    };
    // The rows stand in creation order, not by index. Where labels overlap the later one lies on
    // top: label 7 starts at 720, while label 0 reaches to 180 + 615 = 795.
    const Caption captions[] = {
        {2, u"荷  重", 120, 60, 855, 255, true},   {3, u"変  位", 120, 300, 855, 255, true},
        {4, u"種  別", 120, 540, 855, 255, true},  {8, u"－", 30, 1110, 195, 165, false},
        {0, u"ﾎﾟｲﾝﾄ", 180, 1110, 615, 255, false}, {7, u"＋", 720, 1110, 195, 195, false},
        {5, u"＋", 960, 900, 195, 195, false},     {1, u"変位", 960, 1140, 195, 435, false},
        {6, u"－", 960, 1560, 195, 165, false},
    };
    for (const auto& c : captions) {
        auto* label = platform::MakeLabel(&widget, QStringLiteral("Label3(%1)").arg(c.index),
                                          QString::fromUtf16(c.text), c.left, c.top, c.width, c.height);
        label->setAlignment(Qt::AlignCenter);
        if (c.bordered) label->setFrameShape(QFrame::Box);
        ui.Label3[std::size_t(c.index)] = label;
    }
    const char16_t* values[] = {u"荷重", u"変位", u"種別"};
    // The tops 60, 300 and 540 match those of captions 2, 3 and 4, which fixes the meaning of the
    // indexes: 0 load, 1 displacement, 2 kind.
    for (int i = 0; i < 3; ++i) {
        auto* label = platform::MakeLabel(&widget, QStringLiteral("Label2(%1)").arg(i), QString(), 960,
                                          60 + 240 * i, 915, 255);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setStyleSheet(
            QStringLiteral("background: %1;").arg(platform::StyleColor(platform::draw::kWhite)));
        // The boxes start without text, so the accessible name tells which value each one is for.
        label->setAccessibleName(QString::fromUtf16(values[i]));
        ui.Label2[std::size_t(i)] = label;
    }
    ui.UpDown2 = new platform::UpDown(Qt::Horizontal, &widget);
    platform::PlaceTwips(ui.UpDown2, 90, 1320, 735, 240);
    platform::NameControl(ui.UpDown2, QStringLiteral("UpDown2"), QStringLiteral("ﾎﾟｲﾝﾄ"));
    ui.UpDown1 = new platform::UpDown(Qt::Vertical, &widget);
    platform::PlaceTwips(ui.UpDown1, 1170, 960, 240, 735);
    platform::NameControl(ui.UpDown1, QStringLiteral("UpDown1"), QStringLiteral("変位"));

    const QFont small = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25);
    ui.Label1 =
        platform::MakeLabel(&widget, QStringLiteral("Label1"), QStringLiteral("移動幅"), 1440, 900, 495, 195);
    ui.Label1->setAlignment(Qt::AlignCenter);
    ui.Label1->setFont(small);
    ui.Text1 = new platform::TextBox(&widget);
    ui.Text1->setText(QStringLiteral("0.50"));
    ui.Text1->setFont(small);
    platform::PlaceTwips(ui.Text1, 1440, 1080, 495, 225);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("移動幅"));
    const char16_t* speeds[] = {u"H", u"L"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new platform::OptionButton(QString::fromUtf16(speeds[i]), &widget);
        platform::PlaceTwips(option, 1440, 1320 + 180 * i, 435, 195);
        platform::NameControl(option, QStringLiteral("Option1(%1)").arg(i));
        ui.Option1[std::size_t(i)] = option;
    }
    ui.Option1[0]->setChecked(true);

    connect(ui.UpDown2, &platform::UpDown::UpClick, this, &Form11::UpDown2_UpClick);
    connect(ui.UpDown2, &platform::UpDown::DownClick, this, &Form11::UpDown2_DownClick);
    // UpDown1 steps on the press of an arrow and repeats while it is held.
    for (QAbstractButton* arrow : {static_cast<QAbstractButton*>(ui.UpDown1->upButton()),
                                   static_cast<QAbstractButton*>(ui.UpDown1->downButton())}) {
        connect(arrow, &QAbstractButton::pressed, this, [this, arrow] { ArrowPressed(arrow); });
        connect(arrow, &QAbstractButton::released, this, &Form11::UpDown1_MouseUp);
        // The filter sees the focus leave an arrow, which ends a hold just as the release does.
        arrow->installEventFilter(this);
    }
}

void Form11::onControlsDestroyed() {
    // Cleared first, so that code checking ui_ finds the controls gone. The release below needs
    // none of them: it touches only the shared flags and hold_.
    ui_.reset();
    // The release of a hold that its window's closing cut short: the flags
    // are shared with the friction-loss window's start buttons, whose next
    // press would otherwise find this half still held.
    UpDown1_MouseUp();
}

// --- Load and activation -----------------------------------------------------

void Form11::Place() {
    QWidget* frame = widget();
    // Taken in pixels and before the resize, whereas the size and the move below are in twips.
    auto& geometry = app::TopmostGeometry(shell_);
    geometry.Left = float(frame->x());
    geometry.Top = float(frame->y());
    geometry.Width = float(frame->width());
    geometry.Height = float(frame->height());
    app::SetTopmost(shell_, *this, true);
    resizeTwips(2100, 2040);
    if (!shell_.windowExists(WindowId::Form7)) return;
    auto& graph = shell_.window(WindowId::Form7);
    const float width = float(widthTwips());
    // Puts the left edge half a window width right of the graph's centre: a graph at 3000, 9000
    // wide, with a window of 2100 gives 3000 + 4500 - 1050 + 2100 = 8550.
    const float left = float(graph.leftTwips()) + float(graph.widthTwips()) / 2 - width / 2 + width;
    moveTwips(int(std::lround(left)), graph.topTwips());
}

void Form11::onLoad() {
    FirstActivationPending = true;
    Place();
    DrawView(true);
    // A flag left set would mislead the next press: with AutoRepeatUp still on, a press on the
    // lower half would step up.
    shell_.state().holdRepeat.AutoRepeatUp = 0;
    shell_.state().holdRepeat.AutoRepeatDown = 0;
}

void Form11::onActivate() {
    // Done once per load, so that a step width or speed chosen by the user survives later
    // activations.
    if (FirstActivationPending) {
        const bool reaction = ShownGraph() == CorrectionGraph::Reaction;
        ui_->Option1[reaction ? 1 : 0]->setValue(true);
        ui_->Text1->setText(reaction ? QStringLiteral("0.01") : QStringLiteral("0.50"));
        FirstActivationPending = false;
    }
    FillLabels();
}

CorrectionGraph Form11::ShownGraph() const {
    // Asked afresh on each call, as the selector may change while events are let through. Without
    // a graph window the answer is Other, for which no readings are drawn.
    auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
    return graph ? CorrectionGraphOf(graph->GraphSelector()) : CorrectionGraph::Other;
}

void Form11::FillLabels() {
    const auto texts = SelectedPointLabelTexts(shell_.record().stages, shell_.state().averages,
                                               shell_.state().graph.SelectedReading,
                                               ShownGraph() == CorrectionGraph::Reaction);
    // A text that is not set leaves its label alone, so an unknown kind code keeps the previous
    // kind on display.
    if (texts.displacement) ui_->Label2[1]->setText(*texts.displacement);
    if (texts.load) ui_->Label2[0]->setText(*texts.load);
    if (texts.kind) ui_->Label2[2]->setText(*texts.kind);
}

// --- The correction view -----------------------------------------------------

CorrectionView Form11::ViewInputs() const {
    CorrectionView view;
    view.graph = ShownGraph();
    view.yReversed = shell_.state().graph.YAxisReversed != 0;
    view.selected = shell_.state().graph.SelectedReading;
    if (auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7)) {
        const auto [x, y] = view.graph == CorrectionGraph::LoadDisplacement ? std::pair{7, 9}
                            : view.graph == CorrectionGraph::Reaction       ? std::pair{25, 27}
                                                                            : std::pair{5, 11};
        view.xMax = graph->ScaleBoxText(x);
        view.yMax = graph->ScaleBoxText(y);
    }
    return view;
}

void Form11::DrawView(bool switchToOverlay) {
    auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
    if (!graph) return;
    auto& canvas = graph->GraphCanvas();
    // Needed before the drawing starts by clearing the layer; later redraws pass false and stay on
    // the layer chosen at load.
    if (switchToOverlay) canvas.setLayer(platform::draw::Layer::Overlay);
    auto& pump = shell_.services().pump;
    // A snapshot: the callback compares the graph shown after the events with this one, and stops
    // the drawing if they differ.
    const CorrectionView view = ViewInputs();
    // The events let through may close this window or choose another graph,
    // which then has the canvas to itself.
    DrawCorrectionView(canvas, view, shell_.record().stages, shell_.state().averages, [this, &pump, &view] {
        pump.pump();
        return ui_ && ShownGraph() == view.graph;
    });
}

// --- The step ----------------------------------------------------------------

bool Form11::RefuseWithoutAverages() {
    // A hidden averages window counts as missing. The result true means refused, and the caller
    // must then stop.
    if (shell_.windowExists(WindowId::Form8) && shell_.window(WindowId::Form8).isVisible()) return false;
    platform::MessageSpec spec;
    spec.text = QStringLiteral(
        "先に個別変位データ編集の 【平均値で編集する】ボタンを押して\r\n"
        "平均値編集ウィンドウを開いておいて下さい。");
    spec.title = QStringLiteral("平均値編集ウィンドウを開いておいて下さい。");
    shell_.services().messages.show(spec);
    // After a refusal the selection starts over at reading 1, whether a step or a navigation was
    // asked for.
    shell_.state().graph.SelectedReading = 1;
    shell_.showWindow(WindowId::Form6);
    auto& readings = shell_.window(WindowId::Form6);
    readings.moveTwips(100, readings.topTwips());
    if (auto* link = shell_.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6))
        link->FocusEditAveragesButton();
    return true;
}

void Form11::Step(double sign) {
    // A refusal has already shown its message and brought the readings window forward, so nothing
    // more is done here.
    if (!ui_ || RefuseWithoutAverages()) return;
    auto* averages = shell_.existingLinkOf<app::AveragesWindowLink>(WindowId::Form8);
    if (!averages) return;
    auto& grid = averages->AveragesGrid();
    // Row 0 is the heading, so the readings number one less than the rows.
    const int n = grid.Rows() - 1;
    const GaugeCounts gauges = GaugesOf(shell_.record().conditions);
    const bool reaction = ShownGraph() == CorrectionGraph::Reaction;
    const int selected = shell_.state().graph.SelectedReading;
    auto* readings = shell_.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6);
    const auto conversionFits = [&](const QString& average) {
        // Without a readings window there is no grid to convert into, and the average is accepted
        // on its own width alone.
        return !readings ||
               AverageConversionFits(readings->ReadingsGrid(), n, gauges, shell_.state().conversionBases,
                                     selected, reaction, average);
    };
    const auto step = StepSelectedAverage(grid, n, gauges.reaction, reaction, selected, sign,
                                          ui_->Text1->text(), shell_.state().averages, conversionFits);
    // A value the average's field cannot hold, or one whose conversion would
    // leave a gauge of its row without a place, leaves the point as it was.
    if (step.refused) shell_.services().beeper.beep();
    // Covers both the refused step and the one that had no row or no reaction gauge; neither needs
    // a redraw.
    if (!step.label) return;
    ui_->Label2[1]->setText(*step.label);
    DrawView(false);
    // DrawView lets events through, so the averages window may have closed since the check at the
    // top. The readings link is looked up anew for the same reason, the earlier pointer being
    // possibly stale.
    if (!(shell_.windowExists(WindowId::Form8) && shell_.window(WindowId::Form8).isVisible()))
        if (auto* readings = shell_.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6))
            readings->RestoreReadingOrder();
}

void Form11::UpDown1_UpClick() {
    Step(+1);
}

void Form11::UpDown1_DownClick() {
    Step(-1);
}

// --- Press and hold ----------------------------------------------------------

void Form11::UpDown1_MouseDown(int y) {
    if (!ui_) return;
    auto& flags = shell_.state().holdRepeat;
    const int half = platform::PixelsToTwips(ui_->UpDown1->height());
    // `half` is the full height, so doubling y compares it with the middle: at a height of 720, y
    // = 180 gives 360 and means up, y = 540 gives 1080 and means down. The exact middle sets
    // neither flag.
    if (2 * y < half) flags.AutoRepeatUp = -1;
    if (2 * y > half) flags.AutoRepeatDown = -1;
    // Fixed for the whole hold; up wins should both flags be set.
    const bool up = flags.AutoRepeatUp != 0;
    if (!up && !flags.AutoRepeatDown) return;
    // The flag is shared with the friction-loss window's start buttons: a
    // release there ends this repeat too. A step refused for want of the
    // averages window is not repeated.
    const std::int16_t* flag = up ? &flags.AutoRepeatUp : &flags.AutoRepeatDown;
    // Keeps the address of the shared flag, not its value, so a flag cleared elsewhere is seen at
    // the next check. ui_ is tested first because the window may have gone.
    auto held = [this, flag] {
        return ui_ && *flag != 0 && shell_.windowExists(WindowId::Form8) &&
               shell_.window(WindowId::Form8).isVisible();
    };
    hold_.press(
        ui_->Option1[0]->isChecked() ? platform::kFastHoldRate : platform::kSlowHoldRate,
        [this, up] { up ? UpDown1_UpClick() : UpDown1_DownClick(); }, held);
}

void Form11::UpDown1_MouseUp() {
    // Clears both directions whichever was pressed. It may be called repeatedly and without
    // controls, as the release, the focus loss and the closing all come here.
    shell_.state().holdRepeat.AutoRepeatUp = 0;
    shell_.state().holdRepeat.AutoRepeatDown = 0;
    hold_.stop();
}

void Form11::UpDown1_LostFocus() {
    UpDown1_MouseUp();
}

void Form11::ArrowPressed(QAbstractButton* arrow) {
    if (!ui_) return;
    const int height = platform::PixelsToTwips(ui_->UpDown1->height());
    // The middle of the arrow's own half, which UpDown1_MouseDown turns back into a direction: 180
    // or 540 for a height of 720.
    const int y = arrow == ui_->UpDown1->upButton() ? height / 4 : height * 3 / 4;
    // The step runs once the arrow has taken its press, so that a message it
    // shows never comes inside the press; a press let go meanwhile (both
    // waiting in one batch of events) steps once and repeats nothing.
    QPointer<QAbstractButton> pressed(arrow);
    QTimer::singleShot(0, this, [this, pressed, y] {
        // The window may have closed or the arrow been deleted while the call was waiting; the
        // QPointer then reads null.
        if (!ui_ || !pressed) return;
        UpDown1_MouseDown(y);
        // Checked again, since a step may have shown a message during which the arrow was let go
        // or destroyed.
        if (!pressed || !pressed->isDown()) UpDown1_MouseUp();
    });
}

bool Form11::eventFilter(QObject*, QEvent* event) {
    // Only watches: the false returned below passes the event on to the arrow.
    if (ui_ && event->type() == QEvent::FocusOut) UpDown1_LostFocus();
    return false;
}

// --- The point navigation ----------------------------------------------------

void Form11::Navigate(bool next) {
    if (!ui_ || RefuseWithoutAverages()) return;
    // Taken before the redraw, so the kind of graph to redraw and the scale texts for the
    // cross-hair come from the same moment.
    const CorrectionView before = ViewInputs();
    auto& selected = shell_.state().graph.SelectedReading;
    const int points = shell_.record().stages.PointCount;
    // `selected` refers to the shared state, so the redraw and the labels below already work with
    // the new reading.
    selected = std::int16_t(next ? NextReading(selected, points) : PreviousReading(selected, points));
    auto* graph = shell_.existingLinkOf<app::GraphWindowLink>(WindowId::Form7);
    if (graph && before.graph != CorrectionGraph::Other) {
        // The reverse of CorrectionGraphOf: Reaction is 7, TimeDisplacement 1 and LoadDisplacement
        // 0. Other is kept out above, and then only the labels follow the move.
        const int kind = before.graph == CorrectionGraph::Reaction           ? 7
                         : before.graph == CorrectionGraph::TimeDisplacement ? 1
                                                                             : 0;
        graph->DrawGraph(kind, true);
        // The window may be gone after the redraw, and FillLabels would then have no labels to
        // write to.
        if (!ui_) return;
        CorrectionView view = before;
        view.selected = selected;
        DrawCorrectionCrossHair(graph->GraphCanvas(), view, shell_.record().stages, shell_.state().averages);
    }
    FillLabels();
}

void Form11::UpDown2_DownClick() {
    Navigate(false);
}

void Form11::UpDown2_UpClick() {
    Navigate(true);
}

}  // namespace readings
