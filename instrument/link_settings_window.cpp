// The link settings window.
#include "instrument/link_settings_window.h"

#include <QWidget>

#include "platform/core/text.h"
#include "platform/draw/palette.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/input_box.h"

namespace instrument {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Index of the chosen option of a group.
template <std::size_t N>
int Chosen(const std::array<platform::OptionButton*, N>& options) {
    // The result is a position, which Command1_Click uses as an index into its tables or as the
    // stored value. The order of a group's captions is therefore part of its meaning.
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->value()) return static_cast<int>(i);
    // With no option chosen the first one counts, so the result can always be used as an index.
    return 0;
}

// Fills a group row by row, perRow options to a row. Option 7 with five to a row and a width of
// 960 lands in row 1, column 2: left 120 + 2 * 960 = 2040, top 240 + 240 = 480. The defaultIndex
// must be below N.
template <std::size_t N>
void MakeOptions(std::array<platform::OptionButton*, N>& options, QWidget* frame, const QString& name,
                 const std::array<const char*, N>& captions, int perRow, int width, int defaultIndex) {
    for (std::size_t i = 0; i < N; ++i) {
        // The frame is the parent and owns the button; the array only keeps a pointer for reading
        // the choice later.
        options[i] = new platform::OptionButton(QString::fromUtf8(captions[i]), frame);
        const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
        platform::PlaceTwips(options[i], 120 + column * width, 240 + row * 240, width - 30, 225);
        platform::NameControl(options[i], QStringLiteral("%1(%2)").arg(name).arg(i));
    }
    options[static_cast<std::size_t>(defaultIndex)]->setChecked(true);
}

}  // namespace

// The session is shared with its other holders. Command1_Click writes the confirmed link settings
// into it, so they outlast this window's controls.
TDSForm2::TDSForm2(app::Shell& shell, std::shared_ptr<InstrumentSession> session)
    : platform::Window(shell.windowManager(), QStringLiteral("TDSForm2")),
      shell_(shell),
      session_(std::move(session)) {}

TDSForm2::~TDSForm2() = default;

