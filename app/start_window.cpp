// The start-up window: splash, crash marker, recovery from the backup.
#include "app/start_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cstdint>

#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/ui/animation.h"
#include "platform/ui/controls.h"
#include "platform/ui/warm_up.h"
#include "record/crash_marker.h"
#include "record/record_file.h"

namespace app {

namespace {

constexpr int kSplashFrames = 31;  // frames 0..30 of the clip

// The loading notice of the panel, drawn in one colour on black.
QPixmap LoadingNotice(const QColor& color, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(platform::ColorFromValue(platform::draw::kBlack));
    QPainter painter(&pixmap);
    painter.setPen(color);
    painter.setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 14, true));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Now Loading ...\nしばらくお待ち下さい"));
    return pixmap;
}

// The still picture that shows once the clip is hidden.
QPixmap StillPicture(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, platform::ColorFromValue(platform::draw::kStillPictureTop));
    gradient.setColorAt(1, platform::ColorFromValue(platform::draw::kStillPictureBottom));
    painter.fillRect(pixmap.rect(), gradient);
    painter.setPen(platform::ColorFromValue(platform::draw::kWhite));
    painter.setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐ明朝"), 24, true));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Rilvanto"));
    return pixmap;
}

}  // namespace

QString UnavailableFolderText(const QString& folder) {
    return QStringLiteral("データフォルダを使用できません。\r\nフォルダ：") + folder +
           QStringLiteral(
               "\r\nフォルダがあるか、開く許可と書き込みの許可があるかを確認して下さい。\r\n"
               "このまま起動しますが、このフォルダを使う Rilvanto を同時に二つ起動しないで下さい。");
}

bool OpenProgramFolder(platform::FolderLock& lock, platform::MessageBoxes& messages, const QString& folder,
                       const QString& shippedData) {
    const platform::FolderHold hold = lock.take();
    if (hold == platform::FolderHold::HeldElsewhere) {
        platform::MessageSpec running;
        running.text = QStringLiteral("Rilvanto は既に起動しています。");
        running.icon = platform::MsgIcon::Exclamation;
        messages.show(running);
        return false;
    }
    // A folder that cannot be held is said, and used as far as it can be.
    if (hold == platform::FolderHold::Unavailable) {
        platform::MessageSpec unavailable;
        unavailable.text = UnavailableFolderText(folder);
        unavailable.icon = platform::MsgIcon::Exclamation;
        messages.show(unavailable);
    }
    platform::SeedProgramFolder(folder, shippedData);
    // A save or an export cut short at the last run may have left its
    // temporary file.
    platform::RemoveSaveLeftovers(folder);
    platform::RemoveSaveLeftovers(platform::sheet::ExportFolderIn(folder));
    return true;
}

StartForm::StartForm(Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("StartForm")), shell_(shell) {}

StartForm::~StartForm() = default;

