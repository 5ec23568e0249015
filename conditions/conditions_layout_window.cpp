// The controls of the conditions window in their design state: gauge counts,
// project name, the anchor-data column, test kind, units, upper-limit type,
// the preview with its switches and scale frame, the results and the buttons.
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "conditions/conditions_window.h"
#include "platform/draw/fonts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/input_box.h"

namespace conditions {

namespace {

using platform::PlaceTwips;

// The dialog texts below use kGothic; kMincho serves the drawing surface of the preview, where
// buildPreview sets it.
const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");
const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Makes a label whose position and size are in twips relative to its parent. The parent owns it,
// so callers that drop the returned pointer leak nothing. An empty name leaves the label unnamed.
// The text is set left and centred vertically, and callers that need another alignment set it
// afterwards.
platform::Label* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height) {
    auto* label = new platform::Label(caption, parent);
    PlaceTwips(label, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!name.isEmpty()) platform::NameControl(label, name);
    return label;
}

// The anchor-data column: captions boxed and centred at the left, the
// boxes after them, the unit captions after the number boxes. The unit column
// takes the widest caption, "   kgf/c㎡" with the factor 10⁶ in its blanks,
// inside the frame.
constexpr int kCaptionWidth = 1380;
// The numbers fit the 3360 wide frame of buildAnchorItems. A caption runs from 60 to 1440, a
// number box from 1500 to 2400 and its unit from 2520 to 3300, which leaves 60 at the right. A
// text box of 1800 also ends at 3300, so a row with one has no room for a unit.
constexpr int kBoxLeft = 1500;
constexpr int kNumberWidth = 900;
constexpr int kTextWidth = 1800;
constexpr int kUnitLeft = 2520;
constexpr int kUnitWidth = 780;

// Builds on MakeLabel with the fixed left edge of 60 and the caption width, then replaces its left
// alignment by a centred one and draws the box round it.
platform::Label* MakeCaption(QWidget* parent, const QString& name, const QString& caption, int top) {
    auto* label = MakeLabel(parent, name, caption, 60, top, kCaptionWidth, 270);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    return label;
}

// Does not enter the box in ui.boxes; the caller has to do that before it asks for it through
// box(b). The four scale boxes of buildPreview are kept in Text18 and Text19 instead and so stay
// out of the entry ring.
platform::InputBox* MakeBox(QWidget* parent, const QString& name, int left, int top, int width,
                            int height = 270) {
    auto* box = new platform::InputBox(parent);
    PlaceTwips(box, left, top, width, height);
    platform::NameControl(box, name);
    return box;
}

platform::CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left,
                                    int top, int width, int height) {
    auto* button = new platform::CommandButton(caption, parent);
    PlaceTwips(button, left, top, width, height);
    platform::NameControl(button, name);
    return button;
}

// The overwrite-save symbol: a black floppy disk of 16 × 15 pixels on grey.
QPixmap FloppySymbol() {
    // The shapes are painted from the back to the front: the body, the shutter on it, the window
    // in the shutter, then the label. Changing the order would bury the smaller shapes.
    QPixmap pixmap(16, 15);
    pixmap.fill(platform::ColorFromValue(platform::draw::kSilver));
    QPainter p(&pixmap);
    // Without a pen a rectangle fills exactly its stated size; an outline would add a pixel to its
    // width and height. The shutter thus covers the columns 4 to 11 and the rows 1 to 5.
    p.setPen(Qt::NoPen);
    p.setBrush(platform::ColorFromValue(platform::draw::kBlack));
    // The corners are pixel edges, so 16 and 15 reach the far sides of the pixmap. The step from
    // (14, 0) to (16, 2) cuts off the upper right corner.
    p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(14, 0), QPoint(16, 2), QPoint(16, 15), QPoint(0, 15)}));
    p.setBrush(platform::ColorFromValue(platform::draw::kSilver));
    p.drawRect(4, 1, 8, 5);  // the shutter
    p.setBrush(platform::ColorFromValue(platform::draw::kBlack));
    p.drawRect(9, 2, 2, 3);  // its window
    p.setBrush(platform::ColorFromValue(platform::draw::kWhite));
    p.drawRect(3, 9, 10, 5);  // the label
    return pixmap;
}

}  // namespace

