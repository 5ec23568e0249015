// The calculator window: its keypad, memory and on-top switch around the
// calculator's arithmetic.
#include "app/calculator_window.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QWidget>

#include "platform/core/text.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "shell/topmost.h"

namespace app {

namespace {

// The captions of Operator(0) to Operator(4).
constexpr std::array<char16_t, 5> kOperators = {u'/', u'+', u'X', u'-', u'='};

// The pair follows the on-top state: build starts the box with the released caption, and
// mnuTopmost_Click swaps the text each time it sets or releases the window.
const QString kOnTopCaption = QStringLiteral("常に手前に表示中");
const QString kReleasedCaption = QStringLiteral("常に手前に表示させる");

// The keypad, 5 columns by 4 rows, in twips inside the grey panel.
constexpr int kPadLeft = 90, kPadTop = 960, kKeyWidth = 750, kKeyHeight = 540, kStepX = 810, kStepY = 600;

// Places a key by its grid cell, counted from 0. A wide key also covers the gaps it spans: with
// columns = 2 it is 750 + 810 = 1560 twips wide and ends at 1650, the same right edge as a single
// key in column 1.
platform::CommandButton* MakeKey(QWidget* parent, const QString& name, const QString& caption, int column,
                                 int row, int columns = 1) {
    return platform::MakeButton(parent, name, caption, kPadLeft + column * kStepX, kPadTop + row * kStepY,
                                kKeyWidth + (columns - 1) * kStepX, kKeyHeight);
}

}  // namespace

Calculator::Calculator(Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Calculator")), shell_(shell) {}

Calculator::~Calculator() = default;

// Makes the controls first and the connections and event filters last, so that no handler can meet
// a pointer that is still null. The Qt parents own the controls; ui_ only holds plain pointers to
// them.
void Calculator::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("常に手前に表示する電卓"));
    // A minimise button, no maximise button, a resizable border.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kNavy));
    palette.setColor(QPalette::WindowText, platform::ColorFromValue(platform::draw::kWhite));
    widget.setPalette(palette);

    ui.Text3 = new platform::TextBox(&widget);
    ui.Text3->setText(QStringLiteral("0."));
    ui.Text3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.Text3->setFont(platform::MakeFont(QStringLiteral("ＭＳ ゴシック"), 12, true));
    ui.Text3->setToolTip(QStringLiteral("数値を選択し、コピー出来ます。"));
    platform::PlaceTwips(ui.Text3, 120, 120, 4080, 450);
    platform::NameControl(ui.Text3, QStringLiteral("Text3"), QStringLiteral("表示"));

    // The hidden label remembers the readout last passed to the display. showReadout compares the
    // engine with it, so its text must not be changed anywhere else.
    ui.Readout = new platform::Label(QStringLiteral("0."), &widget);
    ui.Readout->setVisible(false);
    platform::NameControl(ui.Readout, QStringLiteral("Readout"));

    // The key box takes the typed keys; it lies above the visible area so
    // that it can hold the focus without being seen.
    ui.Text2 = new platform::TextBox(&widget);
    ui.Text2->setFrame(false);
    // The top at -600 with a height of 300 puts the lower edge at -300, wholly above the client
    // area. The box must stay visible in Qt's sense, as a hidden control cannot take the focus.
    platform::PlaceTwips(ui.Text2, 120, -600, 300, 300);
    platform::NameControl(ui.Text2, QStringLiteral("Text2"), QStringLiteral("キー入力"));

