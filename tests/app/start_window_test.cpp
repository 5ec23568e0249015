#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTimer>
#include <map>
#include <optional>

#include "app/start_window.h"
#include "platform/core/folder_lock.h"
#include "record/crash_marker.h"
#include "record/record_file.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

class StartUpTest : public ShellTest {
protected:
    void writeMarker(std::int16_t flag, const QDateTime& date) {
        ASSERT_TRUE(record::WriteCrashMarker(file(record::kCrashMarkerFile), flag, date));
    }
    // A backup that differs from the empty record.
    void writeBackup() {
        auto backup = std::make_unique<record::TestRecord>();
        backup->conditions.ProjectName1.store(QStringLiteral("バックアップの試験"));
        backup->conditions.HeadGaugeCount = 2;
        ASSERT_TRUE(record::WriteTestRecord(*backup, file(record::kAutoSaveFile)));
    }
    QString markerLine() {
        QFile marker(file(record::kCrashMarkerFile));
        EXPECT_TRUE(marker.open(QIODevice::ReadOnly));
        return QString::fromLatin1(marker.readAll());
    }
};

TEST_F(StartUpTest, FirstStartOpensMenuWithoutQuestionAndMarksTheRun) {
    const qint64 startMs = clock.monotonicMs();
    startUp();

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(beeper.count, 0);
    EXPECT_FALSE(visible(WindowId::StartForm));
    EXPECT_TRUE(visible(WindowId::Form1));
    ASSERT_TRUE(shell->windowExists(WindowId::SaveForm));
    EXPECT_TRUE(shell->window(WindowId::SaveForm).isLoaded());
    EXPECT_FALSE(shell->window(WindowId::SaveForm).isVisible());
    // The plan window's controls were made during the pause; it is not loaded.
    ASSERT_TRUE(shell->windowExists(WindowId::Form3));
    EXPECT_FALSE(shell->window(WindowId::Form3).isLoaded());
    // 32 frame ticks of 67 ms and the 3.4 s pause.
    EXPECT_GE(clock.monotonicMs() - startMs, 32 * 67 + 3400);
    EXPECT_EQ(shell->windowAs<StartForm>(WindowId::StartForm).AVcount, 31);
    // The menu's creation marks the run: "1,#2026-12-21 09:30:05#" or so.
    EXPECT_TRUE(markerLine().startsWith(QStringLiteral("1,#2026-12-21 09:3")));
    EXPECT_TRUE(markerLine().endsWith(QStringLiteral("#\r\n")));
    EXPECT_EQ(shell->state().run.EditingFlag, 0);
}

TEST_F(StartUpTest, MarkerOfEndedRunAsksNothing) {
    writeMarker(0, QDateTime(QDate(2026, 12, 20), QTime(18, 0, 0)));
    writeBackup();
    startUp();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(shell->record().conditions.ProjectName1, record::Text26{});
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 0);
}

TEST_F(StartUpTest, AbnormalEndOffersTheBackupAndYesRestoresIt) {
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(8, 5, 9)));
    writeBackup();
    shell->record().readings.DataReadingCount = 12;
    shell->state().averages.HeadAverage[0][3].store(QStringLiteral("5.00"));
    shell->state().averages.HeadEditRatio[3].store(QStringLiteral("2.00000"));
    messages.answer(MsgResult::Yes);
    startUp();

    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& question = messages.shown[0];
    EXPECT_EQ(question.text,
              QStringLiteral("Rilvantoからのお知らせです。\r\n\r\n前回、2026/12/20 8:05:09 "
                             "以降に異常終了したようです。バックアップファイルを使用しますか？"));
    EXPECT_EQ(question.title, QStringLiteral("データの回復"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(question.defaultButton, 0);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("beep"), QStringLiteral("msg:データの回復")}));

    EXPECT_EQ(shell->record().conditions.ProjectName1.toQString().trimmed(),
              QStringLiteral("バックアップの試験"));
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 2);
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_EQ(shell->record().readings.DataReadingCount, 12);
    // The averages and edit ratios of the test before are gone.
    EXPECT_EQ(shell->state().averages.HeadAverage[0][3].number(), 0);
    EXPECT_EQ(shell->state().averages.HeadEditRatio[3].number(), 0);
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(StartUpTest, NoKeepsTheRecord) {
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(8, 5, 9)));
    writeBackup();
    messages.answer(MsgResult::No);
    startUp();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 0);
    EXPECT_EQ(shell->state().run.EditingFlag, 0);
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(StartUpTest, MidnightMarkerShowsTheDateAlone) {
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(0, 0, 0)));
    messages.answer(MsgResult::No);
    startUp();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("前回、2026/12/20 以降に")));
}

