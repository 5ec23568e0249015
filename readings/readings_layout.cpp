// The controls of the readings window beside its grid, in their design state,
// and the connections of their events.
#include <QApplication>
#include <QStyle>
#include <QWidget>

#include "platform/ui/cell_editor.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/tool_icons.h"
#include "readings/readings_controls.h"

namespace readings {

using platform::MakeButton;
using platform::MakeLabel;
using platform::PlaceTwips;

namespace {

// The box is a child of the parent it gets, so Qt deletes it with that parent and the returned
// pointer doesn't own it. The position is relative to the parent and in twips. Text sits at the
// right, as suits numbers. With no accessible name given, an empty one goes on to NameControl.
platform::TextBox* MakeBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           const QString& accessibleName = {}) {
    auto* box = new platform::TextBox(parent);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(box, left, top, width, height);
    platform::NameControl(box, name, accessibleName);
    return box;
}

// Builds the name of one element of a control array: Indexed("Option1", 2) gives "Option1(2)". The
// array name is read as Latin-1, so it must not hold Japanese text.
QString Indexed(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// One arithmetic tool: four operation buttons, the number box and its button.
void BuildArithmeticTool(platform::Frame* frame, const char* options,
                         std::array<platform::OptionButton*, 4>& ops, int labelIndex, platform::TextBox*& box,
                         const QString& boxName) {
    // Captions and left edges are matched by position, and that position is also the index in the
    // option array and in the control's name. A reordering must keep all of them in step.
    const QString captions[4] = {QStringLiteral("＋"), QStringLiteral("－"), QStringLiteral("×"),
                                 QStringLiteral("÷")};
    // Placed a little left so that "÷" stays clear of the frame's right edge.
    const int lefts[4] = {90, 630, 1170, 1710};
    // Buttons start 540 twips apart and are 375 + 120 = 495 wide, which leaves gaps of 45. The
    // last ends at 1710 + 495 = 2205, just inside the frame width of 2235 that both callers use.
    for (int k = 0; k < 4; ++k) {
        ops[std::size_t(k)] = new platform::OptionButton(captions[k], frame);
        PlaceTwips(ops[std::size_t(k)], lefts[k], 240, 375 + 120, 315);
        ops[std::size_t(k)]->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
        platform::NameControl(ops[std::size_t(k)], Indexed(options, k));
    }
    // ＋ starts selected, so an operation is already chosen before the user touches the buttons.
    ops[0]->setValue(true);
    // The label index keeps the two tools apart: 0 gives Label5(0) for the first and 1 gives
    // Label5(1) for the second.
    auto* caption =
        MakeLabel(frame, Indexed("Label5", labelIndex), QStringLiteral("数値："), 240, 660, 555, 195);
    // The box parameter is a reference to the caller's pointer, so this assignment fills Text5 or
    // Text4 in the control set. No accessible name is passed; the caption is tied to the box as
    // its buddy instead.
    box = MakeBox(frame, boxName, 780, 600, 1215, 270);
    platform::SetBuddyLabel(box, caption);
}

}  // namespace

// Stacks the tool frames in one column at left 6180, with 45 twips between them: Frame2 covers 0
// to 1275, Frame3 starts at 1320, Frame4 at 2640 and Frame6 at 4200. A taller frame means moving
// those below it. Controls inside a frame are placed relative to that frame, not to the window.
void Form6::buildTools(QWidget& widget) {
    auto& ui = *ui_;
    ui.Frame2 = platform::MakeFrame(&widget, QStringLiteral("Frame2"),
                                    QStringLiteral("選択中のセル以降の計算"), 6180, 0, 2235, 1275);
    // Options and box are passed by reference and filled in by the call. Frame3 repeats it with
    // its own set, so the two tools share a layout but no controls.
    BuildArithmeticTool(ui.Frame2, "Option1", ui.Option1, 0, ui.Text5, QStringLiteral("Text5"));
    ui.Command2 =
        MakeButton(ui.Frame2, QStringLiteral("Command2"), QStringLiteral("計算実行"), 480, 900, 1275, 315);
    ui.Frame3 = platform::MakeFrame(&widget, QStringLiteral("Frame3"), QStringLiteral("選択範囲内の計算"),
                                    6180, 1320, 2235, 1275);
    BuildArithmeticTool(ui.Frame3, "Option2", ui.Option2, 1, ui.Text4, QStringLiteral("Text4"));
    ui.Command3 = MakeButton(ui.Frame3, QStringLiteral("Command3"), QStringLiteral("範囲内計算実行"), 360,
                             900, 1515, 315);

    ui.Frame4 = platform::MakeFrame(&widget, QStringLiteral("Frame4"), QStringLiteral("行編集"), 6180, 2640,
                                    2235, 1515);
    ui.Command11 = MakeButton(ui.Frame4, QStringLiteral("Command11"), QStringLiteral("現在位置へ１行挿入"),
                              120, 240, 1995, 315);
    ui.Command12 = MakeButton(ui.Frame4, QStringLiteral("Command12"), QStringLiteral("現在位置を１行削除"),
                              120, 600, 1995, 315);
    // This frame is nested in Frame4, so its top of 930 counts from there; 930 + 525 = 1455 stays
    // inside the height of 1515.
    ui.Frame8 = platform::MakeFrame(ui.Frame4, QStringLiteral("Frame8"), QStringLiteral("行の並び替え編集"),
                                    60, 930, 2115, 525);
    ui.Combo1 = new platform::ComboBox(ui.Frame8);
    PlaceTwips(ui.Combo1, 60, 210, 1995, 270);
    platform::NameControl(ui.Combo1, QStringLiteral("Combo1"), QStringLiteral("行の並び替え編集"));
    // The order fixes the item indexes: 0 to 2 work on the whole grid, 3 and 4 on the selected
    // range. An item inserted in between would shift the indexes after it.
    ui.Combo1->addItems({QStringLiteral("全体を番号順"), QStringLiteral("全体を種類別"),
                         QStringLiteral("全体を荷重別"), QStringLiteral("範囲内を番号順"),
                         QStringLiteral("範囲内を種類別")});
    // No item is selected at first, and the box shows a prompt that is not among the items. The
    // text is set last so that clearing the selection can't wipe it. This also runs before
    // connectControls links the Click and Change signals to Combo1_Click, so no sort starts while
    // the window is being built.
    ui.Combo1->setCurrentIndex(-1);
    ui.Combo1->setText(QStringLiteral("全体を番号順に戻す"));

    // The frame is kept in a local because later code needs just the controls inside it; the
    // window widget owns it as its parent. Frame5 below is handled the same way.
    auto* creep = platform::MakeFrame(&widget, QStringLiteral("Frame6"),
                                      QStringLiteral("クリープ係数（最大荷重時）"), 6180, 4200, 2235, 735);
    ui.Text6 = MakeBox(creep, QStringLiteral("Text6"), 600, 180, 1035, 240, QStringLiteral("クリープ係数"));
    ui.Command17 = MakeButton(creep, QStringLiteral("Command17"), QStringLiteral("クリープ係数設定"), 300,
                              435, 1635, 270);

    auto* enter = platform::MakeFrame(&widget, QStringLiteral("Frame5"),
                                      QStringLiteral("Enter ｷｰを押した時の移動方法"), 60, 7500, 3075, 555);
    // The first option ends at 120 + 1400 = 1520, and the second starts at 1530 and ends at 3030,
    // within the frame's 3075. Widening either one needs a check of both limits.
    ui.Option3[0] = new platform::OptionButton(QStringLiteral("下に移動する"), enter);
    PlaceTwips(ui.Option3[0], 120, 240, 1400, 255);
    platform::NameControl(ui.Option3[0], QStringLiteral("Option3(0)"));
    ui.Option3[1] = new platform::OptionButton(QStringLiteral("右横に移動する"), enter);
    // Wide enough for its caption with the indicator, inside the frame.
    PlaceTwips(ui.Option3[1], 1530, 240, 1500, 255);
    platform::NameControl(ui.Option3[1], QStringLiteral("Option3(1)"));
    // Moving down is the starting choice for the Enter key.
    ui.Option3[0]->setValue(true);
}

void Form6::buildCommands(QWidget& widget) {
    auto& ui = *ui_;
    // Changes a copy of the button's current font, so family and size are kept. It returns the
    // button so that the call can wrap MakeButton inside an assignment.
    const auto bold = [](platform::CommandButton* button) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        return button;
    };
    // Makes a label look and feel like a button: framed, centred and with a hand cursor. It has no
    // caption, so the picture helper below must still give it an image and a readable name. An
    // empty tip leaves the tooltip unset.
    const auto icon = [&widget](const QString& name, int left, int top, int width, int height,
                                const QString& tip = {}) {
        auto* label = MakeLabel(&widget, name, QString(), left, top, width, height);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setCursor(Qt::PointingHandCursor);
        if (!tip.isEmpty()) label->setToolTip(tip);
        return label;
    };
    ui.Command4 =
        bold(MakeButton(&widget, QStringLiteral("Command4"), QStringLiteral("平均値で編集する"), 6660, 4980,
                        1695, 375, QStringLiteral("頭部及び反力変位計がそれぞれ複数本ある場合使用")));
    ui.Command18 =
        MakeButton(&widget, QStringLiteral("Command18"), QStringLiteral("摩擦損失量設定"), 6660, 5430, 1695,
                   345, QStringLiteral("摩擦損失量をグラフウィンドウを使用し設定します。"));
    ui.Command16 =
        MakeButton(&widget, QStringLiteral("Command16"), QStringLiteral("Excel データ送信"), 6660, 5880, 1695,
                   345, QStringLiteral("Microsoft Excel(97-2000) へデータを送ります。"));
    ui.Command19 = MakeButton(&widget, QStringLiteral("Command19"), QStringLiteral("データ印刷"), 6660, 6300,
                              1695, 315, QStringLiteral("試験データ（荷重や値）を印刷します。"));
    ui.Command21 = MakeButton(&widget, QStringLiteral("Command21"), QStringLiteral("測定器ﾃﾞｰﾀ読込"), 6660,
                              6720, 1695, 315, QStringLiteral("測定器に接続し、データを読み込みます。"));
    // Disabled together with its picture, Image3(1), further down. The picture has its own click
    // connection, so enabling or disabling one does not affect the other.
    ui.Command21->setEnabled(false);
    ui.Command5 = bold(MakeButton(&widget, QStringLiteral("Command5"), QStringLiteral("グラフ表示"), 6660,
                                  7140, 1695, 375, QStringLiteral("グラフウィンドウを表示します。")));
    // A picture button, as on the plan and graph windows.
    ui.Command22 = MakeButton(&widget, QStringLiteral("Command22"), QString(), 6180, 7650, 345, 375,
                              QStringLiteral("上書き保存"));
    ui.Command22->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
    // With an icon and no caption, the button has no text to be read out, so it is named again
    // here with an accessible name.
    platform::NameControl(ui.Command22, QStringLiteral("Command22"), QStringLiteral("上書き保存"));
    ui.Command14 = bold(MakeButton(&widget, QStringLiteral("Command14"), QStringLiteral("編集確定・終了"),
                                   6660, 7650, 1695, 420));
    ui.Command24 =
        MakeButton(&widget, QStringLiteral("Command24"), QStringLiteral("ｸﾘｰﾌﾟ表"), 4680, 7650, 900, 375);
    ui.Command23 =
        MakeButton(&widget, QStringLiteral("Command23"), QStringLiteral("BackUp読込"), 3450, 7650, 1125, 375);
    // The button starts disabled and its lock, Check1, starts ticked; the two starting states have
    // to agree.
    ui.Command23->setEnabled(false);
    ui.Check1 = new platform::CheckBox(QString(), &widget);
    PlaceTwips(ui.Check1, 3210, 7710, 225, 225);
    platform::NameControl(ui.Check1, QStringLiteral("Check1"), QStringLiteral("BackUp読込のロック"));
    ui.Check1->setValue(1);