    const QString memoryTip = QStringLiteral("直接入力し、リターンキーを押しても同じ効果。 ");
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"),
                                       QStringLiteral("一時保管(Memory)"), 120, 660, 4080, 390, memoryTip);

    // The grey panel: the memory frame, the keypad and the keyboard hint.
    auto* panel = new platform::PictureBox(&widget);
    panel->setBackColor(platform::ColorFromValue(platform::draw::kSilver));
    platform::PlaceTwips(panel, 60, 1140, 4200, 3720);
    platform::NameControl(panel, QStringLiteral("Picture1"), QStringLiteral("電卓"));

    ui.Frame1 = new QGroupBox(QStringLiteral("Memory(直接入力でもOK)"), panel);
    ui.Frame1->setToolTip(memoryTip);
    platform::PlaceTwips(ui.Frame1, 60, 30, 4080, 840);
    platform::NameControl(ui.Frame1, QStringLiteral("Frame1"));
    ui.Text1 = new platform::TextBox(ui.Frame1);
    ui.Text1->setStyleSheet(
        QStringLiteral("color: %1; background: %2;")
            .arg(platform::StyleColor(platform::draw::kBlue), platform::StyleColor(platform::draw::kWhite)));
    ui.Text1->setToolTip(QStringLiteral("ここに表示中の数値は範囲指定し、右ｸﾘｯｸでコピーが可能。"));
    platform::PlaceTwips(ui.Text1, 120, 330, 1380, 360);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("メモリ"));
    ui.Command3 = platform::MakeButton(ui.Frame1, QStringLiteral("Command3"), QStringLiteral("ｸﾘｱ"), 1560,
                                       330, 600, 360);
    ui.Command2 = platform::MakeButton(ui.Frame1, QStringLiteral("Command2"),
                                       QStringLiteral("一時保管データ使用"), 2220, 330, 1740, 360);
    // There is nothing to recall yet. Command1_Click or leaving the memory box with a number other
    // than 0 enables the button.
    ui.Command2->setEnabled(false);

    // Rows: 7 8 9 CE C / 4 5 6 + - / 1 2 3 X / / 0 . = %.
    for (int digit = 0; digit <= 9; ++digit) {
        const QString name = QStringLiteral("Number(%1)").arg(digit);
        const QString caption = QString::number(digit);
        // Digits 1 to 9 fill three rows from the bottom up: 7 gives column 6 % 3 = 0 and row 2 - 6
        // / 3 = 0, 5 gives column 1 and row 1. 0 needs its own case, since (0 - 1) % 3 is -1 in
        // C++ and would lie left of the pad.
        ui.Number[digit] = digit == 0 ? MakeKey(panel, name, caption, 0, 3, 2)
                                      : MakeKey(panel, name, caption, (digit - 1) % 3, 2 - (digit - 1) / 3);
    }
    // Column and row of each operator key, in the order of kOperators. The two arrays share one
    // index, so a change of order in one needs the same change in the other.
    const std::array<QPoint, 5> operatorKeys = {QPoint(4, 2), QPoint(3, 1), QPoint(3, 2), QPoint(4, 1),
                                                QPoint(3, 3)};
    for (int i = 0; i < 5; ++i) {
        ui.Operator[i] = MakeKey(panel, QStringLiteral("Operator(%1)").arg(i), QString(QChar(kOperators[i])),
                                 operatorKeys[i].x(), operatorKeys[i].y());
    }
    ui.Operator[4]->setToolTip(QStringLiteral("Enterキーでも同じ"));
    ui.Dsecimal = MakeKey(panel, QStringLiteral("Dsecimal"), QStringLiteral("."), 2, 3);
    ui.Percent = MakeKey(panel, QStringLiteral("Percent"), QStringLiteral("%"), 4, 3);
    ui.CancelEntry = MakeKey(panel, QStringLiteral("CancelEntry"), QStringLiteral("CE"), 3, 0);
    ui.CancelEntry->setToolTip(QStringLiteral("BackSpaceキーでも同じ"));
    ui.Cancel = MakeKey(panel, QStringLiteral("Cancel"), QStringLiteral("C"), 4, 0);
    ui.Cancel->setToolTip(QStringLiteral("スペースキーでも同じ"));

    ui.Label2 = new platform::Label(QStringLiteral("アクティブ時テンキーで直接入力可"), panel);
    ui.Label2->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(platform::StyleColor(platform::draw::kCyan)));
    platform::PlaceTwips(ui.Label2, 90, 3360, 4020, 300);
    platform::NameControl(ui.Label2, QStringLiteral("Label2"));

    // Under the panel: the on-top switch between the two resize hints.
    const QString resizeTip = QStringLiteral("↑↑ ｻｲｽﾞ変更可能 ↑↑");
    ui.Label1[0] = new platform::Label(QStringLiteral("　　　　　　　　↑↑"), &widget);
    ui.Label1[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::PlaceTwips(ui.Label1[0], 3420, 4920, 840, 300);
    ui.Label1[1] = new platform::Label(QStringLiteral("　　　　　↑↑"), &widget);
    platform::PlaceTwips(ui.Label1[1], 60, 4920, 1260, 300);
    for (int i = 0; i < 2; ++i) {
        ui.Label1[i]->setToolTip(resizeTip);
        platform::NameControl(ui.Label1[i], QStringLiteral("Label1(%1)").arg(i), resizeTip);
    }
    ui.mnuTopmost = new platform::CheckBox(kReleasedCaption, &widget);
    ui.mnuTopmost->setStyleSheet(
        QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kWhite)));
    platform::PlaceTwips(ui.mnuTopmost, 1320, 4920, 2100, 300);
    platform::NameControl(ui.mnuTopmost, QStringLiteral("mnuTopmost"));
    ui.mnuTopmost->raise();

    // The digit is captured by value, because the loop variable is gone by the time a key is
    // clicked.
    for (int digit = 0; digit <= 9; ++digit)
        connect(ui.Number[digit], &QPushButton::clicked, this, [this, digit] { Number_Click(digit); });
    for (int i = 0; i < 5; ++i)
        connect(ui.Operator[i], &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    connect(ui.Dsecimal, &QPushButton::clicked, this, &Calculator::Dsecimal_Click);
    connect(ui.Percent, &QPushButton::clicked, this, &Calculator::Percent_Click);
    connect(ui.Cancel, &QPushButton::clicked, this, &Calculator::Cancel_Click);
    connect(ui.CancelEntry, &QPushButton::clicked, this, &Calculator::CancelEntry_Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Calculator::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Calculator::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Calculator::Command3_Click);
    connect(ui.Text1, &QLineEdit::returnPressed, this, &Calculator::memoryBoxEnter);
    connect(ui.mnuTopmost, &platform::CheckBox::Click, this, &Calculator::mnuTopmost_Click);
    // The two boxes are filtered for different events: Text1 for gaining and losing the focus,
    // Text2 for its keys.
    ui.Text1->installEventFilter(this);
    ui.Text2->installEventFilter(this);

    resizeTwips(4320, 5280);
    centerOnScreen();
}

