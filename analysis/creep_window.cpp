// The creep-coefficient window: the maximum-load level's holding times, the
// coefficient for the chosen times and its hand-over to the readings window.
#include "analysis/creep_window.h"

#include <QWidget>

#include "analysis/creep_coefficient.h"
#include "platform/core/text.h"
#include "platform/draw/palette.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"

namespace analysis {

using app::WindowId;

namespace {

// Runs a dialog of fixed size that takes two holding times of the maximum-load level and keeps the
// creep coefficient for them in the shared record. Activation finds the level, saves its first and
// last point in the record and fills both boxes; a later choice in either box works from those
// saved points. The coefficient also passes through the record: storeCoefficient writes it and
// showCoefficient reads it back for the label. The closing button stores the label's text and
// passes it to the readings window if that exists. The handlers test ui_ first, because it is
// empty once the controls are destroyed.
platform::Label* Caption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                         double points = 9) {
    auto* label = platform::MakeLabel(parent, QString(), text, left, top, width, height);
    label->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), points));
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

// A letter with its subscript beside it.
void Subscripted(QWidget* parent, const QString& letter, const QString& subscript, int left, int top) {
    Caption(parent, letter, left, top, 180, 255);
    Caption(parent, subscript, left + 150, top + 90, 240, 195, 8.25);
}

}  // namespace

