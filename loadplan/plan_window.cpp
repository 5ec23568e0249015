// The plan window: its controls, the events of its input boxes, the
// keyboard order and the first activation that fills the boxes from the
// record. The commands and the plan operations are in
// plan_commands_window.cpp.
#include "loadplan/plan_window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QWidget>
#include <optional>

#include "loadplan/plan_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/tool_icons.h"
#include "platform/ui/up_down.h"

namespace loadplan {

using app::WindowId;
using platform::PlaceTwips;

namespace {

// The font is a function-local static, so it is built on the first call, when the application
// object that Qt fonts need already exists, and not during static initialisation. Later calls
// share the one object.
const QFont& WindowFont() {
    static const QFont font = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    return font;
}

// Left, top, width and height are twips relative to the parent, which also owns the box and
// deletes it. Callers enter the returned pointer in `order` themselves when the box is to take
// part in the keyboard movement.
platform::TextBox* MakeBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           int maxLength) {
    auto* box = new platform::TextBox(parent);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A box takes no more characters than its field in the record holds.
    box->setMaxLength(maxLength);
    PlaceTwips(box, left, top, width, height);
    platform::NameControl(box, name);
    return box;
}

// Only labels that get a name are passed to NameControl. Plain captions stay unnamed, and their
// callers use the returned pointer, if at all, just for styling.
platform::Label* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                           const QString& name = {}) {
    auto* label = new platform::Label(caption, parent);
    PlaceTwips(label, left, top, width, height);
    if (!name.isEmpty()) platform::NameControl(label, name);
    return label;
}

platform::CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left,
                                    int top, int width, int height, const QString& tip = {}) {
    auto* button = new platform::CommandButton(caption, parent);
    if (!tip.isEmpty()) button->setToolTip(tip);
    PlaceTwips(button, left, top, width, height);
    platform::NameControl(button, name);
    return button;
}

// Builds the control name of an array element: "Text1" and 3 give "Text1(3)". The array name is
// read as Latin-1 and must hold no percent sign, because the second arg call searches the text
// that the first one left.
QString Indexed(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Entry n heads column n, so index 0 carries the number one. The reading grid uses all twelve
// entries, the two history rows only the first kStepReadings.
const QString kCircled[12] = {
    QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"), QStringLiteral("④"),
    QStringLiteral("⑤"), QStringLiteral("⑥"), QStringLiteral("⑦"), QStringLiteral("⑧"),
    QStringLiteral("⑨"), QStringLiteral("⑩"), QStringLiteral("⑪"), QStringLiteral("⑫"),
};

// Works on a copy of the box's palette so that its other colours stay. Setting the role without
// naming a colour group changes the active, inactive and disabled groups together, which is why a
// disabled box shows the colour too.
void SetBackground(QWidget* box, const QColor& color) {
    QPalette colors = box->palette();
    colors.setColor(QPalette::Base, color);
    box->setPalette(colors);
}

// Read from the application palette at each call instead of being kept, so a changed palette takes
// effect the next time the rows are painted.
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}
QColor WindowBackground() {
    return QApplication::palette().color(QPalette::Base);
}

}  // namespace

