// The control panels: both layouts, their place on the screen, the serial
// line, connecting, the settings panel and the close action; the scan is in
// scan.cpp.
#include "instrument/control_panel_window.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QWidget>

#include "instrument/port_line.h"
#include "instrument/readings_link.h"
#include "platform/core/text.h"
#include "platform/draw/palette.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/input_box.h"
#include "platform/ui/topmost.h"

namespace instrument {

using app::WindowId;

namespace {

// Outer sizes of the panels (1/1440 inch) and the frame around the inner area.
constexpr int kStandardWidth = 7695, kStandardHeight = 3240;
// Less the frame this leaves an inner area of 10335 by 705, the height of the strip's panels.
// Controls of the small layout placed at 900 or lower are therefore out of sight.
constexpr int kSmallWidth = 10455, kSmallHeight = 1080;
// The small panel's size while its settings are open: narrower than the strip, but with an inner
// height of 2835, enough for the settings panel's 2805.
constexpr int kSmallSettingsWidth = 7680, kSmallSettingsHeight = 3210;
// Taken off the outer sizes to get the inner ones: the standard panel's 7695 by 3240 gives 7575 by
// 2865. The values are fixed, not measured from the real window frame.
constexpr int kFrameWidth = 120, kFrameHeight = 375;
// Space left between the panel's lower edge and the bottom of the screen, in twips like the sizes
// above.
constexpr int kBottomGap = 400;

// A value display's look: idle, or live while its monitor runs.
QString DisplayStyle(bool live) {
    using namespace platform::draw;
    return QStringLiteral("background: %1; color: %2; border: 1px solid %3")
        .arg(platform::StyleColor(live ? kCyan : kDarkGrey), platform::StyleColor(live ? kBlue : kGrey),
             platform::StyleColor(kBlack));
}

// An empty square label whose corner radius is half its side, so that it shows as a disc. A lamp
// has one colour for good; a change of state is shown by swapping two lamps lying in the same
// place.
platform::Label* Lamp(QWidget* parent, const QString& name, platform::draw::ColorValue colour, int left,
                      int top, int size) {
    auto* lamp = platform::MakeLabel(parent, name, QString(), left, top, size, size);
    lamp->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px; border: 1px solid %3")
                            .arg(platform::StyleColor(colour))
                            .arg(platform::TwipsToPixels(size) / 2)
                            .arg(platform::StyleColor(platform::draw::kDarkGrey)));
    return lamp;
}

// Controls given this panel as parent are placed relative to its corner, not to the window's.
platform::PictureBox* Panel(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* panel = new platform::PictureBox(parent);
    panel->setBackColor(platform::ColorFromValue(platform::draw::kGrey));
    platform::PlaceTwips(panel, left, top, width, height);
    platform::NameControl(panel, name);
    return panel;
}

platform::OptionButton* Switch(QWidget* parent, const QString& name, const QString& caption, int left,
                               int top, int width, int height) {
    auto* option = new platform::OptionButton(caption, parent);
    option->setGraphical(true);  // the switches are drawn as push buttons
    platform::PlaceTwips(option, left, top, width, height);
    platform::NameControl(option, name);
    return option;
}

}  // namespace

// The layout is fixed here for the life of the object and also picks the window name, so the two
// panels are separate windows sharing one class. The port and the timer are not made until onLoad.
ControlPanel::ControlPanel(app::Shell& shell, std::shared_ptr<InstrumentSession> session, Layout layout)
    : platform::Window(shell.windowManager(), layout == Layout::Standard ? QStringLiteral("TDSForm17")
                                                                         : QStringLiteral("TDSForm18")),
      shell_(shell),
      session_(std::move(session)),
      layout_(layout) {}

ControlPanel::~ControlPanel() = default;