void TDSForm2::build(QWidget& widget) {
    // Controls holds plain pointers to widgets that belong to the window. onControlsDestroyed
    // drops the whole set, which is why the handlers test ui_ before they use it.
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("ｼﾘｱﾙﾎﾟｰﾄ設定"));
    // Only the title bar is asked for, without a close button, to match onQueryUnload. The ways
    // out are the two large buttons.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* label = platform::MakeLabel(
        &widget, QStringLiteral("Label1"),
        QStringLiteral("測定器のRS232Cの設定を確認し、同じ設定に合わせて下さい。"), 120, 60, 4935, 255);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);

    auto* counts = new platform::Frame(QStringLiteral("変位計本数（必ず入力して下さい。）"), &widget);
    counts->setCaptionColor(platform::ColorFromValue(platform::draw::kBlue));
    platform::PlaceTwips(counts, 120, 360, 3375, 615);
    platform::NameControl(counts, QStringLiteral("Frame1"));
    auto* headLabel =
        platform::MakeLabel(counts, QStringLiteral("Label2"), QStringLiteral("頭部本数"), 120, 270, 855, 255);
    auto* reactionLabel = platform::MakeLabel(counts, QStringLiteral("Label3"), QStringLiteral("反力本数"),
                                              1740, 270, 855, 255);
    for (auto* caption : {headLabel, reactionLabel})
        caption->setStyleSheet(QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kRed)));
    ui.Text1 = new platform::InputBox(counts);
    platform::PlaceTwips(ui.Text1, 1000, 240, 555, 270);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("頭部本数"));
    // These first texts stand only until Form_Activate fills both boxes from the record.
    ui.Text1->setText(QStringLiteral("1"));
    ui.Text2 = new platform::InputBox(counts);
    platform::PlaceTwips(ui.Text2, 2620, 240, 555, 270);
    platform::NameControl(ui.Text2, QStringLiteral("Text2"), QStringLiteral("反力本数"));
    ui.Text2->setText(QStringLiteral("0"));

    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("説明をみる"),
                                       3600, 420, 1455, 315);
    auto* image =
        platform::MakeLabel(&widget, QStringLiteral("Image1"), QStringLiteral("ⓘ"), 4200, 780, 255, 255);
    image->setToolTip(
        QStringLiteral("ｼﾘｱﾙﾎﾟｰﾄの設定では、TC-31K側とｺﾝﾋﾟｭｰﾀｰ側で設定を同じにする必要があります。"));

    // Makes a placed and named frame in the window and returns it as the parent for a group of
    // options.
    auto frame = [&](const QString& caption, const QString& name, int left, int top, int width, int height) {
        auto* f = new platform::Frame(caption, &widget);
        platform::PlaceTwips(f, left, top, width, height);
        platform::NameControl(f, name);
        return f;
    };
    // The position plus one is the port number, so these captions must run from Com1 upward
    // without a gap.
    MakeOptions<4>(
        ui.Option1,
        frame(QStringLiteral("シリアルポート番号"), QStringLiteral("Frame2"), 120, 1050, 4935, 525),
        QStringLiteral("Option1"), {"Com1", "Com2", "Com3", "Com4"}, 4, 1200, 0);
    // The nine speeds stand in the same order as kBauds in Command1_Click; a change to one list
    // needs the same change in the other. Default 5 is 9600. Five to a row makes two rows, hence
    // the taller frame.
    MakeOptions<9>(ui.Option2, frame(QStringLiteral("速度"), QStringLiteral("Frame3"), 120, 1620, 4935, 765),
                   QStringLiteral("Option2"),
                   {"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600"}, 5, 960, 5);
    // The parity group is the widest of the three: its captions have two
    // characters, the others' one.
    MakeOptions<3>(ui.Option3,
                   frame(QStringLiteral("パリティー"), QStringLiteral("Frame4"), 120, 2430, 2475, 525),
                   QStringLiteral("Option3"), {"なし", "奇数", "偶数"}, 3, 780, 2);
    MakeOptions<2>(ui.Option5,
                   frame(QStringLiteral("ｽﾄｯﾌﾟﾋﾞｯﾄ"), QStringLiteral("Frame5"), 2640, 2430, 1185, 525),
                   QStringLiteral("Option5"), {"1", "2"}, 2, 510, 1);
    MakeOptions<2>(ui.Option4,
                   frame(QStringLiteral("データ長"), QStringLiteral("Frame6"), 3870, 2430, 1185, 525),
                   QStringLiteral("Option4"), {"7", "8"}, 2, 510, 1);
    // The position is stored unchanged as HandshakeMode, so the order has to stay none, Xon/Xoff,
    // RTS/CTS, both.
    MakeOptions<4>(ui.Option7,
                   frame(QStringLiteral("ハンドシェイク"), QStringLiteral("Frame7"), 120, 3000, 4935, 525),
                   QStringLiteral("Option7"), {"なし", "Xon/Xoff", "RTS/CTS", "両方"}, 4, 1200, 1);
    auto* models = frame(QStringLiteral("測定器の種類（種類が違うと正確にデータ抽出できません。）"),
                         QStringLiteral("Frame8"), 120, 3600, 4935, 615);
    models->setCaptionColor(platform::ColorFromValue(platform::draw::kBlue));
    // The position is stored as InstrumentModel and must follow the Model enumeration. The
    // defaults of the parity, data, stop and handshake groups equal PresetOf(0), so the window
    // opens consistent with the first model without a click.
    MakeOptions<3>(ui.Option6, models, QStringLiteral("Option6"), {"TC-31K", "TDS-303", "TDS-302"}, 3, 1600,
                   0);
    for (auto* option : ui.Option6)
        option->setStyleSheet(QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kRed)));

    ui.Command2 = platform::MakeButton(&widget, QStringLiteral("Command2"), QStringLiteral("メニュー"), 120,
                                       4440, 2355, 855);
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("O K"), 2700, 4440,
                                       2355, 855);

    connect(ui.Command1, &QPushButton::clicked, this, &TDSForm2::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &TDSForm2::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &TDSForm2::Command3_Click);
    // Connected after the defaults are set, so building the window does not run the preset. All
    // three options share one slot, which finds the chosen model itself.
    for (auto* option : ui.Option6)
        connect(option, &platform::OptionButton::Click, this, &TDSForm2::Option6_Click);
    // Enter leads from the head count to the reaction count and on to the O K button. The lambdas
    // read ui_ when they run instead of keeping the local reference.
    connect(ui.Text1, &platform::InputBox::EnterPressed, this, [this] { ui_->Text2->setFocus(); });
    connect(ui.Text2, &platform::InputBox::EnterPressed, this, [this] { ui_->Command1->setFocus(); });

    resizeTwips(5175, 5505);
    // The size is fixed only after resizeTwips has set it, since this line pins whatever size the
    // window has at that moment.
    widget.setFixedSize(widget.size());
}

