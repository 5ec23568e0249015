/*
 * Drives a start of the program through the shell fixture: a test puts a crash marker and a backup
 * into the program folder, queues the answers to the message boxes, runs startUp() and then checks
 * which boxes were shown, what the record holds and whether the menu is up. The order matters,
 * because the question about the backup is asked inside startUp(). The later tests turn to the
 * hold on the program folder, taken by SystemFolderLock and OpenProgramFolder, and use real
 * processes, killed on purpose, since a hold has to be seen from outside the process that has it.
 * They read the system's own lock list and so rest on /proc.
 */
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <map>
#include <optional>

#include "app/start_window.h"
#include "platform/core/folder_lock.h"
#include "platform/sheet/xlsx_workbook.h"
#include "record/crash_marker.h"
#include "record/record_file.h"
#include "shell_fixture.h"
#include "tests/platform/sheet/xlsx_reader.h"

namespace app::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The helpers work on files in the shell's program folder, so whatever a start is meant to find
// must be written before startUp() or before the start-up window is shown again.
class StartUpTest : public ShellTest {
protected:
    // A marker of 1 makes the next start ask about the backup, and 0 keeps it silent. The ASSERT
    // inside ends only this helper: after a failed write the test itself still runs on.
    void writeMarker(std::int16_t flag, const QDateTime& date) {
        ASSERT_TRUE(record::WriteCrashMarker(file(record::kCrashMarkerFile), flag, date));
    }
    // A backup that differs from the empty record.
    void writeBackup() {
        auto backup = std::make_unique<record::TestRecord>();
        backup->conditions.ProjectName1.store(QStringLiteral("バックアップの試験"));
        // An empty record has a count of 0, so the tests tell a restored record from an untouched
        // one by reading 2 or 0 here.
        backup->conditions.HeadGaugeCount = 2;
        ASSERT_TRUE(record::WriteTestRecord(*backup, file(record::kAutoSaveFile)));
    }
    // Gives the file as it stands, line end included, because the first test checks for the
    // closing CR LF. If the file can't be opened, the test is marked as failed and the text is
    // empty.
    QString markerLine() {
        QFile marker(file(record::kCrashMarkerFile));
        EXPECT_TRUE(marker.open(QIODevice::ReadOnly));
        return QString::fromLatin1(marker.readAll());
    }
};

TEST_F(StartUpTest, FirstStartOpensMenuWithoutQuestionAndMarksTheRun) {
    // Time is read from the fake clock, which moves only as the program waits on it, so the length
    // of the start can be checked without really waiting: 32 * 67 + 3400 = 5544 ms at the least.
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
    // The two checks leave the last digit of the minute and the seconds open. 5544 ms after
    // 09:30:00 gives 09:30:05, but a few more ticks may carry the marker into a later second.
    EXPECT_TRUE(markerLine().endsWith(QStringLiteral("#\r\n")));
    EXPECT_EQ(shell->state().run.EditingFlag, 0);
}