void StartForm::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    // A framed splash without a control box, kept out of the taskbar.
    widget.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    widget.setWindowTitle(QStringLiteral("Rilvanto"));
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kSilver));
    widget.setPalette(palette);

    // The clip area: the still picture behind, the clip, the panel in front.
    auto* area = new platform::PictureBox(&widget);
    area->setFrameStyle(QFrame::Box | QFrame::Sunken);
    platform::PlaceTwips(area, 120, 120, 5700, 2700);
    const QSize areaSize(platform::TwipsToPixels(5700), platform::TwipsToPixels(2700));

    ui.Image4 = new QLabel(area);
    ui.Image4->setPixmap(StillPicture(areaSize));
    ui.Image4->setGeometry(0, 0, areaSize.width(), areaSize.height());
    platform::NameControl(ui.Image4, QStringLiteral("Image4"), QStringLiteral("Rilvanto"));

    ui.Animation1 = new platform::AnimationControl(shell_.services().clock, area);
    ui.Animation1->setGeometry(0, 0, areaSize.width(), areaSize.height());
    ui.Animation1->setAlignment(Qt::AlignCenter);
    ui.Animation1->setAutoFillBackground(true);
    platform::NameControl(ui.Animation1, QStringLiteral("Animation1"), QStringLiteral("Rilvanto"));

    ui.Picture3 = new platform::PictureBox(area);
    ui.Picture3->setBackColor(platform::ColorFromValue(platform::draw::kBlack));
    ui.Picture3->setGeometry(0, 0, areaSize.width(), areaSize.height());
    platform::NameControl(ui.Picture3, QStringLiteral("Picture3"), QStringLiteral("Now Loading"));
    const QSize noticeSize(areaSize.width() - 40, areaSize.height() / 2);
    const QPoint noticeAt(20, areaSize.height() / 4);
    ui.Image2 = new QLabel(ui.Picture3);
    ui.Image2->setPixmap(LoadingNotice(platform::ColorFromValue(platform::draw::kTeal), noticeSize));
    ui.Image2->setGeometry(QRect(noticeAt, noticeSize));
    platform::NameControl(ui.Image2, QStringLiteral("Image2"), QStringLiteral("Now Loading"));
    ui.Image3 = new QLabel(ui.Picture3);
    ui.Image3->setPixmap(LoadingNotice(platform::ColorFromValue(platform::draw::kPurple), noticeSize));
    ui.Image3->setGeometry(QRect(noticeAt, noticeSize));
    platform::NameControl(ui.Image3, QStringLiteral("Image3"), QStringLiteral("Now Loading"));

    // The strip under the clip area.
    for (int i = 0; i < 2; ++i) {
        ui.Image1[i] = new QLabel(&widget);
        QPixmap mark(platform::TwipsToPixels(360), platform::TwipsToPixels(360));
        mark.fill(i == 0 ? platform::ColorFromValue(platform::draw::kNavy)
                         : platform::ColorFromValue(platform::draw::kTeal));
        ui.Image1[i]->setPixmap(mark);
        platform::PlaceTwips(ui.Image1[i], 120 + i * 5340, 2940, 360, 360);
        platform::NameControl(ui.Image1[i], QStringLiteral("Image1(%1)").arg(i), QStringLiteral("Rilvanto"));
    }
    const QStringList lines = {QStringLiteral("グラウンドアンカー 試験データ処理"),
                               QStringLiteral("Version 1.0.2")};
    for (int i = 0; i < 2; ++i) {
        ui.Label1[i] = new platform::Label(lines[i], &widget);
        ui.Label1[i]->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                                        .arg(platform::StyleColor(platform::draw::kWhite),
                                             platform::StyleColor(platform::draw::kDarkGrey)));
        ui.Label1[i]->setAlignment(Qt::AlignCenter);
        platform::PlaceTwips(ui.Label1[i], 600, 2940 + i * 200, 4860, 200);
        platform::NameControl(ui.Label1[i], QStringLiteral("Label1(%1)").arg(i));
    }

    auto& clock = shell_.services().clock;
    ui.Timer1 = clock.createTimer();
    ui.Timer1->setInterval(67);
    ui.Timer1->setEnabled(false);
    ui.Timer1->onTimer = [this] { Timer1_Timer(); };
    ui.Timer2 = clock.createTimer();
    ui.Timer2->setInterval(800);
    ui.Timer2->onTimer = [this] { Timer2_Timer(); };
    ui.Timer2->setEnabled(true);

    resizeTwips(5940, 3480);
    centerOnScreen();
}

void StartForm::onControlsDestroyed() {
    ui_.reset();
}

bool StartForm::onQueryUnload(platform::CloseReason reason) {
    // The window has no close box; a close from the window system (Alt+F4)
    // while the splash runs would leave the program without any window.
    return reason != platform::CloseReason::User;
}

void StartForm::onActivate() {
    // Events are pumped while the sequence runs, so the window can become
    // active again meanwhile; the sequence runs once per showing.
    if (running_) return;
    running_ = true;
    runSequence();
    running_ = false;
}

