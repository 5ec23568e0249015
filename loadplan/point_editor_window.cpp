// The point editor's window: the kind options, the insertion inputs with
// their confirmation panel, the current point and the ways out.
#include "loadplan/point_editor_window.h"

#include <QKeyEvent>
#include <QWidget>

#include "loadplan/editor_controls.h"
#include "loadplan/plan_diagram.h"
#include "loadplan/plan_text.h"
#include "loadplan/plan_window.h"
#include "platform/core/field_text.h"
#include "platform/draw/palette.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/topmost.h"

namespace loadplan {

using app::WindowId;
using platform::PlaceTwips;

namespace {

// Builds the point editor's controls and turns their clicks into changes of the stage table in the
// shell's record. The plan window, fetched through plan() for each command, supplies the shared
// LoadPlanState and the two speeds, while InsertPoints and ChangePointKind do the actual editing.
// An insertion takes two clicks: the first shows a confirmation panel, the second checks the typed
// texts and inserts. After an edit the plan window must re-time, then refresh, then step back and
// forward so that a point is selected again. The control pointers exist from build() until
// onControlsDestroyed(), so code that can run outside that span tests ui_ first.
const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");

// A button in the editor's face, at its size and weight.
platform::CommandButton* EditorButton(QWidget* parent, const QString& name, const QString& caption, int left,
                                      int top, int width, int height, double points = 9, bool bold = false) {
    auto* button = platform::MakeButton(parent, name, caption, left, top, width, height);
    button->setFont(platform::MakeFont(kFace, points, bold));
    return button;
}

// Forms the name of a control array's element: Indexed("Option1", 3) gives "Option1(3)".
QString Indexed(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// The options' places in their three rows: option, left, top, width.
struct OptionPlace {
    // The option field indexes both kKindOptions and ui.Option1; the other three are twips inside
    // Frame3.
    int option, left, top, width;
};
// Listed in screen order, which differs from the index order: the first row holds options 0, 2 and
// 1. chosenKind() returns the index, so moving an option on screen must leave its number alone.
constexpr OptionPlace kOptionPlaces[8] = {
    {0, 120, 240, 1815},  {2, 1980, 240, 1755}, {1, 3780, 240, 1515}, {5, 120, 600, 1815},
    {7, 1980, 600, 1695}, {6, 3780, 600, 1515}, {3, 120, 960, 1275},  {4, 1980, 960, 1215},
};

}  // namespace

Form5::Form5(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form5")), shell_(shell) {}

Form5::~Form5() = default;

// The widgets belong to their Qt parents, and ui_ keeps plain pointers to them. The connections
// come last because they need every button to exist already.
void Form5::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("データポイント編集ウィンドウ"));
    // No close box: the editor is left by its own buttons.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    widget.setFont(platform::MakeFont(kFace, 9));

    ui.Frame1 = new platform::Frame(QStringLiteral("追加編集"), &widget);
    ui.Frame1->setFont(platform::MakeFont(kFace, 9, true));
    PlaceTwips(ui.Frame1, 60, 60, 7755, 2775);
    platform::NameControl(ui.Frame1, QStringLiteral("Frame1"));
    buildKinds(*ui.Frame1);
    buildInsertion(*ui.Frame1);
    // Must come after the two calls above: the panel is raised over the siblings that exist at
    // that moment, and a child added to Frame1 later would be stacked on top of it.
    buildPanel(*ui.Frame1);

    ui.Command2 = EditorButton(&widget, QStringLiteral("Command2"), QStringLiteral("現在位置を削除"), 60,
                               2880, 1515, 315);
    auto* note = platform::MakeLabel(
        &widget, QStringLiteral("Label4"),
        QStringLiteral("(注) ポイント種別が異なる場合は、追加後にポイントの種別を必ず変更して下さい。"), 1620,
        2880, 2895, 555);
    note->setFont(platform::MakeFont(kFace, 8.25));
    note->setWordWrap(true);
    SetTextColor(note, platform::ColorFromValue(platform::draw::kRed));
    ui.Command6 = EditorButton(&widget, QStringLiteral("Command6"), QStringLiteral("数値表で編集する"), 4590,
                               2940, 2145, 465, 11.25, true);
    ui.Command3 =
        EditorButton(&widget, QStringLiteral("Command3"), QStringLiteral("戻る"), 6900, 3000, 885, 345);
    buildCurrentPoint(widget);