Form3::Form3(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form3")), shell_(shell) {}

Form3::~Form3() = default;

// The three build steps fill ui_ and its `order` map; connectControls comes after them because it
// dereferences those pointers and walks that map. Since nothing is connected earlier, the initial
// values set while building cannot run a handler on half-built controls.
void Form3::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    shownBanner_ = Banner::Unchanged;
    widget.setWindowTitle(QStringLiteral("荷重管理（荷重段階）"));
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    widget.setFont(WindowFont());
    buildInputs(widget);
    buildHistory(widget);
    buildDiagramAndCommands(widget);
    connectControls();
    // The size in twips is converted first and the resulting pixel size is then frozen. At a fixed
    // width of 10200 twips the user cannot widen the window to reach the buttons that
    // buildDiagramAndCommands places at 10500.
    resizeTwips(10200, 7485);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

// Besides making the boxes, this enters each of them in `order` with its group, row and index.
// That entry is what gives a box its Enter and arrow-key movement, so a box added here without one
// would be skipped by eventFilter.
void Form3::buildInputs(QWidget& widget) {
    auto& ui = *ui_;
    // The levels, level 0 at the top, with the confirmation ticks beside.
    ui.Frame2 = new platform::Frame(QStringLiteral("新規荷重"), &widget);
    PlaceTwips(ui.Frame2, 60, 0, 1380, 3780);
    platform::NameControl(ui.Frame2, QStringLiteral("Frame2"));
    auto* confirmCaption = MakeLabel(ui.Frame2, QStringLiteral("確認"), 960, 150, 360, 210);
    confirmCaption->setToolTip(QStringLiteral(
        "基本試験等において、次の荷重に載荷する間に１段階（サイクルではない）おく場合に使用。"));
    // Row k starts at 390 + 240k, so row 11 starts at 3030 and ends at 3270, just above the first
    // note at 3285. The reading grid uses the same formula, which keeps each level beside its own
    // row of readings.
    for (int k = 0; k < record::kLevels; ++k) {
        const int top = 390 + k * 240;
        ui.Text1[k] = MakeBox(ui.Frame2, Indexed("Text1", k), 120, top, 780, 240, 8);
        ui.Text1[k]->setAccessibleName(QStringLiteral("新規荷重 %1").arg(k));
        ui.Check1[k] = new platform::CheckBox(QString(), ui.Frame2);
        PlaceTwips(ui.Check1[k], 1020, top, 240, 240);
        platform::NameControl(ui.Check1[k], Indexed("Check1", k), QStringLiteral("確認荷重 %1").arg(k));
        ui.Check1[k]->setToolTip(confirmCaption->toolTip());
        // The ticks of levels 0 and 11 are created but hidden, so that loops over Check1, as in
        // boxes() and FirstActivation, need no exception for the two ends.
        ui.Check1[k]->setVisible(k >= 1 && k <= 10);
        // The row member of a BoxRef carries meaning only for the reading grid; the other groups
        // put 0 there and are told apart by group and index.
        ui.order[ui.Text1[k]] = BoxRef{Group::Level, 0, k};
    }
    ui.Text1[11]->setToolTip(
        QStringLiteral("足りない場合はポイント編集で追加。(ただし、最大荷重はここに入力)"));
    // The two notes fill the frame under the last box; the second one takes
    // two lines and stays clear of the frame's edge.
    auto* maxNote = MakeLabel(ui.Frame2, QStringLiteral("最大は必ず入力。"), 60, 3285, 1300, 165);
    maxNote->setStyleSheet(QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kRed)));
    maxNote->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8));
    auto* confirmNote =
        MakeLabel(ui.Frame2, QStringLiteral("※確認荷重も入力　して下さい。"), 90, 3435, 1230, 300);
    confirmNote->setStyleSheet(QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kBlue)));
    confirmNote->setWordWrap(true);
    confirmNote->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 7));

    // The reading grid: twelve rows of twelve boxes under ① to ⑫.
    ui.Frame1 =
        new platform::Frame(QStringLiteral("新規荷重計測間隔（分後） ※①は必ず 0 にして下さい。"), &widget);
    PlaceTwips(ui.Frame1, 1500, 0, 5040, 3780);
    platform::NameControl(ui.Frame1, QStringLiteral("Frame1"));
    for (int n = 0; n < record::kLevelReadings; ++n) {
        // Set down on the boxes, clear of the frame's title at any scale.
        auto* head = MakeLabel(ui.Frame1, kCircled[n], 120 + n * 405, 195, 390, 195);
        head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    // The grid rows take the names between the levels and the history boxes: row 0 is Text2 and
    // row 11 is Text13, hence k + 2. In code they are reached through reading[k][n], not by those
    // names.
    for (int k = 0; k < record::kLevels; ++k) {
        for (int n = 0; n < record::kLevelReadings; ++n) {
            auto* box = MakeBox(ui.Frame1, QStringLiteral("Text%1(%2)").arg(k + 2).arg(n), 120 + n * 405,
                                390 + k * 240, 390, 240, 3);
            if (n == 0) box->setCursor(Qt::ArrowCursor);
            // Read by its level and the column heading above it.
            box->setAccessibleName(QStringLiteral("新規荷重 %1 %2").arg(k).arg(kCircled[n]));
            ui.reading[k][n] = box;
            ui.order[box] = BoxRef{Group::Reading, k, n};
        }
    }
    ui.Option1[0] = new platform::OptionButton(QStringLiteral("全て同じ間隔適用"), ui.Frame1);
    PlaceTwips(ui.Option1[0], 120, 3330, 1800, 300);
    platform::NameControl(ui.Option1[0], QStringLiteral("Option1(0)"));
    ui.Option1[1] = new platform::OptionButton(QStringLiteral("個別設定"), ui.Frame1);
    PlaceTwips(ui.Option1[1], 1980, 3330, 1200, 300);
    platform::NameControl(ui.Option1[1], QStringLiteral("Option1(1)"));
    // One interval row for all levels is the starting mode. It has to agree with the loop below,
    // which disables rows 1 to 11 and leaves only row 0 open for input; their grey background
    // comes later, from setReadingRowsEnabled.
    ui.Option1[0]->setValue(true);
    ui.Command2 = MakeButton(ui.Frame1, QStringLiteral("Command2"), QStringLiteral("1行目を全てにｺﾋﾟｰ"), 3300,
                             3300, 1620, 330);
    for (int k = 1; k < record::kLevels; ++k)
        for (auto* box : ui.reading[k]) box->setEnabled(false);
}