void Form4::build(QWidget& widget) {
    // Comes first because buildAnchorItems and buildPreview, called further down, dereference ui_
    // as well.
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("アンカー試験条件"));
    // CustomizeWindowHint switches off the default title bar decorations, so with only the title
    // hint added back the bar carries no close, minimise or maximise button.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    widget.setFont(platform::draw::MakeFont(kGothic, 9));

    // The gauge counts come first in the tab order.
    auto* gauges =
        new platform::Frame(QStringLiteral("変位計使用本数（平均値に影響しますので必ず入力。）"), &widget);
    gauges->setCaptionColor(platform::ColorFromValue(platform::draw::kBlue));
    PlaceTwips(gauges, 120, 60, 4860, 720);
    platform::NameControl(gauges, QStringLiteral("Frame1"));
    ui.Label2[0] =
        MakeLabel(gauges, QStringLiteral("Label2(0)"), QStringLiteral("頭部変位計本数"), 180, 330, 1560, 270);
    ui.boxes[IndexOf(Box::Text20)] = MakeBox(gauges, QStringLiteral("Text20"), 1800, 330, 480);
    ui.Label2[1] = MakeLabel(gauges, QStringLiteral("Label2(1)"), QStringLiteral("反力部変位計本数"), 2520,
                             330, 1740, 270);
    ui.boxes[IndexOf(Box::Text21)] = MakeBox(gauges, QStringLiteral("Text21"), 4290, 330, 480);
    platform::SetBuddyLabel(box(Box::Text20), ui.Label2[0]);
    platform::SetBuddyLabel(box(Box::Text21), ui.Label2[1]);
    for (Box b : {Box::Text20, Box::Text21}) {
        // Two characters limit a gauge count to 99, well inside the 16-bit field it is stored in.
        box(b)->setMaxLength(2);
        box(b)->setAlignment(Qt::AlignRight);
    }
    // The tip goes on the caption and the box alike, so that it appears wherever in the pair the
    // pointer rests.
    for (QWidget* w : {static_cast<QWidget*>(ui.Label2[0]), static_cast<QWidget*>(box(Box::Text20))})
        w->setToolTip(QStringLiteral("弾性変位計測側"));
    for (QWidget* w : {static_cast<QWidget*>(ui.Label2[1]), static_cast<QWidget*>(box(Box::Text21))})
        w->setToolTip(QStringLiteral("反力沈下計測側"));

    // The project name in two lines.
    auto* project = new platform::Frame(QStringLiteral("  工 事 件 名"), &widget);
    PlaceTwips(project, 3600, 840, 5175, 900);
    platform::NameControl(project, QStringLiteral("Frame2"));
    QFont underlined = platform::draw::MakeFont(kGothic, 9);
    underlined.setUnderline(true);
    for (int i = 0; i < 2; ++i) {
        const Box b = i == 0 ? Box::Text1_0 : Box::Text1_1;
        // The lines start at 240 and 540. With a height of 270 the second ends at 810, inside the
        // 900 high frame.
        ui.boxes[IndexOf(b)] = MakeBox(project, ControlName(b), 120, 240 + i * 300, 4935);
        box(b)->setFont(underlined);
        box(b)->setAccessibleName(QStringLiteral("工事件名"));  // the frame's caption, without its blanks
    }

    // Fills the remaining entries of ui.boxes, so it has to run before the loop that sets the tab
    // order.
    buildAnchorItems(widget);

    // The kind of test: the combo over the box that mirrors it.
    auto* kind = new platform::Frame(QStringLiteral("試験の種類（入力可）"), &widget);
    PlaceTwips(kind, 3600, 5700, 5175, 720);
    platform::NameControl(kind, QStringLiteral("Frame5"));
    ui.Text22 = new platform::TextBox(kind);
    PlaceTwips(ui.Text22, 180, 300, 4500, 270);
    platform::NameControl(ui.Text22, QStringLiteral("Text22"), QStringLiteral("試験の種類"));
    // The box lies beneath the combo, so neither Tab nor a click may put the focus there, where
    // the user could not see it.
    ui.Text22->setFocusPolicy(Qt::NoFocus);
    ui.Combo1 = new platform::ComboBox(kind);
    ui.Combo1->addItems({QStringLiteral("品質保証試験（多サイクル確認試験）"),
                         QStringLiteral("基本調査試験（引抜き試験）"), QStringLiteral("基本調査試験"),
                         QStringLiteral("グラウンドアンカー試験"),
                         QStringLiteral("品質保証試験（１サイクル確認試験）")});
    PlaceTwips(ui.Combo1, 120, 270, 4935, 330);
    platform::NameControl(ui.Combo1, QStringLiteral("Combo1"), QStringLiteral("試験の種類"));
    // Has to stay the same text as InitialTestKind() in the record code. HoldsAnyCondition
    // compares the stored kind with that one, and with a different text here a record stored from
    // an untouched window would count as filled.
    ui.Combo1->setText(QStringLiteral("品質保証試験（多サイクル確認試験）"));
    // The combo spans 120 to 5055 across and 270 to 600 down, Text22 180 to 4680 and 300 to 570.
    // On top, the combo therefore covers the box completely.
    ui.Combo1->raise();

    // The unit system and the upper-limit type.
    auto* units = new platform::Frame(QStringLiteral("使用単位（自動計算）"), &widget);
    PlaceTwips(units, 5100, 60, 3480, 720);
    platform::NameControl(units, QStringLiteral("Frame3"));
    const QString unitTip = QStringLiteral("変更した場合自動的に計算します。");
    units->setToolTip(unitTip);
    const std::array<QString, 2> unitCaptions = {QStringLiteral("S I 単位"), QStringLiteral("重力単位")};
    // The index is also the value stored in the record's UnitSystem: 0 for SI units, 1 for gravity
    // units. Reordering the captions would change the meaning of stored records.
    for (int i = 0; i < 2; ++i) {
        ui.Option3[i] = new platform::OptionButton(unitCaptions[i], units);
        PlaceTwips(ui.Option3[i], 240 + i * 1620, 330, 1440, 270);
        platform::NameControl(ui.Option3[i], QStringLiteral("Option3(%1)").arg(i));
        ui.Option3[i]->setToolTip(unitTip);
    }
    // Index 0 is the initial choice here and for the upper limit below, and HoldsAnyCondition
    // relies on it: it takes any other stored value as a condition.
    ui.Option3[0]->setValue(true);
    auto* limit = new platform::Frame(QStringLiteral("上限管理限界タイプ"), &widget);
    PlaceTwips(limit, 8700, 60, 3420, 720);
    platform::NameControl(limit, QStringLiteral("Frame4"));
    const std::array<QString, 2> limitCaptions = {QStringLiteral("δet × 1.1"), QStringLiteral("体長/2 考慮")};
    // As with the units, the index is the stored value, here that of UpperLimitType: 0 for δet ×
    // 1.1, 1 for the type that considers half the body length.
    for (int i = 0; i < 2; ++i) {
        ui.Option1[i] = new platform::OptionButton(limitCaptions[i], limit);
        PlaceTwips(ui.Option1[i], 240 + i * 1620, 330, 1500, 270);
        platform::NameControl(ui.Option1[i], QStringLiteral("Option1(%1)").arg(i));
    }
    ui.Option1[1]->setToolTip(QStringLiteral("旧基準の引張型に相当"));
    ui.Option1[0]->setValue(true);

    buildPreview(widget);

    // The results.
    auto* results = new platform::Frame(QString(), &widget);
    PlaceTwips(results, 8895, 840, 3225, 1740);
    platform::NameControl(results, QStringLiteral("Frame7"), QStringLiteral("計算結果"));
    const std::array<QString, 5> resultCaptions = {
        QStringLiteral("  弾性理論値   {δet }  ："),
        QStringLiteral("上限管理限界 {δet″} ："),
        QStringLiteral("下限管理限界 {δet′} ："),
        QStringLiteral("ＴＲ  ："),
        QStringLiteral("ＴＳ  ："),
    };
    // The rows start at 180, 480, 780, 1080 and 1380, and the last ends at 1650 within the 1740
    // high frame. The first three are lengths in ㎜, the last two loads in kN.
    for (int i = 0; i < 5; ++i) {
        const int top = 180 + i * 300;
        MakeLabel(results, QStringLiteral("Label11(%1)").arg(i), resultCaptions[i], 60, top, 1920, 270);
        ui.Label3[i] =
            MakeLabel(results, QStringLiteral("Label3(%1)").arg(i), QString(), 1980, top, 780, 270);
        ui.Label3[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui.Label3[i]->setStyleSheet(
            QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kRed)));
        if (i < 3) {
            ui.Label5[i] = MakeLabel(results, QStringLiteral("Label5(%1)").arg(i), QStringLiteral("㎜"), 2820,
                                     top, 360, 270);
        } else {
            // Label6 is shared with the anchor column, which uses the indexes 0 to 15 and 22. Rows
            // 3 and 4 take 20 and 21, so neither function overwrites a label of the other.
            const int index = i == 3 ? 20 : 21;
            ui.Label6[index] = MakeLabel(results, QStringLiteral("Label6(%1)").arg(index),
                                         QStringLiteral("kN"), 2820, top, 360, 270);
        }
    }
    // Only the two values of the ＴＲ and ＴＳ rows are hidden; their captions and units stay. This
    // agrees with the switch Check1(2), which buildPreview ticks to leave these points out.
    ui.Label3[3]->hide();
    ui.Label3[4]->hide();

    // The buttons.
    ui.Command14 = MakeButton(&widget, QStringLiteral("Command14"), QString(), 8895, 2760, 420, 390);
    // The button has no caption, so the tool tip and the accessible name set next are all that
    // tells its purpose in words.
    ui.Command14->setIcon(QIcon(FloppySymbol()));
    ui.Command14->setToolTip(QStringLiteral("上書き保存"));
    ui.Command14->setAccessibleName(QStringLiteral("上書き保存"));
    ui.Command5 =
        MakeButton(&widget, QStringLiteral("Command5"), QStringLiteral("印刷"), 8895, 3360, 3225, 480);
    ui.Command3 = MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("荷重段階設定"), 8895, 3960,
                             3225, 480);
    ui.Command1 =
        MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("完了"), 8895, 4560, 3225, 600);

    // The proposed preview scale, outside the visible area.
    for (int i = 0; i < 2; ++i) {
        // The window is fixed at a width of 12240, so labels that start at 12600 cannot come into
        // view. They serve as holders of text: 30 and 3 in both pairs.
        ui.Label14[i] =
            MakeLabel(&widget, QStringLiteral("Label14(%1)").arg(i),
                      i == 0 ? QStringLiteral("30") : QStringLiteral("3"), 12600, 240 + i * 300, 600, 270);
        ui.Label15[i] =
            MakeLabel(&widget, QStringLiteral("Label15(%1)").arg(i),
                      i == 0 ? QStringLiteral("30") : QStringLiteral("3"), 12600, 840 + i * 300, 600, 270);
    }

    // The entry ring is the tab order of the boxes.
    for (int i = 0; i + 1 < kBoxCount; ++i) QWidget::setTabOrder(ui.boxes[i], ui.boxes[i + 1]);

    // The frames reach 12120 to the right and 6420 down, so this size leaves a margin of 120 on
    // both sides. A frame that is moved or enlarged needs a new size here.
    resizeTwips(12240, 6540);
    // Freezes the size the widget has at this moment, hence after the resize; the centring after
    // it also needs the final size.
    widget.setFixedSize(widget.size());
    centerOnScreen();
    box(Box::Text20)->setFocus();
    // Comes last so that the connections it makes do not react to the initial values set above.
    connectControls();
}