    connect(ui.Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
    connect(ui.Command10, &QPushButton::clicked, this, &Form5::Command10_Click);
    connect(ui.Command9, &QPushButton::clicked, this, &Form5::Command9_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form5::Command2_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Form5::Command4_Click);
    // The lambda copies i, so each button keeps its own index after the loop ends: 0 steps to the
    // next point, 1 to the previous one.
    for (int i = 0; i < 2; ++i)
        connect(ui.Command5[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command5_Click(i); });
    connect(ui.Command6, &QPushButton::clicked, this, &Form5::Command6_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form5::Command3_Click);
    // The load box and the holding time boxes send their key presses through eventFilter(), which
    // moves the focus between them.
    ui.Text1->installEventFilter(this);
    for (auto* box : ui.Text2) box->installEventFilter(this);
}

void Form5::buildKinds(QWidget& frame) {
    auto& ui = *ui_;
    ui.Frame3 = new platform::Frame(QStringLiteral("現在位置のポイント種別変更"), &frame);
    ui.Frame3->setToolTip(QStringLiteral("対数グラフや計算に影響しますので、必ず確認。"));
    PlaceTwips(ui.Frame3, 60, 210, 7575, 1275);
    platform::NameControl(ui.Frame3, QStringLiteral("Frame3"));
    for (const auto& place : kOptionPlaces) {
        const auto k = static_cast<std::size_t>(place.option);
        auto* option = new platform::OptionButton(QString::fromUtf16(kKindOptions[k].caption), ui.Frame3);
        option->setFont(platform::MakeFont(kFace, 9, true));
        // Each kind's caption in the colour of its marks on the plan diagram.
        SetTextColor(option, platform::ColorFromValue(MarkColor(QString::fromUtf16(kKindOptions[k].code))));
        PlaceTwips(option, place.left, place.top, place.width, 255);
        platform::NameControl(option, Indexed("Option1", place.option));
        ui.Option1[k] = option;
    }
    // Starts with option 0 chosen, the same kind that an insertion falls back on when chosenKind()
    // finds none.
    ui.Option1[0]->setChecked(true);
    ui.Command4 = EditorButton(ui.Frame3, QStringLiteral("Command4"), QStringLiteral("現在位置の種別変更"),
                               5340, 480, 2115, 435, 9, true);
}

void Form5::buildInsertion(QWidget& frame) {
    auto& ui = *ui_;
    const QFont plain = platform::MakeFont(kFace, 9);
    const QColor blue = platform::ColorFromValue(platform::draw::kBlue);
    ui.Shape1 = new QFrame(&frame);
    ui.Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui.Shape1->setLineWidth(3);
    SetTextColor(ui.Shape1, platform::ColorFromValue(platform::draw::kRed));
    PlaceTwips(ui.Shape1, 330, 1530, 3645, 405);
    auto* loadCaption =
        platform::MakeLabel(&frame, QStringLiteral("Label1(0)"),
                            QStringLiteral("現在位置の直後に追加する荷重："), 450, 1620, 2595, 255);
    loadCaption->setAlignment(Qt::AlignCenter);
    const auto makeBox = [&](const QString& name, int left, int top, int width, int height) {
        auto* box = new platform::TextBox(&frame);
        box->setFont(plain);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(box, left, top, width, height);
        platform::NameControl(box, name);
        return box;
    };
    ui.Text1 = makeBox(QStringLiteral("Text1"), 3030, 1590, 795, 255);
    platform::SetBuddyLabel(ui.Text1, loadCaption);
    ui.Command1 = EditorButton(&frame, QStringLiteral("Command1"), QStringLiteral("追加実行"), 4800, 1680,
                               2655, 435, 9, true);
    auto* holdCaption =
        platform::MakeLabel(&frame, QStringLiteral("Label1(1)"),
                            QStringLiteral("追加する荷重で保持する時間（分後）"), 120, 2010, 2835, 255);
    for (int n = 0; n < kHoldingTimeBoxes; ++n) {
        // The boxes are 375 twips wide but only 360 apart, so neighbours overlap by 15 and their
        // borders join: box 0 runs from 120 to 495 and box 1 starts at 480.
        ui.Text2[static_cast<std::size_t>(n)] = makeBox(Indexed("Text2", n), 120 + 360 * n, 2220, 375, 270);
        platform::SetBuddyLabel(ui.Text2[static_cast<std::size_t>(n)], holdCaption);
    }
    // Design text of the first holding time: 0 and a line break.
    ui.Text2[0]->setText(QStringLiteral("0\r\n"));
    // Index 1 is the up arrow although it stands on the left; Command5_Click() decides the
    // direction by this index, not by the place.
    ui.Command5[1] =
        EditorButton(&frame, QStringLiteral("Command5(1)"), QStringLiteral("▲"), 4920, 2280, 495, 375);
    auto* move = platform::MakeLabel(&frame, QStringLiteral("Label3"), QStringLiteral("追加位置移動"), 5580,
                                     2400, 1155, 255);
    move->setAlignment(Qt::AlignCenter);
    ui.Command5[0] =
        EditorButton(&frame, QStringLiteral("Command5(0)"), QStringLiteral("▼"), 6840, 2280, 495, 375);
    auto* hint = platform::MakeLabel(&frame, QStringLiteral("Label1(6)"),
                                     QStringLiteral("※新たに荷重段階を設定する場合、必ず始めは、０ を入力。"),
                                     120, 2520, 4335, 255);
    hint->setFont(platform::MakeFont(kFace, 8.25));
    SetTextColor(hint, platform::ColorFromValue(platform::draw::kDarkRed));
    // These three captions share the plain font and blue; the hint is left out because it has its
    // own smaller font and dark red.
    for (auto* label : {loadCaption, holdCaption, move}) {
        label->setFont(plain);
        SetTextColor(label, blue);
    }
}

void Form5::buildPanel(QWidget& frame) {
    auto& ui = *ui_;
    const QColor white = platform::ColorFromValue(platform::draw::kWhite);
    ui.Frame4 = new platform::Frame(QStringLiteral("追加確認"), &frame);
    ui.Frame4->setFont(platform::MakeFont(kFace, 9, true));
    SetBackColor(ui.Frame4, platform::ColorFromValue(platform::draw::kRed));
    ui.Frame4->setCaptionColor(white);
    PlaceTwips(ui.Frame4, 120, 90, 7515, 2655);
    platform::NameControl(ui.Frame4, QStringLiteral("Frame4"));
    auto* advice = platform::MakeLabel(
        ui.Frame4, QStringLiteral("Label6"),
        QStringLiteral("※新たに、荷重段階（新規荷重）を追加する場合、ポイント種別をチェックして下さい。"),
        240, 240, 7125, 255);
    advice->setFont(platform::MakeFont(kFace, 9, true));
    SetTextColor(advice, white);
    // Created empty: Command1_Click() writes the sentence with the chosen kind each time it shows
    // the panel.
    ui.Label5 = platform::MakeLabel(ui.Frame4, QStringLiteral("Label5"), QString(), 180, 990, 7155, 315);
    ui.Label5->setFont(platform::MakeFont(kFace, 12, true));
    ui.Label5->setAlignment(Qt::AlignCenter);
    SetTextColor(ui.Label5, white);
    ui.Command9 = EditorButton(ui.Frame4, QStringLiteral("Command9"), QStringLiteral("O　K"), 2880, 1650,
                               1755, 435, 9, true);
    ui.Command10 = EditorButton(ui.Frame4, QStringLiteral("Command10"), QStringLiteral("キャンセル"), 5580,
                                1710, 1155, 315);
    // The panel covers the kind group and the insertion inputs when shown.
    ui.Frame4->raise();
    ui.Frame4->hide();
}

void Form5::buildCurrentPoint(QWidget& widget) {
    auto& ui = *ui_;
    ui.Frame2 = new platform::Frame(QStringLiteral("現在選択中のポイント位置情報"), &widget);
    ui.Frame2->setFont(platform::MakeFont(kFace, 8.25));
    PlaceTwips(ui.Frame2, 60, 3450, 7755, 555);
    platform::NameControl(ui.Frame2, QStringLiteral("Frame2"));
    // Caption and value of each label pair: value index, caption index,
    // caption, caption left and width, value left and width.
    struct Pair {
        // index is the value's place in Label2 and the argument of setCurrentPointLabel();
        // captionIndex only makes the caption's control name.
        int index, captionIndex;
        const char16_t* caption;
        int captionLeft, captionWidth, valueLeft, valueWidth;
    };
    // Listed from left to right on screen, while the value indexes are 0 elapsed time, 1 load, 2
    // holding time and 3 kind. The caption indexes 2 to 5 fill the gap between Label1(0), (1) and
    // (6) of the insertion inputs, so no name occurs twice.
    constexpr Pair pairs[4] = {{1, 2, u"荷　重", 120, 855, 960, 855},
                               {2, 5, u"保持時間", 1920, 855, 2760, 615},
                               {3, 4, u"ﾎﾟｲﾝﾄ種別", 3480, 975, 4440, 1455},
                               {0, 3, u"経過時間", 6000, 855, 6840, 795}};
    for (const auto& pair : pairs) {
        const QString caption = QString::fromUtf16(pair.caption);
        auto* name = platform::MakeLabel(ui.Frame2, Indexed("Label1", pair.captionIndex), caption,
                                         pair.captionLeft, 240, pair.captionWidth, 255);
        auto* value = platform::MakeLabel(ui.Frame2, Indexed("Label2", pair.index),
                                          pair.index == 3 ? QStringLiteral("新規荷重START") : QString(),
                                          pair.valueLeft, 240, pair.valueWidth, 255);
        platform::NameControl(value, Indexed("Label2", pair.index), QString());
        SetBackColor(name, platform::ColorFromValue(platform::draw::kPaleRed));
        SetBackColor(value, widget.palette().color(QPalette::Base));
        for (auto* label : {name, value}) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setAlignment(Qt::AlignCenter);
        }
        ui.Label2[static_cast<std::size_t>(pair.index)] = value;
    }
}

void Form5::onControlsDestroyed() {
    // The widgets are going away, so the pointers are dropped with them. From here on the label
    // functions, chosenKind() and eventFilter() find ui_ null and do nothing.
    ui_.reset();
}

void Form5::setCurrentPointLabel(int index, const QString& text) {
    // A call while the editor has no controls, or with an index outside 0 to 3, is ignored, so the
    // caller need not check whether the editor is open.
    if (ui_ && index >= 0 && index < 4) ui_->Label2[static_cast<std::size_t>(index)]->setText(text);
}

QString Form5::currentPointLabel(int index) const {
    if (!ui_ || index < 0 || index >= 4) return {};
    return ui_->Label2[static_cast<std::size_t>(index)]->text();
}

// Returns the plan window only while it exists and is loaded, otherwise null. Callers ask again
// for each command instead of keeping the pointer, and leave the plan alone when it is null.
Form3* Form5::plan() {
    if (!shell_.windowExists(WindowId::Form3)) return nullptr;
    auto& window = shell_.windowAs<Form3>(WindowId::Form3);
    return window.isLoaded() ? &window : nullptr;
}

void Form5::onLoad() {
    // Over the plan window's top left corner, above every other window.
    Form3* form = plan();
    // Without a plan window the editor goes to the screen origin.
    const int left = form ? form->leftTwips() : 0;
    const int top = form ? form->topTwips() : 0;
    // The size leaves a margin around the controls: the wide frames end at 60 + 7755 = 7815 of
    // 7980 twips, and the lowest one at 3450 + 555 = 4005 of 4335.
    platform::SetWindowTopmost(*this, platform::TwipsToPixels(left), platform::TwipsToPixels(top),
                               platform::TwipsToPixels(7980), platform::TwipsToPixels(4335), true);
    if (!form) return;
    form->RedrawScheduleDiagram();
    form->RedrawScheduleDiagram();
    reselectPoint();
}

void Form5::onActivate() {
    // The plan's current point may have moved while another window was active, so the selection is
    // run again at each activation.
    reselectPoint();
}

bool Form5::onQueryUnload(platform::CloseReason reason) {
    // Refuses a close that comes from the user; leave() gets through because it closes with the
    // Program reason.
    return reason != platform::CloseReason::User;
}

void Form5::reselectPoint() {
    if (Form3* form = plan()) {
        // One step back and one forward, for example 5, 4, 5, makes the plan window run its own
        // selection code again for the same point.
        form->SelectPreviousPoint();
        form->SelectNextPoint();
    }
}

// Gives the index of the first option that is set, or no value when none is set or the controls
// are gone. Each caller settles what no choice means: an insertion takes 0, a change of kind
// passes it on.
std::optional<int> Form5::chosenKind() const {
    if (!ui_) return std::nullopt;
    for (std::size_t k = 0; k < ui_->Option1.size(); ++k)
        if (ui_->Option1[k]->value()) return static_cast<int>(k);
    return std::nullopt;
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the box handle the key as usual; returning true drops it.
    if (!ui_ || event->type() != QEvent::KeyPress) return false;
    auto& ui = *ui_;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == ui.Text1) {
        // Enter goes on to the first holding time and leaves no line break.
        if (!enter) return false;
        ui.Text2[0]->setFocus(Qt::TabFocusReason);
        return true;
    }
    for (int n = 0; n < kHoldingTimeBoxes; ++n) {
        if (watched != ui.Text2[static_cast<std::size_t>(n)]) continue;
        // The modulo closes the ring: from the last holding time, Enter and the right arrow go
        // back to the first.
        platform::TextBox* next = ui.Text2[static_cast<std::size_t>((n + 1) % kHoldingTimeBoxes)];
        if (enter) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
        // The arrows move on as well; the key itself is not dropped.
        if (key == Qt::Key_Right) next->setFocus(Qt::TabFocusReason);
        if (key == Qt::Key_Left) {
            // To the left there is no ring: the first holding time leads back to the load box.
            QWidget* before =
                n == 0 ? static_cast<QWidget*>(ui.Text1) : ui.Text2[static_cast<std::size_t>(n - 1)];
            before->setFocus(Qt::TabFocusReason);
        }
        return false;
    }
    return false;
}

