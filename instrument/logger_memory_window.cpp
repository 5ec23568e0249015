// The logger memory window: its controls, views, record numbers and the ways
// out; the read itself is in memory_read.cpp.
#include "instrument/logger_memory_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "instrument/access_code.h"
#include "instrument/command_window.h"
#include "platform/core/text.h"
#include "platform/draw/palette.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/input_box.h"

namespace instrument {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The inner sizes of the three views (the outer sizes less the frame).
constexpr int kWidthSmall = 5400, kHeightSmall = 2700;
// The password view keeps the small width and only grows downward: Frame5 ends at 3120 + 1395 =
// 4515, inside 5040 but below the small view's 2700.
constexpr int kHeightPassword = 5040;
// The full view grows to the right, where the pattern, source and channel controls start at 5970,
// past the small width of 5400.
constexpr int kWidthFull = 11220, kHeightFull = 4980;

// Starts from the widget's own font, so the family is kept. The weight is always set, so a call
// without the bold argument gives a plain weight.
QFont Points(QWidget& widget, double points, bool bold = false) {
    QFont font = widget.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

// The session is shared: this window reads the logger model from it and leaves the abort request
// in it.
TDSForm1::TDSForm1(app::Shell& shell, std::shared_ptr<InstrumentSession> session)
    : platform::Window(shell.windowManager(), QStringLiteral("TDSForm1")),
      shell_(shell),
      session_(std::move(session)) {}

TDSForm1::~TDSForm1() = default;

// Creates the controls of all three views at once. None is hidden by a flag; the window's size
// decides which can be seen, so a control moved across a view's edge appears in or vanishes from
// that view.
void TDSForm1::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("データメモリー読み込み"));
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);

    ui.Frame6 = new platform::Frame(QStringLiteral("測定器のメモリナンバー"), &widget);
    platform::PlaceTwips(ui.Frame6, 120, 60, 2475, 795);
    platform::NameControl(ui.Frame6, QStringLiteral("Frame6"));
    const QString tip = QStringLiteral("桁数や、書式も正確に！");
    ui.Label1[0] = platform::MakeLabel(ui.Frame6, QStringLiteral("Label1(0)"), QStringLiteral("読込開始番号"),
                                       60, 240, 1515, 255);
    ui.Label1[0]->setToolTip(tip);
    ui.Label1[1] = platform::MakeLabel(ui.Frame6, QStringLiteral("Label1(1)"), QStringLiteral("読込終了番号"),
                                       60, 480, 1515, 255);
    for (auto* label : ui.Label1) {
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
    }
    ui.Text1 = new platform::InputBox(ui.Frame6);
    platform::PlaceTwips(ui.Text1, 1560, 240, 855, 270);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("読込開始番号"));
    ui.Text1->setToolTip(tip);
    // Set before the Change signal is connected further down, so the opening "0" does not raise
    // the message of Text1_Change.
    ui.Text1->setText(QStringLiteral("0"));
    ui.Text2 = new platform::InputBox(ui.Frame6);
    platform::PlaceTwips(ui.Text2, 1560, 480, 855, 270);
    platform::NameControl(ui.Text2, QStringLiteral("Text2"), QStringLiteral("読込終了番号"));

    // This label is also where the status text is kept: status() reads it back and setStatus()
    // writes it.
    ui.Label6 = platform::MakeLabel(&widget, QStringLiteral("Label6"), QStringLiteral("読み込み設定待ち"),
                                    2640, 180, 2655, 315);
    ui.Label6->setFrameShape(QFrame::Box);
    ui.Label6->setAlignment(Qt::AlignCenter);
    ui.Label6->setStyleSheet(
        QStringLiteral("color: %1; background: %2")
            .arg(platform::StyleColor(platform::draw::kLime), platform::StyleColor(platform::draw::kBlack)));
    ui.Label6->setFont(Points(widget, 9.75));
    ui.Command5 = platform::MakeButton(&widget, QStringLiteral("Command5"), QStringLiteral("強制終了"), 2640,
                                       540, 1215, 255);
    ui.Command2 = platform::MakeButton(&widget, QStringLiteral("Command2"), QStringLiteral("DataClear"), 4020,
                                       540, 1275, 255);

    // The text line and the list below it are separate controls. rangeLines() and clearRangeList()
    // work on the list alone, so the hint in this line is never taken for data.
    ui.Combo1Text = new QLineEdit(QStringLiteral("範囲指定データはここに格納されます。"), &widget);
    platform::PlaceTwips(ui.Combo1Text, 120, 900, 5175, 270);
    platform::NameControl(ui.Combo1Text, QStringLiteral("Combo1Text"), QStringLiteral("範囲指定データ"));
    ui.Combo1 = new QListWidget(&widget);
    platform::PlaceTwips(ui.Combo1, 120, 1170, 5175, 810);
    platform::NameControl(ui.Combo1, QStringLiteral("Combo1"), QStringLiteral("範囲指定データ"));

    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("保存"), 120, 2100,
                                       795, 495);
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("読み込み開始"),
                                       960, 2100, 1815, 495);
    for (auto* bold : {ui.Command3, ui.Command1})
        bold->setFont(Points(widget, widget.font().pointSizeF(), true));
    ui.Command4 = platform::MakeButton(&widget, QStringLiteral("Command4"), QStringLiteral("キャンセル"),
                                       2820, 2100, 1095, 495);
    ui.Command6 = platform::MakeButton(&widget, QStringLiteral("Command6"), QStringLiteral("メニュー"), 3960,
                                       2100, 1215, 495);
    // Sits near the lower right corner of the small view and switches between that view and the
    // password view.
    ui.Label7 =
        platform::MakeLabel(&widget, QStringLiteral("Label7"), QStringLiteral("↓"), 5190, 2430, 195, 165);
    ui.Label7->setStyleSheet(
        QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kDarkGrey)));
    ui.Label7->setFont(Points(widget, 8.25));

    // With its top at 3120 the frame lies below the small view and shows once the window has
    // grown.
    ui.Frame5 = new platform::Frame(QStringLiteral("パスワード入力"), &widget);
    platform::PlaceTwips(ui.Frame5, 570, 3120, 4035, 1395);
    platform::NameControl(ui.Frame5, QStringLiteral("Frame5"));
    auto* note = platform::MakeLabel(ui.Frame5, QStringLiteral("Label8"),
                                     QStringLiteral("※グラウンドアンカー以外のデータを読み込む場合"), 240,
                                     300, 3615, 195);
    note->setFont(Points(widget, 8.25));
    ui.Text11 = new platform::TextBox(ui.Frame5);
    ui.Text11->setEchoMode(QLineEdit::Password);
    platform::PlaceTwips(ui.Text11, 540, 540, 2895, 255);
    platform::NameControl(ui.Text11, QStringLiteral("Text11"), QStringLiteral("パスワード入力"));
    ui.Command8 = platform::MakeButton(ui.Frame5, QStringLiteral("Command8"), QStringLiteral("NEXT"), 1440,
                                       900, 1155, 375);

    // From here on the controls lie to the right of the small and password views and are seen only
    // in the full one.
    auto* pattern = new platform::Frame(QStringLiteral("ﾃﾞｰﾀﾊﾟﾀｰﾝ"), &widget);
    platform::PlaceTwips(pattern, 5970, 60, 2895, 495);
    platform::NameControl(pattern, QStringLiteral("Frame4"));
    ui.Option1[0] = new platform::OptionButton(QStringLiteral("その他"), pattern);
    platform::PlaceTwips(ui.Option1[0], 210, 240, 915, 195);
    ui.Option1[1] = new platform::OptionButton(QStringLiteral("ｸﾞﾗｳﾝﾄﾞｱﾝｶｰ用"), pattern);
    platform::PlaceTwips(ui.Option1[1], 1200, 240, 1575, 195);
    for (int i = 0; i < 2; ++i)
        platform::NameControl(ui.Option1[std::size_t(i)], QStringLiteral("Option1(%1)").arg(i));
    // The second pattern is the normal one, so otherData() is false until the first is chosen.
    ui.Option1[1]->setChecked(true);

    auto* source = new platform::Frame(QStringLiteral("測定器ﾃﾞｰﾀ読込元"), &widget);
    platform::PlaceTwips(source, 5970, 630, 3465, 645);
    platform::NameControl(source, QStringLiteral("Frame3"));
    ui.Option4[0] = new platform::OptionButton(QStringLiteral("内部ﾒﾓﾘ読込範囲指定"), source);
    platform::PlaceTwips(ui.Option4[0], 120, 300, 2115, 195);
    ui.Option4[1] = new platform::OptionButton(QStringLiteral("ﾒﾓﾘｶｰﾄﾞ"), source);
    platform::PlaceTwips(ui.Option4[1], 2310, 300, 975, 195);
    // Below the frame's lower edge: never seen.
    ui.Option4[2] = new platform::OptionButton(QStringLiteral("内部ﾒﾓﾘ全て読込"), source);
    platform::PlaceTwips(ui.Option4[2], 2280, 1020, 1695, 195);
    // The range source is chosen as the window opens, before its clicks are
    // heard: its click empties the start number, which opens as "0".
    ui.Option4[0]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        // The button's position is captured by value and cast to a ReadSource in Option4_Click.
        // The order of the three buttons must match that enumeration and the tests in source().
        auto* option = ui.Option4[std::size_t(i)];
        platform::NameControl(option, QStringLiteral("Option4(%1)").arg(i));
        connect(option, &platform::OptionButton::Click, this, [this, i] { Option4_Click(i); });
    }

    auto* cardNote = platform::MakeLabel(&widget, QStringLiteral("Label4"),
                                         QStringLiteral("【TC-"
                                                        "31Kﾒﾓﾘｶｰﾄﾞ読込時の注意】\nこのｿﾌﾄでは、測定器自身をｶ"
                                                        "ｰﾄﾞﾘｰﾀﾞｰの代りに使用する方式をとっていますので、"
                                                        "必ず測定器にｶｰﾄﾞを差し込んで下さい。"),
                                         5970, 1350, 5175, 555);
    cardNote->setWordWrap(true);
    cardNote->setFrameShape(QFrame::Box);
    cardNote->setStyleSheet(QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kDarkGrey)));
    cardNote->setFont(Points(widget, 8.25));
    platform::MakeLabel(&widget, QStringLiteral("Label3"), QStringLiteral("ﾃﾞｰﾀﾘｽﾄ（ﾁｬﾝﾈﾙ別）"), 5970, 1950,
                        1695, 255);
    // Boxes 0 to 2 fill the left column and 3 to 5 the right. Box 4 stands at left 8610, top 2190
    // + 480 = 2670, and is named Text8, since the names start at Text4.
    for (int i = 0; i < 6; ++i) {
        auto* box = new QPlainTextEdit(&widget);
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        platform::PlaceTwips(box, i < 3 ? 5970 : 8610, 2190 + (i % 3) * 480, 2535, 495);
        platform::NameControl(box, QStringLiteral("Text%1").arg(i + 4));
        ui.Text4to9[std::size_t(i)] = box;
    }
    ui.Command7 =
        platform::MakeButton(&widget, QStringLiteral("Command7"), QStringLiteral("≪"), 5970, 4200, 555, 315);
    ui.Command7->setFont(Points(widget, widget.font().pointSizeF(), true));

    // Text3 and Text10 have their tops at 6150 and 6060, below the tallest view of 5040, so
    // neither is seen in any view.
    ui.Text3 = new platform::TextBox(&widget);
    ui.Text3->setText(QStringLiteral("0"));
    platform::PlaceTwips(ui.Text3, 9900, 6150, 375, 270);
    platform::NameControl(ui.Text3, QStringLiteral("Text3"));
    ui.Text10 = new platform::TextBox(&widget);
    platform::PlaceTwips(ui.Text10, 5670, 6060, 5175, 285);
    platform::NameControl(ui.Text10, QStringLiteral("Text10"));

    connect(ui.Command1, &QPushButton::clicked, this, &TDSForm1::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &TDSForm1::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &TDSForm1::Command3_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &TDSForm1::Command4_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &TDSForm1::Command5_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &TDSForm1::Command6_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &TDSForm1::Command7_Click);
    connect(ui.Command8, &QPushButton::clicked, this, &TDSForm1::Command8_Click);
    connect(ui.Label7, &platform::Label::Click, this, &TDSForm1::Label7_Click);
    // Both Change handlers are connected after the first texts are set; they react to later
    // changes only.
    connect(ui.Text1, &platform::TextBox::Change, this, &TDSForm1::Text1_Change);
    connect(ui.Text1, &platform::InputBox::EnterPressed, this, &TDSForm1::Text1_Enter);
    connect(ui.Text2, &platform::TextBox::Change, this, &TDSForm1::Text2_Change);
    connect(ui.Text2, &platform::InputBox::EnterPressed, this, &TDSForm1::Text2_Enter);
}

