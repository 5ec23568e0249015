// The main menu: one main window at a time is shown, and this one closes
// itself whenever it opens a working window.
#include "app/main_menu.h"

#include <QDate>
#include <QWidget>

#include "platform/ui/animation.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "record/crash_marker.h"
#include "record/record_file.h"

namespace app {

namespace {

// The clips of the six places, by index of Animation1.
const std::array<QString, 6> kPlaceClips = {
    QStringLiteral("HelpFil.avi"),   QStringLiteral("VEDerode.avi"), QStringLiteral("ReadDatas.avi"),
    QStringLiteral("LoadCycle.avi"), QStringLiteral("Jyoukenn.avi"), QStringLiteral("DataInpt.avi"),
};
// Uses the same index as kPlaceClips, placeOf and Animation1_Click, so a change of order has to be
// made in all four.
const std::array<QString, 6> kPlaceTips = {
    QStringLiteral("ヘルプ"),   QStringLiteral("測定器接続"),   QStringLiteral("ファイル操作"),
    QStringLiteral("荷重段階"), QStringLiteral("アンカー条件"), QStringLiteral("グラフ・データ編集"),
};

}  // namespace

Form1::Form1(Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form1")), shell_(shell) {}

Form1::~Form1() = default;

void Form1::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    auto& clock = shell_.services().clock;
    const QCursor pointer = platform::CustomPointer();

    widget.setWindowTitle(QStringLiteral("Rilvanto"));
    // CustomizeWindowHint drops the default title bar buttons, and the hints after it bring back
    // the title, the system menu and the close box. Using the close box ends up in onQueryUnload.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kDarkGrey));
    palette.setColor(QPalette::WindowText, platform::ColorFromValue(platform::draw::kWhite));
    widget.setPalette(palette);

    // The banner with the name, its shadow and the subtitle.
    ui.Picture1 = new platform::PictureBox(&widget);
    ui.Picture1->setBackColor(platform::ColorFromValue(platform::draw::kDarkBlue));
    ui.Picture1->setToolTip(QStringLiteral("バージョン情報"));
    ui.Picture1->setCursor(pointer);
    platform::PlaceTwips(ui.Picture1, 0, 0, 9900, 900);
    platform::NameControl(ui.Picture1, QStringLiteral("Picture1"), QStringLiteral("Rilvanto"));
    const QFont nameFont = platform::MakeFont(QStringLiteral("ＭＳ Ｐ明朝"), 15.75, true);
    // Counts down so that the shadow is created first: Qt stacks later siblings on top, and the
    // white text must cover the blue one. The shadow, i = 1, lies at 270, 120 and the text, i = 0,
    // at 240, 90.
    for (int i = 1; i >= 0; --i) {
        auto* label = new platform::Label(QStringLiteral("Rilvanto"), ui.Picture1);
        label->setFont(nameFont);
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                 .arg(i == 0 ? platform::StyleColor(platform::draw::kWhite)
                                             : platform::StyleColor(platform::draw::kSkyBlue)));
        platform::PlaceTwips(label, 240 + i * 30, 90 + i * 30, 4200, 450);
        label->setToolTip(QStringLiteral("バージョン情報"));
        label->setCursor(pointer);
        platform::NameControl(label, QStringLiteral("Label2(%1)").arg(i));
        ui.Label2[i] = label;
    }
    ui.Label1[0] =
        new platform::Label(QStringLiteral("グラウンドアンカー試験 データ処理システム"), ui.Picture1);
    ui.Label1[0]->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐ明朝"), 9));
    ui.Label1[0]->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                    .arg(platform::StyleColor(platform::draw::kSilver)));
    ui.Label1[0]->setToolTip(QStringLiteral("バージョン情報"));
    ui.Label1[0]->setCursor(pointer);
    platform::PlaceTwips(ui.Label1[0], 270, 570, 6000, 270);
    platform::NameControl(ui.Label1[0], QStringLiteral("Label1(0)"));

    // Two rows of three places, a clip with its button under it: conditions,
    // load stages and data editing above; files and instrument below. A place
    // is 1980 twips square, as is the help panel that takes the last one.
    auto placeOf = [](int clip) {
        static const std::array<QPoint, 6> grid = {QPoint(2, 1), QPoint(1, 1), QPoint(0, 1),
                                                   QPoint(1, 0), QPoint(0, 0), QPoint(2, 0)};
        // Each grid point is column and row. Clip 3 at (1, 0) lands at 2400, 1080 and clip 0 at
        // (2, 1) at 4560, 3300. With places 1980 wide and high, the steps of 2160 and 2220 leave
        // gaps of 180 and 240.
        return QPoint(240 + grid[clip].x() * 2160, 1080 + grid[clip].y() * 2220);
    };
    for (int i = 0; i < 6; ++i) {
        ui.Animation1[i] = new platform::AnimationControl(clock, &widget);
        ui.Animation1[i]->setToolTip(kPlaceTips[i]);
        ui.Animation1[i]->setAlignment(Qt::AlignCenter);
        ui.Animation1[i]->setScaledContents(true);
        platform::NameControl(ui.Animation1[i], QStringLiteral("Animation1(%1)").arg(i), kPlaceTips[i]);
        // Clip 0 is left out because it belongs inside the help panel, which is created further
        // down. The others are 1920 wide and set in by 30, which centres them in the 1980 of their
        // place.
        if (i > 0) {
            platform::PlaceTwips(ui.Animation1[i], placeOf(i).x() + 30, placeOf(i).y(), 1920, 1440);
            if (i != 1) ui.Animation1[i]->setCursor(pointer);
        }
    }
    // The button starts 120 below the foot of its clip, which is 1440 high, and with its own
    // height of 420 ends exactly at the 1980 of the place.
    auto buttonAt = [&](int clip) { return placeOf(clip) + QPoint(0, 1560); };
    ui.Command8 = platform::MakeButton(&widget, QStringLiteral("Command8"), QStringLiteral("アンカー条件"),
                                       buttonAt(4).x(), buttonAt(4).y(), 1980, 420,
                                       QStringLiteral("アンカーの仕様や、試験の条件などを入力します。"));
    ui.Command5 = platform::MakeButton(
        &widget, QStringLiteral("Command5"), QStringLiteral("荷重段階"), buttonAt(3).x(), buttonAt(3).y(),
        1980, 420, QStringLiteral("試験荷重段階を設定します。試験計画用の荷重段階も印刷できます。"));
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("ｸﾞﾗﾌ・ﾃﾞｰﾀ編集"),
                                       buttonAt(5).x(), buttonAt(5).y(), 1980, 420,
                                       QStringLiteral("変位データの編集及び各種グラフを表示します。"));
    ui.Command2 = platform::MakeButton(
        &widget, QStringLiteral("Command2"), QStringLiteral("ファイル操作"), buttonAt(2).x(), buttonAt(2).y(),
        1980, 420, QStringLiteral("編集中のデータ等を保存したり、以前のデータを読み込みます。"));
    ui.Command3 = platform::MakeButton(
        &widget, QStringLiteral("Command3"), QStringLiteral("測定器接続"), buttonAt(1).x(), buttonAt(1).y(),
        1980, 420, QStringLiteral("TC-31K,TDS-303,TDS-302 に接続し、計測又はデータ読込を行います。"));
    // The instrument button starts disabled, unlike the other buttons that open a working window.
    ui.Command3->setEnabled(false);

    // The grey help panel.
    auto* help = new platform::PictureBox(&widget);
    help->setBackColor(platform::ColorFromValue(platform::draw::kSilver));
    platform::PlaceTwips(help, placeOf(0).x(), placeOf(0).y(), 1980, 1980);
    platform::NameControl(help, QStringLiteral("Picture2"), QStringLiteral("ヘルプ"));
    // From here on positions count from the panel. Changing the parent moves a widget to the
    // panel's corner, so it has to be placed afterwards; 510 on the left and 960 of width leave
    // another 510 on the right.
    ui.Animation1[0]->setParent(help);
    platform::PlaceTwips(ui.Animation1[0], 510, 120, 960, 720);
    ui.Command4 = platform::MakeButton(help, QStringLiteral("Command4"), QStringLiteral("ヘルプ"), 120, 990,
                                       1740, 420, QStringLiteral("マニュアル"));
    ui.Command9 =
        platform::MakeButton(help, QStringLiteral("Command9"), QStringLiteral("質問メール"), 120, 1470, 1740,
                             420, QStringLiteral("お問い合わせ用のメールを開きます。(IE4以上が必要です。)"));

    // The right-hand column: status clip, new-test lock, calendar, and the
    // exit at the bottom right, level with the foot of the lower row.
    ui.Animation2 = new platform::AnimationControl(clock, &widget);
    ui.Animation2->setScaledContents(true);
    platform::PlaceTwips(ui.Animation2, 6900, 1080, 2760, 345);
    platform::NameControl(ui.Animation2, QStringLiteral("Animation2"), QStringLiteral("データの状態"));
    ui.Check1 = new platform::CheckBox(QString(), &widget);
    platform::PlaceTwips(ui.Check1, 6900, 1620, 300, 300);
    platform::NameControl(ui.Check1, QStringLiteral("Check1"), QStringLiteral("新規データ作成のロック"));
    // The lock starts ticked and Command7 starts disabled. Check1_Click is connected only further
    // down, so setting the tick here cannot turn the button on.
    ui.Check1->setValue(1);
    ui.Command7 =
        platform::MakeButton(&widget, QStringLiteral("Command7"), QStringLiteral("新規データ作成"), 7260,
                             1560, 2400, 420, QStringLiteral("内容を全て消去し、メモリをクリアにします。"));
    ui.Command7->setEnabled(false);
    ui.MonthView1 = new platform::MonthView(&widget);
    platform::PlaceTwips(ui.MonthView1, 6900, 2100, 2760, 2520);
    platform::NameControl(ui.MonthView1, QStringLiteral("MonthView1"), QStringLiteral("試験日"));
    // The foot, 4740 + 540 = 5280, matches the lower row, 3300 + 1980, and the right edge, 7800 +
    // 1860 = 9660, matches the calendar.
    ui.Command6 = platform::MakeButton(&widget, QStringLiteral("Command6"), QStringLiteral("終　了"), 7800,
                                       4740, 1860, 540);
    ui.Command6->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true));

    // Outside the visible area.
    for (int i = 0; i < 3; ++i) {
        // Placed at 10500, past the window's width of 9900. MonthView1_DateClick keeps the year,
        // month and day of the clicked date in these three labels until its question is answered.
        ui.Label4[i] = platform::MakeLabel(&widget, QStringLiteral("Label4(%1)").arg(i), QString(), 10500,
                                           240 + i * 300, 900, 255);
    }
    ui.Command10 = platform::MakeButton(&widget, QStringLiteral("Command10"),
                                        QStringLiteral("QZV用バージョン情報"), 10500, 1200, 1800, 420);

    for (auto* button : {ui.Command8, ui.Command5, ui.Command1, ui.Command2, ui.Command3, ui.Command4,
                         ui.Command9, ui.Command7, ui.Command6})
        button->setCursor(pointer);

    connect(ui.Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(ui.Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(ui.Command10, &QPushButton::clicked, this, &Form1::ShowVersion);
    connect(ui.Check1, &platform::CheckBox::Click, this, &Form1::Check1_Click);
    connect(ui.MonthView1, &platform::MonthView::DateClick, this, &Form1::MonthView1_DateClick);
    connect(ui.Picture1, &platform::PictureBox::Click, this, &Form1::ShowVersion);
    connect(ui.Label1[0], &platform::Label::Click, this, &Form1::ShowVersion);
    for (auto* label : ui.Label2) connect(label, &platform::Label::Click, this, &Form1::ShowVersion);
    // The index is captured by value, since the loop variable no longer exists when a clip is
    // clicked.
    for (int i = 0; i < 6; ++i)
        connect(ui.Animation1[i], &platform::AnimationControl::Click, this,
                [this, i] { Animation1_Click(i); });

    // The order matters: the size is set, then frozen as it is, and the window is centred with its
    // final size.
    resizeTwips(9900, 5520);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

void Form1::onControlsDestroyed() {
    ui_.reset();
}

void Form1::onLoad() {
    // Every creation of the main menu marks the run as not yet ended.
    auto& marker = shell_.state().marker;
    // Command6_Click sets this back to 0 just before it ends the program. A run that breaks off
    // earlier does not get that far, so its marker keeps the 1. The value and its time are kept in
    // the shared state as well as in the file.
    marker.RunMarker = 1;
    marker.RunMarkerDate = shell_.services().clock.now();
    record::WriteCrashMarker(shell_.programFile(record::kCrashMarkerFile), marker.RunMarker,
                             marker.RunMarkerDate);  // a failure is passed over
}

// Brings the menu in line with the shared state: today's date in the calendar, the place clips
// running and the status clip matching the editing flag. Command7_Click calls it too, to start the
// clips again after a reset.
void Form1::Form_Activate() {
    if (!ui_) return;
    ui_->MonthView1->setSelectedDate(shell_.services().clock.now().date());
    for (int i = 0; i < 6; ++i) {
        // A clip that cannot be opened is simply not played; the buttons do the same work without
        // it.
        if (ui_->Animation1[i]->open(shell_.programFile(kPlaceClips[i]))) ui_->Animation1[i]->play();
    }
    // Only -1 counts as a test in work. The status is also given as an accessible name, because
    // the clip alone tells a screen reader nothing.
    const bool editing = shell_.state().run.EditingFlag == -1;
    const QString status = editing ? QStringLiteral("scrollval.avi") : QStringLiteral("scrollnon.avi");
    if (ui_->Animation2->open(shell_.programFile(status))) ui_->Animation2->play();
    ui_->Animation2->setAccessibleName(editing ? QStringLiteral("編集中のデータがあります")
                                               : QStringLiteral("編集中のデータはありません"));
}

void Form1::stopClips() {
    if (!ui_) return;
    for (auto* clip : ui_->Animation1) clip->stop();
    ui_->Animation2->stop();
}

// The common way out to another window. Clips are stopped while the controls still exist, then the
// window closes with the Program reason, which onQueryUnload lets pass, and the target is shown
// last. Callers must set the flags the target needs beforehand and must not use ui_ afterwards.
void Form1::leaveFor(WindowId target) {
    stopClips();
    close(platform::CloseReason::Program);
    // Set for the data editing window only, and before it is shown, so that it finds the value
    // when it starts.
    if (target == WindowId::Form6) shell_.state().instrument.IntervalIdle = 1;
    shell_.showWindow(target);
}

// Builds a message with an OK button and the information icon. A caller may change the result, as
// MonthView1_DateClick does to turn it into a Yes/No question.
platform::MessageSpec Form1::info(const QString& text, const QString& title) const {
    platform::MessageSpec spec;
    spec.text = text;
    spec.title = title;
    spec.buttons = platform::MsgButtons::OK;
    spec.icon = platform::MsgIcon::Information;
    return spec;
}

void Form1::Command8_Click() {
    // Opening the conditions is enough to count as editing, even if nothing is changed there; the
    // exit will then ask about unsaved data.
    shell_.state().run.EditingFlag = -1;
    leaveFor(WindowId::Form4);
}

void Form1::Command5_Click() {
    shell_.state().run.EditingFlag = -1;
    leaveFor(WindowId::Form3);
}

// Opens data editing only if the test is sufficiently described. The checks run from the anchor
// conditions through the loading speeds and the number of head gauges to the load stages. The
// first one that fails shows its message and ends the method, with the editing flag and the window
// left as they are.
void Form1::Command1_Click() {
    const auto& conditions = shell_.record().conditions;
    const auto& plan = shell_.record().plan;
    // A field counts as set if its number is not zero, so a 0 that was typed in is refused just
    // like a field never filled.
    auto set = [](const auto& field) { return field.number() != 0; };
    auto refuse = [this](const QString& text) {
        shell_.services().beeper.beep();
        shell_.services().messages.show(info(text, QStringLiteral("情報要求")));
    };

    if (!set(conditions.TendonFreeLength) || !set(conditions.AnchorBodyLength) ||
        !set(conditions.ElasticModulus) || !set(conditions.TendonArea) || !set(conditions.TendonCount) ||
        !set(conditions.InitialTestLoad) || !set(conditions.MaxTestLoad)) {
        refuse(QStringLiteral(
            "必要な条件が足りません。アンカー条件画面で入力してからデータ編集を行って下さい。"));
        return;
    }
    if (!set(plan.LoadingSpeed) || !set(plan.UnloadingSpeed)) {
        refuse(QStringLiteral(
            "必要な荷重条件が足りません。荷重段階画面において必要事項を入力してからデータ編集を"
            "行って下さい。"));
        return;
    }
    if (conditions.HeadGaugeCount == 0) {
        refuse(QStringLiteral("頭部変位計本数を、アンカー条件画面で設定してからデータ編集を行って下さい。"));
        // Points the keyboard at the button that leads to the missing entry. The test of ui_ is
        // needed because the message was open in between.
        if (ui_) ui_->Command8->setFocus();
        return;
    }
    // Refused only if both of the first two stages are zero. Loads of 0 and 100 pass, as do 100
    // and 0; later stages are not looked at.
    if (!set(plan.LevelLoads[0]) && !set(plan.LevelLoads[1])) {
        refuse(
            QStringLiteral("荷重段階を認識出来ません。　荷重段階画面において荷重を設定してからデータ編集を"
                           "行って下さい。"));
        if (ui_) ui_->Command5->setFocus();
        return;
    }
    shell_.state().run.EditingFlag = -1;
    leaveFor(WindowId::Form6);
}

void Form1::Command2_Click() {
    leaveFor(WindowId::Form9);
}
void Form1::Command3_Click() {
    leaveFor(WindowId::TDSForm2);
}
void Form1::Command4_Click() {
    leaveFor(WindowId::Form13);
}

// Sends a click on a clip to the handler of the button below it, so the same rules hold for both:
// clip 5, for instance, goes through all the checks of Command1_Click.
void Form1::Animation1_Click(int index) {
    switch (index) {
        case 1:
            Command3_Click();
            break;
        case 2:
            Command2_Click();
            break;
        case 3:
            Command5_Click();
            break;
        case 4:
            Command8_Click();
            break;
        case 5:
            Command1_Click();
            break;
        default:
            break;  // the help clip does nothing
    }
}

void Form1::Command9_Click() {
    // A mail template that cannot be opened is passed over without a word.
    shell_.services().opener.openFile(shell_.programFile(QStringLiteral("qzvmailto1.eml")));
}

void Form1::Check1_Click() {
    // Flips the button without reading the tick. The two agree because the box starts ticked with
    // the button disabled, and each click changes both.
    if (ui_) ui_->Command7->setEnabled(!ui_->Command7->isEnabled());
}

void Form1::Command7_Click() {
    if (!ui_) return;
    auto& run = shell_.state().run;
    auto& services = shell_.services();
    platform::MessageSpec question;
    // The question warns of data that would be lost only if a test is in work.
    question.text = run.EditingFlag == -1
                        ? QStringLiteral("編集中のデータがありますが、全てクリアーしますか？")
                        : QStringLiteral("新規作成のためメモリーを初期状態に戻します。");
    question.title = QStringLiteral("クリアの確認");
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Exclamation;
    if (services.messages.show(question) == platform::MsgResult::Yes) {
        // Remembered because the flag is cleared before the read, and a failed read has to restore
        // it.
        const auto editingBefore = run.EditingFlag;
        run.EditingFlag = 0;
        ui_->Check1->setValue(1);
        // A new test is made by reading a prepared file over the record in memory, not by clearing
        // field by field. Reading count and averages are then reset separately, as after any load.
        if (record::ReadTestRecord(shell_.record(), shell_.programFile(record::kNewTestFile))) {
            stopClips();
            shell_.record().readings.DataReadingCount = 0;
            shell_.state().clearAverages();
            // Has to run after the flag was set to 0, because it picks the status clip from it; it
            // also restarts the clips stopped above.
            Form_Activate();
            ui_->Command8->setFocus();
        } else {
            // The test in memory was not replaced, so it is still unsaved.
            run.EditingFlag = editingBefore;
            platform::MessageSpec failed;
            failed.text = QStringLiteral("新規データ用のファイル「ClsFil.cmf」を読み込めませんでした。") +
                          QStringLiteral("\r\n") + QStringLiteral("メモリ上のデータはそのままです。");
            failed.title = QStringLiteral("クリアの確認");
            failed.icon = platform::MsgIcon::Exclamation;
            services.messages.show(failed);
        }
    } else {
        ui_->Check1->setValue(1);
    }
    // Whatever the answer was, the button ends up disabled to match the ticked lock. If setting
    // the tick has already run Check1_Click and disabled it, nothing is left to do.
    if (ui_ && ui_->Command7->isEnabled()) ui_->Command7->setEnabled(false);
}

void Form1::MonthView1_DateClick(const QDate& date) {
    if (!ui_) return;
    // Month and day keep their leading zero: 5 March 2024 is held as "2024", "03" and "05", and it
    // is stored in that form if the answer is Yes.
    ui_->Label4[0]->setText(date.toString(QStringLiteral("yyyy")));
    ui_->Label4[1]->setText(date.toString(QStringLiteral("MM")));
    ui_->Label4[2]->setText(date.toString(QStringLiteral("dd")));
    auto& services = shell_.services();
    services.beeper.beep();
    platform::MessageSpec question =
        info(date.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" を試験の日付に設定しますか？"),
             QStringLiteral("試験日の設定"));
    question.buttons = platform::MsgButtons::YesNo;
    // The parts are read back from the labels after the question, so the controls must still be
    // there. With No, the record keeps its old date while the labels show the clicked one.
    if (services.messages.show(question) == platform::MsgResult::Yes && ui_) {
        auto& conditions = shell_.record().conditions;
        conditions.TestYear.store(ui_->Label4[0]->text());
        conditions.TestMonth.store(ui_->Label4[1]->text());
        conditions.TestDay.store(ui_->Label4[2]->text());
    }
    if (ui_) ui_->Command8->setFocus();
}

void Form1::ShowVersion() {
    // Shown without leaveFor, so the menu is not closed and its clips run on.
    shell_.showWindow(WindowId::Form16);
}

// Ends the program after up to two questions. With a test in work the first asks whether to end in
// spite of it, and No leads to the save window. Yes goes on to the general question, which is also
// the only one when nothing is being edited.
void Form1::Command6_Click() {
    auto& run = shell_.state().run;
    auto& services = shell_.services();
    if (run.EditingFlag == -1) {
        services.beeper.beep();
        platform::MessageSpec unsaved;
        unsaved.text = QStringLiteral("編集中のデータがありますが、終了しますか？");
        unsaved.title = QStringLiteral("編集中データの確認");
        unsaved.buttons = platform::MsgButtons::YesNo;
        unsaved.icon = platform::MsgIcon::Exclamation;
        if (services.messages.show(unsaved) == platform::MsgResult::No) {
            // To the save window in its menu mode instead of ending.
            run.OverwriteSaveFlag = 0;
            leaveFor(WindowId::SaveForm);
            return;
        }
    }
    services.beeper.beep();
    platform::MessageSpec question;
    question.text = QStringLiteral("終了します。　よろしいですか？");
    question.title = QStringLiteral("終了の確認");
    question.buttons = platform::MsgButtons::YesNo;
    question.icon = platform::MsgIcon::Question;
    // Any answer but Yes keeps the menu open with nothing changed, as the clips and the marker are
    // touched only below.
    if (services.messages.show(question) != platform::MsgResult::Yes) return;

    // The program holds no file open between its steps, so there is nothing
    // to close here.
    stopClips();
    auto& marker = shell_.state().marker;
    // Marks the run as properly ended. This has to be written before endProgram.
    marker.RunMarker = 0;
    marker.RunMarkerDate = services.clock.now();
    record::WriteCrashMarker(shell_.programFile(record::kCrashMarkerFile), marker.RunMarker,
                             marker.RunMarkerDate);  // a failure is passed over
    services.program.endProgram();
}

// Closes made by leaveFor carry the Program reason and pass. For the close box the answer is false
// in every case, since Command6_Click itself ends the program, changes to the save window or
// leaves the menu open.
bool Form1::onQueryUnload(platform::CloseReason reason) {
    if (reason != platform::CloseReason::User) return true;
    // The close box takes the road of the exit button, with all its questions.
    Command6_Click();
    return false;
}

}  // namespace app