// Builds the right-hand part: the two history rows, the speeds, the unit choice, the icons and the
// banner. The history and speed boxes join `order`; the unit box Text17 does not, so Enter and the
// arrow keys keep their ordinary behaviour there.
void Form3::buildHistory(QWidget& widget) {
    auto& ui = *ui_;
    ui.Frame6 = new platform::Frame(QString(), &widget);
    PlaceTwips(ui.Frame6, 6600, 0, 3540, 3375);
    platform::NameControl(ui.Frame6, QStringLiteral("Frame6"));

    // Both history rows differ only in caption, position, name and group, so one lambda makes
    // them. It fills the array passed by reference; the boxes stand 450 twips apart and each is
    // tied to the number above it as its label.
    const auto historyRow = [&](const QString& name, const QString& caption, int top, const char* array,
                                std::array<platform::TextBox*, record::kStepReadings>& boxes, Group group) {
        auto* frame = new platform::Frame(caption, ui.Frame6);
        PlaceTwips(frame, 60, top, 2820, 690);
        platform::NameControl(frame, name);
        for (int n = 0; n < record::kStepReadings; ++n) {
            auto* head = MakeLabel(frame, kCircled[n], 90 + n * 450, 210, 420, 180);
            head->setAlignment(Qt::AlignCenter);
            boxes[n] = MakeBox(frame, Indexed(array, n), 90 + n * 450, 390, 420, 240, 3);
            platform::SetBuddyLabel(boxes[n], head);
            ui.order[boxes[n]] = BoxRef{group, 0, n};
        }
    };
    historyRow(QStringLiteral("Frame3"), QStringLiteral("履歴増加（上げ）間隔（分後）"), 120, "Text14",
               ui.Text14, Group::Reload);
    historyRow(QStringLiteral("Frame4"), QStringLiteral("履歴除荷（下げ）間隔（分後）"), 840, "Text15",
               ui.Text15, Group::Unload);

    auto* speeds = new platform::Frame(QStringLiteral("荷重速度（荷重/毎分）"), ui.Frame6);
    PlaceTwips(speeds, 60, 1560, 2820, 840);
    platform::NameControl(speeds, QStringLiteral("Frame5"));
    const QString speedCaptions[2] = {QStringLiteral("載荷（上げ）"), QStringLiteral("除荷（下げ）")};
    // Index 0 is the loading speed and index 1 the unloading speed. boxes(), PlanSpeeds and
    // ChartBoxes hand them on in this order, and FirstActivation fills them in the same order.
    for (int s = 0; s < 2; ++s) {
        auto* caption = MakeLabel(speeds, speedCaptions[s], 120, 240 + s * 270, 1020, 240);
        ui.Text16[s] = MakeBox(speeds, Indexed("Text16", s), 1140, 240 + s * 270, 780, 255, 8);
        platform::SetBuddyLabel(ui.Text16[s], caption);
        ui.order[ui.Text16[s]] = BoxRef{Group::Speed, 0, s};
    }
    ui.Command6 = MakeButton(speeds, QStringLiteral("Command6"), QStringLiteral("Auto"), 2040, 300, 660, 360);

    auto* unit = new platform::Frame(QStringLiteral("使用単位選択"), ui.Frame6);
    unit->setCaptionColor(platform::ColorFromValue(platform::draw::kMaroon));
    PlaceTwips(unit, 60, 2460, 2820, 840);
    platform::NameControl(unit, QStringLiteral("Frame8"));
    ui.Option2[0] = new platform::OptionButton(QStringLiteral("SI単位"), unit);
    PlaceTwips(ui.Option2[0], 120, 240, 1080, 255);
    platform::NameControl(ui.Option2[0], QStringLiteral("Option2(0)"));
    ui.Option2[1] = new platform::OptionButton(QStringLiteral("重力単位"), unit);
    PlaceTwips(ui.Option2[1], 120, 510, 1080, 255);
    platform::NameControl(ui.Option2[1], QStringLiteral("Option2(1)"));
    ui.Option2[0]->setValue(true);
    ui.Text17 = new platform::TextBox(unit);
    ui.Text17->setMaxLength(8);
    // This text lasts only until the first activation, where UnitCheck writes either the stored
    // unit or the default.
    ui.Text17->setText(QStringLiteral("ｋN"));
    PlaceTwips(ui.Text17, 1260, 240, 720, 270);
    platform::NameControl(ui.Text17, QStringLiteral("Text17"), QStringLiteral("使用単位"));
    auto* direct = MakeLabel(unit, QStringLiteral("※ 直接入力可"), 1260, 540, 1500, 210);
    direct->setStyleSheet(QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kBlue)));

    // The icons at the right of the frame.
    ui.Command14 = MakeButton(ui.Frame6, QStringLiteral("Command14"), QString(), 2970, 180, 480, 480,
                              QStringLiteral("上書き保存"));
    ui.Command14->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
    // The button has an icon and no caption, so it is named a second time with a readable text
    // that MakeButton has no parameter for.
    platform::NameControl(ui.Command14, QStringLiteral("Command14"), QStringLiteral("上書き保存"));
    // The calculator and spreadsheet pictures, drawn at the screen's density.
    const double ratio = widget.devicePixelRatioF();
    // The picture is made 8 pixels smaller than its label so that the raised frame stays visible
    // around it. At 96 dpi, 480 twips are 32 pixels and the icon is drawn 24 pixels wide.
    const int iconSide = platform::TwipsToPixels(480) - 8;
    ui.Image2 = MakeLabel(ui.Frame6, QString(), 2970, 780, 480, 480);
    ui.Image2->setPixmap(platform::CalculatorIcon(iconSide, ratio));
    platform::NameControl(ui.Image2, QStringLiteral("Image2"), QStringLiteral("電卓"));
    ui.Image2->setToolTip(QStringLiteral("常に手前に表示する電卓"));
    ui.Image3 = MakeLabel(ui.Frame6, QString(), 2970, 1380, 480, 480);
    ui.Image3->setPixmap(platform::SpreadsheetIcon(iconSide, ratio));
    platform::NameControl(ui.Image3, QStringLiteral("Image3(2)"),
                          QStringLiteral("Microsoft Excel へ荷重データコピー"));
    ui.Image3->setToolTip(QStringLiteral("Microsoft Excel へ荷重データコピー"));
    for (auto* icon : {ui.Image2, ui.Image3}) {
        icon->setAlignment(Qt::AlignCenter);
        icon->setFrameStyle(QFrame::Panel | QFrame::Raised);
        icon->setCursor(platform::CustomPointer());
    }

    // The banner strip under the frame.
    ui.Picture2 = new platform::PictureBox(&widget);
    ui.Picture2->setBackColor(platform::ColorFromValue(platform::draw::kCyan));
    PlaceTwips(ui.Picture2, 6600, 3405, 3540, 330);
    platform::NameControl(ui.Picture2, QStringLiteral("Picture2"));
    ui.Label10 = MakeLabel(ui.Picture2, QStringLiteral("この荷重段階は、追加削除編集していません。"), 60, 45,
                           3420, 240, QStringLiteral("Label10"));
}