// Only a close by the user is refused. The handlers of the two buttons leave through close().
bool TDSForm2::onQueryUnload(platform::CloseReason reason) {
    return reason != platform::CloseReason::User;
}

void TDSForm2::Form_Activate() {
    if (!ui_) return;
    const auto& conditions = shell_.record().conditions;
    // A record without a head count shows 1, because O K does not accept 0 there. The reaction
    // count may be 0 and is shown as it is.
    ui_->Text1->setText(conditions.HeadGaugeCount != 0
                            ? platform::FormatPicture(conditions.HeadGaugeCount, "##0")
                            : QStringLiteral("1"));
    ui_->Text2->setText(platform::FormatPicture(conditions.ReactionGaugeCount, "##0"));
    ui_->Text1->setFocus();
    ui_->Text1->selectAll();
}

// Overwrites the parity, data length, stop bits and handshake, including choices made by hand
// before the model was clicked. Port and speed stay as they are.
void TDSForm2::Option6_Click() {
    if (!ui_) return;
    const LinePreset preset = PresetOf(Chosen(ui_->Option6));
    ui_->Option3[static_cast<std::size_t>(preset.parityIndex)]->setValue(true);
    ui_->Option4[static_cast<std::size_t>(preset.dataIndex)]->setValue(true);
    ui_->Option5[static_cast<std::size_t>(preset.stopIndex)]->setValue(true);
    ui_->Option7[static_cast<std::size_t>(preset.handshake)]->setValue(true);
}

bool TDSForm2::refuseCount(platform::InputBox* box, const QString& text) {
    shell_.services().beeper.beep();
    shell_.services().messages.show({text, QStringLiteral("要求"), MsgButtons::OK, MsgIcon::Exclamation});
    // The controls may be gone once the message box returns, and box points to one of them, so it
    // is touched only while ui_ still exists.
    if (ui_) {
        box->setFocus();
        box->selectAll();
    }
    return false;
}