void ControlPanel::build(QWidget& widget) {
    // The other methods take a null ui_ to mean that the panel has no controls, and return early
    // or skip their display work.
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    const bool small = layout_ == Layout::Small;
    widget.setWindowTitle(QStringLiteral("測定器コントロールパネル"));
    // The small strip can be minimized as well; the zero WindowType adds no flag for the standard
    // panel.
    widget.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint |
                          (small ? Qt::WindowMinimizeButtonHint : Qt::WindowType(0)));
    widget.setAttribute(Qt::WA_ShowWithoutActivating);

    auto* connectArea = small ? Panel(&widget, QStringLiteral("Picture2"), 60, 0, 1245, 705)
                              : Panel(&widget, QStringLiteral("Picture2"), 90, 90, 1605, 735);
    ui.Label4 = small ? platform::MakeLabel(connectArea, QStringLiteral("Label4"),
                                            QStringLiteral("接続待ちです。"), 0, 0, 1185, 225)
                      : platform::MakeLabel(connectArea, QStringLiteral("Label4"),
                                            QStringLiteral("接続待ちです。"), 30, 30, 1455, 255);
    ui.Label4->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid %3")
                                 .arg(platform::StyleColor(platform::draw::kBlack),
                                      platform::StyleColor(platform::draw::kLime),
                                      platform::StyleColor(platform::draw::kWhite)));
    ui.Label4->setAlignment(Qt::AlignCenter);
    const int lampLeft = small ? 90 : 120, lampTop = 360, lampSize = small ? 165 : 255;
    // Image1 (connected) and Image2 (not connected) share one position and size, and
    // showConnection makes one of them visible and hides the other.
    ui.Image1 =
        Lamp(connectArea, QStringLiteral("Image1"), platform::draw::kBlue, lampLeft, lampTop, lampSize);
    ui.Image2 =
        Lamp(connectArea, QStringLiteral("Image2"), platform::draw::kMidGrey, lampLeft, lampTop, lampSize);
    ui.Command2 = small ? platform::MakeButton(connectArea, QStringLiteral("Command2"),
                                               QStringLiteral("接続"), 360, 300, 765, 315)
                        : platform::MakeButton(connectArea, QStringLiteral("Command2"),
                                               QStringLiteral("接続"), 480, 330, 885, 315);

    QFont bold = platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), small ? 8.25 : 9, true);
    if (small) {
        ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("SCAN"), 1380,
                                           90, 945, 525);
        ui.Command7 = platform::MakeButton(&widget, QStringLiteral("Command7"), QStringLiteral("計測設定"),
                                           2460, 150, 885, 435);
        // Below the strip, never seen: the small panel is left by its close box.
        ui.Command6 = platform::MakeButton(&widget, QStringLiteral("Command6"), QStringLiteral("閉じる"),
                                           5000, 1900, 1245, 375);
    } else {
        // Just a drawn box around the three buttons. It is created before them so that they lie on
        // top of it and get the mouse clicks.
        auto* column = platform::MakeLabel(&widget, QStringLiteral("Label8"), QString(), 90, 870, 1605, 1815);
        column->setFrameShape(QFrame::Box);
        ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("SCAN"), 270,
                                           990, 1245, 495);
        ui.Command7 = platform::MakeButton(&widget, QStringLiteral("Command7"), QStringLiteral("計測設定"),
                                           270, 1620, 1245, 405);
        ui.Command6 = platform::MakeButton(&widget, QStringLiteral("Command6"), QStringLiteral("閉じる"), 270,
                                           2160, 1245, 375);
    }
    ui.Command1->setFont(bold);

    // At 900 the heading, the scan text and the list lie below the small panel's 705 high strip.
    // They are built there all the same, so code that fills them need not ask for the layout.
    const int scanTop = small ? 900 : 210;
    const int scanLeft = small ? 60 : 1770;
    auto* heading = platform::MakeLabel(&widget, QStringLiteral("Label7"), QStringLiteral("最新SCANデータ"),
                                        scanLeft, scanTop, 1995, 255);
    heading->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid %3")
                               .arg(platform::StyleColor(platform::draw::kBlack),
                                    platform::StyleColor(platform::draw::kCyan),
                                    platform::StyleColor(platform::draw::kWhite)));
    heading->setAlignment(Qt::AlignCenter);
    ui.Text1 = new QPlainTextEdit(&widget);
    ui.Text1->setReadOnly(true);
    ui.Text1->setStyleSheet(
        QStringLiteral("background: %1; color: %2")
            .arg(platform::StyleColor(platform::draw::kBlack), platform::StyleColor(platform::draw::kLime)));
    platform::PlaceTwips(ui.Text1, scanLeft, scanTop + 270, 1995, 1695);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("最新SCANデータ"));
    ui.Combo1 = new platform::ComboBox(&widget);
    ui.Combo1->setEditable(true);
    // The title is put in as the box's text, not as an entry of the list.
    ui.Combo1->setText(QStringLiteral("SCAN Data List"));
    platform::PlaceTwips(ui.Combo1, scanLeft, scanTop + 1980, 1995, 300);
    platform::NameControl(ui.Combo1, QStringLiteral("Combo1"), QStringLiteral("SCAN Data List"));

    // The monitors.
    auto* monitors = small ? Panel(&widget, QStringLiteral("Picture3"), 3420, 0, 6915, 705)
                           : Panel(&widget, QStringLiteral("Picture3"), 90 + 3750, 90, 3705, 2595);
    ui.Option1 = small
                     ? Switch(monitors, QStringLiteral("Option1"), QStringLiteral("ON"), 60, 120, 435, 225)
                     : Switch(monitors, QStringLiteral("Option1"), QStringLiteral("ON"), 150, 150, 495, 315);
    ui.Option2 = small
                     ? Switch(monitors, QStringLiteral("Option2"), QStringLiteral("OFF"), 60, 360, 435, 225)
                     : Switch(monitors, QStringLiteral("Option2"), QStringLiteral("OFF"), 660, 150, 495, 315);
    // Checked before the click handlers are connected further down, so setting the starting state
    // does not run Option2_Click. The same holds for Option4 and for the peak switches.
    ui.Option2->setChecked(true);
    auto* first = new platform::Frame(QStringLiteral("1st MONITER"), monitors);
    auto* second = new platform::Frame(QStringLiteral("2nd MONITER"), monitors);
    if (small) {
        // The whole height of the strip, so that the second switch sits
        // under the frame's title.
        platform::PlaceTwips(first, 510, 0, 1755, 705);
        platform::PlaceTwips(second, 2250, 0, 4545, 705);
    } else {
        platform::PlaceTwips(first, 60, 570, 3495, 795);
        platform::PlaceTwips(second, 60, 1410, 3495, 1095);
    }
    platform::NameControl(first, QStringLiteral("Frame1"));
    platform::NameControl(second, QStringLiteral("Frame2"));
    for (auto* frame : {first, second})
        frame->setCaptionColor(platform::ColorFromValue(platform::draw::kWhite));
    // On the small panel the channel captions end before the value and the
    // channel box beside them.
    platform::MakeLabel(first, QStringLiteral("Label2(0)"), QStringLiteral("CH.0"), small ? 30 : 180,
                        small ? 270 : 360, small ? 420 : 495, 255);
    platform::MakeLabel(second, QStringLiteral("Label2(1)"), QStringLiteral("CH."), small ? 510 : 90, 270,
                        small ? 330 : 300, 255);
    ui.Text2 = new platform::InputBox(second);
    // The same channel that onLoad puts in secondChannel_; the two starting values have to agree.
    ui.Text2->setText(QStringLiteral("1"));
    platform::PlaceTwips(ui.Text2, small ? 840 : 390, small ? 210 : 240, 255, 270);
    platform::NameControl(ui.Text2, QStringLiteral("Text2"), QStringLiteral("CH."));
    ui.Option3 = Switch(second, QStringLiteral("Option3"), QStringLiteral("ON"), small ? 60 : 120,
                        small ? 210 : 540, 435, 225);
    ui.Option4 = Switch(second, QStringLiteral("Option4"), QStringLiteral("OFF"), small ? 60 : 120,
                        small ? 435 : 810, 435, 225);
    ui.Option4->setChecked(true);
    const QFont valueFont = platform::MakeFont(QStringLiteral("ＭＳ ゴシック"), small ? 12 : 24);
    // Display 0 belongs to the first monitor and display 1 to the second. On the small panel their
    // left edges are 450 and 450 + 660 = 1110, on the standard one their tops are 180 and 180 + 90
    // = 270, each measured inside its own frame.
    for (int i = 0; i < 2; ++i) {
        auto* value = platform::MakeLabel(
            i == 0 ? static_cast<QWidget*>(first) : second, QStringLiteral("Label1(%1)").arg(i),
            i == 0 ? QStringLiteral("0.0") : QStringLiteral("0.00"), small ? 450 + i * 660 : 720,
            small ? 180 : 180 + i * 90, small ? 1065 : 2415, small ? 315 : 555);
        value->setFont(valueFont);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setStyleSheet(DisplayStyle(false));
        ui.Label1[std::size_t(i)] = value;
    }
    const int lamp = small ? 135 : 255;
    // Index 0 is the lit magenta lamp and index 1 the grey one, laid over each other in both
    // monitors. lamps() relies on this order.
    for (int i = 0; i < 2; ++i) {
        const platform::draw::ColorValue colour =
            i == 0 ? platform::draw::kMagenta : platform::draw::kMidGrey;
        ui.Image3[std::size_t(i)] = Lamp(first, QStringLiteral("Image3(%1)").arg(i), colour,
                                         small ? 1560 : 3180, small ? 240 : 330, lamp);
        ui.Image4[std::size_t(i)] = Lamp(second, QStringLiteral("Image4(%1)").arg(i), colour,
                                         small ? 2220 : 3180, small ? 240 : 420, lamp);
    }
    // Starts with the grey lamps showing, the same state as lamps(false, false).
    ui.Image3[0]->hide();
    ui.Image4[0]->hide();
    if (!small) {
        auto* note = platform::MakeLabel(second, QStringLiteral("Label3"),
                                         QStringLiteral("※モニタリング速度が遅くなります。"), 570, 840, 2745,
                                         195);  // a little wider than designed, to show it whole
        note->setAlignment(Qt::AlignCenter);
    }
    // The parent differs with the layout: inside the second monitor's frame on the small panel,
    // beside the two frames on the standard one. The two sets of coordinates therefore have
    // different origins.
    auto* peak = small ? Panel(second, QStringLiteral("Picture4"), 2520, 120, 1935, 555)
                       : Panel(monitors, QStringLiteral("Picture4"), 1260, 30, 2295, 615);
    // On the small panel the pair keeps clear of "CLEAR" beside it.
    ui.Option5[0] = Switch(peak, QStringLiteral("Option5(0)"), QStringLiteral("MAX"), small ? 15 : 90, 30,
                           small ? 600 : 700, 225);
    ui.Option5[1] = Switch(peak, QStringLiteral("Option5(1)"), QStringLiteral("MIN"), small ? 615 : 840, 30,
                           small ? 615 : 660, 225);
    // Plain options with white text; on the small panel, whose strip leaves
    // no room for the indicators, drawn as push buttons like its switches.
    for (auto* option : ui.Option5) option->setGraphical(small);
    // The peak display starts on MAX.
    ui.Option5[0]->setChecked(true);
    ui.Command4 = platform::MakeButton(peak, QStringLiteral("Command4"), QStringLiteral("CLEAR"),
                                       small ? 1230 : 1500, 0, 705, 255);
    platform::MakeLabel(peak, QStringLiteral("Label6"), QStringLiteral("2nd Peek"), 120, 300, 855, 255);
    ui.Label5 = platform::MakeLabel(peak, QStringLiteral("Label5"), QStringLiteral("0.00"), small ? 990 : 990,
                                    small ? 240 : 270, small ? 900 : 1155, small ? 195 : 255);
    ui.Label5->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3")
                                 .arg(platform::StyleColor(platform::draw::kRed),
                                      platform::StyleColor(platform::draw::kWhite),
                                      platform::StyleColor(platform::draw::kBlack)));
    ui.Label5->setAlignment(Qt::AlignCenter);

    // These two calls have to come before the connects below, because they create Command8,
    // Command5 and Command3.
    buildSettings(widget, small);
    buildInterval(widget, small);

    connect(ui.Command1, &QPushButton::clicked, this, &ControlPanel::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &ControlPanel::Command2_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &ControlPanel::Command6_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &ControlPanel::Command7_Click);
    connect(ui.Command8, &QPushButton::clicked, this, &ControlPanel::Command8_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &ControlPanel::Command5_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &ControlPanel::Command3_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &ControlPanel::Command4_Click);
    connect(ui.Option1, &platform::OptionButton::Click, this, &ControlPanel::Option1_Click);
    connect(ui.Option2, &platform::OptionButton::Click, this, &ControlPanel::Option2_Click);
    connect(ui.Option3, &platform::OptionButton::Click, this, &ControlPanel::Option3_Click);
    connect(ui.Option4, &platform::OptionButton::Click, this, &ControlPanel::Option4_Click);
    // The channel box is acted on when the focus leaves it, so a half-typed number is not taken
    // up.
    connect(ui.Text2, &platform::InputBox::LostFocus, this, &ControlPanel::Text2_LostFocus);
    setDefaultButton(ui.Command1);
    // Comes last because it reads Option1 and Option3 and restyles both value displays, which must
    // exist by then.
    showConnection(false);
    // showConnection writes the caption with a trailing space; this puts back the starting caption
    // without one.
    ui.Command2->setText(QStringLiteral("接続"));
}