    // The pictures, drawn at the screen's density, each read by the caption
    // of the button whose click it runs.
    const double ratio = widget.devicePixelRatioF();
    // The drawing is a square, 6 pixels smaller than the label's shorter side: a label of 28 by 27
    // pixels gets a picture of 21. The label must therefore have its final size before this runs,
    // which is why icon is called first.
    const auto picture = [ratio](platform::Label* label, QPixmap (*draw)(int, double), const QString& name) {
        label->setPixmap(draw(std::min(label->width(), label->height()) - 6, ratio));
        platform::NameControl(label, label->objectName(), name);
    };
    ui.Image1 = icon(QStringLiteral("Image1"), 6240, 7110, 420, 405,
                     QStringLiteral("グラフウィンドウを表示します。"));
    picture(ui.Image1, platform::GraphIcon, QStringLiteral("グラフ表示"));
    ui.Image2 =
        icon(QStringLiteral("Image2"), 5700, 7620, 435, 405, QStringLiteral("常に手前に表示する電卓"));
    picture(ui.Image2, platform::CalculatorIcon, QStringLiteral("電卓"));
    // The row number becomes the index in Image3 and the argument of Image3_Click, so the order of
    // rows decides which action a picture runs. Add new rows at the end and raise the count here,
    // in the loops and in the array's declaration.
    const struct {
        int left, top, width, height;
        QPixmap (*draw)(int, double);
        const char16_t* name;
    } images[5] = {{6240, 6300, 360, 300, platform::PrinterIcon, u"データ印刷"},
                   {6180, 6600, 465, 525, platform::InstrumentIcon, u"測定器ﾃﾞｰﾀ読込"},
                   {6210, 5820, 480, 480, platform::SpreadsheetIcon, u"Excel データ送信"},
                   {6240, 4980, 405, 405, platform::AveragesIcon, u"平均値で編集する"},
                   {6240, 5430, 405, 345, platform::FrictionLossIcon, u"摩擦損失量設定"}};
    for (int k = 0; k < 5; ++k) {
        const auto& i = images[k];
        ui.Image3[std::size_t(k)] = icon(Indexed("Image3", k), i.left, i.top, i.width, i.height);
        picture(ui.Image3[std::size_t(k)], i.draw, QString::fromUtf16(i.name));
    }
    ui.Image3[1]->setEnabled(false);
}