void StartForm::runSequence() {
    auto& services = shell_.services();
    // Without its clip the splash keeps its times and shows the still picture.
    if (!ui_->Animation1->open(shell_.programFile(QStringLiteral("StartUp.avi")))) ui_->Animation1->hide();
    AVEnds = 0;
    ui_->Timer1->setEnabled(true);
    ui_->Animation1->play(1, 0, kSplashFrames - 1);
    while (AVEnds != -1 && ui_) {
        services.pump.pump();
        services.clock.idle(1);
    }
    if (!ui_) return;  // the program ended meanwhile

    ui_->Timer2->setEnabled(false);
    ui_->Picture3->hide();
    ui_->Animation1->play(1, 0, kSplashFrames - 1);
    // The still part of the splash leaves room for the work that the first
    // showing of each window would otherwise wait for; the clip keeps
    // running between its pieces and the wait keeps its length.
    const std::int64_t stillFrom = services.clock.monotonicMs();
    platform::WarmUp warmUp;
    while (ui_ && services.clock.monotonicMs() - stillFrom < 3000 && warmUp.step()) services.pump.pump();
    // The window of the most controls has them made now, not when it is
    // first asked for.
    if (ui_ && services.clock.monotonicMs() - stillFrom < 3000) shell_.window(WindowId::Form3).buildAhead();
    if (!ui_) return;
    const double warmed = double(services.clock.monotonicMs() - stillFrom) / 1000;
    platform::WaitSeconds(services.clock, 3.4 - warmed, &services.pump);
    if (!ui_) return;
    ui_->Animation1->stop();
    ui_->Animation1->hide();

    // From here on a file step that fails is passed over.
    auto& marker = shell_.state().marker;
    record::ReadCrashMarker(shell_.programFile(record::kCrashMarkerFile), marker);
    if (marker.RunMarker == 1) {
        services.beeper.beep();
        platform::MessageSpec question;
        question.text = QStringLiteral("Rilvantoからのお知らせです。") + QStringLiteral("\r\n\r\n") +
                        QStringLiteral("前回、") + record::GeneralDateText(marker.RunMarkerDate) +
                        QStringLiteral(" 以降に異常終了したようです。バックアップファイルを使用しますか？");
        question.title = QStringLiteral("データの回復");
        question.buttons = platform::MsgButtons::YesNo;
        question.icon = platform::MsgIcon::Information;
        if (services.messages.show(question) == platform::MsgResult::Yes) recoverFromBackup();
    }

    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form1);
    auto& save = shell_.window(WindowId::SaveForm);
    save.load();
    save.hide();
}

void StartForm::recoverFromBackup() {
    shell_.state().run.EditingFlag = -1;
    const QString path = shell_.programFile(record::kAutoSaveFile);
    shell_.services().files.settle();  // the backup as last saved
    // No backup at all: the record stays as it is, without a word. A backup
    // that is there but cannot be read whole is reported, and the test in
    // memory is kept.
    if (!shell_.services().files.exists(path)) return;
    if (record::ReadTestRecord(shell_.record(), path)) {
        shell_.state().clearAverages();
        return;
    }
    platform::MessageSpec failed;
    failed.text = QStringLiteral("バックアップファイルを読み込めませんでした。") + QStringLiteral("\r\n") +
                  QStringLiteral("メモリ上のデータはそのままです。");
    failed.title = QStringLiteral("データの回復");
    failed.icon = platform::MsgIcon::Exclamation;
    shell_.services().messages.show(failed);
}

void StartForm::Timer1_Timer() {
    if (!ui_) return;
    if (AVcount >= kSplashFrames) {
        ui_->Timer1->setEnabled(false);
        AVEnds = -1;
        return;
    }
    ui_->Animation1->play(1, AVcount, AVcount);
    ++AVcount;
    shell_.services().pump.pump();
}

void StartForm::Timer2_Timer() {
    if (!ui_) return;
    auto& pump = shell_.services().pump;
    pump.pump();
    if (!ui_) return;
    const bool wasVisible = !ui_->Image2->isHidden();
    ui_->Image2->setVisible(!wasVisible);
    ui_->Image3->setVisible(wasVisible);
    pump.pump();
}

}  // namespace app