// Builds the diagram with the texts lying on it, the row of commands below and the column at the
// right. The texts are children of Picture1 with a transparent background, so the drawing shows
// through behind them.
void Form3::buildDiagramAndCommands(QWidget& widget) {
    auto& ui = *ui_;
    ui.Picture1 = new platform::Canvas(&widget);
    PlaceTwips(ui.Picture1, 60, 3810, 8055, 3195);
    platform::NameControl(ui.Picture1, QStringLiteral("Picture1"), QStringLiteral("荷重段階図"));
    ui.Picture1->setBackColor(platform::draw::kWhite);
    // A change of resolution leads to a redraw of the diagram on show through redrawShownDiagram,
    // without going through RefreshSchedule from here.
    connect(ui.Picture1, &platform::Canvas::ResolutionChange, this, &Form3::redrawShownDiagram);
    auto* note =
        MakeLabel(ui.Picture1,
                  QStringLiteral("※　ﾎﾟｲﾝﾄの編集作業を行った場合、上記の設定を変更しても値に反映されません"
                                 "ので編集解除をするか、         ﾎﾟｲﾝﾄ編集にて追加又は削除を行って下さい。"),
                  2700, 30, 5280, 420);
    note->setWordWrap(true);
    note->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 7.5));
    note->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                            .arg(platform::StyleColor(platform::draw::kRed)));
    const QString totals[2] = {QStringLiteral("総試験時間 :"), QStringLiteral("総計測回数 :")};
    for (int i = 0; i < 2; ++i) {
        auto* caption = MakeLabel(ui.Picture1, totals[i], 60, 30 + i * 225, 1080, 210);
        caption->setStyleSheet(QStringLiteral("background: transparent;"));
        ui.Label6[i] = MakeLabel(ui.Picture1, QString(), 1140, 30 + i * 225, 1200, 210, Indexed("Label6", i));
        ui.Label6[i]->setStyleSheet(QStringLiteral("background: transparent;"));
    }

    const int row = 7050;
    ui.Command7 =
        MakeButton(&widget, QStringLiteral("Command7"), QStringLiteral("再描画"), 60, row, 900, 375);
    ui.Command4 = MakeButton(&widget, QStringLiteral("Command4"), QStringLiteral("現在位置を削除"), 1020, row,
                             1500, 375);
    ui.Command8 = MakeButton(&widget, QStringLiteral("Command8"), QStringLiteral("<<"), 2580, row, 450, 375);
    ui.UpDown1 = new platform::UpDown(Qt::Horizontal, &widget);
    PlaceTwips(ui.UpDown1, 3060, row, 510, 375);
    platform::NameControl(ui.UpDown1, QStringLiteral("UpDown1"), QStringLiteral("ポイント移動"));
    ui.Command9 = MakeButton(&widget, QStringLiteral("Command9"), QStringLiteral(">>"), 3600, row, 450, 375);
    ui.Command15 =
        MakeButton(&widget, QStringLiteral("Command15"), QStringLiteral("数値表編集"), 4110, row, 1260, 375);

    // The right-hand column: the locks, the point frame, print and finish.
    const int right = 8220;
    ui.Check3 = new platform::CheckBox(QString(), &widget);
    PlaceTwips(ui.Check3, right, 3870, 240, 300);
    platform::NameControl(ui.Check3, QStringLiteral("Check3"), QStringLiteral("編集を無くすのロック"));
    // The tick and its button must start in opposite states, ticked and disabled, because
    // Check3_Click only flips the button's enabled state and does not look at the tick. Changing
    // one initial value without the other would turn the lock round. Check2 and Command11 below
    // depend on the same pairing.
    ui.Check3->setValue(1);
    ui.Command13 = MakeButton(&widget, QStringLiteral("Command13"), QStringLiteral("編集を無くす"),
                              right + 300, 3810, 1620, 375);
    ui.Command13->setEnabled(false);
    ui.Check2 = new platform::CheckBox(QString(), &widget);
    PlaceTwips(ui.Check2, right, 4290, 240, 300);
    platform::NameControl(ui.Check2, QStringLiteral("Check2"), QStringLiteral("全てクリアのロック"));
    ui.Check2->setValue(1);
    ui.Command11 = MakeButton(&widget, QStringLiteral("Command11"), QStringLiteral("全てクリア"), right + 300,
                              4230, 1620, 375, QStringLiteral("全てをやり直す場合クリック。"));
    ui.Command11->setEnabled(false);

    auto* points = new platform::Frame(QStringLiteral("ポイント編集"), &widget);
    PlaceTwips(points, right, 4680, 1920, 1740);
    platform::NameControl(points, QStringLiteral("Frame7"));
    ui.Command5 = MakeButton(points, QStringLiteral("Command5"), QStringLiteral("追加・削除編集"), 90, 240,
                             1740, 375, QStringLiteral("計測ポイントの追加 , 削除を行います。"));
    const QString captions[3] = {QStringLiteral("経過時間"), QStringLiteral("荷　　　重"),
                                 QStringLiteral("保　　　持")};
    // The first three boxes stand to the right of their captions; the fourth, for the point kind,
    // has no caption and takes the full width. Tops run 660, 915, 1170 and 1425, so the last box
    // ends at 1665 inside the frame's 1740.
    for (int i = 0; i < 4; ++i) {
        const int top = 660 + i * 255;
        if (i < 3) MakeLabel(points, captions[i], 90, top, 930, 240);
        auto* box = new platform::TextBox(points);
        box->setReadOnly(true);
        box->setAlignment(i == 3 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        SetBackground(box, platform::ColorFromValue(platform::draw::kSilver));
        if (i < 3)
            PlaceTwips(box, 1035, top, 795, 240);
        else
            PlaceTwips(box, 90, top, 1740, 240);
        platform::NameControl(box, Indexed("Text18", i), i < 3 ? captions[i] : QStringLiteral("ﾎﾟｲﾝﾄ種別"));
        ui.Text18[i] = box;
    }
    ui.Command10 = MakeButton(&widget, QStringLiteral("Command10"), QStringLiteral("簡易印刷する"), right,
                              6480, 1920, 375, QStringLiteral("計画書等に利用すると便利。"));
    ui.Command12 = MakeButton(&widget, QStringLiteral("Command12"), QStringLiteral("荷重管理終了"), right,
                              6930, 1920, 495);

    // Operations of other windows, beyond the right edge.
    ui.Command3 =
        MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("変数へ格納"), 10500, 120, 1200, 375);
    ui.Command1 =
        MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("DataAdditem"), 10500, 600, 1200, 375);
    ui.Command17 =
        MakeButton(&widget, QStringLiteral("Command17"), QStringLiteral("Command17"), 10500, 1080, 1200, 375);
    ui.Command16 =
        MakeButton(&widget, QStringLiteral("Command16"), QStringLiteral("Excel データ送信"), 10500, 1560,
                   1200, 375, QStringLiteral("Microsoft Excel(97-2000) へデータを送ります。"));
}

