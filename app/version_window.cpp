// The version window, opened from the main menu's banner; the main menu stays
// open under it.
#include "app/version_window.h"

#include <QIcon>
#include <QPlainTextEdit>
#include <QWidget>

#include "app/product_pictures.h"
#include "app/settings.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"

namespace app {

namespace {

// Builds the version window from panels, labels, pictures, one button and a history box, all with
// fixed positions in twips. build() makes the widgets under the given window and keeps plain
// pointers to them in ui_; the Qt parents own the widgets, and a panel's children are placed
// relative to that panel. onControlsDestroyed() drops those pointers, and the button's click ends
// in close(). The MakeLabel here wraps the platform's one, adding a font and a transparent
// background so that the panel shows through the text.
platform::Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, const QFont& font,
                           int left, int top, int width, int height) {
    auto* label = platform::MakeLabel(parent, name, caption, left, top, width, height);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

// The panel belongs to parent as soon as it is constructed, so callers keep the returned pointer
// without deleting it.
platform::PictureBox* MakePanel(QWidget* parent, const QString& name, int left, int top, int width,
                                int height) {
    auto* panel = new platform::PictureBox(parent);
    panel->setBackColor(platform::ColorFromValue(platform::draw::kButtonFace));
    panel->setFrameShape(QFrame::StyledPanel);
    platform::PlaceTwips(panel, left, top, width, height);
    platform::NameControl(panel, name);
    return panel;
}

}  // namespace

// No widget exists yet: ui_ stays null until build() fills it.
Form16::Form16(Shell& shell) : platform::Window(shell.windowManager(), QStringLiteral("Form16")) {}

Form16::~Form16() = default;

// Static, so the text can be had without a window. The adjacent literals join into one string.
QString Form16::History() {
    return QStringLiteral(
        "β-1版：\r\n"
        "・アンカー条件、荷重段階、データ編集、グラフ表示の試用版。\r\n"
        "β-2版：\r\n"
        "・自動バックアップと、異常終了後のデータの回復を追加。\r\n"
        "・サンプルデータを追加。\r\n"
        "β-3版：\r\n"
        "・常に手前に表示する電卓を追加。\r\n"
        "・データロガーのメモリからの読込に対応。\r\n"
        "・クリープ係数の印刷を追加。\r\n");
}

void Form16::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("バージョン情報"));
    widget.setWindowIcon(QIcon(ProductEmblem(32)));
    // A resizable border with a close box, without minimise and maximise.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kSilver));
    widget.setPalette(palette);

    // Name, version and maker.
    ui.Picture3 = MakePanel(&widget, QStringLiteral("Picture3"), 120, 120, 5160, 1320);
    ui.Image3 = new QLabel(ui.Picture3);
    // A QLabel does not stretch its pixmap by default, so the emblem is requested at the label's
    // own size; change both 720s together.
    ui.Image3->setPixmap(ProductEmblem(platform::TwipsToPixels(720), widget.devicePixelRatioF()));
    platform::PlaceTwips(ui.Image3, 120, 120, 720, 720);
    platform::NameControl(ui.Image3, QStringLiteral("Image3"), QStringLiteral("Rilvanto"));
    ui.Label2[0] =
        MakeLabel(ui.Picture3, QStringLiteral("Label2(0)"), QStringLiteral("Rilvanto"),
                  platform::MakeFont(QStringLiteral("ＭＳ Ｐ明朝"), 15.75, true), 1020, 60, 3960, 480);
    ui.Label2[1] =
        MakeLabel(ui.Picture3, QStringLiteral("Label2(1)"), QStringLiteral("Version 1.0.2"),
                  platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 10.5, true), 1020, 540, 3960, 300);
    const QFont small = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    ui.Label3[0] = MakeLabel(ui.Picture3, QStringLiteral("Label3(0)"), settings::MakerName(), small, 1020,
                             840, 3960, 240);
    // This line starts at 1050 while the one above ends at 840 + 240 = 1080; the transparent
    // background keeps the overlap from covering its text.
    ui.Label3[1] = MakeLabel(ui.Picture3, QStringLiteral("Label3(1)"), settings::MakerLine(), small, 1020,
                             1050, 3960, 240);

    // The product picture.
    ui.Picture1 = MakePanel(&widget, QStringLiteral("Picture1"), 120, 1560, 5160, 1680);
    ui.Image2 = new QLabel(ui.Picture1);
    // The picture leaves a 60-twip margin on each side of its panel: 60 + 5040 + 60 = 5160 across
    // and 60 + 1560 + 60 = 1680 down.
    ui.Image2->setPixmap(ProductPicture(platform::TwipsToPixels(5040), platform::TwipsToPixels(1560),
                                        widget.devicePixelRatioF()));
    platform::PlaceTwips(ui.Image2, 60, 60, 5040, 1560);
    platform::NameControl(ui.Image2, QStringLiteral("Image2"), QStringLiteral("試験中のグラウンドアンカー"));

    // The maker's details.
    ui.Picture2 = MakePanel(&widget, QStringLiteral("Picture2"), 120, 3360, 3720, 900);
    ui.Image1 = new QLabel(ui.Picture2);
    ui.Image1->setPixmap(ProductEmblem(platform::TwipsToPixels(600), widget.devicePixelRatioF()));
    platform::PlaceTwips(ui.Image1, 120, 150, 600, 600);
    platform::NameControl(ui.Image1, QStringLiteral("Image1"), settings::MakerName());
    ui.Label1[0] = MakeLabel(ui.Picture2, QStringLiteral("Label1(0)"), settings::ProductWebAddress(), small,
                             840, 180, 2820, 240);
    ui.Label1[1] = MakeLabel(ui.Picture2, QStringLiteral("Label1(1)"), settings::QuestionMailAddress(), small,
                             840, 480, 2820, 240);

    ui.Command1 = new platform::CommandButton(QStringLiteral("O K"), &widget);
    platform::PlaceTwips(ui.Command1, 3960, 3600, 1320, 480);
    platform::NameControl(ui.Command1, QStringLiteral("Command1"));

    // The history of changes, seen only when the window is widened.
    ui.Text1 = new QPlainTextEdit(History(), &widget);
    ui.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping, each history entry keeps to one line, and long ones are reached with the
    // horizontal bar.
    ui.Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    platform::PlaceTwips(ui.Text1, 5520, 120, 4560, 4140);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("変更履歴"));

    connect(ui.Command1, &QPushButton::clicked, this, &Form16::Command1_Click);

    // The width of 5400 ends 120 twips short of the history box at 5520, which keeps it out of
    // sight; showing it whole takes 5520 + 4560 = 10080. The size is set before centring because
    // the centred position depends on it.
    resizeTwips(5400, 4380);
    centerOnScreen();
}

// Frees only the struct of pointers, not the widgets, so no stale pointer remains; a later build()
// allocates a new one.
void Form16::onControlsDestroyed() {
    ui_.reset();
}

void Form16::Command1_Click() {
    close(platform::CloseReason::Program);
}

}  // namespace app