void TDSForm1::onLoad() {
    // The view comes first because centering depends on the window's size.
    setView(View::Small);
    centerOnScreen();
}

void TDSForm1::onUnload() {
    // The port is released as the window unloads, whichever way it was left. TDSForm4 is then
    // closed too, but is asked for only when it exists.
    port_.reset();
    if (shell_.windowExists(app::WindowId::TDSForm4)) shell_.window(app::WindowId::TDSForm4).close();
}

void TDSForm1::onControlsDestroyed() {
    // The widgets are gone at this point, so the pointers go with them. The channel texts are
    // emptied and the view goes back to Small, so the next opening does not start with old
    // readings.
    ui_.reset();
    channelText_ = {};
    view_ = View::Small;
}

void TDSForm1::setView(View view) {
    view_ = view;
    // Only Full is wide. Password differs from Small in height alone: 5400 by 5040 against 5400 by
    // 2700.
    const int width = view == View::Full ? kWidthFull : kWidthSmall;
    const int height = view == View::Small      ? kHeightSmall
                       : view == View::Password ? kHeightPassword
                                                : kHeightFull;
    resizeTwips(width, height);
    // Fixing the size keeps the user from dragging the window larger and so uncovering the
    // controls outside the current view.
    if (widget()) widget()->setFixedSize(widget()->size());
}