// These controls are ordinary, enabled ones placed at left 9000, beyond the tool column, which
// ends at 6180 + 2235 = 8415. Nothing hides them explicitly, so a window wide enough would show
// them. Rows are 300 twips apart.
void Form6::buildHidden(QWidget& widget) {
    auto& ui = *ui_;
    const auto hidden = [&widget](const char* name, const QString& caption, int top) {
        return MakeButton(&widget, QLatin1String(name), caption, 9000, top, 1200, 300);
    };
    ui.Command15 = hidden("Command15", QStringLiteral("電卓"), 0);
    ui.Command1 = hidden("Command1", QStringLiteral("Reflesh"), 300);
    ui.Command10 = hidden("Command10", QStringLiteral("データ格納"), 600);
    ui.Command7 = hidden("Command7", QStringLiteral("初期状態に戻す"), 900);
    ui.Command6 = hidden("Command6", QStringLiteral("種類別にする"), 1200);
    ui.Command13 = hidden("Command13", QStringLiteral("種類別にする"), 1500);
    ui.Command9 = hidden("Command9", QStringLiteral("荷重別にする"), 1800);
    ui.Command8 = hidden("Command8", QStringLiteral("番号順にする"), 2100);
    ui.Command20 = hidden("Command20", QString(), 2400);
    ui.Text2 = MakeBox(&widget, QStringLiteral("Text2"), 9000, 2700, 900, 270, QStringLiteral("データ数"));
    // Both counts get their starting text before connectControls runs, so Text2_Change and
    // Text3_Change are not called for these values.
    ui.Text2->setText(QStringLiteral("10"));
    ui.Text3 = MakeBox(&widget, QStringLiteral("Text3"), 9000, 3000, 900, 270, QStringLiteral("変位計本数"));
    ui.Text3->setText(QStringLiteral("6"));
}