// Sets up the routes from the controls to the handlers. Levels, readings and history boxes share
// one handler that rebuilds at each change, while the speed boxes have their own, which leaves the
// rebuild to the loss of focus. It must run once per build, as a second run would connect each
// handler twice.
void Form3::connectControls() {
    auto& ui = *ui_;
    for (auto* box : ui.Text1) connect(box, &platform::TextBox::Change, this, &Form3::InputBox_Change);
    for (auto& row : ui.reading)
        for (auto* box : row) connect(box, &platform::TextBox::Change, this, &Form3::InputBox_Change);
    for (auto* box : ui.Text14) connect(box, &platform::TextBox::Change, this, &Form3::InputBox_Change);
    for (auto* box : ui.Text15) connect(box, &platform::TextBox::Change, this, &Form3::InputBox_Change);
    for (auto* box : ui.Text16) connect(box, &platform::TextBox::Change, this, &Form3::Text16_Change);
    // The event filter goes on the boxes listed in `order` and on no other control, so the
    // read-only Text18 boxes and the buttons keep their normal keys. The map holds its keys as
    // pointers to const, while installing a filter needs a mutable object.
    for (const auto& entry : ui.order) const_cast<QObject*>(entry.first)->installEventFilter(this);
    for (auto* check : ui.Check1) connect(check, &platform::CheckBox::Click, this, &Form3::Check1_Click);
    for (auto* option : ui.Option1)
        connect(option, &platform::OptionButton::Click, this, &Form3::Option1_Click);
    // Option2_Click needs to know which unit was chosen, so the index is captured by value.
    // Option1_Click gets no index and reads the state of the second button instead.
    for (int i = 0; i < 2; ++i)
        connect(ui.Option2[i], &platform::OptionButton::Click, this, [this, i] { Option2_Click(i); });
    connect(ui.Check2, &platform::CheckBox::Click, this, &Form3::Check2_Click);
    connect(ui.Check3, &platform::CheckBox::Click, this, &Form3::Check3_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &Form3::Command6_Click);
    connect(ui.Command14, &QPushButton::clicked, this, &Form3::Command14_Click);
    connect(ui.Image2, &platform::Label::Click, this, &Form3::Image2_Click);
    connect(ui.Image3, &platform::Label::Click, this, &Form3::Image3_Click);
    connect(ui.Command13, &QPushButton::clicked, this, &Form3::Command13_Click);
    connect(ui.Command11, &QPushButton::clicked, this, &Form3::Command11_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &Form3::Command5_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form3::RedrawScheduleDiagram);
    connect(ui.Command4, &QPushButton::clicked, this, &Form3::Command4_Click);
    connect(ui.Command8, &QPushButton::clicked, this, &Form3::Command8_Click);
    connect(ui.UpDown1, &platform::UpDown::DownClick, this, &Form3::SelectPreviousPoint);
    connect(ui.UpDown1, &platform::UpDown::UpClick, this, &Form3::SelectNextPoint);
    connect(ui.Command9, &QPushButton::clicked, this, &Form3::Command9_Click);
    connect(ui.Command15, &QPushButton::clicked, this, &Form3::Command15_Click);
    connect(ui.Command10, &QPushButton::clicked, this, &Form3::Command10_Click);
    connect(ui.Command12, &QPushButton::clicked, this, &Form3::Command12_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form3::RefreshSchedule);
    connect(ui.Command1, &QPushButton::clicked, this, &Form3::CountPoints);
    connect(ui.Command17, &QPushButton::clicked, this, &Form3::RetimeSchedule);
    connect(ui.Command16, &QPushButton::clicked, this, &Form3::Command16_Click);
}

// An empty ui_ is the sign used throughout the class that there are no controls. Code that calls
// something able to close the window must test ui_ again afterwards, because a reference taken
// from *ui_ before is dangling by then.
void Form3::onControlsDestroyed() {
    ui_.reset();
    shownBanner_ = Banner::Unchanged;
    shownTable_.reset();
}

// Moving the pointer leaves ui_ empty, so while the controls are aside the class behaves as if the
// window were closed: eventFilter ignores events and PlanSpeeds and ChartBoxes return empty
// results. The widgets themselves belong to their Qt parents and are not deleted by the move.
void Form3::setControlsAside() {
    aside_ = std::move(ui_);
}

// Counterpart of setControlsAside, to be called only after it: with nothing put aside, ui_ would
// be overwritten with an empty pointer and the window's present controls lost to the class.
void Form3::takeControlsBack() {
    ui_ = std::move(aside_);
    shownBanner_ = Banner::Unchanged;
    // The screen may have changed since.
    centerOnScreen();
}