QString TDSForm1::status() const {
    // Without controls there is no stored status, so the result is an empty string.
    return ui_ ? ui_->Label6->text() : QString();
}
void TDSForm1::setStatus(const QString& text) {
    if (ui_) ui_->Label6->setText(text);
}

void TDSForm1::focusIfEnabled(QWidget* target) {
    // A null or disabled target leaves the focus where it is. Option4_Click disables number boxes
    // and setBusy disables buttons, so a target cannot be assumed to be ready.
    if (target && target->isEnabled()) target->setFocus();
}

bool TDSForm1::otherData() const {
    return ui_ && ui_->Option1[0]->value();
}

ReadSource TDSForm1::source() const {
    // Range is the answer both without controls and when neither of the other two options is
    // chosen.
    if (!ui_) return ReadSource::Range;
    if (ui_->Option4[1]->value()) return ReadSource::Card;
    if (ui_->Option4[2]->value()) return ReadSource::AllMemory;
    return ReadSource::Range;
}

QStringList TDSForm1::rangeLines() const {
    QStringList lines;
    // Without controls the list counts as empty, so a caller gets no lines instead of a failure.
    if (!ui_) return lines;
    for (int i = 0; i < ui_->Combo1->count(); ++i) lines << ui_->Combo1->item(i)->text();
    return lines;
}