TEST_F(StartUpTest, MissingBackupRestoresNothingWithoutAWord) {
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(8, 5, 9)));
    messages.answer(MsgResult::Yes);
    startUp();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(StartUpTest, UnreadableBackupIsReportedAndTheTestInMemoryStays) {
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(8, 5, 9)));
    QFile broken(file(record::kAutoSaveFile));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\"12345678\"\r\n\"garbled");
    broken.close();
    shell->record().conditions.ProjectName1.store(QStringLiteral("入力中"));
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::OK);
    startUp();

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("データの回復"));
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(shell->record().conditions.ProjectName1.toQString().trimmed(), QStringLiteral("入力中"));
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(StartUpTest, PauseEndsOnTimeAcrossMidnight) {
    clock.setNow(QDateTime(QDate(2026, 12, 21), QTime(23, 59, 58)));
    const qint64 startMs = clock.monotonicMs();
    startUp();
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_LT(clock.monotonicMs() - startMs, 32 * 67 + 3400 + 1000);
}

TEST_F(StartUpTest, MissingClipOrACloseFromTheWindowSystemStillLeadsToTheMenu) {
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("StartUp.avi"))));
    // Alt+F4 on the splash while it runs.
    bool closeRefused = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* splash = shell->window(WindowId::StartForm).widget()) closeRefused = !splash->close();
    });
    const qint64 startMs = clock.monotonicMs();
    startUp();
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_GE(clock.monotonicMs() - startMs, 32 * 67 + 3400);
}

TEST_F(StartUpTest, ShownAgainInTheRunSkipsTheBlinkAndAsksAgain) {
    startUp();
    // What the readings window's backup restore does: the start-up window
    // comes back while the marker holds 1.
    writeBackup();
    shell->window(WindowId::Form1).close();
    messages.answer(MsgResult::Yes);
    const qint64 startMs = clock.monotonicMs();
    shell->showWindow(WindowId::StartForm);
    QCoreApplication::processEvents();

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 2);
    EXPECT_TRUE(visible(WindowId::Form1));
    // One frame tick ends the stepping, then the pause.
    EXPECT_LT(clock.monotonicMs() - startMs, 3400 + 800);
}

// Every file of a folder: its bytes and when it was last written.
std::map<QString, std::pair<QByteArray, QDateTime>> FolderContents(const QString& folder) {
    std::map<QString, std::pair<QByteArray, QDateTime>> contents;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(entry.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        contents[entry.fileName()] = {file.readAll(), entry.lastModified()};
    }
    return contents;
}

// The lock a killed program leaves in its folder: the lock file of this test
// program as QLockFile writes it, with the number of a process that ended.
void LeaveLockOfAKilledProgram(const QString& folder) {
    QByteArray contents;
    {
        QLockFile probe(folder + QStringLiteral("probe.lock"));
        ASSERT_TRUE(probe.tryLock(0));
        QFile written(folder + QStringLiteral("probe.lock"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        contents = written.readAll();
    }
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile lock(platform::LockFileFolderLock::fileIn(folder));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + contents.mid(contents.indexOf('\n')));
}

TEST_F(StartUpTest, ASecondStartWhileTheProgramRunsSaysSoAndTouchesNoFile) {
    const QString programFolder = shell->programFolder();
    std::optional<platform::LockFileFolderLock> running(std::in_place, programFolder);
    ASSERT_EQ(running->take(), platform::FolderHold::Taken);
    writeMarker(1, QDateTime(QDate(2026, 12, 21), QTime(9, 0, 0)));
    writeBackup();
    // A start that went on would copy the missing clip in and remove the
    // temporary file of the running program's save.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("StartUp.avi"))));
    QFile save(file(QStringLiteral(".AutoSave.cef.rilvanto-save-1")));
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.close();
    const auto before = FolderContents(programFolder);

    // The second program's start.
    platform::LockFileFolderLock second(programFolder);
    messages.answer(MsgResult::OK);
    EXPECT_FALSE(OpenProgramFolder(second, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Rilvanto は既に起動しています。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Rilvanto"));
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(FolderContents(programFolder), before);

    // Once the first has ended, a start takes the folder and makes it ready.
    running.reset();
    EXPECT_TRUE(OpenProgramFolder(second, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("StartUp.avi"))));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(StartUpTest, AStartAfterTheProgramWasKilledOffersTheBackup) {
    const QString programFolder = shell->programFolder();
    LeaveLockOfAKilledProgram(programFolder);
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(8, 5, 9)));
    writeBackup();
    platform::LockFileFolderLock lock(programFolder);
    ASSERT_TRUE(OpenProgramFolder(lock, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
    EXPECT_TRUE(messages.shown.empty());

    messages.answer(MsgResult::Yes);
    startUp();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("データの回復"));
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 2);
    // The folder is this program's now.
    platform::LockFileFolderLock another(programFolder);
    EXPECT_EQ(another.take(), platform::FolderHold::HeldElsewhere);
}

}  // namespace
}  // namespace app::testing