// Filling the boxes is left to the first activation, which this flag requests. Automatic speeds
// start switched on, so generations use the default speeds until a speed box takes the focus or
// FirstActivation finds typed speeds in the record.
void Form3::onLoad() {
    FirstActivationPending = true;
    state_.AutoSpeeds = -1;
    state_.SuppressRebuild = 0;
    state_.Form5Linked = 0;
}

void Form3::onActivate() {
    if (FirstActivationPending) FirstActivation();
}

// A close by the user runs the same command as the finish button, so both ways out do the same
// work. For other reasons that command is not run; only the request for the first activation is
// withdrawn.
bool Form3::onQueryUnload(platform::CloseReason reason) {
    if (reason == platform::CloseReason::User) {
        Command12_Click();
        return true;
    }
    FirstActivationPending = false;
    return true;
}

// --- The input boxes ---------------------------------------------------------

void Form3::InputBox_Change() {
    // The flag has to be cleared before the refresh: while it is -1, RefreshSchedule keeps the
    // table as edited point by point and the new input would have no effect. A change in an input
    // box therefore gives up such edits.
    state_.SuppressRebuild = 0;
    RefreshSchedule();
}

void Form3::Check1_Click() {
    state_.SuppressRebuild = 0;
    RefreshSchedule();
}

// Only permits the next rebuild without starting it. Typing 1.5 passes through the text 1, and a
// table made with that speed would be wrong for the moment; Text16_LostFocus rebuilds once the
// entry is complete.
void Form3::Text16_Change() {
    state_.SuppressRebuild = 0;
}

// Entering a speed box is enough to end the automatic speeds, even when nothing is typed.
// Otherwise a generation would replace the speeds by the defaults and overrule what the user
// enters.
void Form3::Text16_GotFocus() {
    state_.AutoSpeeds = 0;
}

// SuppressRebuild is left as it is here. Passing through a speed box without changing it therefore
// keeps a table edited point by point, while a changed text has already cleared the flag in
// Text16_Change.
void Form3::Text16_LostFocus() {
    RefreshSchedule();
}

// Sees the events of the input boxes before the boxes do. Focus events are only observed and
// returned as false, so the box still handles them; Enter and the arrow keys used for moving are
// consumed with true.
bool Form3::eventFilter(QObject* watched, QEvent* event) {
    // Events can still arrive while the controls are being destroyed or are set aside, when there
    // is no `order` map to search.
    if (!ui_) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            break;
        default:
            return false;  // only the focus and the keys concern the boxes
    }
    const auto found = ui_->order.find(watched);
    if (found == ui_->order.end()) return false;
    const BoxRef ref = found->second;
    switch (event->type()) {
        case QEvent::FocusIn:
            if (ref.group == Group::Speed) Text16_GotFocus();
            return false;
        case QEvent::FocusOut: {
            // Switching to another window is no leaving of the box.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // The popup reason covers the box's own context menu. Leaving the box for it, or for
            // another window, must not rebuild the schedule in the middle of an entry.
            if (ref.group == Group::Speed && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason)
                Text16_LostFocus();
            return false;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
            // The Enter moves on and leaves no line break behind.
            if (auto* next = nextBox(ref)) next->setFocus(Qt::TabFocusReason);
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The arrows act on release, so a key held down moves one box and not many: the
            // releases produced by auto-repeat are skipped and only the real one counts. In the
            // speed boxes the arrows do not move the focus at all.
            if (key->isAutoRepeat() || ref.group == Group::Speed) return false;
            platform::TextBox* target = nullptr;
            if (key->key() == Qt::Key_Down)
                target = nextBox(ref);
            else if (key->key() == Qt::Key_Up)
                target = previousBox(ref);
            else
                return false;
            // Up in the first level has no target; the focus stays there and the event is still
            // consumed.
            if (target) target->setFocus(Qt::TabFocusReason);
            return true;
        }
        default:
            return false;
    }
}

// Looks up the box for a place. The reference must hold indexes within its group, as those stored
// in `order` do, and the controls must exist; neither is checked here.
platform::TextBox* Form3::box(const BoxRef& ref) const {
    switch (ref.group) {
        case Group::Level:
            return ui_->Text1[ref.index];
        case Group::Reading:
            return ui_->reading[ref.row][ref.index];
        case Group::Reload:
            return ui_->Text14[ref.index];
        case Group::Unload:
            return ui_->Text15[ref.index];
        case Group::Speed:
            return ui_->Text16[ref.index];
    }
    return nullptr;
}

// Gives the box that follows in the order levels, readings, reload, unload, speeds, and from the
// second speed back to the first level, so Enter goes round in a ring. With one interval row,
// reading 11 of row 0 leads straight to Text14[0], because rows 1 to 11 are disabled and cannot
// take the focus; with individual rows it leads to reading 0 of row 1.
platform::TextBox* Form3::nextBox(const BoxRef& ref) const {
    const int last =
        ref.group == Group::Reload || ref.group == Group::Unload ? record::kStepReadings - 1 : 11;
    switch (ref.group) {
        case Group::Level:
            return ref.index < last ? ui_->Text1[ref.index + 1] : ui_->reading[0][0];
        case Group::Reading:
            if (ref.index < last) return ui_->reading[ref.row][ref.index + 1];
            if (ref.row == 0 && !individualRows()) return ui_->Text14[0];
            return ref.row < 11 ? ui_->reading[ref.row + 1][0] : ui_->Text14[0];
        case Group::Reload:
            return ref.index < last ? ui_->Text14[ref.index + 1] : ui_->Text15[0];
        case Group::Unload:
            return ref.index < last ? ui_->Text15[ref.index + 1] : ui_->Text16[0];
        case Group::Speed:
            return ref.index == 0 ? ui_->Text16[1] : ui_->Text1[0];
    }
    return nullptr;
}