// Lays the column out by row number: 0 the hole number, 1 the date, 2 to 7 the lengths, 8 the
// angle, 9 to 16 the materials and loads. Each step stores its box in ui.boxes first and then sets
// its properties through box(b).
void Form4::buildAnchorItems(QWidget& widget) {
    auto& ui = *ui_;
    auto* column = new platform::Frame(QString(), &widget);
    PlaceTwips(column, 120, 840, 3360, 5580);
    platform::NameControl(column, QStringLiteral("Frame6"), QStringLiteral("アンカーの仕様"));
    QFont underlined = platform::draw::MakeFont(kGothic, 9);
    underlined.setUnderline(true);

    // Row 16, the last, starts at 180 + 16 × 320 = 5300 and ends at 5570, just inside the 5580
    // high frame. One more row would need a taller frame and window.
    auto rowTop = [](int row) { return 180 + row * 320; };
    // The index is the number in the control's name and the place in Label6, not the row. The
    // default position is the unit column; the date row passes its own.
    auto unit = [&](int index, const QString& caption, int row, int left = kUnitLeft,
                    int width = kUnitWidth) {
        ui.Label6[index] = MakeLabel(column, QStringLiteral("Label6(%1)").arg(index), caption, left,
                                     rowTop(row), width, 270);
    };
    auto numberBox = [&](Box b, int row) {
        ui.boxes[IndexOf(b)] = MakeBox(column, ControlName(b), kBoxLeft, rowTop(row), kNumberWidth);
        box(b)->setAlignment(Qt::AlignRight);
    };

    // Counts the captions apart from the rows. The angle line has a combo in place of a caption
    // and uses no number, so from there on the two differ by one: row 9 holds Label10(8).
    int caption = 0;
    auto captionAt = [&](const QString& text, int row) {
        return MakeCaption(column, QStringLiteral("Label10(%1)").arg(caption++), text, rowTop(row));
    };

    auto* hole = captionAt(QStringLiteral("アンカー孔番"), 0);
    ui.boxes[IndexOf(Box::Text2)] = MakeBox(column, QStringLiteral("Text2"), kBoxLeft, rowTop(0), kTextWidth);
    platform::SetBuddyLabel(box(Box::Text2), hole);
    box(Box::Text2)->setMaxLength(20);
    box(Box::Text2)->setFont(underlined);

    auto* date = captionAt(QStringLiteral("試 験 日"), 1);
    date->setToolTip(QStringLiteral("空白でも可"));
    // The year box shows four digits whole, the month and day boxes two.
    const std::array<int, 3> dateLeft = {kBoxLeft, kBoxLeft + 765, kBoxLeft + 1290};
    // Each unit caption is 180 wide and follows its box directly. The year box runs from 1500 to
    // 2070 and its unit to 2250, the month starts at 2265, the day at 2790, and the last unit ends
    // at 3300, level with the other rows.
    const std::array<int, 3> dateWidth = {570, 330, 330};
    // One character more than the digits shown, so a date text with a leading blank, which
    // FilledTexts keeps, still fits: a blank and a four-digit year make five.
    const std::array<int, 3> dateLength = {5, 3, 3};
    const std::array<QString, 3> dateUnits = {QStringLiteral("年"), QStringLiteral("月"),
                                              QStringLiteral("日")};
    for (int i = 0; i < 3; ++i) {
        // Relies on Text3_0, Text3_1 and Text3_2 following each other in Box; an entry put between
        // them would send month or day to the wrong box.
        const Box b = BoxAt(IndexOf(Box::Text3_0) + i);
        ui.boxes[IndexOf(b)] = MakeBox(column, ControlName(b), dateLeft[i], rowTop(1), dateWidth[i]);
        box(b)->setMaxLength(dateLength[i]);
        box(b)->setAlignment(Qt::AlignRight);
        box(b)->setToolTip(QStringLiteral("空白でも可"));
        unit(i, dateUnits[i], 1, dateLeft[i] + dateWidth[i], 180);
        platform::SetBuddyLabel(box(b), date);
    }

    // One line of the column. unitIndex is the place in Label6 and is independent of the row: the
    // body length has 22 although it stands between 5 and 6. A value of -1 marks a line without a
    // unit and must not reach unit().
    struct NumberRow {
        QString caption;
        Box box;
        int unitIndex;
        QString unit;
    };
    const std::array<NumberRow, 6> lengths = {{
        {QStringLiteral("アンカー体径"), Box::Text4, 3, QStringLiteral("㎜")},
        {QStringLiteral("テンドン自由長"), Box::Text5, 4, QStringLiteral("ｍ")},
        {QStringLiteral("テンドン拘束長"), Box::Text6, 5, QStringLiteral("ｍ")},
        {QStringLiteral("アンカー体長"), Box::Text23, 22, QStringLiteral("ｍ")},
        {QStringLiteral("アンカー全長"), Box::Text7, 6, QStringLiteral("ｍ")},
        {QStringLiteral("ジャッキ部余長"), Box::Text8, 7, QStringLiteral("ｍ")},
    }};
    // Runs on through the angle line and the second table, so a line added to either table moves
    // everything below it down.
    int row = 2;
    for (const NumberRow& r : lengths) {
        auto* label = captionAt(r.caption, row);
        numberBox(r.box, row);
        unit(r.unitIndex, r.unit, row);
        platform::SetBuddyLabel(box(r.box), label);
        if (r.box == Box::Text6) {
            const QString tip = QStringLiteral("テンドンの種類によっては、０ｍ でも可。");
            label->setToolTip(tip);
            box(r.box)->setToolTip(tip);
        }
        ++row;
    }

    // The angle line takes its caption from the angle-kind combo.
    ui.Combo2 = new platform::ComboBox(column);
    ui.Combo2->addItems({QStringLiteral("アンカー傾角"), QStringLiteral("ｱﾝｶｰ水平角")});
    // The combo is 30 higher than a row's 270, so it starts 15 above the row to be centred on it.
    PlaceTwips(ui.Combo2, 60, rowTop(row) - 15, kCaptionWidth, 300);
    platform::NameControl(ui.Combo2, QStringLiteral("Combo2"), QStringLiteral("角度の種類"));
    // Has to match InitialAngleKind(), for the same reason as the test kind in build.
    ui.Combo2->setText(QStringLiteral("アンカー傾角"));
    ui.Combo2->setStyleSheet(QStringLiteral("QComboBox { color: %1; background: %2; }")
                                 .arg(platform::StyleColor(platform::draw::kBlack),
                                      platform::StyleColor(platform::draw::kLightGrey)));
    numberBox(Box::Text9, row);
    // The angle box is read by the angle kind the combo beside it shows.
    box(Box::Text9)->setAccessibleName(ui.Combo2->text());
    // The connection is made after the initial text was set, which is why the name is also set
    // once directly above. With the box as context object the connection ends when the box is
    // destroyed.
    QObject::connect(ui.Combo2, &platform::ComboBox::Change, box(Box::Text9),
                     [this] { box(Box::Text9)->setAccessibleName(ui_->Combo2->text()); });
    unit(8, QStringLiteral(" °"), row);
    ++row;

    const std::array<NumberRow, 8> materials = {{
        {QStringLiteral("弾 性 係 数"), Box::Text10, 9, QStringLiteral("kN/m㎡")},
        {QStringLiteral("ﾃﾝﾄﾞﾝ1本断面積"), Box::Text11, 10, QStringLiteral("m㎡")},
        {QStringLiteral("テンドン本数"), Box::Text12, 11, QStringLiteral("本")},
        {QStringLiteral("テンドン種別"), Box::Text13, -1, QString()},
        {QStringLiteral("初期試験荷重"), Box::Text14, 12, QStringLiteral("kN")},
        {QStringLiteral("最大試験荷重"), Box::Text15, 13, QStringLiteral("kN")},
        {QStringLiteral("設計アンカー力"), Box::Text16, 14, QStringLiteral("kN")},
        {QStringLiteral("定着時緊張力"), Box::Text17, 15, QStringLiteral("kN")},
    }};
    for (const NumberRow& r : materials) {
        auto* label = captionAt(r.caption, row);
        // The tendon type is free text: it takes the wide box, which fills the unit column too,
        // and skips unit(), whose index would be -1 here.
        if (r.box == Box::Text13) {
            ui.boxes[IndexOf(Box::Text13)] =
                MakeBox(column, QStringLiteral("Text13"), kBoxLeft, rowTop(row), kTextWidth);
            box(Box::Text13)->setMaxLength(26);
            box(Box::Text13)->setFont(underlined);
        } else {
            numberBox(r.box, row);
            unit(r.unitIndex, r.unit, row);
        }
        // Stands after both branches because either of them may have created the box.
        platform::SetBuddyLabel(box(r.box), label);
        if (r.box == Box::Text11) label->setToolTip(QStringLiteral("テンドン１本当りの断面積"));
        if (r.box == Box::Text16 || r.box == Box::Text17) {
            const QString tip = QStringLiteral("値を ０ にすれば、項目を含めて印刷しません。");
            label->setToolTip(tip);
            box(r.box)->setToolTip(tip);
        }
        if (r.box == Box::Text10) {
            // The factor 10⁶ in front of "kgf/c㎡", shown in gravity units: the
            // "6" ends where the caption's three blanks end, the "10" before it
            // reaches back into the gap after the box.
            QFont small = platform::draw::MakeFont(kGothic, 6.75);
            // The "10" spans 2415 to 2580 and the "6" 2580 to 2670, so they meet without
            // overlapping, and the "6" sits 45 higher as an exponent. Both are made after the unit
            // caption and therefore lie above it.
            ui.Label4[0] = MakeLabel(column, QStringLiteral("Label4(0)"), QStringLiteral("10"),
                                     kUnitLeft - 105, rowTop(row) + 30, 165, 240);
            ui.Label4[1] = MakeLabel(column, QStringLiteral("Label4(1)"), QStringLiteral("6"), kUnitLeft + 60,
                                     rowTop(row) - 15, 90, 180);
            // Hidden at first because the window opens in SI units, where the caption beside them
            // reads kN/m㎡.
            for (auto* factor : ui.Label4) {
                factor->setFont(small);
                factor->hide();
            }
        }
        ++row;
    }
}

