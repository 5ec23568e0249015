// The memory-read command window.
#include "instrument/command_window.h"

#include <QWidget>

#include "platform/draw/palette.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"

namespace instrument {

// Creates no controls; until build has run, the getters answer with their fallbacks.
TDSForm4::TDSForm4(app::Shell& shell, std::shared_ptr<InstrumentSession> session)
    : platform::Window(shell.windowManager(), QStringLiteral("TDSForm4")),
      shell_(shell),
      session_(std::move(session)) {}

TDSForm4::~TDSForm4() = default;

// The texts put in the boxes here are repeated as fallbacks by the getters below, so a changed
// default has to be changed in both places.
void TDSForm4::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("コマンドの設定（カスタマイズ）"));
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* frame = new platform::Frame(QStringLiteral("カスタマイズ"), &widget);
    platform::PlaceTwips(frame, 120, 60, 4620, 3495);
    platform::NameControl(frame, QStringLiteral("Frame1"));
    // Adds one row to the frame, a caption on the left and its text box on the right at the same
    // height, and returns the box so that ui_ can keep it.
    auto box = [&](const QString& name, const QString& caption, const QString& text, int top) {
        platform::MakeLabel(frame, QStringLiteral("Label_") + name, caption, 120, top, 2535, 255);
        auto* b = new platform::TextBox(frame);
        platform::PlaceTwips(b, 2700, top, 1755, 270);
        platform::NameControl(b, name, caption);
        b->setText(text);
        return b;
    };
    ui.Text2 =
        box(QStringLiteral("Text2"), QStringLiteral("読込範囲指定の送信コマンド"), QStringLiteral("RD"), 300);
    ui.Text3 =
        box(QStringLiteral("Text3"), QStringLiteral("読込範囲指定の番号の書式"), QStringLiteral("0000"), 630);
    platform::MakeLabel(frame, QStringLiteral("Label8"),
                        QStringLiteral("※４桁の場合 0000 と入力。　指定がない場合は、空白。"), 120, 930, 4380,
                        255);
    ui.Text1 =
        box(QStringLiteral("Text1"), QStringLiteral("全てを読込む送信コマンド"), QStringLiteral("LS8"), 1350);
    ui.Text4 = box(QStringLiteral("Text4"), QStringLiteral("メモリカード用送信コマンド"),
                   QStringLiteral("RC"), 1770);
    ui.Text5 = box(QStringLiteral("Text5"), QStringLiteral("項目区切り文字列"), QStringLiteral("NEXT"), 2250);
    ui.Text6 = box(QStringLiteral("Text6"), QStringLiteral("データ終了文字列"), QStringLiteral("END"), 2640);
    ui.Text7 = box(QStringLiteral("Text7"), QStringLiteral("エラー制御文字列"), QStringLiteral("ERR"), 3030);

    auto* note = platform::MakeLabel(&widget, QStringLiteral("Label9"),
                                     QStringLiteral("※ 通常は、そのまま次へをクリックして下さい。"), 120,
                                     3600, 4620, 255);
    note->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold").arg(platform::StyleColor(platform::draw::kBlue)));
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("次へ"), 1500,
                                       3930, 1815, 420);
    connect(ui.Command1, &QPushButton::clicked, this, &TDSForm4::Command1_Click);

    resizeTwips(4860, 4485);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

// Sets the number format again at each activation, replacing what was typed in Text3 before. The
// other boxes keep their text.
void TDSForm4::Form_Activate() {
    // The window may be activated without its controls; NumberFormat then chooses by the model
    // itself.
    if (!ui_) return;
    ui_->Text3->setText(session_->link.InstrumentModel == TDS302 ? QStringLiteral("000")
                                                                 : QStringLiteral("0000"));
}

// Hides the window rather than closing it, so the boxes live on and the getters return the edited
// texts afterwards.
void TDSForm4::Command1_Click() {
    hide();
    shell_.showWindow(app::WindowId::TDSForm1);
}

// Reads the box named by the member pointer. The fallback stands in for missing controls, not for
// an empty box: a box the engineer has cleared gives an empty string.
QString TDSForm4::field(platform::TextBox* Controls::*box, const QString& fallback) const {
    return ui_ ? (ui_.get()->*box)->text() : fallback;
}

QString TDSForm4::RangeCommand() const {
    return field(&Controls::Text2, QStringLiteral("RD")).trimmed();
}
// Not trimmed, unlike the other getters: blanks typed in the format are passed on. The fallback
// follows the model just as Form_Activate does, so the answer is the same before the window is
// first built.
QString TDSForm4::NumberFormat() const {
    return field(&Controls::Text3,
                 session_->link.InstrumentModel == TDS302 ? QStringLiteral("000") : QStringLiteral("0000"));
}
QString TDSForm4::AllMemoryCommand() const {
    return field(&Controls::Text1, QStringLiteral("LS8")).trimmed();
}
QString TDSForm4::CardCommand() const {
    return field(&Controls::Text4, QStringLiteral("RC")).trimmed();
}
QString TDSForm4::ItemSeparator() const {
    return field(&Controls::Text5, QStringLiteral("NEXT")).trimmed();
}
// With the controls gone the read still gets a usable end string, here END, instead of an empty
// one.
QString TDSForm4::DataEndString() const {
    return field(&Controls::Text6, QStringLiteral("END")).trimmed();
}

}  // namespace instrument