QString TDSForm1::channelTexts() const {
    QString joined;
    // The six texts are joined in channel order with nothing between them, so any line end has to
    // be part of the texts. The stored copies are used, not the boxes, so this works without
    // controls as well.
    for (const QString& text : channelText_) joined += text;
    return joined;
}

void TDSForm1::clearRangeList() {
    if (ui_) ui_->Combo1->clear();
}

void TDSForm1::setChannelBox(int index, const QString& text) {
    // The copy is kept beside the box because a plain text edit holds line ends in its own form;
    // channelTexts() returns the text as it was given. The index must be 0 to 5 and is not
    // checked.
    channelText_[std::size_t(index)] = text;
    if (ui_) ui_->Text4to9[std::size_t(index)]->setPlainText(text);
}

void TDSForm1::Form_Activate() {
    if (!ui_) return;
    const bool tds302 = session_->link.InstrumentModel == TDS302;
    // With TDS302 only the range source can be chosen. The other models get both options back,
    // which matters when the model was changed between two activations.
    ui_->Option4[1]->setEnabled(!tds302);
    ui_->Option4[2]->setEnabled(!tds302);
    // Records of this model start at 1. The number is put back at each activation, also over one
    // already typed.
    if (tds302) ui_->Text1->setText(QStringLiteral("1"));
    ui_->Text3->setFocus();
}

