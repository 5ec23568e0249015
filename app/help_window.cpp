// The help card of the main menu: where the manual is, the contact card, the
// web page and the question mail.
#include "app/help_window.h"

#include <QWidget>

#include "app/product_pictures.h"
#include "app/settings.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"

namespace app {

namespace {

platform::Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                           const QString& color, int left, int top, int width, int height) {
    auto* label = platform::MakeLabel(parent, name, caption, left, top, width, height);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    return label;
}

platform::CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left) {
    return platform::MakeButton(parent, name, caption, left, 4440, 1920, 480);
}

}  // namespace

Form13::Form13(Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form13")), shell_(shell) {}

Form13::~Form13() = default;

void Form13::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("ヘルプ"));
    // A fixed border without close, minimise or maximise button.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kSilver));
    widget.setPalette(palette);

    // Where the manual is.
    ui.Picture1 = new platform::PictureBox(&widget);
    ui.Picture1->setBackColor(platform::ColorFromValue(platform::draw::kWhite));
    platform::PlaceTwips(ui.Picture1, 120, 120, 6360, 1620);
    platform::NameControl(ui.Picture1, QStringLiteral("Picture1"), QStringLiteral("マニュアルについて"));
    const QFont bold = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true);
    const QString blue = platform::StyleColor(platform::draw::kBlue),
                  red = platform::StyleColor(platform::draw::kRed);
    MakeLabel(ui.Picture1, QStringLiteral("Label1(0)"), QStringLiteral("ヘルプはCD-ROMを挿入し、その中の"),
              bold, blue, 240, 120, 6000, 300);
    MakeLabel(ui.Picture1, QStringLiteral("Label1(1)"), QStringLiteral("チュートリアルを参照してください。"),
              bold, blue, 240, 420, 6000, 300);
    MakeLabel(ui.Picture1, QStringLiteral("Label1(2)"), QStringLiteral("チュートリアルを参照するには、"),
              bold, red, 240, 900, 6000, 300);
    MakeLabel(ui.Picture1, QStringLiteral("Label1(3)"), QStringLiteral("Internet Explorer 4以上が必要です。"),
              bold, red, 240, 1200, 6000, 300);

    // The contact card.
    ui.Image1 = new QLabel(&widget);
    ui.Image1->setPixmap(ProductEmblem(platform::TwipsToPixels(1080), widget.devicePixelRatioF()));
    platform::PlaceTwips(ui.Image1, 120, 1920, 1200, 1200);
    platform::NameControl(ui.Image1, QStringLiteral("Image1"), QStringLiteral("Rilvanto"));
    ui.Picture2 = new platform::PictureBox(&widget);
    ui.Picture2->setBackColor(platform::ColorFromValue(platform::draw::kLightGrey));
    ui.Picture2->setFrameShape(QFrame::StyledPanel);
    platform::PlaceTwips(ui.Picture2, 1440, 1920, 5040, 2280);
    platform::NameControl(ui.Picture2, QStringLiteral("Picture2"), QStringLiteral("連絡先"));
    const QFont name = platform::MakeFont(QStringLiteral("ＭＳ Ｐ明朝"), 15.75, true);
    const QFont text = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    const QString black = platform::StyleColor(platform::draw::kBlack);
    MakeLabel(ui.Picture2, QStringLiteral("Label2(0)"), QStringLiteral("Rilvanto"), name,
              platform::StyleColor(platform::draw::kNavy), 180, 120, 4680, 480);
    MakeLabel(ui.Picture2, QStringLiteral("Label2(1)"),
              QStringLiteral("グラウンドアンカー試験 データ処理システム"), text, black, 180, 660, 4680, 270);
    MakeLabel(ui.Picture2, QStringLiteral("Label2(2)"), settings::MakerName(), text, black, 180, 1080, 4680,
              270);
    MakeLabel(ui.Picture2, QStringLiteral("Label2(3)"),
              QStringLiteral("URL : ") + settings::ProductWebAddress(), text, black, 180, 1440, 4680, 270);
    MakeLabel(ui.Picture2, QStringLiteral("Label2(4)"),
              QStringLiteral("e-mail : ") + settings::QuestionMailAddress(), text, black, 180, 1740, 4680,
              270);

    ui.Command2 = MakeButton(&widget, QStringLiteral("Command2"), QStringLiteral("URLへ接続"), 120);
    ui.Command3 = MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("e-mail to"), 2340);
    ui.Command1 = MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("閉じる"), 4560);

    // The address that "URLへ接続" opens, beyond the lower edge.
    ui.Label3 = MakeLabel(&widget, QStringLiteral("Label3"), settings::ProductWebAddress(), text, black, 120,
                          5400, 6360, 270);

    connect(ui.Command1, &QPushButton::clicked, this, &Form13::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form13::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form13::Command3_Click);

    resizeTwips(6600, 5160);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

void Form13::onControlsDestroyed() {
    ui_.reset();
}

void Form13::Command1_Click() {
    shell_.showWindow(WindowId::Form1);
    close(platform::CloseReason::Program);
}

void Form13::Command2_Click() {
    if (!ui_) return;
    // The main menu is the owner of the browser's start: it is created for it
    // without being shown, and "閉じる" then shows it.
    shell_.window(WindowId::Form1).load();
    // A page that cannot be opened is passed over without a word.
    shell_.services().opener.openUrl(ui_->Label3->text());
}

void Form13::Command3_Click() {
    // A template that is missing or cannot be opened is passed over.
    shell_.services().opener.openFile(shell_.programFile(QStringLiteral("qzvmailto1.eml")));
}

bool Form13::onQueryUnload(platform::CloseReason reason) {
    // The window has no close box; should the window system close it all the
    // same, the user is led back to the main menu as by "閉じる".
    if (reason == platform::CloseReason::User) shell_.showWindow(WindowId::Form1);
    return true;
}

}  // namespace app