void TDSForm2::Command1_Click() {
    if (!ui_) return;
    auto& services = shell_.services();
    const auto head = GaugeCountOf(ui_->Text1->text());
    // Zero gets its own message asking for the count. Text without a usable number has no value
    // here and falls through to the range check below.
    if (head && *head == 0) {
        services.messages.show({QStringLiteral("頭部変位計の本数を入力して下さい。"), QStringLiteral("入力"),
                                MsgButtons::OK, MsgIcon::Exclamation});
        // The message box may have outlived the controls, so ui_ is tested again before the focus
        // moves.
        if (!ui_) return;
        ui_->Text1->setFocus();
        ui_->Text1->selectAll();
        return;
    }
    // The readings hold four gauges of each kind; other counts are not stored.
    if (!head || *head < 0 || *head > 4)
        return void(refuseCount(ui_->Text1, QStringLiteral("頭部変位計本数は、4本以内にして下さい。")));
    const auto reaction = GaugeCountOf(ui_->Text2->text());
    // Unlike the head count, 0 is accepted here; 1 to 4 are the other valid values.
    if (!reaction || *reaction < 0 || *reaction > 4)
        return void(refuseCount(ui_->Text2, QStringLiteral("反力変位計本数は、4本以内にして下さい。")));

    // Both counts have passed before either is stored, so a refused reaction count leaves the
    // record's old pair untouched. They are stored ahead of the confirmations, and a Cancel below
    // does not take them back.
    shell_.record().conditions.HeadGaugeCount = *head;
    shell_.record().conditions.ReactionGaugeCount = *reaction;
    static const std::array<const char*, 9> kBauds{"300",  "600",   "1200",  "2400", "4800",
                                                   "9600", "19200", "38400", "57600"};
    // Same order as the parity captions: none, odd, even.
    static const std::array<const char*, 3> kParities{"N", "O", "E"};
    LinkSettings& link = session_->link;
    // The options count from 0 and the ports from 1: the third option gives port 3.
    link.CommPort = static_cast<std::int16_t>(Chosen(ui_->Option1) + 1);
    link.BaudRate = QString::fromLatin1(kBauds[static_cast<std::size_t>(Chosen(ui_->Option2))]);
    link.Parity = QString::fromLatin1(kParities[static_cast<std::size_t>(Chosen(ui_->Option3))]);
    link.DataBits = Chosen(ui_->Option4) == 0 ? QStringLiteral("7") : QStringLiteral("8");
    link.StopBits = Chosen(ui_->Option5) == 0 ? QStringLiteral("1") : QStringLiteral("2");
    link.HandshakeMode = static_cast<std::int16_t>(Chosen(ui_->Option7));
    link.InstrumentModel = static_cast<std::int16_t>(Chosen(ui_->Option6));

    services.beeper.beep();
    // The summary is built from the link just written, so it shows what was stored. Cancel keeps
    // this window open for changes, and the next O K writes every field of the link again.
    if (services.messages.show({SettingsSummary(link), QStringLiteral("シリアルポート設定の確認"),
                                MsgButtons::OKCancel, MsgIcon::Information}) != MsgResult::OK)
        return;
    services.beeper.beep();
    if (services.messages.show(
            {PowerText(link), PowerTitle(link), MsgButtons::OKCancel, MsgIcon::Information}) != MsgResult::OK)
        return;
    // The handler still reads shell_ after close(), so closing must not delete this object.
    close();
    shell_.showWindow(app::WindowId::TDSForm16);
}

// Leaves without reading the boxes or options; whatever an earlier O K stored in the record and
// the session stays.
void TDSForm2::Command2_Click() {
    close();
    shell_.showWindow(app::WindowId::Form1);
}

void TDSForm2::Command3_Click() {
    // A document that cannot be opened is reported with the place of its
    // file, where the engineer can open it by hand.
    const QString path = shell_.programFile(QStringLiteral("シリアルポートの設定.doc"));
    if (shell_.services().opener.openFile(path)) return;
    // Two causes get different texts: the file is there but could not be opened, or it is not
    // there at all. Both end with the path.
    const QString text =
        shell_.services().files.exists(path)
            ? QStringLiteral(
                  "説明書を開けません（開くアプリケーションがないか、起動できません）。\r\n"
                  "説明書は次の場所にあります。\r\n")
            : QStringLiteral("説明書が見つかりません。\r\n説明書の場所は次のとおりです。\r\n");
    shell_.services().messages.show(
        {text + path, QStringLiteral("Rilvanto"), MsgButtons::OK, MsgIcon::Exclamation});
}

}  // namespace instrument