// Builds the settings as a panel lying over the window's other controls. It stays hidden until
// Command7_Click, yet its boxes and options exist all the time, so the coefficients and decimals
// can be read while it is out of sight.
void ControlPanel::buildSettings(QWidget& widget, bool small) {
    auto& ui = *ui_;
    ui.Picture1 = new platform::PictureBox(&widget);
    ui.Picture1->setBackColor(platform::ColorFromValue(platform::draw::kSilver));
    platform::PlaceTwips(ui.Picture1, small ? 30 : 0, 0, 7575, 2805);
    platform::NameControl(ui.Picture1, QStringLiteral("Picture1"));
    auto* panel = ui.Picture1;
    auto* instruction = platform::MakeLabel(
        panel, QStringLiteral("Label9(1)"),
        QStringLiteral("TDS302は、必ず各チャンネルの小数点以下を第何位まで有効にするか選択してください。"),
        60, 60, 6255, 255);
    instruction->setStyleSheet(QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kRed)));
    platform::MakeLabel(panel, QStringLiteral("Label9(0)"), QStringLiteral("CH."), 180, 330, 495, 195);
    platform::MakeLabel(panel, QStringLiteral("Label9(2)"), QStringLiteral("校正係数"), 720, 330, 1000, 195);
    platform::MakeLabel(panel, QStringLiteral("Label9(3)"),
                        QStringLiteral("-------------小数点以下表示--------------"), 1800, 300, 3900, 195);
    static const char* const kDecimals[] = {"小数点以下なし", "第１位まで", "第２位まで"};
    for (int k = 0; k < kPanelChannels; ++k) {
        // Channel 0 has a taller row, 510 to 780. The others follow at steps of 240: channel 1
        // starts at 780 and channel 8 at 2460, ending at 2700 within the panel's height of 2805.
        const int top = k == 0 ? 510 : 540 + 240 * k;
        auto* label = platform::MakeLabel(panel, QStringLiteral("Label10(%1)").arg(k),
                                          QStringLiteral("CH.%1").arg(k), 150, top, 405, k == 0 ? 270 : 240);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        auto* box = new platform::TextBox(panel);
        box->setText(QStringLiteral("1.000"));
        platform::PlaceTwips(box, 570, top, 1185, k == 0 ? 270 : 240);
        platform::NameControl(box, QStringLiteral("Text3(%1)").arg(k),
                              QStringLiteral("CH.%1 校正係数").arg(k));
        ui.Text3[std::size_t(k)] = box;
        // A frame without a caption for each channel, which keeps its three options apart from
        // those of the other channels.
        auto* frame = new platform::Frame(QString(), panel);
        platform::PlaceTwips(frame, 1770, 420 + 240 * k + (k == 0 ? 0 : 60), 3945, 375);
        platform::NameControl(frame, QStringLiteral("Frame3(%1)").arg(k));
        for (int d = 0; d < 3; ++d) {
            auto* option = new platform::OptionButton(QString::fromUtf8(kDecimals[d]), frame);
            platform::PlaceTwips(option, 120 + 1300 * d, 90, 1250, 240);
            platform::NameControl(option, QStringLiteral("Option6(%1)").arg(3 * k + d));
            // Option6 is one flat array, three places to a channel: two decimals on channel 4 is 3
            // * 4 + 2 = 14. decimals() finds the choice by the same formula, so the order of
            // kDecimals must stay 0, 1, 2.
            ui.Option6[std::size_t(3 * k + d)] = option;
        }
        // Channel 0 starts with one decimal (index 1) and the others with two (channel 3 at index
        // 11), matching the "0.0" and "0.00" the two monitor displays start with.
        ui.Option6[std::size_t(3 * k + (k == 0 ? 1 : 2))]->setChecked(true);
    }
    auto* remark = platform::MakeLabel(
        panel, QStringLiteral("Label9(4)"),
        small ? QStringLiteral("←1st モニター固定(ALL)") : QStringLiteral("←1st モニター固定です"), 5730, 570,
        1800, 195);
    remark->setStyleSheet(QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kBlue)));
    auto* note = platform::MakeLabel(panel, QStringLiteral("Label9(5)"),
                                     QStringLiteral("（注意）　　　　　　　ここで校正係数を設定する場合は、測"
                                                    "定器側の校正係数は 1.000 に設定して下さい。"),
                                     6000, 930, 1275, 975);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: %1").arg(platform::StyleColor(platform::draw::kRed)));
    ui.Command8 = platform::MakeButton(panel, QStringLiteral("Command8"), QStringLiteral("設定完了"), 6000,
                                       2160, 1215, 405);
    ui.Picture1->hide();
}