// The shell is held by reference and has to outlive the window. ui_ stays empty until build runs.
Form10::Form10(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form10")), shell_(shell) {}

Form10::~Form10() = default;

// The widgets belong to their Qt parent, and Controls only keeps plain pointers to those needed
// later. The signals are connected last, so filling in the controls here reaches no handler.
void Form10::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("クリープ係数"));
    // A fixed border without a control box: the window is left by 「O  K」.
    widget.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    // Positions and sizes are in twips, 15 to a pixel at 96 dpi, so the window measures 332 by 228
    // pixels there.
    widget.setFixedSize(platform::TwipsToPixels(4980), platform::TwipsToPixels(3420));
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kSilver));
    widget.setPalette(palette);
    widget.setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    auto* note =
        Caption(&widget, QStringLiteral("※クリープ係数は、最大荷重時の保持時間が1０分以上の場合設定。"), 120,
                30, 4815, 255, 8.25);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                            .arg(platform::StyleColor(platform::draw::kBlue)));
    Caption(&widget, QStringLiteral("計画最大荷重"), 240, 390, 1155, 255);
    ui.Text1 = new platform::TextBox(&widget);
    platform::PlaceTwips(ui.Text1, 420, 690, 795, 255);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("計画最大荷重"));
    ui.Text1->setAlignment(Qt::AlignRight);
    ui.Text1->setStyleSheet(
        QStringLiteral("background: %1;").arg(platform::StyleColor(platform::draw::kSilver)));

    auto* range = Caption(&widget, QStringLiteral("算出範囲（分後）"), 1740, 270, 1275, 255);
    // The underline is set on a copy of the label's font and shows only once setFont hands the
    // copy back.
    QFont underlined = range->font();
    underlined.setUnderline(true);
    range->setFont(underlined);
    Subscripted(&widget, QStringLiteral("ｔ"), QStringLiteral("1"), 1800, 450);
    Caption(&widget, QStringLiteral("～"), 2250, 450, 240, 255);
    Subscripted(&widget, QStringLiteral("ｔ"), QStringLiteral("2"), 2580, 450);
    // Combo2 holds t1 and Combo1 holds t2, against the order of their numbers. The t1 box is made
    // first because Qt takes the default tab order from the order of creation.
    ui.Combo2 = new platform::ComboBox(&widget);
    // The box can be edited, so its text may be a time that the level does not hold.
    // ReadingRowOfTime then returns nothing.
    ui.Combo2->setEditable(true);
    platform::PlaceTwips(ui.Combo2, 1680, 690, 615, 300);
    platform::NameControl(ui.Combo2, QStringLiteral("Combo2"), QStringLiteral("ｔ1"));
    ui.Combo1 = new platform::ComboBox(&widget);
    ui.Combo1->setEditable(true);
    platform::PlaceTwips(ui.Combo1, 2460, 690, 615, 300);
    platform::NameControl(ui.Combo1, QStringLiteral("Combo1"), QStringLiteral("ｔ2"));

    Caption(&widget, QStringLiteral("ｸﾘｰﾌﾟ係数（⊿c）"), 3360, 390, 1335, 255);
    ui.Label4 = platform::MakeLabel(&widget, QStringLiteral("Label4"), QString(), 3480, 690, 855, 255);
    ui.Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.Label4->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui.Label4->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                                 .arg(platform::StyleColor(platform::draw::kRed),
                                      platform::StyleColor(platform::draw::kLightCyan)));

    Subscripted(&widget, QStringLiteral("S"), QStringLiteral("t2"), 240, 1110);
    Caption(&widget, QStringLiteral(","), 660, 1110, 120, 255);
    Subscripted(&widget, QStringLiteral("S"), QStringLiteral("t1"), 780, 1110);
    Caption(&widget, QStringLiteral("=                  における頭部変位量（㎜）"), 1200, 1110, 3600, 255);
    Subscripted(&widget, QStringLiteral("ｔ"), QStringLiteral("2"), 240, 1350);
    Caption(&widget, QStringLiteral("= 計画最大荷重時の荷重保持時間(min)の最終"), 660, 1350, 4200, 255);
    Subscripted(&widget, QStringLiteral("ｔ"), QStringLiteral("1"), 240, 1590);
    Caption(&widget, QStringLiteral("= 計画最大荷重時の荷重保持時間(min)の始め"), 660, 1590, 4200, 255);

    Caption(&widget, QStringLiteral("ｸﾘｰﾌﾟ係数（⊿c） = "), 360, 2010, 2100, 255);
    Subscripted(&widget, QStringLiteral("S"), QStringLiteral("t2"), 2700, 1890);
    Caption(&widget, QStringLiteral("－"), 3150, 1890, 240, 255);
    Subscripted(&widget, QStringLiteral("S"), QStringLiteral("t1"), 3420, 1890);
    // The fraction bar of the formula, 15 twips high, which is one pixel at 96 dpi.
    auto* rule = new QFrame(&widget);
    rule->setFrameShape(QFrame::HLine);
    platform::PlaceTwips(rule, 2520, 2130, 1380, 15);
    Caption(&widget, QStringLiteral("log"), 2580, 2190, 360, 255);
    // The blanks leave room for the subscripts 2 and 1, two smaller labels placed over this one.
    // Moving this caption means moving them too.
    Caption(&widget, QStringLiteral("( t    /  t   )"), 2940, 2190, 1000, 255);
    Caption(&widget, QStringLiteral("2"), 3100, 2280, 150, 195, 8.25);
    Caption(&widget, QStringLiteral("1"), 3610, 2280, 150, 195, 8.25);

    auto* base = Caption(&widget, QStringLiteral("※分母は基準により、log10 になるように設定して下さい。"),
                         330, 2490, 4515, 255);
    base->setAlignment(Qt::AlignCenter);
    base->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                            .arg(platform::StyleColor(platform::draw::kRed)));
    auto* print = Caption(&widget, QStringLiteral("クリープ係数は、クリープグラフで印刷出来ます。"), 480,
                          2700, 4005, 255);
    print->setAlignment(Qt::AlignCenter);
    print->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                             .arg(platform::StyleColor(platform::draw::kBlue)));

    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("O  K"), 1500,
                                       2970, 1905, 375);
    QFont bold = ui.Command1->font();
    bold.setBold(true);
    ui.Command1->setFont(bold);

    connect(ui.Combo1, &platform::ComboBox::Click, this, &Form10::Combo1_Click);
    connect(ui.Combo2, &platform::ComboBox::Click, this, &Form10::Combo2_Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    centerOnScreen();
}

// The widgets are gone by now, so the pointers to them are dropped. The empty ui_ makes later
// handler calls return at once.
void Form10::onControlsDestroyed() {
    ui_.reset();
}