// The switches, the scale button and the scale frame are children of the canvas, so their
// positions count from its corner and they appear on top of the drawing.
void Form4::buildPreview(QWidget& widget) {
    auto& ui = *ui_;
    ui.Picture1 = new platform::Canvas(&widget);
    PlaceTwips(ui.Picture1, 3600, 1800, 5175, 3795);
    platform::NameControl(ui.Picture1, QStringLiteral("Picture1"), QStringLiteral("グラフ"));
    ui.Picture1->setToolTip(QStringLiteral("表示しているグラフは、ここでは印刷出来ません。"));
    ui.Picture1->setBackColor(preview::kBackground);
    connect(ui.Picture1, &platform::Canvas::ResolutionChange, this, &Form4::redrawShownPreview);
    ui.Picture1->surface().setForeColor(preview::kText);
    ui.Picture1->surface().setFont({kMincho, 9});

    // Only the entries 0 and 2 of Check1 are created here, so code that goes through the array has
    // to name these two, as the loop below does.
    ui.Check1[0] = new platform::CheckBox(QStringLiteral("管理限界曲線-無"), ui.Picture1);
    PlaceTwips(ui.Check1[0], 480, 60, 1695, 255);
    ui.Check1[2] = new platform::CheckBox(QStringLiteral("TR点 , TS点無効"), ui.Picture1);
    PlaceTwips(ui.Check1[2], 480, 300, 1635, 255);
    for (int i : {0, 2}) {
        // White text on the black picture; the box is drawn white with a
        // black tick, as a tick box is, so that it shows on the black.
        QPalette colors = ui.Check1[i]->palette();
        // Both roles are set because a widget style may draw the caption with either one.
        for (auto role : {QPalette::WindowText, QPalette::ButtonText})
            colors.setColor(role, platform::ColorFromValue(platform::draw::kWhite));
        colors.setColor(QPalette::Text, platform::ColorFromValue(platform::draw::kBlack));
        colors.setColor(QPalette::Base, platform::ColorFromValue(platform::draw::kWhite));
        for (auto role : {QPalette::Window, QPalette::Button})
            colors.setColor(role, platform::ColorFromValue(platform::draw::kBlack));
        ui.Check1[i]->setPalette(colors);
        // Without this the child would not paint its background, and the lines of the graph would
        // show through the caption.
        ui.Check1[i]->setAutoFillBackground(true);
        platform::NameControl(ui.Check1[i], QStringLiteral("Check1(%1)").arg(i));
    }
    ui.Check1[2]->setValue(1);
    ui.Command2 =
        MakeButton(ui.Picture1, QStringLiteral("Command2"), QStringLiteral("ｽｹｰﾙ"), 2340, 60, 555, 255);

    // The scale frame over the upper part of the graph.
    ui.Frame8 = new platform::Frame(QStringLiteral("ｸﾞﾗﾌ目盛線（Ｘ：荷重，Ｙ：変位）"), ui.Picture1);
    // Made after the switches and the button, the frame lies above them. While shown it spans 900
    // to 4215 and covers Command2, at 2340 to 2895, as a whole.
    PlaceTwips(ui.Frame8, 900, 0, 3315, 1095);
    platform::NameControl(ui.Frame8, QStringLiteral("Frame8"));
    ui.Frame8->setAutoFillBackground(true);
    const std::array<QString, 4> headings = {QStringLiteral("Ｘ軸最大"), QStringLiteral("Ｘ軸間隔"),
                                             QStringLiteral("Ｙ軸最大"), QStringLiteral("Ｙ軸間隔")};
    const std::array<QString, 4> initial = {QStringLiteral("100"), QStringLiteral("10"),
                                            QStringLiteral("100"), QStringLiteral("10")};
    // The first two columns belong to the X axis and go to Text18, the last two to the Y axis and
    // Text19. For k = 3 the name is Text19(1), the Y interval, at 90 + 3 × 810 = 2520, and the box
    // ends at 3240 inside the frame.
    for (int k = 0; k < 4; ++k) {
        const int left = 90 + k * 810;
        auto* heading =
            MakeLabel(ui.Frame8, QStringLiteral("Label12(%1)").arg(k), headings[k], left, 210, 780, 210);
        heading->setAlignment(Qt::AlignCenter);
        const QString name =
            k < 2 ? QStringLiteral("Text18(%1)").arg(k) : QStringLiteral("Text19(%1)").arg(k - 2);
        auto* scaleBox = MakeBox(ui.Frame8, name, left, 420, 720, 285);
        scaleBox->setAlignment(Qt::AlignRight);
        scaleBox->setText(initial[k]);
        platform::SetBuddyLabel(scaleBox, heading);
        (k < 2 ? ui.Text18[k] : ui.Text19[k - 2]) = scaleBox;
    }
    ui.Command4 =
        MakeButton(ui.Frame8, QStringLiteral("Command4"), QStringLiteral("OK"), 2700, 750, 525, 285);
    auto* note = MakeLabel(ui.Frame8, QStringLiteral("Label7"),
                           QStringLiteral("※ このグラフは表示のみです。　印刷設定には影響しません。"), 90,
                           720, 2580, 345);
    // The font has to be set before the width is measured further down, since the metrics are
    // taken from the label's own font.
    note->setFont(platform::draw::MakeFont(kGothic, 8.25));
    note->setStyleSheet(QStringLiteral("color: %1;").arg(platform::StyleColor(platform::draw::kBlue)));
    note->setWordWrap(true);
    // The note breaks at its ideographic blank, not inside "印刷設定": the
    // label is as wide as the first sentence.
    const QString sentence = note->text().section(u'　', 0, 0);
    // These widths are pixels, not twips. The two extra pixels keep the sentence from wrapping
    // early, and the minimum only lets the label shrink, so it cannot grow over the OK button
    // beside it.
    note->resize(std::min(note->width(), QFontMetrics(note->font()).horizontalAdvance(sentence) + 2),
                 note->height());
    // Hiding the frame hides its boxes, note and button with it.
    ui.Frame8->hide();
}

}  // namespace conditions