void ControlPanel::buildInterval(QWidget& widget, bool small) {
    auto& ui = *ui_;
    // Below the visible inner area, as designed; reached by F5 and F6 and
    // through the focus order after SCAN.
    const int top = small ? 1900 : 3480;
    ui.Command5 = platform::MakeButton(&widget, QStringLiteral("Command5"),
                                       small ? QStringLiteral("TimerON") : QStringLiteral("TimerSTART"), 90,
                                       top, 1245, 375);
    ui.Command5->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));

    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"),
                                       small ? QStringLiteral("TimerOFF") : QStringLiteral("TimerStop"), 1380,
                                       top, 1245, 375);

    platform::MakeLabel(&widget, QStringLiteral("Label11(0)"), QStringLiteral("あと"), 2700, top + 60, 435,
                        255);
    // Stands between the two captions to read "あと … 秒", the seconds still to go.
    ui.Label12 = platform::MakeLabel(&widget, QStringLiteral("Label12"),
                                     small ? QStringLiteral("0") : QString(), 3150, top, 1000, 375);
    ui.Label12->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2")
            .arg(platform::StyleColor(platform::draw::kCyan), platform::StyleColor(platform::draw::kBlack)));
    ui.Label12->setAlignment(Qt::AlignCenter);
    ui.Label12->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    platform::MakeLabel(&widget, QStringLiteral("Label11(1)"), QStringLiteral("秒"), 4200, top + 60, 300,
                        255);
    // The keys work anywhere in the panel, the buttons being out of sight.
    auto* startKey = new QShortcut(QKeySequence(Qt::Key_F5), &widget);
    auto* stopKey = new QShortcut(QKeySequence(Qt::Key_F6), &widget);
    // The keys click the buttons instead of calling the handlers, so a disabled button also
    // ignores its key.
    connect(startKey, &QShortcut::activated, ui.Command5, &QPushButton::click);
    connect(stopKey, &QShortcut::activated, ui.Command3, &QPushButton::click);
    // setTabOrder links one pair at a time, so the chain SCAN, start, stop takes these two calls
    // in this order.
    QWidget::setTabOrder(ui.Command1, ui.Command5);
    QWidget::setTabOrder(ui.Command5, ui.Command3);
}