// Refuses a close asked for by the user and lets every other reason pass, so Command1_Click has to
// close with Program.
bool Form10::onQueryUnload(platform::CloseReason reason) {
    return reason != platform::CloseReason::User;
}

// Needs ui_ to be set; the callers test it. Calling it at each choice also puts back the recorded
// load if something was typed into the box.
void Form10::showMaxTestLoad() {
    ui_->Text1->setText(platform::Trimmed(shell_.record().conditions.MaxTestLoad));
}

// Shows what the record holds and not the latest computation, so after a failed computation the
// earlier coefficient appears again.
void Form10::showCoefficient() {
    ui_->Label4->setText(ShownCreepCoefficient(shell_.record().analysis.CreepCoefficient));
}

// The times come from the boxes but the rows from the caller, who must pass the rows that belong
// to those times. An empty result leaves the stored coefficient as it was.
void Form10::storeCoefficient(int endRow, int startRow) {
    const double t2 = platform::LeadingNumber(ui_->Combo1->text());
    const double t1 = platform::LeadingNumber(ui_->Combo2->text());
    auto& state = shell_.state();
    if (const auto quotient =
            CreepCoefficientOf(state.record, state.averages.HeadAverage[0], endRow, startRow, t2, t1))
        state.record.analysis.CreepCoefficient.store(CreepCoefficientText(*quotient));
}

void Form10::onActivate() {
    if (!ui_) return;
    auto& record = shell_.record();
    showMaxTestLoad();
    // The stored first point goes in as the fallback, so a level that is not found keeps its
    // earlier start.
    const CreepLevel level =
        FindCreepLevel(record.stages, record.conditions.MaxTestLoad, record.analysis.CreepFirstPoint);
    // Combo1_Click rebuilds the level from these two saved points.
    record.analysis.CreepFirstPoint = std::int16_t(level.firstPoint);
    record.analysis.CreepLastPoint = std::int16_t(level.lastPoint);
    ui_->Combo1->addItems(level.endTimes);
    ui_->Combo2->addItems(level.startTimes);
    // Both texts must be set before storeCoefficient, which reads t2 and t1 from the boxes. For a
    // level from point 20 to 25 the rows passed are 26 and 22.
    ui_->Combo1->setText(level.defaultEndTime);
    ui_->Combo2->setText(level.defaultStartTime);
    // The default times read the rows of the level's last point and of the
    // point after its first.
    storeCoefficient(level.lastPoint + 1, level.firstPoint + 2);
    showCoefficient();
    ui_->Command1->setFocus();
    showMaxTestLoad();
}

void Form10::Combo1_Click() {
    if (!ui_) return;
    showMaxTestLoad();
    const auto& record = shell_.record();
    // Only the two points are filled in, since ReadingRowOfTime does not look at the time lists.
    CreepLevel level;
    level.firstPoint = record.analysis.CreepFirstPoint;
    level.lastPoint = record.analysis.CreepLastPoint;
    const auto endRow = ReadingRowOfTime(record.stages, level, platform::LeadingNumber(ui_->Combo1->text()));
    const auto startRow =
        ReadingRowOfTime(record.stages, level, platform::LeadingNumber(ui_->Combo2->text()));
    // A time the level does not hold computes nothing.
    if (endRow && startRow) storeCoefficient(*endRow, *startRow);
    showCoefficient();
}

// The quotient needs both times, so either box leads to the same computation.
void Form10::Combo2_Click() {
    Combo1_Click();
}

void Form10::Command1_Click() {
    if (!ui_) return;
    auto& analysis = shell_.record().analysis;
    // The label carries fewer decimals than the computed text, and confirming stores the shown
    // value: 0.104821 appears as 0.105 and is stored as 0.105.
    analysis.CreepCoefficient.store(ui_->Label4->text().trimmed());
    if (auto* readings = shell_.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6))
        readings->setCreepCoefficientBoxText(ShownCreepCoefficient(analysis.CreepCoefficient));
    shell_.showWindow(WindowId::Form6);
    close(platform::CloseReason::Program);
}

}  // namespace analysis