// --- Commands --------------------------------------------------------------------

void Form5::Command1_Click() {
    // This click only asks. The table stays unchanged until Command9_Click() confirms, and
    // Command10_Click() just hides the panel again.
    if (!ui_) return;
    ui_->Frame4->show();
    const int k = chosenKind().value_or(0);
    const QString caption = ui_->Option1[static_cast<std::size_t>(k)]->text().trimmed();
    ui_->Label5->setText(QStringLiteral("現在位置の直後に ") + caption + QStringLiteral(" で追加します。"));
}

void Form5::Command10_Click() {
    if (ui_) ui_->Frame4->hide();
}

void Form5::Command9_Click() {
    Form3* form = plan();
    if (!ui_ || !form) return;
    auto& ui = *ui_;
    // Takes the texts and the kind out of the controls first, so that InsertPoints works on plain
    // data and never touches the window.
    Insertion insertion;
    insertion.load = ui.Text1->text();
    for (int n = 0; n < kHoldingTimeBoxes; ++n)
        insertion.holds[static_cast<std::size_t>(n)] = ui.Text2[static_cast<std::size_t>(n)]->text();
    insertion.option = chosenKind().value_or(0);
    // With no load typed nothing is inserted, and the panel stays as it is.
    if (insertion.load.isEmpty()) return;
    // A typed number that its field cannot hold, or a text that is no finite
    // number, is refused: the box is shown with the focus to correct it.
    std::vector<platform::TextBox*> typed{ui.Text1};
    // Only the holding times that HoldingTimeCount() counts for this insertion are checked; texts
    // in boxes beyond that count are not. The load comes first in the list, so it also gets the
    // focus first when several boxes fail.
    for (int n = 0; n < HoldingTimeCount(insertion); ++n)
        typed.push_back(ui.Text2[static_cast<std::size_t>(n)]);
    for (auto* box : typed) {
        // A text must pass all three tests: it starts with a number, that number can be read as a
        // field value, and cutting it to the field's width leaves the value the same.
        if (platform::StartsWithNumber(box->text()) && platform::FieldNumber(box->text()) &&
            CutKeepsValue(box->text(), platform::kNumberFieldWidth))
            continue;
        shell_.services().beeper.beep();
        // The panel lies over the input boxes, so it has to go before the focus can usefully land
        // in one of them.
        ui.Frame4->hide();
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto& record = shell_.record();
    // Element 0 is the loading speed and element 1 the unloading speed, still as typed;
    // LeadingNumber() turns them into numbers for the call below.
    const auto speeds = form->PlanSpeeds();
    const InsertResult result =
        InsertPoints(record.stages, record.plan.PlanEdited, form->planState(), insertion,
                     platform::LeadingNumber(speeds[0]), platform::LeadingNumber(speeds[1]));
    // Any other outcome ends here, before the plan window is asked to re-time or refresh. The
    // panel closes only if a particular box is to blame.
    if (result.outcome != InsertOutcome::Inserted) {
        // A time the insertion would write has no place in its field: the
        // box that gives it is shown to correct, as a typed number that does
        // not fit is.
        if (result.blockingBox && ui_) {
            shell_.services().beeper.beep();
            ui_->Frame4->hide();
            // Either kLoadBox for the load, or the index of a holding time box.
            const int box = *result.blockingBox;
            (box == kLoadBox ? ui_->Text1 : ui_->Text2[static_cast<std::size_t>(box)])
                ->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    // Re-timing precedes the refresh so that the refresh works from the new times, and the
    // selection is moved only once both are done.
    form->RetimeSchedule();
    form->RefreshSchedule();
    form->SelectPreviousPoint();
    // Runs added + 1 times, the extra step making up for the step back above. With point 5 current
    // and three points added, the selection goes to 4 and then four steps on to 8, the last of the
    // new points.
    for (int i = 0; i <= result.added; ++i) form->SelectNextPoint();
    // Tested again because the calls into the plan window ran in between.
    if (!ui_) return;
    ui_->Frame4->hide();
    // For any kind but option 0 the change of kind follows at once, on the point just selected. It
    // reads the same options again and does its own re-timing and refresh.
    if (insertion.option != 0) Command4_Click();
}

void Form5::Command2_Click() {
    // The point editor's deletion is the plan window's own.
    if (Form3* form = plan()) form->Command4_Click();
}

void Form5::Command4_Click() {
    Form3* form = plan();
    if (!form) return;
    auto& record = shell_.record();
    const auto speeds = form->PlanSpeeds();
    // The choice is passed on as it is, possibly without a value, so ChangePointKind itself
    // handles the case of no option chosen.
    ChangePointKind(record.stages, record.plan.PlanEdited, form->planState(), chosenKind(),
                    platform::LeadingNumber(speeds[0]), platform::LeadingNumber(speeds[1]));
    // Same order as after an insertion: new times, refresh, then a step back and forward to end on
    // the point that was changed.
    form->RetimeSchedule();
    form->RefreshSchedule();
    form->SelectPreviousPoint();
    form->SelectNextPoint();
}

void Form5::Command5_Click(int index) {
    Form3* form = plan();
    if (!form) return;
    // Index 0 is the down arrow and goes forward in the plan; the other button goes back.
    if (index == 0)
        form->SelectNextPoint();
    else
        form->SelectPreviousPoint();
}

void Form5::leave() {
    // The link flag lives in the plan window's state and outlasts this window, so it is cleared
    // here before closing. If the plan window is not loaded there is nothing to clear, and the
    // editor still closes.
    if (Form3* form = plan()) form->planState().Form5Linked = 0;
    close(platform::CloseReason::Program);
}

void Form5::Command6_Click() {
    // The editor is unlinked and closed before the next window appears; it is topmost and would
    // otherwise stay above it.
    leave();
    shell_.showWindow(WindowId::Form17);
}

void Form5::Command3_Click() {
    leave();
    shell_.showWindow(WindowId::Form3);
}

}  // namespace loadplan