// Puts the panel in the lower right corner of the screen for the outer size given. On a screen of
// 1920 by 1080 at 15 twips a pixel, 28800 by 16200 twips, the standard panel goes to left 28800 -
// 7695 = 21105 and top 16200 - 3240 - 400 = 12560.
void ControlPanel::place(int outerWidth, int outerHeight) {
    // Resizing takes the inner size, while the position below is worked out from the outer one;
    // hence the frame is taken off here and not there.
    resizeTwips(outerWidth - kFrameWidth, outerHeight - kFrameHeight);
    // Fixes the new size so that the user cannot drag it. The small panel comes through here again
    // whenever its settings open or close.
    if (widget()) widget()->setFixedSize(widget()->size());
    const QRect screen = shell_.services().screen.geometry();
    moveTwips(platform::PixelsToTwips(screen.width()) - outerWidth,
              platform::PixelsToTwips(screen.height()) - outerHeight - kBottomGap);
}

// Sets up what lasts for one opening of the panel: its place, the port, the monitor timer and the
// state of the scans. onControlsDestroyed is the counterpart that lets the port and the timer go.
void ControlPanel::onLoad() {
    const bool small = layout_ == Layout::Small;
    const int width = small ? kSmallWidth : kStandardWidth, height = small ? kSmallHeight : kStandardHeight;
    // On top of the other windows, shown without taking the focus; the
    // panel's own size and place follow.
    platform::SetWindowTopmost(*this, 0, 0, platform::TwipsToPixels(width - kFrameWidth),
                               platform::TwipsToPixels(height - kFrameHeight), true);
    place(width, height);
    // The port is fetched and given its settings here but not opened; that waits for
    // Command2_Click.
    port_ = shell_.services().ports();
    // A local line built from the session's link settings, so the change to dropNul below applies
    // to this panel's port alone.
    platform::SerialLine line = PortLine(session_->link);
    line.dropNul = false;  // the panels keep NUL characters
    port_->setLine(line);
    scanInProgress_ = false;
    monitorTimer_ = shell_.services().clock.createTimer();
    monitorTimer_->setInterval(10);
    // The callback holds a bare pointer to the panel, so the timer must not outlive it;
    // onControlsDestroyed resets the timer.
    monitorTimer_->onTimer = [this] { monitorPass(); };
    monitorActive_ = monitorRunning_ = secondOn_ = restoreSecond_ = false;
    secondChannel_ = 1;
    intervalState_ = 0;
    nextScanMs_ = 0;
    lastIntervalScanFailed_ = false;
    // IntervalIdle is part of the application's shared state, not of the panel. closeAction
    // refuses to close unless it is 1, so a value left over from before would keep the new panel
    // open.
    shell_.state().instrument.IntervalIdle = 1;
}