// The pointers in ui_ are no longer valid once the controls are gone. Dropping them turns the
// handlers' tests of ui_ into early returns, while engine_ belongs to this object and keeps its
// values.
void Calculator::onControlsDestroyed() {
    ui_.reset();
}

// The direct call of the switch comes before the tick for a reason: with the box unticked it
// releases the window and sets CalcTopmostState to 1, and only with that value does the tick put
// the window on top.
void Calculator::Form_Load() {
    if (!ui_) return;
    engine_.Initialise();
    showReadout();
    ui_->Dsecimal->setText(QString(QChar(CalculatorEngine::kSeparator)));
    mnuTopmost_Click();
    // Ticking the box runs the switch again, as a click would.
    if (ui_) ui_->mnuTopmost->setValue(1);
}

// Setting the state to 1 lets the next run of mnuTopmost_Click with a ticked box take the on-top
// branch; left at 2, that run would release the window.
void Calculator::onActivate() {
    if (!ui_) return;
    writeGeometry();
    shell_.state().run.CalcTopmostState = 1;
    focusKeyBox();
}

// Does not test ui_ itself; showReadout, its caller, has done so. The label holds
// engine_.readout(), but the user sees engine_.display(), so the two texts need not be alike.
void Calculator::Readout_Change() {
    ui_->Text2->clear();
    ui_->Text3->setText(engine_.display());
}

