// The table editor's window: the point list, the edit fields and kind
// options, and the change, insertion and deletion of the selected point.
#include "loadplan/table_editor_window.h"

#include <QKeyEvent>
#include <QWidget>

#include "loadplan/editor_controls.h"
#include "loadplan/plan_text.h"
#include "loadplan/plan_window.h"
#include "loadplan/point_edits.h"
#include "platform/core/field_text.h"
#include "platform/core/text.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/list_box.h"

namespace loadplan {

using app::WindowId;
using platform::PlaceTwips;

namespace {

// Shows the plan's points as a list and changes, inserts or deletes the selected one directly in
// the shell's record. Selecting a row copies its texts and kind into the fields, and hidden labels
// keep the original time and the kind code for the commands. The commands check the typed numbers,
// call the table functions with the plan window's speeds and, on success, rebuild the list through
// Command1_Click and select a row again. The plan window must be loaded for edits to work, and its
// schedule is refreshed alongside.
const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");

// The options from top to bottom: each group reads START, other, END.
constexpr int kOptionOrder[8] = {0, 2, 1, 3, 4, 5, 7, 6};

}  // namespace

// Creates no controls; they come into being in build(), and until then ui_ is empty.
Form17::Form17(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form17")), shell_(shell) {}

Form17::~Form17() = default;

// Fields and commands are created before the signals are connected, because the connections use
// their pointers.
void Form17::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("荷重段階数値編集"));
    // Fixed border, no minimise, maximise or close box.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    widget.setFont(platform::MakeFont(kFace, 9));

    // The list under its column headings, in a fixed-pitch font.
    const int headings[4][2] = {{150, 810}, {1140, 540}, {1860, 720}, {2760, 1080}};
    const char16_t* captions[4] = {u"経過時間", u"保  持", u"荷   重", u"ポイント種別"};
    // Each heading pair holds left edge and width in twips; the labels are numbered from Label4(4)
    // on.
    for (int i = 0; i < 4; ++i)
        platform::MakeLabel(&widget, QStringLiteral("Label4(%1)").arg(i + 4), QString::fromUtf16(captions[i]),
                            headings[i][0], 120, headings[i][1], 225);
    ui.List1 = new platform::ListBox(&widget);
    ui.List1->setFont(platform::MakeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    PlaceTwips(ui.List1, 120, 360, 4020, 3900);
    // Read by the column headings above it, as they stand.
    QStringList headingTexts;
    // The blanks that only space out a caption are removed, so "保  持" becomes "保持" in the list's
    // name.
    for (const char16_t* caption : captions) headingTexts << QString::fromUtf16(caption).remove(u' ');
    platform::NameControl(ui.List1, QStringLiteral("List1"), headingTexts.join(u' '));

    buildFields(widget);
    buildCommands(widget);

    connect(ui.List1, &platform::ListBox::Click, this, &Form17::List1_Click);
    // The handler gets the option's index in Option1, not its position on screen.
    for (int k = 0; k < 8; ++k)
        connect(ui.Option1[static_cast<std::size_t>(k)], &platform::OptionButton::Click, this,
                [this, k] { Option1_Click(k); });
    connect(ui.Command1, &QPushButton::clicked, this, &Form17::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form17::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form17::Command3_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Form17::Command4_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &Form17::Command6_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form17::Command7_Click);
    for (int i = 0; i < 2; ++i)
        connect(ui.Command8[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { Command8_Click(i); });
    const std::array<platform::TextBox*, 3> fields{ui.Text1, ui.Text2, ui.Text3};
    // textEdited is raised for typing but not for setText, so filling the fields from a selection
    // does not mark them as edited. Code that changes a field on the user's behalf has to set its
    // flag itself.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->installEventFilter(this);
        connect(fields[i], &QLineEdit::textEdited, this, [this, i] { edited_[i] = true; });
    }

    // The width of 6405 ends before the working labels and Command7, which start at 6600, so they
    // lie outside the visible area. Widening the window would reveal them.
    resizeTwips(6405, 4920);
    widget.setFixedSize(widget.size());
}

void Form17::buildFields(QWidget& widget) {
    auto& ui = *ui_;
    ui.Frame1 = new platform::Frame(QString(), &widget);
    PlaceTwips(ui.Frame1, 4260, 60, 2100, 1200);
    platform::NameControl(ui.Frame1, QStringLiteral("Frame1"));
    const char16_t* captions[3] = {u"経過時間", u"保持時間", u"荷　　　重"};
    std::array<platform::TextBox*, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
        // Rows are 345 twips apart: the fields sit at 180, 525 and 870.
        const int top = 180 + 345 * i;
        auto* caption = platform::MakeLabel(ui.Frame1, QStringLiteral("Label3(%1)").arg(i),
                                            QString::fromUtf16(captions[i]), 90, top + 30, 900, 225);
        auto* box = new platform::TextBox(ui.Frame1);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PlaceTwips(box, 1020, top, 990, 285);
        platform::NameControl(box, QStringLiteral("Text%1").arg(i + 1));
        // Ties the caption to its field, which has no text of its own to name it.
        platform::SetBuddyLabel(box, caption);
        boxes[static_cast<std::size_t>(i)] = box;
    }
    ui.Text1 = boxes[0];
    ui.Text2 = boxes[1];
    ui.Text3 = boxes[2];