// False as well when there is no port at all, before onLoad or after the controls are gone.
bool ControlPanel::portOpen() const {
    return port_ && port_->isOpen();
}

void ControlPanel::showConnection(bool connected) {
    // Remembered before the test for controls. checkLine compares it with the port's real state to
    // notice a line that has dropped.
    shownConnected_ = connected;
    if (!ui_) return;
    ui_->Image1->setVisible(connected);
    ui_->Image2->setVisible(!connected);
    ui_->Command2->setText(connected ? QStringLiteral("切断 ") : QStringLiteral("接続 "));
    ui_->Label4->setText(connected ? QStringLiteral("接続中です。") : QStringLiteral("接続待ちです。"));
    // A display looks live when the line is connected and its own monitor is ON. Disconnecting
    // turns both idle but leaves the switches as they are.
    colour(0, connected && ui_->Option1->value());
    colour(1, connected && ui_->Option3->value());
}

void ControlPanel::colour(int display, bool live) {
    if (ui_) ui_->Label1[std::size_t(display)]->setStyleSheet(DisplayStyle(live));
}

// Shows one lamp of each stacked pair and hides the other; true lights the monitor's magenta lamp.
void ControlPanel::lamps(bool first, bool second) {
    if (!ui_) return;
    ui_->Image3[0]->setVisible(first);
    ui_->Image3[1]->setVisible(!first);
    ui_->Image4[0]->setVisible(second);
    ui_->Image4[1]->setVisible(!second);
}