// The way back for the Up key. Unlike nextBox it is no ring: the first level gives null, and so do
// the speed boxes, where eventFilter does not use the arrows. The literal 11 and 5 are the last
// indexes of the twelve-box and six-box rows and must follow any change of those sizes.
platform::TextBox* Form3::previousBox(const BoxRef& ref) const {
    switch (ref.group) {
        case Group::Level:
            return ref.index > 0 ? ui_->Text1[ref.index - 1] : nullptr;
        case Group::Reading:
            if (ref.index > 0) return ui_->reading[ref.row][ref.index - 1];
            return ref.row == 0 ? ui_->Text1[11] : ui_->reading[ref.row - 1][11];
        case Group::Reload:
            if (ref.index > 0) return ui_->Text14[ref.index - 1];
            // Coming back from the first reload box must land on an enabled box: the last reading
            // of row 11 with individual rows, otherwise that of row 0.
            return individualRows() ? ui_->reading[11][11] : ui_->reading[0][11];
        case Group::Unload:
            return ref.index > 0 ? ui_->Text15[ref.index - 1] : ui_->Text14[5];
        case Group::Speed:
            return nullptr;
    }
    return nullptr;
}

// Also answers false when there are no controls, so callers need no test of their own.
bool Form3::individualRows() const {
    return ui_ && ui_->Option1[1]->value();
}

// --- Opening ---------------------------------------------------------------

void Form3::FirstActivation() {
    auto& ui = *ui_;
    const auto& plan = shell_.record().plan;
    // build has only disabled these rows; this call also gives them the grey background.
    if (ui.Option1[0]->value()) setReadingRowsEnabled(false);

    // The frame must be known before the first box is written, since the changes below lead to
    // regeneration and drawing. It lies 300 twips inside the picture: for a picture 8055 wide and
    // 3195 high, right is 7755 and bottom 2895.
    state_.PlanDiagramMargin = 300;
    state_.PlanDiagramLeft = state_.PlanDiagramMargin;
    state_.PlanDiagramBottom = ui.Picture1->heightTwips() - state_.PlanDiagramMargin;
    state_.PlanDiagramRight = ui.Picture1->widthTwips() - state_.PlanDiagramMargin;
    state_.PlanDiagramTop = state_.PlanDiagramMargin;

    // Every box written here raises its change, and with it a regeneration.
    std::optional<DrawingHold> hold(std::in_place, *this);
    // The same i serves as level for Text1 and Check1 and as column for the readings. This works
    // only because there are as many readings per level as levels; if the two sizes ever differ,
    // the readings need a loop of their own.
    for (int i = 0; i < record::kLevels; ++i) {
        if (!ui_) return;
        ui.Text1[i]->setText(Trimmed(plan.LevelLoads[i]));
        for (int k = 0; k < record::kLevels; ++k)
            ui.reading[k][i]->setText(Trimmed(plan.LevelReadingTimes[k][i]));
        // Any value but 0 ticks the box (records from elsewhere may hold -1).
        ui.Check1[i]->setValue(plan.ConfirmLoadFlags[i] != 0 ? 1 : 0);
    }
    // The mode is set after the readings are in the boxes, because Option1_Click derives its
    // preset edits from the texts found there. A stored mode other than 0 or 1 leaves the choice
    // as it was.
    if (plan.IntervalMode == 0) ui.Option1[0]->setValue(true);
    if (plan.IntervalMode == 1) ui.Option1[1]->setValue(true);
    for (int n = 0; n < record::kStepReadings; ++n) {
        ui.Text14[n]->setText(Trimmed(plan.ReloadReadingTimes[n]));
        ui.Text15[n]->setText(Trimmed(plan.UnloadReadingTimes[n]));
    }
    // The hold sits in an optional so that it can end here, before the speeds and the unit, and
    // not at the end of the function. The controls are tested again right after its end.
    hold.reset();
    if (!ui_) return;
    // Writing the speeds does not rebuild the table, as Text16_Change only clears a flag. That is
    // why typed speeds need the explicit RefreshSchedule below, with AutoSpeeds set to 0 before
    // it.
    ui.Text16[0]->setText(Trimmed(plan.LoadingSpeed));
    ui.Text16[1]->setText(Trimmed(plan.UnloadingSpeed));
    // Speeds stored apart from the defaults were typed: the table is made
    // with them from now on, so that it, the diagram and the total time
    // agree with the speeds shown and the finish keeps them.
    if (HasTypedSpeeds(plan)) {
        state_.AutoSpeeds = 0;
        RefreshSchedule();
        if (!ui_) return;
    }
    UnitCheck();
    if (!ui_) return;
    FirstActivationPending = false;
    ui.Text1[0]->setFocus(Qt::OtherFocusReason);
}