    ui.Frame3 = new platform::Frame(QStringLiteral("ポイントの種別"), &widget);
    ui.Frame3->setToolTip(QStringLiteral("対数グラフや計算に影響しますので、必ず確認。"));
    PlaceTwips(ui.Frame3, 4260, 1320, 2100, 2520);
    platform::NameControl(ui.Frame3, QStringLiteral("Frame3"));
    for (int j = 0; j < 8; ++j) {
        // j is the place from the top and k the option's index, which is also the index into
        // kKindOptions. The second place shows option 2, the third option 1. The array is filled
        // by k so that handlers can go from a kind to its option directly.
        const auto k = static_cast<std::size_t>(kOptionOrder[j]);
        auto* option = new platform::OptionButton(QString::fromUtf16(kKindOptions[k].caption), ui.Frame3);
        SetTextColor(option, platform::ColorFromValue(platform::draw::kBlack));
        PlaceTwips(option, 120, 240 + 270 * j, 1860, 255);
        platform::NameControl(option, QStringLiteral("Option1(%1)").arg(kOptionOrder[j]));
        ui.Option1[k] = option;
    }
    // Done before build() connects the options, so Option1_Click does not run here; it writes to
    // Label5, which buildCommands creates only later.
    ui.Option1[0]->setChecked(true);
    ui.Command2 = platform::MakeButton(&widget, QStringLiteral("Command2"), QStringLiteral("上記内容に変更"),
                                       4260, 3900, 2100, 375);
}

void Form17::buildCommands(QWidget& widget) {
    auto& ui = *ui_;
    const int row = 4410;
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("再更新"), 120,
                                       row, 900, 375);
    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("追加する"), 1080,
                                       row, 1000, 375);
    ui.Command4 = platform::MakeButton(&widget, QStringLiteral("Command4"), QStringLiteral("削除する"), 2140,
                                       row, 1000, 375);
    auto* box = new platform::PictureBox(&widget);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The box starts 30 twips above the buttons and ends 30 below them: 4380 to 4815 around 4410
    // to 4785.
    PlaceTwips(box, 3240, row - 30, 2100, 435);
    platform::NameControl(box, QStringLiteral("Picture1"));
    // Index 1 moves up and index 0 down, as Command8_Click tells them apart.
    ui.Command8[1] =
        platform::MakeButton(box, QStringLiteral("Command8(1)"), QStringLiteral("▲"), 60, 45, 420, 345);
    auto* place =
        platform::MakeLabel(box, QStringLiteral("Label6"), QStringLiteral("編集位置"), 540, 90, 1020, 255);
    place->setAlignment(Qt::AlignCenter);
    SetTextColor(place, platform::ColorFromValue(platform::draw::kBlue));
    ui.Command8[0] =
        platform::MakeButton(box, QStringLiteral("Command8(0)"), QStringLiteral("▼"), 1620, 45, 420, 345);
    ui.Command6 = platform::MakeButton(&widget, QStringLiteral("Command6"), QStringLiteral("戻　る"), 5460,
                                       row, 900, 375);
    // Working values and the re-timing, never seen.
    ui.Label1 = platform::MakeLabel(&widget, QStringLiteral("Label1"), QString(), 6600, 120, 900, 255);
    // Label1 keeps the elapsed time as listed and Label5 the kind code to be stored; the commands
    // read both, so they carry data although nobody sees them.
    ui.Label2 = platform::MakeLabel(&widget, QStringLiteral("Label2"), QString(), 6600, 420, 900, 255);
    ui.Label5 = platform::MakeLabel(&widget, QStringLiteral("Label5"), QString(), 6600, 720, 900, 255);
    ui.Command7 = platform::MakeButton(&widget, QStringLiteral("Command7"), QStringLiteral("Command7"), 6600,
                                       1020, 900, 375);
}