void ControlPanel::Command2_Click() {
    if (!ui_ || !port_) return;
    // Goes by the port's real state, not by the button's caption, to decide between disconnecting
    // and connecting.
    if (port_->isOpen()) {
        if (ui_->Option1->value()) {
            // The first monitor is switched off and given 0.6 seconds to come to rest before the
            // port it reads from is closed.
            ui_->Option2->setValue(true);
            platform::WaitSeconds(shell_.services().clock, 0.6, nullptr);
            // The panel can be closed during the wait, and onControlsDestroyed then drops both the
            // controls and the port.
            if (!ui_ || !port_) return;
        }
        port_->close();
        showConnection(false);
        return;
    }
    if (port_->open()) {
        showConnection(true);
        return;
    }
    // A port that cannot be opened leaves the panel not connected, and says so.
    showConnection(false);
    // The reason is read from the port right after the failed attempt, with no other port call in
    // between.
    shell_.services().messages.show(
        {PortOpenFailureText(shell_.services().settings, session_->link, port_->errorText()),
         QStringLiteral("通信エラー"), platform::MsgButtons::OK, platform::MsgIcon::Exclamation});
}

void ControlPanel::checkLine() {
    // Only a line that failed while the panel showed it connected is news;
    // exchanges on a line never opened fail quietly.
    if (!ui_ || !port_ || port_->isOpen() || !shownConnected_) return;
    // Taken before close(), so that the message tells why the line failed whatever closing does to
    // the port's error text.
    const QString error = port_->errorText();
    port_->close();
    // Clears shownConnected_ before the message opens. A further checkLine, even while the message
    // is up, then returns at once and the failure is reported a single time.
    showConnection(false);
    shell_.services().messages.show(
        {PortFailureText(shell_.services().settings, session_->link, error, false),
         QStringLiteral("通信エラー"), platform::MsgButtons::OK, platform::MsgIcon::Exclamation});
}