// The backup is there and differs from the record, yet it isn't offered: the marker's 0 decides,
// not the presence of the file.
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
    // These values stand for a test already in memory. The restore treats them differently: the
    // reading count stays at 12, while the average and the edit ratio must read 0 afterwards.
    shell->record().readings.DataReadingCount = 12;
    shell->state().averages.HeadAverage[0][3].store(QStringLiteral("5.00"));
    shell->state().averages.HeadEditRatio[3].store(QStringLiteral("2.00000"));
    // The answer has to be queued first, as the box opens and is answered before startUp()
    // returns.
    messages.answer(MsgResult::Yes);
    startUp();

    ASSERT_EQ(messages.shown.size(), 1u);
    const auto& question = messages.shown[0];
    // The hour is written without a leading zero but minutes and seconds with one, so 8, 5, 9
    // becomes 8:05:09.
    EXPECT_EQ(question.text,
              QStringLiteral("Rilvantoからのお知らせです。\r\n\r\n前回、2026/12/20 8:05:09 "
                             "以降に異常終了したようです。バックアップファイルを使用しますか？"));
    EXPECT_EQ(question.title, QStringLiteral("データの回復"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Information);
    EXPECT_EQ(question.defaultButton, 0);
    // Beeper and message boxes write to one shared log, so this single list also proves the order:
    // the beep comes before the box.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("beep"), QStringLiteral("msg:データの回復")}));

    EXPECT_EQ(shell->record().conditions.ProjectName1.toQString().trimmed(),
              QStringLiteral("バックアップの試験"));
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 2);
    // -1 marks the record as edited after a Yes; after a No the flag stays 0.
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
    // A time of exactly 00:00:00 is left out of the text, so the date is followed directly by the
    // rest of the sentence.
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
    // The flag follows the answer and not the outcome of the reading: it becomes -1 although no
    // backup was found.
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(StartUpTest, UnreadableBackupIsReportedAndTheTestInMemoryStays) {
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(8, 5, 9)));
    QFile broken(file(record::kAutoSaveFile));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The second line opens a quote that never closes, so the reading breaks off inside the file
    // and not at its opening.
    broken.write("\"12345678\"\r\n\"garbled");
    broken.close();
    shell->record().conditions.ProjectName1.store(QStringLiteral("入力中"));
    // Answers are used in the order they are queued: Yes for the question about the backup, then
    // OK for the report that it can't be read.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::OK);
    startUp();

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("データの回復"));
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Exclamation);
    // The name typed in before the start must survive, which shows that a failed reading leaves no
    // half-filled record behind.
    EXPECT_EQ(shell->record().conditions.ProjectName1.toQString().trimmed(), QStringLiteral("入力中"));
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(StartUpTest, PauseEndsOnTimeAcrossMidnight) {
    clock.setNow(QDateTime(QDate(2026, 12, 21), QTime(23, 59, 58)));
    // Taken after the clock was set, so that the jump to 23:59:58 doesn't count. Midnight then
    // comes 2000 ms into a start of about 5544 ms, and the bound of 6544 ms fails a start that
    // waits for a time of day the clock has already passed.
    const qint64 startMs = clock.monotonicMs();
    startUp();
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_LT(clock.monotonicMs() - startMs, 32 * 67 + 3400 + 1000);
}

TEST_F(StartUpTest, MissingClipOrACloseFromTheWindowSystemStillLeadsToTheMenu) {
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("StartUp.avi"))));
    // Alt+F4 on the splash while it runs.
    bool closeRefused = false;
    // Queued before the start, the call runs once the splash pumps events. close() returns false
    // when the window refuses, and closeRefused stays false if there is no splash at all, so the
    // later check proves both that the window was there and that it stayed.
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
    // The menu is closed first, so that finding it visible at the end means the second pass opened
    // it again. No marker is written here: the first start has left it at 1.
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
    // Keyed by name, so two snapshots compare equal whatever order the folder is listed in. The
    // time of writing is kept beside the bytes to catch a file that was rewritten with the same
    // contents, and hidden files are included.
    std::map<QString, std::pair<QByteArray, QDateTime>> contents;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(entry.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        contents[entry.fileName()] = {file.readAll(), entry.lastModified()};
    }
    return contents;
}

// A lock file as a lock-file hold of the last round wrote it, line by line:
// process id, program name, host, machine id and boot id, taken from a lock
// this test makes, with the given lines replaced.
QByteArray LockText(const QString& folder, const std::map<int, QByteArray>& replaced) {
    QByteArray contents;
    {
        // The file must be read while the probe is still held, because QLockFile removes it when
        // it lets go. The inner block ends the hold, so no probe.lock is left in the folder.
        QLockFile probe(folder + QStringLiteral("probe.lock"));
        EXPECT_TRUE(probe.tryLock(0));
        QFile written(folder + QStringLiteral("probe.lock"));
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        contents = written.readAll();
    }
    QList<QByteArray> lines = contents.split('\n');
    // Indexes count from 0: {0, pid} and {2, "another-pc"} change the process id and the host and
    // leave the program name and the machine id as this machine wrote them. An index past the end
    // is reached by adding empty lines.
    for (const auto& [index, line] : replaced) {
        while (lines.size() <= index) lines << QByteArray();
        lines[index] = line;
    }
    return lines.join('\n');
}