// Drops the struct of control pointers once the controls are gone. Handlers and helpers test ui_
// because they can be called after this.
void Form17::onControlsDestroyed() {
    ui_.reset();
}

// Returns false when the user asks to close and true for a close from code, such as the one in
// Command6_Click.
bool Form17::onQueryUnload(platform::CloseReason reason) {
    return reason != platform::CloseReason::User;
}

bool Form17::eventFilter(QObject* watched, QEvent* event) {
    // Events can still arrive when the controls are gone, so ui_ is tested before its pointers are
    // compared.
    if (!ui_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Enter leads to 「上記内容に変更」 without pressing it.
    if (watched == ui_->Text1 || watched == ui_->Text2 || watched == ui_->Text3) {
        ui_->Command2->setFocus(Qt::TabFocusReason);
        // The key is consumed here, so the field does not handle Enter as well.
        return true;
    }
    return false;
}

// Gives null unless the plan window both exists and is loaded. Existence is tested first, before
// the window is fetched from the shell.
Form3* Form17::plan() {
    if (!shell_.windowExists(WindowId::Form3)) return nullptr;
    auto& window = shell_.windowAs<Form3>(WindowId::Form3);
    return window.isLoaded() ? &window : nullptr;
}

std::array<double, 2> Form17::speeds() {
    // Without a plan window both speeds are 0, loading first and unloading second.
    Form3* form = plan();
    if (!form) return {0, 0};
    const auto texts = form->PlanSpeeds();
    return {platform::LeadingNumber(texts[0]), platform::LeadingNumber(texts[1])};
}

// --- The list and the selection ----------------------------------------------------

void Form17::BuildList() {
    if (!ui_) return;
    const auto& table = shell_.record().stages;
    // Clearing the list also loses the selected row, so a command that wants to keep its place has
    // to select it again afterwards.
    ui_->List1->clear();
    // The stored count is capped at the size of the table's arrays, so a larger one cannot lead to
    // reads past their end.
    const int count = std::min<int>(table.PointCount, record::kPoints);
    QStringList lines;
    for (int i = 0; i < count; ++i) lines << PlanListLine(table, i);
    ui_->List1->addItems(lines);
}

int Form17::selectedRow() const {
    return ui_ ? ui_->List1->currentRow() : -1;
}

void Form17::selectRow(int row) {
    // A row outside the list is ignored, so callers may pass one past the end or -1 without
    // testing it.
    if (ui_ && row >= 0 && row < ui_->List1->count()) ui_->List1->setCurrentRow(row);
}

void Form17::List1_Click() {
    if (!ui_) return;
    auto& ui = *ui_;
    auto& table = shell_.record().stages;
    const int k = selectedRow();
    // Stored one higher than the row: row 4 gives 5, and no selection (-1) gives 0. It is set
    // before the plan window is called below.
    table.CurrentPoint = static_cast<std::int16_t>(k + 1);
    // Emptied first, so that a part missing from the list line leaves its field blank instead of
    // showing the previous point's value.
    ui.Text1->setText(QString());
    ui.Text2->setText(QString());
    ui.Text3->setText(QString());
    if (k >= 0) {
        const ListLineFields fields = FieldsOfListLine(ui.List1->item(k)->text());
        if (fields.elapsed) {
            ui.Text1->setText(*fields.elapsed);
            // Keeps the time from before any typing; Command2_Click passes it on beside the edited
            // text.
            ui.Label1->setText(*fields.elapsed);
        }
        if (fields.hold) ui.Text2->setText(*fields.hold);
        if (fields.load) ui.Text3->setText(*fields.load);
        if (k < record::kPoints) {
            // The kind comes from the table, as its code, while the other values are taken from
            // the text of the list line.
            const QString code = Trimmed(table.PointKind[static_cast<std::size_t>(k)]);
            setKindHolder(code);
            // Set after setKindHolder, whose option may already have written its own code here.
            // The point's stored code therefore wins, also when no option matches it.
            ui.Label5->setText(code);
        }
    }
    if (Form3* form = plan()) {
        form->RefreshSchedule();
        form->SelectPreviousPoint();
    }
    // Must come last. Choosing the option for a virgin start sets the hold field to "0" and marks
    // it as edited; without this reset, merely selecting such a point would make the next change
    // store that hold time.
    edited_ = {};
}

void Form17::setKindHolder(const QString& code) {
    auto& ui = *ui_;
    ui.Label2->setText(code);
    // All options are blackened before the lookup, so a code without an option leaves none of them
    // highlighted.
    for (auto* option : ui.Option1) SetTextColor(option, platform::ColorFromValue(platform::draw::kBlack));
    const auto k = KindOptionOf(code);
    if (!k) return;
    // The point's option is chosen, and shown chosen, also when it was chosen
    // already.
    auto* option = ui.Option1[static_cast<std::size_t>(*k)];
    if (option->value())
        Option1_Click(*k);
    else
        option->setValue(true);
}

void Form17::Option1_Click(int index) {
    if (!ui_ || index < 0 || index >= 8) return;
    auto& ui = *ui_;
    for (auto* option : ui.Option1) SetTextColor(option, platform::ColorFromValue(platform::draw::kBlack));
    SetTextColor(ui.Option1[static_cast<std::size_t>(index)],
                 platform::ColorFromValue(platform::draw::kBlue));
    // Label5 is where Command2_Click and Command3_Click take the kind from, so choosing an option
    // changes the table only when one of them runs.
    ui.Label5->setText(QString::fromUtf16(kKindOptions[static_cast<std::size_t>(index)].code));
    // A virgin stage's start is read when its load is reached.
    if (index == 0) {
        ui.Text2->setText(QStringLiteral("0"));
        // setText does not raise textEdited, so the flag is set by hand; otherwise Command2_Click
        // would skip the new hold time.
        edited_[1] = true;
    }
}

// --- Activation and the commands -----------------------------------------------

void Form17::onLoad() {
    BuildList();
}

void Form17::onActivate() {
    Form3* form = plan();
    // Without the plan window there is nothing to align with or to select from, and activation
    // changes nothing.
    if (!form || !ui_) return;
    moveTwips(form->leftTwips(), 100);
    form->RefreshSchedule();
    form->SelectPreviousPoint();
    form->SelectNextPoint();
    selectRow(shell_.record().stages.CurrentPoint);
    Command1_Click();
}

// Brings list, total time and plan window into line with the table; it does not generate points.
// The change, insert and delete commands end with it, so the total follows each of their edits.
void Form17::Command1_Click() {
    BuildList();
    auto& table = shell_.record().stages;
    const int last = std::min<int>(table.PointCount, record::kPoints) - 1;
    // An empty table has no last point, and the total then keeps its previous value.
    if (last >= 0)
        table.TotalTestTime = ToSingle(table.PointElapsedTime[static_cast<std::size_t>(last)].number());
    if (Form3* form = plan()) {
        form->RefreshSchedule();
        form->SelectPreviousPoint();
    }
}

// Re-times the whole table with the current speeds and leaves the list as it is.
void Form17::Command7_Click() {
    const auto v = speeds();
    RetimePlanTable(shell_.record().stages, v[0], v[1]);
}

void Form17::Command8_Click(int index) {
    Form3* form = plan();
    if (!form) return;
    if (index == 1)
        form->SelectPreviousPoint();
    else
        form->SelectNextPoint();
    // The row is read back from CurrentPoint after the plan window has moved; a position outside
    // the list keeps the present selection.
    selectRow(shell_.record().stages.CurrentPoint);
}

void Form17::Command6_Click() {
    // Closing with the program reason gets past onQueryUnload, which turns down the user's own
    // close.
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form3);
}