void ControlPanel::Command7_Click() {
    if (!ui_) return;
    // The strip is too low for the settings, so the small panel is resized first. place() works
    // from the lower right corner, and the panel grows upwards from there.
    if (layout_ == Layout::Small) place(kSmallSettingsWidth, kSmallSettingsHeight);
    ui_->Picture1->show();
    // The other controls are not hidden; the settings panel has to be raised to cover them.
    ui_->Picture1->raise();
}

// Stores nothing: the coefficients and decimals stay in their boxes and options, where decimals()
// looks them up. Closing the settings just hides them and gives the small panel its strip size
// back.
void ControlPanel::Command8_Click() {
    if (!ui_) return;
    if (layout_ == Layout::Small) place(kSmallWidth, kSmallHeight);
    ui_->Picture1->hide();
}

// Empty for a channel outside 0..8, without controls, or with no option chosen. Empty is kept
// apart from 0, which is the valid choice of no decimals.
std::optional<int> ControlPanel::decimals(int channel) const {
    if (!ui_ || channel < 0 || channel >= kPanelChannels) return std::nullopt;
    for (int d = 0; d < 3; ++d)
        if (ui_->Option6[std::size_t(3 * channel + d)]->value()) return d;
    return std::nullopt;
}

// Shared by the 閉じる button and the window's close box. Stops the monitor, lets the line come to
// rest and closes the port; false means that the panel must stay open.
bool ControlPanel::closeAction() {
    // An interval measurement is under way, so the close is refused before anything has been
    // changed.
    if (shell_.state().instrument.IntervalIdle != 1) return false;
    if (ui_ && ui_->Option1->value()) {
        // These flags are set before Option2 is switched, so whatever the switch sets off already
        // finds the monitor stopped and a scan marked as in progress. onControlsDestroyed clears
        // the mark again.
        monitorRunning_ = false;
        scanInProgress_ = true;
        lamps(false, false);
        ui_->Option2->setValue(true);
    }
    // Waited out even when no monitor was on. Past this point the controls are not used again, and
    // the port is tested before it is closed, since either may have gone meanwhile.
    platform::WaitSeconds(shell_.services().clock, 1.2, nullptr);
    if (port_) port_->close();
    // Decided here but carried out in onControlsDestroyed: Form1 is opened if none of Form6, Form7
    // and Form8 is showing.
    showMenuAfterClose_ = !WindowShown(shell_, WindowId::Form6) && !WindowShown(shell_, WindowId::Form7) &&
                          !WindowShown(shell_, WindowId::Form8);
    return true;
}

void ControlPanel::Command6_Click() {
    if (!closeAction()) return;
    close();
}

bool ControlPanel::onQueryUnload(platform::CloseReason reason) {
    // A close by the user runs the whole close action and is refused when that returns false. For
    // other reasons the window goes without the wait, and the port is let go in
    // onControlsDestroyed.
    if (reason == platform::CloseReason::User) return closeAction();
    return true;
}

void ControlPanel::onControlsDestroyed() {
    // Dropped first, so that a method called from here on finds no controls and leaves them alone.
    ui_.reset();
    // Goes before the port, so no further monitor pass can start while the port is being released.
    monitorTimer_.reset();
    monitorActive_ = monitorRunning_ = false;
    port_.reset();
    scanInProgress_ = false;
    // Done after the port has been released, so Form1 opens when this panel no longer holds the
    // line.
    if (showMenuAfterClose_) shell_.showWindow(WindowId::Form1);
    // Cleared so that a later close for another reason does not open Form1 on an old decision.
    showMenuAfterClose_ = false;
}

}  // namespace instrument