void TDSForm1::Text1_Change() {
    // The other models accept record 0, so only this one is checked.
    if (!ui_ || session_->link.InstrumentModel != TDS302) return;
    if (platform::LeadingNumber(ui_->Text1->text()) != 0) return;
    shell_.services().messages.show({QStringLiteral("TDS-302のデータ開始番号は、１以上に設定して下さい。"),
                                     QStringLiteral("Rilvanto"), MsgButtons::OK, MsgIcon::None});
    // The controls are tested again because the message box may have outlasted them. If this
    // change calls the handler once more, the 1 ends it at the test above without a second
    // message.
    if (ui_) ui_->Text1->setText(QStringLiteral("1"));
}

namespace {
bool OutsideRecordNumbers(const QString& text) {
    const double value = platform::LeadingNumber(text);
    // Negated so that a NaN counts as outside. Both ends belong to the range: -1 and 9999 pass, -2
    // and 10000 do not.
    return !(value >= -1 && value <= 9999);
}
}  // namespace

void TDSForm1::Text1_Enter() {
    if (!ui_) return;
    // An unusable start number is emptied with a beep and the focus stays, so the engineer can
    // type it again.
    if (OutsideRecordNumbers(ui_->Text1->text())) {
        shell_.services().beeper.beep();
        ui_->Text1->clear();
        return;
    }
    // For a card the end number is disabled, so Enter goes straight to the read button. The cast
    // gives both branches one pointer type.
    focusIfEnabled(source() == ReadSource::Card ? static_cast<QWidget*>(ui_->Command1) : ui_->Text2);
}

void TDSForm1::Text2_Change() {
    if (!ui_) return;
    // Runs at each change, so the status follows the typing: with start number 5, the "1" of "12"
    // still shows waiting and the "2" makes it ready. An empty start number is never ready, though
    // an equal start and end are.
    const bool ready = !ui_->Text1->text().isEmpty() && platform::LeadingNumber(ui_->Text2->text()) >=
                                                            platform::LeadingNumber(ui_->Text1->text());
    setStatus(ready ? QStringLiteral("読み込み準備完了") : QStringLiteral("読み込み設定待ち"));
}

void TDSForm1::Text2_Enter() {
    if (!ui_) return;
    if (OutsideRecordNumbers(ui_->Text1->text())) {
        shell_.services().beeper.beep();
        ui_->Text1->clear();
        return;
    }
    focusIfEnabled(ui_->Command1);
}

void TDSForm1::Option4_Click(int index) {
    if (!ui_) return;
    auto& ui = *ui_;
    const auto mode = static_cast<ReadSource>(index);
    // On a card the first number names a data number instead of the start of a range, so its label
    // changes with the source.
    ui.Label1[0]->setText(mode == ReadSource::Card ? QStringLiteral("ｶｰﾄﾞDAT No.")
                                                   : QStringLiteral("読込開始番号"));
    ui.Label1[0]->setEnabled(mode != ReadSource::AllMemory);
    // Reading all memory needs no numbers, a card needs the first and a range needs both.
    ui.Text1->setEnabled(mode != ReadSource::AllMemory);
    ui.Label1[1]->setEnabled(mode == ReadSource::Range);
    ui.Text2->setEnabled(mode == ReadSource::Range);
    // Each change of source puts the normal pattern back before the options are disabled. A card
    // or a full read therefore cannot run with the other pattern left chosen, and only a range
    // lets it be chosen again.
    ui.Option1[1]->setValue(true);
    for (auto* option : ui.Option1) option->setEnabled(mode == ReadSource::Range);
    // A range starts with an empty first number; for a card the end number, disabled above, is
    // emptied so no old value stays in it.
    if (mode == ReadSource::Range) ui.Text1->clear();
    if (mode == ReadSource::Card) ui.Text2->clear();
    // Emptying Text1 can run Text1_Change and its message box, during which the controls may go;
    // the local ui must not be used after this point.
    if (!ui_) return;
    focusIfEnabled(mode == ReadSource::AllMemory ? static_cast<QWidget*>(ui_->Command1) : ui_->Text1);
}