// An unchanged readout leaves the display box untouched, and with it any selection the user has
// made there for copying. A change in engine_.display() alone is therefore not shown.
void Calculator::showReadout() {
    if (!ui_ || ui_->Readout->text() == engine_.readout()) return;
    ui_->Readout->setText(engine_.readout());
    Readout_Change();
}

// The reason passed here matters: eventFilter ignores window and popup focus changes but not this
// one, so taking the focus from the memory box also runs memoryBoxFocus(false).
void Calculator::focusKeyBox() {
    if (ui_) ui_->Text2->setFocus(Qt::OtherFocusReason);
}

// Serves both the button and the typed digit. The engine is updated first, because showReadout
// only copies what the engine holds.
void Calculator::Number_Click(int digit) {
    engine_.Digit(digit);
    showReadout();
    focusKeyBox();
}

void Calculator::Dsecimal_Click() {
    engine_.DecimalPoint();
    showReadout();
    focusKeyBox();
}

// Hands the engine the key's character, not its index: index 2 becomes 'X'. An index outside 0 to
// 4 is ignored.
void Calculator::Operator_Click(int index) {
    // The focus stays on the operator button.
    if (index >= 0 && index < static_cast<int>(kOperators.size()))
        operatorInput(kOperators[static_cast<std::size_t>(index)], CalculatorEngine::Source::Button);
}

// Common path of the operator buttons and keys; source tells the engine which of them it was. Any
// fault other than a division by zero gets the message that the result is too large. The display
// is brought up to date only after the message, and also when there was a fault.
void Calculator::operatorInput(char16_t op, CalculatorEngine::Source source) {
    const auto fault = engine_.Operator(op, source);
    if (fault != CalculatorEngine::Fault::None) {
        platform::MessageSpec message;
        message.text = fault == CalculatorEngine::Fault::DivisionByZero
                           ? QStringLiteral("ｾﾞﾛでは除算できません。")
                           : QStringLiteral("計算結果が大きすぎるため計算できません。");
        message.title = QStringLiteral("電卓");
        message.buttons = platform::MsgButtons::OK;
        message.icon = platform::MsgIcon::Exclamation;
        shell_.services().messages.show(message);
    }
    showReadout();
}

void Calculator::Percent_Click() {
    engine_.Percent();
    showReadout();
    focusKeyBox();
}

// Runs the whole load initialisation again, the on-top switch included. The memory box and the
// recall button are not touched here.
void Calculator::Cancel_Click() {
    engine_.Clear();
    Form_Load();
    focusKeyBox();
}

void Calculator::CancelEntry_Click() {
    engine_.ClearEntry();
    showReadout();
    focusKeyBox();
}

// The box is filled from the engine, so it shows the value as the engine keeps it. A false result
// leaves the recall button as it was instead of disabling it.
void Calculator::Command1_Click() {
    if (!ui_) return;
    const bool offerRecall = engine_.MemoryStore();
    ui_->Text1->setText(engine_.memoryText());
    if (offerRecall) ui_->Command2->setEnabled(true);
    focusKeyBox();
}

void Calculator::Command2_Click() {
    engine_.MemoryRecall();
    showReadout();
    focusKeyBox();
}

void Calculator::Command3_Click() {
    if (!ui_) return;
    engine_.MemoryClear();
    ui_->Text1->clear();
    ui_->Command2->setEnabled(false);
    focusKeyBox();
}

// The text must be written back before the focus moves: focusKeyBox makes the memory box lose the
// focus, and memoryBoxFocus then reads that text to decide on the recall button and enables
// Command1 again.
void Calculator::memoryBoxEnter() {
    if (!ui_) return;
    engine_.MemoryEnter(ui_->Text1->text());
    ui_->Text1->setText(engine_.memoryText());
    focusKeyBox();
}