bool Form17::typedNumbersFit(std::initializer_list<platform::TextBox*> boxes) {
    // A typed number that its field cannot hold, or a text that is no finite
    // number, is refused, as the point editor refuses it. A box left blank
    // stores a blank field, as it always has.
    for (auto* box : boxes) {
        if (platform::Trimmed(box->text()).isEmpty()) continue;
        // Three tests must all pass: the text starts with a number, it converts to a field number,
        // and cutting it to the field width keeps its value.
        if (platform::StartsWithNumber(box->text()) && platform::FieldNumber(box->text()) &&
            CutKeepsValue(box->text(), platform::kNumberFieldWidth))
            continue;
        shell_.services().beeper.beep();
        // Checking stops at the first refused box, which gets the focus, so the order of the list
        // decides where the user is led.
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void Form17::Command2_Click() {
    const int s = selectedRow();
    Form3* form = plan();
    // A change needs a selected row and the plan window, whose state and speeds are passed on.
    if (!ui_ || !form || s < 0) return;
    auto& ui = *ui_;
    auto& record = shell_.record();
    // Only what was edited since the selection is stored; the last point's
    // elapsed time is not taken from its field.
    EditedFields fields;
    std::vector<platform::TextBox*> edited;
    // Taken from PointCount rather than the list; with 10 points, row 9 is the last.
    const bool last = s >= record.stages.PointCount - 1;
    if (edited_[0] && !last) {
        fields.elapsed = ui.Text1->text();
        edited.push_back(ui.Text1);
    }
    if (edited_[1]) {
        fields.hold = ui.Text2->text();
        edited.push_back(ui.Text2);
    }
    if (edited_[2]) {
        fields.load = ui.Text3->text();
        edited.push_back(ui.Text3);
    }
    // The boxes are checked before the table is touched, so a refused number leaves the point
    // entirely unchanged.
    for (auto* box : edited)
        if (!typedNumbersFit({box})) return;
    const auto v = speeds();
    // Unedited fields stay unset in `fields`, but the kind from Label5 is handed over every time.
    // If the change is not made, list and selection remain as they were.
    if (!ChangeTablePoint(record.stages, record.plan.PlanEdited, form->planState(), s, fields,
                          platform::LeadingNumber(ui.Label1->text()), ui.Label5->text(), v[0], v[1]))
        return;
    Command1_Click();
    form->RefreshSchedule();
    form->SelectPreviousPoint();
    // Puts the selection back on the changed point, since Command1_Click rebuilt the list.
    selectRow(s);
}

void Form17::Command3_Click() {
    const int s = selectedRow();
    Form3* form = plan();
    if (!ui_ || !form || s < 0) return;
    auto& ui = *ui_;
    // All three fields are checked, edited or not, because an inserted point takes its values from
    // all of them. The selected point's texts thus serve as the starting values.
    if (!typedNumbersFit({ui.Text1, ui.Text2, ui.Text3})) return;
    auto& record = shell_.record();
    const auto v = speeds();
    if (!InsertTablePoint(record.stages, record.plan.PlanEdited, s, ui.Text1->text(), ui.Text2->text(),
                          ui.Text3->text(), ui.Label5->text(), v[0], v[1]))
        return;
    Command1_Click();
    // The row after the previously selected one becomes the selection: inserting at row 3 selects
    // row 4.
    selectRow(s + 1);
    form->RefreshSchedule();
    form->SelectPreviousPoint();
    form->SelectNextPoint();
}

void Form17::Command4_Click() {
    const int k = selectedRow();
    Form3* form = plan();
    if (!ui_ || !form || k < 0) return;
    auto& record = shell_.record();
    const auto v = speeds();
    // Any outcome but Deleted ends the command before the list is rebuilt.
    if (DeleteTablePoint(record.stages, k, record.plan.PlanEdited, form->planState(), v[0], v[1]) !=
        DeleteOutcome::Deleted)
        return;
    Command1_Click();
    // Moves to the point before the deleted one. After deleting row 0 this passes -1, which
    // selectRow ignores.
    selectRow(k - 1);
}

}  // namespace loadplan
