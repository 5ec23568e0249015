// The instrument menu.
#include "instrument/instrument_menu_window.h"

#include <QWidget>

#include "platform/draw/palette.h"
#include "platform/ui/animation.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"

namespace instrument {

// Builds a small fixed-size menu in which two sets of three buttons share one spot, and showChoice
// decides which set is seen. The main set leads through leaveFor to another window or switches to
// the panel choice; the choice leads through openPanel to a control panel or switches back. Both
// ways bring up the next window first and then close this one. The controls exist from build until
// onControlsDestroyed resets ui_, so the code that runs outside build checks ui_ before touching
// them.
TDSForm16::TDSForm16(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("TDSForm16")), shell_(shell) {}

TDSForm16::~TDSForm16() = default;

void TDSForm16::build(QWidget& widget) {
    // The struct holds plain pointers; the widgets belong to their Qt parents. It must exist
    // before showChoice runs at the end of build, which otherwise returns without hiding anything.
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("測定器の接続"));
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* label =
        platform::MakeLabel(&widget, QStringLiteral("Label1"),
                            QStringLiteral("作業する項目をクリックして下さい。"), 120, 60, 3255, 255);
    label->setStyleSheet(QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kBlue)));
    auto* picture = new platform::PictureBox(&widget);
    platform::PlaceTwips(picture, 120, 360, 1455, 1275);
    platform::NameControl(picture, QStringLiteral("Picture1"));
    ui.Animation1 = new platform::AnimationControl(shell_.services().clock, picture);
    ui.Animation1->setScaledContents(true);
    ui.Animation1->setToolTip(QStringLiteral("測定器接続"));
    // The position is relative to the picture box, whose full 1455 by 1275 the animation covers.
    platform::PlaceTwips(ui.Animation1, 0, 0, 1455, 1275);
    platform::NameControl(ui.Animation1, QStringLiteral("Animation1"), QStringLiteral("測定器接続"));

    QFont bold = widget.font();
    bold.setBold(true);
    // Left and top count from the given parent, so buttons in Picture2 are placed relative to that
    // box.
    auto button = [&](QWidget* parent, const QString& name, const QString& caption, int left, int top) {
        auto* b = platform::MakeButton(parent, name, caption, left, top, 1695, 375);
        b->setFont(bold);
        return b;
    };
    ui.Command1 = button(&widget, QStringLiteral("Command1"), QStringLiteral("ﾃﾞｰﾀﾒﾓﾘ読込"), 1680, 400);
    ui.Command2 = button(&widget, QStringLiteral("Command2"), QStringLiteral("計　　測"), 1680, 820);
    ui.Command3 = button(&widget, QStringLiteral("Command3"), QStringLiteral("戻る"), 1680, 1240);
    ui.Picture2 = new platform::PictureBox(&widget);
    ui.Picture2->setBackColor(platform::ColorFromValue(platform::draw::kBlue));
    // The box lies exactly over the main buttons: Command4 at 60, 40 inside it lands at 1620 + 60
    // = 1680 and 360 + 40 = 400, the place of Command1. Moving one set means moving the other.
    platform::PlaceTwips(ui.Picture2, 1620, 360, 1815, 1335);
    platform::NameControl(ui.Picture2, QStringLiteral("Picture2"));
    ui.Command4 = button(ui.Picture2, QStringLiteral("Command4"), QStringLiteral("標準パネル"), 60, 40);
    ui.Command5 = button(ui.Picture2, QStringLiteral("Command5"), QStringLiteral("小型パネル"), 60, 460);
    ui.Command6 = button(ui.Picture2, QStringLiteral("Command6"), QStringLiteral("戻る"), 60, 880);

    connect(ui.Command1, &QPushButton::clicked, this, &TDSForm16::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &TDSForm16::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &TDSForm16::Command3_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &TDSForm16::Command4_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &TDSForm16::Command5_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &TDSForm16::Command6_Click);
    showChoice(false);

    resizeTwips(3495, 1755);
    // Fixes the size just set in twips, so this must follow resizeTwips.
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

void TDSForm16::onLoad() {
    // A clip that cannot be opened leaves the picture empty, without a word.
    if (ui_ && ui_->Animation1->open(shell_.programFile(QStringLiteral("VEDerode.avi"))))
        ui_->Animation1->play();
}

void TDSForm16::onUnload() {
    // ui_ is null once the controls are destroyed, and then there is no clip to stop.
    if (ui_) ui_->Animation1->stop();
}

void TDSForm16::showChoice(bool panels) {
    if (!ui_) return;
    for (QWidget* main : {static_cast<QWidget*>(ui_->Command1), static_cast<QWidget*>(ui_->Command2),
                          static_cast<QWidget*>(ui_->Command3)})
        main->setVisible(!panels);
    // Hiding the box also hides its three child buttons, so they need no calls of their own.
    ui_->Picture2->setVisible(panels);
}

void TDSForm16::leaveFor(app::WindowId next) {
    shell_.showWindow(next);
    close();
}

void TDSForm16::Command1_Click() {
    leaveFor(app::WindowId::TDSForm4);
}
void TDSForm16::Command2_Click() {
    showChoice(true);
}
void TDSForm16::Command3_Click() {
    leaveFor(app::WindowId::TDSForm2);
}
void TDSForm16::Command4_Click() {
    openPanel(app::WindowId::TDSForm17);
}
void TDSForm16::Command5_Click() {
    openPanel(app::WindowId::TDSForm18);
}

void TDSForm16::openPanel(app::WindowId panel) {
    // The panel shows itself on top without taking the focus when it loads.
    platform::Window& window = shell_.window(panel);
    window.load();
    // Reached with the panel still hidden after load(), it is shown without activation; a visible
    // one is left as it is.
    if (!window.isVisible()) window.showWithoutActivation();
    close();
}
void TDSForm16::Command6_Click() {
    showChoice(false);
}

}  // namespace instrument