// The number of a process that has ended.
QByteArray EndedProcessId() {
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    EXPECT_TRUE(ended.waitForStarted());
    // The number has to be read before waiting for the end, since QProcess reports 0 once the
    // process is gone.
    const qint64 pid = ended.processId();
    EXPECT_TRUE(ended.waitForFinished());
    return QByteArray::number(pid);
}

// Whatever the lock file holds, a start goes on, and the crash marker alone
// decides the recovery question; the folder is then the starting program's.
TEST_F(StartUpTest, NoLockFileKeepsAStartOut) {
    const QString programFolder = shell->programFolder();
    QTemporaryDir otherFolder;
    // Needed for the last case, where the lock file names this process: it is alive and is the
    // right program, but the folder it was started on is another one.
    platform::SystemFolderLock otherProgram(otherFolder.path());  // this program, on another folder
    ASSERT_EQ(otherProgram.take(), platform::FolderHold::Taken);
    QProcess live;  // a live process of another program
    live.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(live.waitForStarted());
    const QByteArray livePid = QByteArray::number(live.processId());
    const QByteArray ownPid = QByteArray::number(QCoreApplication::applicationPid());

    // In contents, nullopt means that no lock file exists, while an empty QByteArray means a file
    // of no length. The garbage case passes its length because the text begins with a zero byte,
    // which would otherwise end it at once.
    const struct {
        const char* what;
        std::optional<QByteArray> contents;
    } cases[] = {
        {"none", std::nullopt},
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x00\xff not a lock\r\n", 16)},
        {"another host", LockText(programFolder, {{0, EndedProcessId()}, {2, "another-pc"}})},
        {"another machine id",
         LockText(programFolder, {{0, ownPid}, {3, "0123456789abcdef0123456789abcdef"}})},
        {"a dead process", LockText(programFolder, {{0, EndedProcessId()}})},
        {"a live process of another program", LockText(programFolder, {{0, livePid}})},
        {"a live program on another folder", LockText(programFolder, {{0, ownPid}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString lockFile = platform::SystemFolderLock::fileIn(programFolder);
        // Each case begins without the file left by the case before, so that "none" and the
        // written contents are really what the start meets.
        QFile::remove(lockFile);
        if (c.contents) {
            QFile lock(lockFile);
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            lock.write(*c.contents);
        }
        messages.shown.clear();
        platform::SystemFolderLock start(programFolder);
        EXPECT_TRUE(
            OpenProgramFolder(start, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
        EXPECT_TRUE(messages.shown.empty());
        // A second lock object on the folder is refused even within this process, which shows that
        // the start took a real hold and didn't merely return true. Both objects go at the end of
        // the round and free the folder for the next case.
        platform::SystemFolderLock another(programFolder);
        EXPECT_EQ(another.take(), platform::FolderHold::HeldElsewhere);
    }
    live.kill();
    live.waitForFinished();

    // The start as a user meets it, after the last of them: the recovery is
    // offered as the marker asks.
    writeMarker(1, QDateTime(QDate(2026, 12, 20), QTime(8, 5, 9)));
    writeBackup();
    // Held in a local that lasts to the end of the test, so the folder stays taken while the
    // start-up runs.
    platform::SystemFolderLock lock(programFolder);
    ASSERT_TRUE(OpenProgramFolder(lock, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
    messages.answer(MsgResult::Yes);
    startUp();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("データの回復"));
    EXPECT_EQ(shell->record().conditions.HeadGaugeCount, 2);
}

// Whether a process holds an advisory lock on the file or folder at path, as
// the system lists its locks.
bool HoldsLock(qint64 pid, const QString& path) {
    // The system's list names a locked file by device and inode and not by path, so the path is
    // turned into its inode first. A path or a list that can't be read counts as not held.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return false;
    // The colon belongs to the match: with it, inode 5678 is found in "08:01:5678" but not in
    // "08:01:15678".
    const QByteArray inode = ':' + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        // A line such as "1: FLOCK ADVISORY WRITE 1234 08:01:5678 0 EOF" gives the kind in field
        // 1, the process in field 4 and the file in field 5. simplified() is needed because the
        // columns are padded with several spaces. A process still waiting for a lock has "->" in
        // field 1 and so isn't counted.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[4] == QByteArray::number(pid) &&
            fields[5].endsWith(inode))
            return true;
    }
    return false;
}

// A folder made read-only for this process, as far as it can be (immutable
// where the system lets this process say so, else without write rights);
// given back at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString folder) : folder_(std::move(folder)) {
        // execute() gives 0 only if chattr ran and succeeded. If the tool is absent or the right
        // to use it is lacking, the write permission is taken away instead.
        immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder_}) == 0;
        if (!immutable_) QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Whether either way worked is found by trying, since a process with root's rights writes
        // in spite of the permissions. A probe that could be made is removed again.
        QFile probe(folder_ + QStringLiteral("/probe"));
        readOnly_ = !probe.open(QIODevice::WriteOnly);
        if (!readOnly_) probe.remove();
    }
    ~ReadOnlyFolder() {
        // The immutable mark goes first, because the permissions of an immutable folder can't be
        // changed.
        if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder_});
        QFile::setPermissions(folder_,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool readOnly() const { return readOnly_; }

private:
    QString folder_;
    bool immutable_ = false;
    bool readOnly_ = false;
};