// The store button is off for as long as the memory box has the focus. On leaving, a box with "12"
// enables the recall and one with "0" disables it.
void Calculator::memoryBoxFocus(bool gotFocus) {
    if (!ui_) return;
    if (gotFocus) {
        ui_->Command1->setEnabled(false);
        ui_->Text1->selectAll();
        return;
    }
    // Text typed without Enter only decides whether the recall is offered.
    ui_->Command2->setEnabled(platform::LeadingNumber(ui_->Text1->text()) != 0);
    ui_->Command1->setEnabled(true);
}

// CalcTopmostState works with the tick: ticked at 1 puts the window on top and moves to 2;
// anything else, a ticked box at 2 included, releases it and goes back to 1. The geometry is
// written first so that it is current when SetTopmost runs.
void Calculator::mnuTopmost_Click() {
    if (!ui_) return;
    writeGeometry();
    auto& guard = shell_.state().run.CalcTopmostState;
    if (ui_->mnuTopmost->isChecked() && guard == 1) {
        SetTopmost(shell_, *this, true);
        guard = 2;
        ui_->mnuTopmost->setText(kOnTopCaption);
    } else {
        SetTopmost(shell_, *this, false);
        guard = 1;
        ui_->mnuTopmost->setText(kReleasedCaption);
    }
    focusKeyBox();
}

void Calculator::writeGeometry() {
    if (!widget()) return;
    // The outer size and position in twips, at 15 twips a pixel.
    const QRect frame = widget()->frameGeometry();
    auto& geometry = TopmostGeometry(shell_);
    // The cast comes before the division, so a height that is no multiple of 15 twips keeps its
    // fraction. A frame 300 pixels high gives 4500 twips and is stored as 300.
    geometry.Height = static_cast<float>(platform::PixelsToTwips(frame.height())) / 15;
    geometry.Width = static_cast<float>(platform::PixelsToTwips(frame.width())) / 15;
    geometry.Top = static_cast<float>(platform::PixelsToTwips(frame.y())) / 15;
    geometry.Left = static_cast<float>(platform::PixelsToTwips(frame.x())) / 15;
}

// Returns true when the key was used, which keeps it out of the key box. Enter, Space and
// Backspace are told by key code before the text is looked at; the text tests below would not
// accept them.
bool Calculator::keyPress(int key, const QString& text) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            operatorInput(u'=', CalculatorEngine::Source::Key);
            return true;
        case Qt::Key_Space:
            Cancel_Click();
            return true;
        case Qt::Key_Backspace:
            CancelEntry_Click();
            return true;
        default:
            break;
    }
    // Keys such as Shift or the arrows carry no text and go on to the box unhandled.
    if (text.size() != 1) return false;
    const char16_t c = text[0].unicode();
    if (c >= u'0' && c <= u'9') {
        Number_Click(c - u'0');
    } else if (c == u'.') {
        Dsecimal_Click();
    } else if (c == u'+' || c == u'-' || c == u'/') {
        operatorInput(c, CalculatorEngine::Source::Key);
    } else if (c == u'*') {
        // The engine knows multiplication as 'X', the caption of the button, so the typed '*' is
        // translated.
        operatorInput(u'X', CalculatorEngine::Source::Key);
    } else if (c == u'%') {
        Percent_Click();
    } else {
        return false;  // any other key does nothing
    }
    return true;
}

// Returning true stops an event here; false lets the box handle it as usual. The test of ui_
// covers events that arrive when the controls have been dropped.
bool Calculator::eventFilter(QObject* watched, QEvent* event) {
    if (!ui_) return false;
    if (watched == ui_->Text2) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            return keyPress(key->key(), key->text());
        }
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Delete acts on release, and the auto-repeat test makes a held key clear the entry
            // once. Backspace acts on press and so repeats.
            if (key->key() == Qt::Key_Delete && !key->isAutoRepeat()) {
                CancelEntry_Click();
                return true;
            }
        }
        return false;
    }
    if (watched == ui_->Text1 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Leaving the window and coming back does not move the focus.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Without this test, switching to another window or opening the box's context menu would
        // count as leaving it and would enable Command1 too early.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            memoryBoxFocus(event->type() == QEvent::FocusIn);
    }
    return false;
}

}  // namespace app