// Compares the plan's unit with the unit system of the test conditions and shows the result in the
// unit options. The comparison takes place only when level 0 holds a load; kN goes with system 0
// and tf with system 1, spelled exactly so, and a stored "KN" would count as different.
void Form3::UnitCheck() {
    auto& ui = *ui_;
    const auto& record = shell_.record();
    const QString unit = Trimmed(record.plan.LoadUnitText);
    const std::int16_t system = record.conditions.UnitSystem;
    if (record.plan.LevelLoads[0].number() != 0) {
        if (unit == u"kN" && system == 0) {
            ui.Option2[0]->setValue(true);
            // Written after the option is set, because Option2_Click puts its own text into this
            // box and the stored text is to be the last one.
            ui.Text17->setText(unit);
        } else if (unit == u"tf" && system == 1) {
            ui.Option2[1]->setValue(true);
            ui.Text17->setText(unit);
        } else {
            // With a mismatch neither option is selected, so the window does not claim a unit
            // system, yet the stored unit remains readable in the box.
            ui.Option2[0]->setValue(false);
            ui.Option2[1]->setValue(false);
            ui.Text17->setText(unit);
            shell_.services().beeper.beep();
            shell_.services().messages.show(platform::MessageSpec{
                QStringLiteral("アンカー条件で設定した単位と、ここで設定した単位が異なります。\r\n"
                               "同一の試験の場合、同じ単位にして下さい。"),
                QStringLiteral("おしらせ"), platform::MsgButtons::OK, platform::MsgIcon::Information, 0});
            // The window may have been closed while the message was open, which would leave `ui`
            // referring to destroyed controls.
            if (!ui_) return;
            RedrawScheduleDiagram();
        }
    }
    // Two empty first levels are taken as a plan not yet entered and get kN as default. If level 0
    // is 0 but level 1 is, say, 50, the stored unit is shown without any comparison.
    if (record.plan.LevelLoads[0].number() == 0 && record.plan.LevelLoads[1].number() == 0) {
        ui.Option2[0]->setValue(true);
        ui.Text17->setText(QStringLiteral("kN"));
    } else {
        ui.Text17->setText(unit);
    }
}

// Row 0 is left out because it applies in both modes. When the rows are enabled, column 0 becomes
// enabled too but keeps its grey background, marking the first reading, which the frame's title
// asks to be 0.
void Form3::setReadingRowsEnabled(bool enabled) {
    for (int k = 1; k < record::kLevels; ++k) {
        for (int n = 0; n < record::kLevelReadings; ++n) {
            auto* box = ui_->reading[k][n];
            box->setEnabled(enabled);
            if (!enabled)
                SetBackground(box, ButtonFace());
            else if (n > 0)
                SetBackground(box, WindowBackground());
        }
    }
}

void Form3::Option1_Click() {
    ApplyIntervalMode(individualRows());
}

// Switches the rows first, then writes the preset texts for the mode. The edits are worked out
// once from a snapshot of the boxes, so texts written in the loop do not influence the later ones,
// and the hold covers all the changes together.
void Form3::ApplyIntervalMode(bool individual) {
    DrawingHold hold(*this);
    setReadingRowsEnabled(individual);
    for (const auto& edit : IntervalPresetEdits(boxes(), individual)) {
        // Each text written raises InputBox_Change and with it a refresh, after which the controls
        // may be gone.
        if (!ui_) return;
        ui_->reading[edit.row][edit.column]->setText(edit.text);
    }
    // Needed even when the presets change no text, since the mode itself enters the schedule. In
    // that case SuppressRebuild has not been cleared, and a table edited point by point stays.
    RefreshSchedule();
}

// Choosing an option replaces whatever was typed directly into the unit box. Any index other than
// 1 gives kN.
void Form3::Option2_Click(int index) {
    ui_->Text17->setText(index == 1 ? QStringLiteral("tf") : QStringLiteral("kN"));
}

// Flips the button and relies on the opposite starting states set in buildDiagramAndCommands; it
// does not read the tick.
void Form3::Check2_Click() {
    ui_->Command11->setEnabled(!ui_->Command11->isEnabled());
}

void Form3::Check3_Click() {
    ui_->Command13->setEnabled(!ui_->Command13->isEnabled());
}

// Takes a snapshot of the inputs as raw texts, neither trimmed nor converted, so later changes to
// the boxes do not alter it. Disabled rows are copied as well; individualRows tells the receiver
// whether they count. The controls must exist.
PlanBoxes Form3::boxes() const {
    PlanBoxes boxes;
    const auto& ui = *ui_;
    for (int k = 0; k < record::kLevels; ++k) {
        boxes.levels[k] = ui.Text1[k]->text();
        for (int n = 0; n < record::kLevelReadings; ++n) boxes.readings[k][n] = ui.reading[k][n]->text();
        boxes.confirm[k] = ui.Check1[k]->value() == 1;
    }
    for (int n = 0; n < record::kStepReadings; ++n) {
        boxes.reload[n] = ui.Text14[n]->text();
        boxes.unload[n] = ui.Text15[n]->text();
    }
    boxes.speeds = {ui.Text16[0]->text(), ui.Text16[1]->text()};
    boxes.individualRows = ui.Option1[1]->value();
    return boxes;
}

// Gives two empty texts when the window has no controls, so it can be called at any time, unlike
// boxes().
std::array<QString, 2> Form3::PlanSpeeds() const {
    if (!ui_) return {};
    return {ui_->Text16[0]->text(), ui_->Text16[1]->text()};
}

// Collects what the chart shows from this window, as texts. Without controls the structure comes
// back with its default values.
CycleChartBoxes Form3::ChartBoxes() const {
    CycleChartBoxes boxes;
    if (!ui_) return boxes;
    const auto& ui = *ui_;
    boxes.unitBox = ui.Text17->text();
    boxes.totalTimeCaption = ui.Label6[0]->text();
    boxes.pointCountCaption = ui.Label6[1]->text();
    // The loop bounds come from the chart's own arrays, and only row 0 of the reading grid is
    // passed on, even with individual rows. The next loop runs over the reload size for both
    // history rows, so the unload array must be at least as long.
    for (std::size_t n = 0; n < boxes.virginReadingTimes.size(); ++n)
        boxes.virginReadingTimes[n] = ui.reading[0][n]->text();
    for (std::size_t n = 0; n < boxes.reloadReadingTimes.size(); ++n) {
        boxes.reloadReadingTimes[n] = ui.Text14[n]->text();
        boxes.unloadReadingTimes[n] = ui.Text15[n]->text();
    }
    boxes.loadingSpeed = ui.Text16[0]->text();
    boxes.unloadingSpeed = ui.Text16[1]->text();
    return boxes;
}

}  // namespace loadplan