// The program itself runs on a folder; a second start, while it runs, says
// so and touches no file, in a folder that takes files, in one that takes
// none and has no lock file, and after the lock file was removed. Once the
// program was killed, a start goes on.
TEST_F(StartUpTest, ASecondStartWhileTheProgramRunsSaysSoAndTouchesNoFile) {
    enum class Folder { Writable, ReadOnly, LockFileRemoved };
    bool readOnlyTried = false;
    for (const Folder kind : {Folder::Writable, Folder::ReadOnly, Folder::LockFileRemoved}) {
        SCOPED_TRACE(static_cast<int>(kind));
        QTemporaryDir home;
        const QString programFolder = home.path() + QStringLiteral("/Rilvanto/");
        // Made ready by a start before, then left.
        {
            // This start creates and fills the folder. Its lock ends with the block, leaving the
            // folder free for the program started below.
            platform::SystemFolderLock earlier(programFolder);
            ASSERT_TRUE(
                OpenProgramFolder(earlier, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
        }
        // Declared after home and therefore destroyed before it, also on continue or a failed
        // ASSERT: the folder can be written again by the time QTemporaryDir deletes it.
        std::optional<ReadOnlyFolder> readOnly;
        if (kind == Folder::ReadOnly) {
            // Must come before the folder is made read-only, after which the file could no longer
            // be removed.
            ASSERT_TRUE(QFile::remove(platform::SystemFolderLock::fileIn(programFolder)));
            readOnly.emplace(programFolder);
            if (!readOnly->readOnly()) continue;  // this process writes everywhere
            readOnlyTried = true;
        }

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program looks for its folder under the data home, so this leads it to programFolder
        // and keeps it away from the user's own data.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(RILVANTO_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        // A started process doesn't hold the folder at once, so the lock list is asked every 10 ms
        // for up to 60 s. The ASSERT after the loop tells a hold from a loop that ended without
        // one.
        while (!HoldsLock(program.processId(), programFolder) && program.state() == QProcess::Running &&
               waited.elapsed() < 60000)
            QThread::msleep(10);
        ASSERT_TRUE(HoldsLock(program.processId(), programFolder));
        // Removed only once the program holds the folder. The hold looked for above is on the
        // folder itself, so it outlasts the file.
        if (kind == Folder::LockFileRemoved) {
            ASSERT_TRUE(QFile::remove(platform::SystemFolderLock::fileIn(programFolder)));
        }

        const auto before = FolderContents(programFolder);
        messages.shown.clear();
        platform::SystemFolderLock second(programFolder);
        // One OK for the notice that the program is already running; the start then gives up and
        // returns false.
        messages.answer(MsgResult::OK);
        EXPECT_FALSE(
            OpenProgramFolder(second, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("Rilvanto は既に起動しています。"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Rilvanto"));
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(FolderContents(programFolder), before);

        // kill() leaves the program no chance to tidy up, so the hold must end with the process.
        // The same lock object that was just refused then takes the folder, and the count of boxes
        // stays at 1.
        program.kill();
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_TRUE(
            OpenProgramFolder(second, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
        EXPECT_EQ(messages.shown.size(), 1u);
    }
    // The skip is reported only after the writable folder and the removed lock file have been
    // tried in full.
    if (!readOnlyTried) {
        GTEST_SKIP() << "no folder can be made read-only for this process";
    }
}

TEST_F(StartUpTest, AProgramStartedByTheRunningOneDoesNotHoldItsFolder) {
    const QString programFolder = shell->programFolder();
    QProcess started;
    {
        platform::SystemFolderLock running(programFolder);
        ASSERT_EQ(running.take(), platform::FolderHold::Taken);
        // Started while the folder is held. Had the child inherited the open lock, the hold would
        // live on in it after the block ends, and the next take() would be refused as long as
        // sleep runs.
        started.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        ASSERT_TRUE(started.waitForStarted());
    }
    platform::SystemFolderLock next(programFolder);
    EXPECT_EQ(next.take(), platform::FolderHold::Taken);
    started.kill();
    started.waitForFinished();
}

// An export killed while it writes its workbook leaves no file under a
// workbook's name that is not a whole workbook; the next start removes what
// it left.
TEST_F(StartUpTest, AnExportKilledWhileItWritesLeavesNoHalfWorkbookAndTheNextStartRemovesItsTemporary) {
    if (!rilvanto_tests::HaveUnzip()) GTEST_SKIP() << "unzip is needed to read the workbooks";
    const QString programFolder = shell->programFolder();
    const QString exports = platform::sheet::ExportFolderIn(programFolder);
    for (int kill = 0; kill < 4; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(RILVANTO_WORKBOOK_WRITER), {exports});
        ASSERT_TRUE(writer.waitForStarted());
        // One workbook written, then killed somewhere in the next ones.
        ASSERT_TRUE(writer.waitForReadyRead(60000));
        // A wait of 0 to 249 ms, different each time, so that the four kills strike at different
        // points of the writing.
        QThread::msleep(QRandomGenerator::global()->bounded(250));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
    }
    const auto workbookNames = [&exports] {
        return QDir(exports).entryList({QStringLiteral("Rilvanto_*.xlsx")}, QDir::Files | QDir::Hidden);
    };
    // Each of the four rounds waited for one finished workbook before its kill, so fewer than four
    // would mean that one was lost.
    ASSERT_GE(workbookNames().size(), 4);
    for (const QString& name : workbookNames()) {
        SCOPED_TRACE(name.toStdString());
        const auto cells = rilvanto_tests::ReadXlsxCells(exports + name);
        ASSERT_TRUE(cells);
        // 1000 by 16 makes 16000 cells, and {1000, 16} is the last of them: a workbook cut short
        // would lack it.
        EXPECT_EQ(cells->size(), 16000u);
        EXPECT_EQ(cells->at({1000, 16}), QStringLiteral("100016.25"));
    }

    // Listed before the start and compared with every file in the folder after it, hidden ones
    // included. Equality shows both that the leftovers are gone and that no whole workbook went
    // with them.
    const QStringList workbooks = workbookNames();
    platform::SystemFolderLock lock(programFolder);
    ASSERT_TRUE(OpenProgramFolder(lock, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
    EXPECT_EQ(QDir(exports).entryList(QDir::Files | QDir::Hidden), workbooks);
}

TEST_F(StartUpTest, AFolderThatCannotBeHeldIsSaidWithItsPlace) {
    QTemporaryDir home;
    QFile blocker(home.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through a plain file, so the folder can't be created whatever rights the
    // process has.
    const QString programFolder = home.path() + QStringLiteral("/file/Rilvanto/");
    platform::SystemFolderLock lock(programFolder);
    messages.answer(MsgResult::OK);
    // Unlike a folder held by a running program, one that can't be held only brings a warning: the
    // result is true and the start goes on.
    EXPECT_TRUE(OpenProgramFolder(lock, messages, programFolder, QStringLiteral(RILVANTO_BUILD_DATA_DIR)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, UnavailableFolderText(programFolder));
    EXPECT_TRUE(messages.shown[0].text.contains(programFolder));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
}

}  // namespace
}  // namespace app::testing