// Must run after the three build methods, because it uses the pointers they fill in. Call it once
// per window: Qt would add a second set of connections, and a click would then run its handler
// twice.
void Form6::connectControls() {
    auto& ui = *ui_;
    using platform::CommandButton;
    // The form is the receiver, so Qt drops these connections when the form is destroyed.
    const auto onClick = [this](CommandButton* button, void (Form6::*handler)()) {
        connect(button, &CommandButton::clicked, this, handler);
    };
    onClick(ui.Command2, &Form6::Command2_Click);
    onClick(ui.Command16, &Form6::Command16_Click);
    onClick(ui.Command19, &Form6::Command19_Click);
    onClick(ui.Command24, &Form6::Command24_Click);
    onClick(ui.Command3, &Form6::Command3_Click);
    onClick(ui.Command11, &Form6::Command11_Click);
    onClick(ui.Command12, &Form6::Command12_Click);
    onClick(ui.Command17, &Form6::Command17_Click);
    onClick(ui.Command4, &Form6::Command4_Click);
    onClick(ui.Command18, &Form6::Command18_Click);
    onClick(ui.Command21, &Form6::Command21_Click);
    onClick(ui.Command5, &Form6::OpenGraphWindow);
    onClick(ui.Command22, &Form6::Command22_Click);
    onClick(ui.Command14, &Form6::Command14_Click);
    onClick(ui.Command23, &Form6::Command23_Click);
    onClick(ui.Command15, &Form6::Command15_Click);
    // This button and the next two run working methods directly, without a click handler of their
    // own. StoreReadingsGrid and RestoreReadingOrder are also called by prepareRecordForOutput, so
    // a change to them affects printing and the creep tables too.
    onClick(ui.Command1, &Form6::BuildReadingsGrid);
    onClick(ui.Command10, &Form6::StoreReadingsGrid);
    onClick(ui.Command7, &Form6::RestoreReadingOrder);
    onClick(ui.Command6, &Form6::Command6_Click);
    onClick(ui.Command13, &Form6::Command13_Click);
    onClick(ui.Command9, &Form6::Command9_Click);
    onClick(ui.Command8, &Form6::Command8_Click);
    connect(ui.Check1, &platform::CheckBox::Click, this, &Form6::Check1_Click);
    connect(ui.Combo1, &platform::ComboBox::Click, this, &Form6::Combo1_Click);
    connect(ui.Combo1, &platform::ComboBox::Change, this, &Form6::Combo1_Click);
    connect(ui.Text2, &platform::TextBox::Change, this, &Form6::Text2_Change);
    connect(ui.Text3, &platform::TextBox::Change, this, &Form6::Text3_Change);
    // The picture calls the same method as Command5 rather than clicking that button, so disabling
    // the button alone would leave the picture working.
    connect(ui.Image1, &platform::Label::Click, this, &Form6::OpenGraphWindow);
    connect(ui.Image2, &platform::Label::Click, this, &Form6::Command15_Click);
    // The index is captured by value, since the loop variable is gone by the time a picture is
    // clicked.
    for (int k = 0; k < 5; ++k)
        connect(ui.Image3[std::size_t(k)], &platform::Label::Click, this, [this, k] { Image3_Click(k); });
    // Choosing an operation moves the focus to the number box, so the value can be typed at once.
    for (auto* option : ui.Option1)
        connect(option, &platform::OptionButton::Click, this, [this] { ui_->Text5->setFocus(); });
    // Returns the focus to the grid after the Enter direction is changed, so typing can go on
    // there. The grid pointer is read at the time of the click, not now.
    for (auto* option : ui.Option3)
        connect(option, &platform::OptionButton::Click, this, [this] { ui_->MSFlexGrid1->setFocusToGrid(); });
    // Key events of both number boxes pass through the form's event filter first; this is how
    // Enter in a box can start its arithmetic without a click on the button.
    ui.Text5->installEventFilter(this);
    ui.Text4->installEventFilter(this);
}

}  // namespace readings