void TDSForm1::Label7_Click() {
    // Opens the password view from the small one. From either of the other views the same click
    // leads back to the small view.
    if (view_ == View::Small) {
        setView(View::Password);
        if (ui_) focusIfEnabled(ui_->Text11);
    } else {
        setView(View::Small);
    }
}

void TDSForm1::Command8_Click() {
    if (!ui_) return;
    // The expected code is fetched from the settings at each press, so a changed setting counts
    // without reopening the window.
    if (AccessCodeMatches(ui_->Text11->text(), HiddenModeAccessCode(shell_.services().settings))) {
        setView(View::Full);
        // The full view opens with the other pattern chosen, which makes otherData() true and
        // sends a later save to FileSForm.
        ui_->Option1[0]->setValue(true);
    } else {
        // A code that does not match closes the password view without a message.
        setView(View::Small);
    }
}

void TDSForm1::Command7_Click() {
    setView(View::Small);
    // The pattern options are out of sight in the small view, so the normal pattern is restored on
    // the way back; otherwise a save would still follow the other one.
    if (ui_) ui_->Option1[1]->setValue(true);
}

void TDSForm1::Command2_Click() {
    // Goes through setChannelBox so that the stored texts are emptied with the boxes. With the
    // list cleared too, Command3_Click then asks for data instead of saving.
    for (int i = 0; i < 6; ++i) setChannelBox(i, QString());
    clearRangeList();
    setStatus(QStringLiteral("読込準備完了"));
}

void TDSForm1::Command5_Click() {
    // Only leaves a request in the shared session; nothing is stopped or closed in this handler.
    session_->AbortRequest = 1;
}

void TDSForm1::closeWithCommands() {
    close();
}

void TDSForm1::Command3_Click() {
    if (!ui_) return;
    // Saving is refused only when the list is empty and the first channel has no text; either of
    // them is enough to go on. The other five channels are not looked at.
    if (ui_->Combo1->count() == 0 && channelText_[0].isEmpty()) {
        shell_.services().messages.show({QStringLiteral("データを取り込んで下さい。"), QStringLiteral("Save"),
                                         MsgButtons::OK, MsgIcon::Exclamation});
        if (ui_) focusIfEnabled(ui_->Text1);
        return;
    }
    // Ends the connection before another window takes over. The port object itself stays until
    // onUnload releases it.
    if (port_) port_->close();
    if (otherData()) {
        // Hidden, not closed: the range list and channel texts live in this window and would be
        // emptied with its controls, so they are kept while FileSForm is open.
        hide();
        shell_.showWindow(app::WindowId::FileSForm);
        return;
    }
    // Cleared before SaveForm is shown, so a value left from an earlier save does not carry over.
    shell_.state().run.OverwriteSaveFlag = 0;
    closeWithCommands();
    shell_.showWindow(app::WindowId::SaveForm);
}

// Goes back to the link settings window; the readings held here are not saved first.
void TDSForm1::Command4_Click() {
    closeWithCommands();
    shell_.showWindow(app::WindowId::TDSForm2);
}

void TDSForm1::Command6_Click() {
    closeWithCommands();
    shell_.showWindow(app::WindowId::Form1);
}

void TDSForm1::setBusy(bool busy) {
    if (!ui_) return;
    // Command5 is left out on purpose of use: its abort request has to stay within reach while the
    // other buttons are disabled. Each call with true needs a later one with false, or the ways
    // out stay disabled.
    for (auto* button : {ui_->Command1, ui_->Command2, ui_->Command3, ui_->Command4, ui_->Command6})
        button->setEnabled(!busy);
}

}  // namespace instrument
