/*
 * Drives the load window as a user would, by clicking, typing and pressing Enter, then checks the
 * labels, the message boxes, the event log, the files on disk and the shell's shared state. The
 * fixture looks controls up by name, fills the test in memory with known values and tells
 * afterwards whether a load touched them. Loads come by typed name or through the sample list; a
 * good one replaces the record, clears the derived values and returns to the main menu, a failed
 * one leaves memory as it was. The deletion tests follow the lock, the question and the refusals.
 * Answers to message boxes are given before the click that raises them, because the box is
 * answered inside that click.
 */
#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>

#include "file_windows_fixture.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"

namespace app::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The refusal text that two parts of the deletion test compare character by character, so its
// half-width katakana must stay half-width.
const QString kSelectFromList = QStringLiteral("削除するﾌｧｲﾙを、ﾘｽﾄから選択して下さい。");

// Each helper looks its control up anew on every call. Tests close and reopen the window, so a
// pointer kept from an earlier opening must not be reused.
class LoadWindowTest : public FileWindowsTest {
protected:
    // T must be the control's real type, since the name is all that ties the call to a control of
    // the form.
    template <class T>
    T* find(const QString& name) {
        return control<T>(WindowId::ReadForm, name);
    }
    platform::TextBox* nameBox() { return find<platform::TextBox>(QStringLiteral("Text2")); }
    platform::PathBox* pathBox() { return find<platform::PathBox>(QStringLiteral("Text1")); }
    platform::FileListBox* fileList() { return find<platform::FileListBox>(QStringLiteral("File1")); }
    platform::DirListBox* folderList() { return find<platform::DirListBox>(QStringLiteral("Dir1")); }
    platform::DriveListBox* driveList() { return find<platform::DriveListBox>(QStringLiteral("Drive1")); }
    platform::CheckBox* lock() { return find<platform::CheckBox>(QStringLiteral("Check1")); }
    platform::ComboBox* sampleList() { return find<platform::ComboBox>(QStringLiteral("Combo1")); }
    QPushButton* loadButton() { return find<QPushButton>(QStringLiteral("Command1")); }
    QPushButton* menuButton() { return find<QPushButton>(QStringLiteral("Command2")); }
    QPushButton* deleteButton() { return find<QPushButton>(QStringLiteral("Command3")); }
    // Reads Label2(0) to Label2(5) in order, so an index into the result is the label's own index:
    // information()[4] is the unit system line.
    QStringList information() {
        QStringList lines;
        for (int k = 0; k < 6; ++k) lines << find<QLabel>(QStringLiteral("Label2(%1)").arg(k))->text();
        return lines;
    }
    // The existence test comes first and short-circuits, so a window that is gone is not asked
    // whether it is loaded.
    bool loadWindowOpen() {
        return shell->windowExists(WindowId::ReadForm) && shell->window(WindowId::ReadForm).isLoaded();
    }

    // Showing the window can leave events queued. They are run here so that the controls are
    // filled before a test reads or clicks them.
    void open() {
        shell->showWindow(WindowId::ReadForm);
        QCoreApplication::processEvents();
    }
    // Chooses an entry of the sample list with the mouse.
    void chooseSample(int entry) {
        // ASSERT_NE returns from this helper alone. The calling test goes on, and its own checks
        // then fail because nothing was chosen.
        auto* list = sampleList();
        ASSERT_NE(list, nullptr);
        // The popup must be open before the entry's rectangle is asked for, because the view is
        // laid out when it is shown.
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QRect rect = view->visualRect(list->model()->index(entry, 0));
        // The click goes to the viewport, since visualRect gives viewport coordinates and an item
        // view takes its mouse events there.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCoreApplication::processEvents();
    }
    // The test in memory before each load, with run state that a load must
    // leave or set.
    void setUpMemory() {
        // The values are chosen against what a load leaves: the flag starts at 0 where a load sets
        // -1, and the count at 7 where a load sets 0. Either one gives away a load that should not
        // have happened.
        shell->record() = *sampleTest(QStringLiteral("メモリの試験"));
        shell->state().run.EditingFlag = 0;
        shell->record().readings.DataReadingCount = 7;
    }
    // Compares with a newly built sample, so the project name here must stay the same as in
    // setUpMemory. The flag and the reading count are checked on their own beside the saved
    // fields.
    bool memoryUnchanged() {
        return shell->record().sameSavedFields(*sampleTest(QStringLiteral("メモリの試験"))) &&
               shell->state().run.EditingFlag == 0 && shell->record().readings.DataReadingCount == 7;
    }
    QString projectInMemory() { return files::Shown(shell->record().conditions.ProjectName1.toQString()); }
};

TEST_F(LoadWindowTest, PreviewShowsTheFileButLeavesTheTestInMemory) {
    writeTest(home + QStringLiteral("/pv.gaf"), QStringLiteral("プレビューの試験"));
    // The same sample with UnitSystem 0, to reach the other caption of the unit label: pv.gaf
    // shows 重力単位, this one S I 単位.
    auto si = sampleTest(QStringLiteral("SI の試験"));
    si->conditions.UnitSystem = 0;
    ASSERT_TRUE(record::WriteTestRecord(*si, home + QStringLiteral("/si.gaf")));
    // The name has the listed extension, so the file can be clicked, but the content is no test
    // record.
    writeBytes(home + QStringLiteral("/bad.gaf"), "\"not a record\"\r\n");
    setUpMemory();
    // The current file lies on drive B while the preview works in home. If clicking an entry wrote
    // to the current file, path and folder would both differ at the end.
    const record::CurrentFile before{driveB, driveB, driveB + QStringLiteral("/x.gaf"), QString()};
    shell->state().currentFile = before;
    open();
    // The window opens in the current file's folder, here on drive B, so the list has to be moved
    // before the files in home can be clicked.
    ASSERT_TRUE(folderList()->setPath(home));

    clickEntry(fileList(), QStringLiteral("pv.gaf"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("pv.gaf"));
    EXPECT_EQ(pathBox()->text(), home + QStringLiteral("/pv.gaf"));
    // The last line is expected with its trailing blanks, so trimming the label would fail this
    // comparison.
    EXPECT_EQ(information(),
              (QStringList{QStringLiteral("プレビューの試験"), QStringLiteral("第２工区"),
                           QStringLiteral("SEEE F70TA"), QStringLiteral("多サイクル確認試験"),
                           QStringLiteral("重力単位"), QStringLiteral("山田 太郎           ")}));
    clickEntry(fileList(), QStringLiteral("si.gaf"));
    EXPECT_EQ(information()[4], QStringLiteral("S I 単位"));
    // A file that cannot be read shows no information, without a word.
    clickEntry(fileList(), QStringLiteral("bad.gaf"));
    // Six empty strings: the lines of si.gaf, shown a moment before, must be wiped and not left
    // standing beside the new name.
    EXPECT_EQ(information(), QStringList(6, QString()));
    EXPECT_TRUE(messages.shown.empty());

    // A readable file is previewed again before leaving, so the menu button is tried with a full
    // preview on show and must still load nothing.
    clickEntry(fileList(), QStringLiteral("pv.gaf"));
    click(menuButton());
    EXPECT_FALSE(loadWindowOpen());
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_TRUE(memoryUnchanged());
    EXPECT_EQ(shell->state().currentFile.CurrentFilePath, before.CurrentFilePath);
    EXPECT_EQ(shell->state().currentFile.CurrentFileDir, before.CurrentFileDir);
}

TEST_F(LoadWindowTest, LoadReadsTheFileThatTheNameMatched) {
    // Each file holds a different project name, so the project found in memory tells which file
    // was read. The pair b.xgaf.gaf and b.gaf shows that only a real .gaf ending counts as the
    // extension.
    const std::pair<const char*, const char*> filesOnDisk[] = {
        {"abc.gaf", "abc"}, {"x.GAF", "x"}, {"a.b.gaf", "ab"}, {"b.xgaf.gaf", "bxgaf"}, {"b.gaf", "b"},
    };
    for (const auto& [name, project] : filesOnDisk)
        writeTest(home + u'/' + QString::fromLatin1(name), QString::fromLatin1(project));
    struct Case {
        const char* typed;
        const char* project;  // nullptr: not found
        // The directory entry expected in the current file, in its spelling on disk; null together
        // with project.
        const char* entry;
    };
    // A name is tried with and without its extension. Typing "x" finds x.GAF, so the missing
    // extension is matched in either case, while "ABC", "Abc.gaf" and "abc.GAF" do not find
    // abc.gaf: what was typed must match in case. Typing "b.xgaf" must give b.xgaf.gaf, because
    // .xgaf is part of the name.
    const Case cases[] = {
        {"abc", "abc", "abc.gaf"},         {"abc.gaf", "abc", "abc.gaf"},
        {"x.GAF", "x", "x.GAF"},           {"x", "x", "x.GAF"},
        {"a.b", "ab", "a.b.gaf"},          {"a.b.gaf", "ab", "a.b.gaf"},
        {"b.xgaf", "bxgaf", "b.xgaf.gaf"}, {"ABC", nullptr, nullptr},
        {"abc.GAF", nullptr, nullptr},     {"Abc.gaf", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A successful round leaves the flag at -1, the count at 0 and another project in memory,
        // so every round starts from the known state again.
        setUpMemory();
        // With no current file the window opens in home, and the four fields checked below can
        // have been filled only by this load.
        shell->state().currentFile = {};
        // A value other than 0, so the 0 expected after the load proves that the averages of the
        // previous test were cleared.
        shell->state().averages.HeadAverage[0][1].store(QStringLiteral("9.00"));
        open();
        type(nameBox(), QString::fromLatin1(c.typed));
        clearMessages();
        if (!c.project) {
            messages.answer(MsgResult::OK);
            click(loadButton());
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].title, QStringLiteral("確認して下さい"));
            EXPECT_TRUE(memoryUnchanged());
            EXPECT_TRUE(loadWindowOpen());
            // A name that is not found leaves the window open. It is closed here so that the next
            // round opens a new one.
            click(menuButton());
            continue;
        }
        click(loadButton());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(projectInMemory(), QString::fromLatin1(c.project));
        EXPECT_EQ(shell->state().run.EditingFlag, -1);
        EXPECT_EQ(shell->record().readings.DataReadingCount, 0);
        EXPECT_EQ(shell->state().averages.HeadAverage[0][1].number(), 0);
        const auto& current = shell->state().currentFile;
        EXPECT_EQ(current.CurrentFileDrive, driveA);
        EXPECT_EQ(current.CurrentFileDir, home);
        // The path is built from the entry on disk and not from the typed text: "x" is stored as
        // home/x.GAF.
        EXPECT_EQ(current.CurrentFilePath, home + u'/' + QString::fromLatin1(c.entry));
        EXPECT_EQ(current.CurrentFileName, QString::fromLatin1(c.entry));
        EXPECT_FALSE(loadWindowOpen());
        EXPECT_TRUE(visible(WindowId::Form1));
    }
}

TEST_F(LoadWindowTest, EmptyAndUnknownNamesAreAnswered) {
    setUpMemory();
    open();
    // Nothing has been typed and there is no current file, so the name box is empty when the load
    // button is clicked.
    messages.answer(MsgResult::OK);
    click(loadButton());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("ファイル名を入力して下さい。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("要求"));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    // The beep comes before the message box in the log, so it must be the first event.
    EXPECT_EQ(log.events.first(), QStringLiteral("beep"));

    // With and without the extension the message names the same file.
    for (const QString& typed : {QStringLiteral("abc"), QStringLiteral("abc.gaf")}) {
        clearMessages();
        type(nameBox(), typed);
        messages.answer(MsgResult::OK);
        QTest::keyClick(nameBox(), Qt::Key_Return);  // Enter runs the load
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, QStringLiteral("入力したﾃﾞｰﾀﾌｧｲﾙ名 abc.gaf は ") + home +
                                              QStringLiteral(" には存在しません。"));
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
        // The whole log is compared: one beep, then the box, and nothing else. This relies on
        // clearMessages at the top of each round.
        EXPECT_EQ(log.events, (QStringList{QStringLiteral("beep"), QStringLiteral("msg:確認して下さい")}));
        // The focus has to be in the name box after the message, so that the name can be corrected
        // at once.
        EXPECT_EQ(shell->window(WindowId::ReadForm).widget()->focusWidget(), nameBox());
    }
    EXPECT_TRUE(memoryUnchanged());

    // While the lock is open, Enter does nothing.
    writeTest(home + QStringLiteral("/abc.gaf"), QStringLiteral("abc"));
    // The box still holds abc.gaf from the loop, and that file now exists. If Enter ignored the
    // lock, the load would succeed and close the window; a name still reported as missing would
    // show a message. Both are ruled out below.
    click(lock());
    clearMessages();
    QTest::keyClick(nameBox(), Qt::Key_Return);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(loadWindowOpen());
    EXPECT_EQ(nameBox()->text(), QStringLiteral("abc.gaf"));
}

TEST_F(LoadWindowTest, FileThatCannotBeReadWholeChangesNothing) {
    // The first half of a valid record begins well and ends too early, so a reader that filled the
    // memory while reading would leave it half changed. The file "junk" fails from its first
    // bytes.
    const std::string whole = record::EncodeTestRecord(*sampleTest(QStringLiteral("途中まで")));
    writeBytes(home + QStringLiteral("/cut.gaf"),
               QByteArray::fromStdString(whole.substr(0, whole.size() / 2)));
    writeBytes(home + QStringLiteral("/junk.gaf"), "junk");
    for (const QString& name : {QStringLiteral("cut"), QStringLiteral("junk")}) {
        SCOPED_TRACE(name.toStdString());
        setUpMemory();
        // A filled current file, so that a failed load which set or emptied it would be noticed.
        const record::CurrentFile before{driveA, home, home + QStringLiteral("/old.gaf"),
                                         QStringLiteral("old.gaf")};
        shell->state().currentFile = before;
        open();
        type(nameBox(), name);
        clearMessages();
        messages.answer(MsgResult::OK);
        click(loadButton());
        ASSERT_EQ(messages.shown.size(), 1u);
        // The message gives the full path with the extension added: typed "cut" becomes
        // home/cut.gaf.
        EXPECT_EQ(messages.shown[0].text,
                  QStringLiteral("ファイル ") + home + u'/' + name +
                      QStringLiteral(".gaf を読み込めませんでした。\r\nメモリ上のデータはそのままです。"));
        EXPECT_TRUE(memoryUnchanged());
        EXPECT_EQ(shell->state().currentFile.CurrentFilePath, before.CurrentFilePath);
        EXPECT_EQ(shell->state().currentFile.CurrentFileName, before.CurrentFileName);
        EXPECT_TRUE(loadWindowOpen());
        click(menuButton());
    }
}

TEST_F(LoadWindowTest, SampleListLoadsEachEntryFromTheProgramFolder) {
    // The number in the project name is the list entry, so the project in memory shows which file
    // an entry was mapped to. With this, swapped files would be caught as well as missing ones.
    for (int entry = 0; entry < ReadForm::kSampleEntries; ++entry)
        writeTest(file(ReadForm::sampleFile(entry)), QStringLiteral("sample %1").arg(entry));
    // Entry 5, the last, is the backup. For the samples the number in the file name is the entry
    // plus one: entry 0 is SampleData1.cmf.
    EXPECT_EQ(ReadForm::sampleFile(5), QStringLiteral("AutoSave.cef"));
    EXPECT_EQ(ReadForm::sampleFile(0), QStringLiteral("SampleData1.cmf"));
    const record::CurrentFile before{driveA, home, home + QStringLiteral("/kept.gaf"),
                                     QStringLiteral("kept.gaf")};

    open();
    // This caption stands in the box before a choice and is not one of the six entries.
    EXPECT_EQ(sampleList()->text(), QStringLiteral("サンプルデータリスト"));
    QStringList captions;
    for (int entry = 0; entry < sampleList()->count(); ++entry) captions << sampleList()->itemText(entry);
    // The first caption has an ASCII digit and the next four have full-width ones. The comparison
    // is exact, so they must not be made alike.
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("サンプルデータNo.1"), QStringLiteral("サンプルデータNo.２"),
                           QStringLiteral("サンプルデータNo.３"), QStringLiteral("サンプルデータNo.４"),
                           QStringLiteral("サンプルデータNo.５"), QStringLiteral("バックアップデータ")}));
    click(menuButton());

    for (int entry = 0; entry < ReadForm::kSampleEntries; ++entry) {
        SCOPED_TRACE(entry);
        setUpMemory();
        // Set again in each round, since it is compared after every load below.
        shell->state().currentFile = before;
        shell->state().averages.HeadEditRatio[2].store(QStringLiteral("1.5"));
        open();
        if (entry == 1) click(lock());  // the sample list works with the lock open too
        chooseSample(entry);
        EXPECT_EQ(projectInMemory(), QStringLiteral("sample %1").arg(entry));
        EXPECT_EQ(shell->state().run.EditingFlag, -1);
        EXPECT_EQ(shell->record().readings.DataReadingCount, 0);
        EXPECT_EQ(shell->state().averages.HeadEditRatio[2].number(), 0);
        // A sample replaces the test but not the current file, unlike a load by name, which sets
        // drive, folder, path and name.
        EXPECT_EQ(shell->state().currentFile.CurrentFilePath, before.CurrentFilePath);
        EXPECT_EQ(shell->state().currentFile.CurrentFileName, before.CurrentFileName);
        EXPECT_FALSE(loadWindowOpen());
        EXPECT_TRUE(visible(WindowId::Form1));
    }
    // The messages are not cleared between rounds, so this covers all six loads.
    EXPECT_TRUE(messages.shown.empty());

    // The keyboard chooses as the mouse does.
    setUpMemory();
    open();
    sampleList()->setFocus();
    // Nothing is chosen yet, so one Down moves to entry 0, and that alone loads the sample without
    // opening the popup.
    QTest::keyClick(sampleList(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(projectInMemory(), QStringLiteral("sample 0"));
    EXPECT_FALSE(loadWindowOpen());
}

TEST_F(LoadWindowTest, ShippedSamplesLoadThroughTheList) {
    // Stops before the last entry, the backup, so entries 0 to 4 are loaded from the files as they
    // stand.
    for (int entry = 0; entry < ReadForm::kSampleEntries - 1; ++entry) {
        SCOPED_TRACE(entry);
        // Memory starts as an empty record, so the project name and the stage count checked below
        // must come from the file. The temporary lives to the end of the statement, long enough to
        // be copied.
        shell->record() = *std::make_unique<record::TestRecord>();
        open();
        chooseSample(entry);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(loadWindowOpen());
        EXPECT_FALSE(projectInMemory().isEmpty());
        EXPECT_GT(shell->record().stages.PointCount, 0);
    }
}

TEST_F(LoadWindowTest, SampleThatCannotBeReadChangesNothing) {
    // This is the file behind entry 2, which is chosen below.
    QFile::remove(file(QStringLiteral("SampleData3.cmf")));
    setUpMemory();
    open();
    messages.answer(MsgResult::OK);
    chooseSample(2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("ファイル ") + file(QStringLiteral("SampleData3.cmf")) +
                  QStringLiteral(" を読み込めませんでした。\r\nメモリ上のデータはそのままです。"));
    EXPECT_TRUE(memoryUnchanged());
    EXPECT_TRUE(loadWindowOpen());
    // The box goes back to its caption after the failure and does not keep the name of the sample
    // that was not loaded.
    EXPECT_EQ(sampleList()->text(), QStringLiteral("サンプルデータリスト"));
}

TEST_F(LoadWindowTest, SampleListTextComesBackAndTypingLoadsNothing) {
    setUpMemory();
    open();
    // Emptying the text is not accepted: the caption is put back.
    type(sampleList()->lineEdit(), QString());
    EXPECT_EQ(sampleList()->text(), QStringLiteral("サンプルデータリスト"));
    // The text is exactly that of the last entry, yet typing it is not choosing it, so nothing may
    // be loaded.
    type(sampleList()->lineEdit(), QStringLiteral("バックアップデータ"));
    EXPECT_TRUE(memoryUnchanged());
    EXPECT_TRUE(loadWindowOpen());
}

TEST_F(LoadWindowTest, LockSwapsTheLoadAndDeleteButtons) {
    open();
    // Value 1 is ticked, which means locked: deleting is off and loading is on. Each click turns
    // both buttons round, so they are not enabled together.
    EXPECT_EQ(lock()->value(), 1);
    EXPECT_FALSE(deleteButton()->isEnabled());
    EXPECT_TRUE(loadButton()->isEnabled());
    click(lock());
    EXPECT_TRUE(deleteButton()->isEnabled());
    EXPECT_FALSE(loadButton()->isEnabled());
    click(lock());
    EXPECT_FALSE(deleteButton()->isEnabled());
    EXPECT_TRUE(loadButton()->isEnabled());
}

TEST_F(LoadWindowTest, DeleteRemovesTheListedFileAndForgetsTheCurrentName) {
    writeTest(home + QStringLiteral("/del.gaf"), QStringLiteral("消す試験"));
    writeTest(home + QStringLiteral("/keep.gaf"), QStringLiteral("残す試験"));
    const QString deleted = home + QStringLiteral("/del.gaf");
    shell->state().currentFile = {driveA, home, deleted, QStringLiteral("del.gaf")};
    open();
    EXPECT_EQ(nameBox()->text(), QStringLiteral("del.gaf"));
    // The opening has already put this name in the box from the current file. The click makes it
    // the chosen entry of the list as well.
    clickEntry(fileList(), QStringLiteral("del.gaf"));

    // No locks again and deletes nothing.
    click(lock());
    // The lock must be opened before the delete button can be clicked, and the answer must be
    // waiting before the question appears.
    messages.answer(MsgResult::No);
    click(deleteButton());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, deleted + QStringLiteral(" のﾌｧｲﾙを削除しますか？"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("削除確認"));
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(log.events.first(), QStringLiteral("beep"));
    EXPECT_TRUE(QFile::exists(deleted));
    EXPECT_EQ(lock()->value(), 1);
    EXPECT_TRUE(loadButton()->isEnabled());

    // Answering No ticked the lock again, so a second attempt has to open it once more.
    click(lock());
    messages.answer(MsgResult::Yes);
    click(deleteButton());
    EXPECT_FALSE(QFile::exists(deleted));
    // The list was read again after the removal, and only the other file is left.
    EXPECT_EQ(fileList()->fileNames(), QStringList{QStringLiteral("keep.gaf")});
    EXPECT_EQ(lock()->value(), 1);
    EXPECT_FALSE(deleteButton()->isEnabled());
    EXPECT_EQ(nameBox()->text(), QString());
    EXPECT_EQ(pathBox()->text(), QString());
    EXPECT_EQ(information(), QStringList(6, QString()));
    const auto& current = shell->state().currentFile;
    // Only the name is emptied. Path and folder keep their values, and the next opening uses them.
    EXPECT_EQ(current.CurrentFileName, QString());
    EXPECT_EQ(current.CurrentFilePath, deleted);
    EXPECT_EQ(current.CurrentFileDir, home);

    // The next opening returns to that folder with the deleted file's path.
    click(menuButton());
    open();
    EXPECT_EQ(folderList()->path(), home);
    EXPECT_EQ(nameBox()->text(), QString());
    // The two boxes are filled separately, the name from the emptied CurrentFileName and the path
    // from CurrentFilePath, so one is blank and the other is not.
    EXPECT_EQ(pathBox()->text(), deleted);
}

TEST_F(LoadWindowTest, AFileThatCannotBeRemovedIsReportedAndStays) {
    const QString held = home + QStringLiteral("/held.gaf");
    writeTest(held, QStringLiteral("消せない試験"));
    shell->state().currentFile = {driveA, home, held, QStringLiteral("held.gaf")};
    open();
    clickEntry(fileList(), QStringLiteral("held.gaf"));
    click(lock());
    // Makes the removal itself fail, after the question has been answered with Yes. The two
    // answers are used in order: Yes for the question, OK for the report.
    files.refuseRemove = true;
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::OK);
    click(deleteButton());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text,
              QStringLiteral("ファイル ") + held + QStringLiteral(" を削除出来ませんでした。"));
    EXPECT_EQ(messages.shown[1].title, QStringLiteral("削除確認"));
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_EQ(fileList()->fileNames(), QStringList{QStringLiteral("held.gaf")});
    // The lock closes after a failed removal too, just as after No or a success.
    EXPECT_EQ(lock()->value(), 1);
    // The file still exists, so its name stays the current one.
    EXPECT_EQ(shell->state().currentFile.CurrentFileName, QStringLiteral("held.gaf"));
}

// Four ways to have a path in the box that the list does not vouch for. Each must be refused, with
// the file it points to still on disk.
TEST_F(LoadWindowTest, DeleteTakesOnlyAFileThatTheListShows) {
    const QString sub = home + QStringLiteral("/sub");
    QDir().mkpath(sub);
    writeTest(home + QStringLiteral("/ABC.GAF"), QStringLiteral("大文字"));
    writeTest(sub + QStringLiteral("/one.gaf"), QStringLiteral("下の試験"));
    writeTest(home + QStringLiteral("/one.gaf"), QStringLiteral("上の試験"));
    // Lies in the folder above home, where "../victim.gaf" leads.
    const QString victim = QFileInfo(home).absolutePath() + QStringLiteral("/victim.gaf");
    writeTest(victim, QStringLiteral("外の試験"));
    struct Case {
        const char* name;
        // Brings name and path into the state to be refused. The lambdas hold references to this
        // test's locals and so must run before it ends.
        std::function<void()> pick;
        QString kept;
    };
    const Case cases[] = {
        {"upper-case extension", [&] { clickEntry(fileList(), QStringLiteral("ABC.GAF")); },
         home + QStringLiteral("/ABC.GAF")},
        {"path left from another folder",
         [&] {
             // The order matters: the file is chosen in sub and the list then moves to home. Both
             // folders have a one.gaf, so a check of the bare name would pass while the path still
             // means the one in sub.
             openFolder(folderList(), sub);
             clickEntry(fileList(), QStringLiteral("one.gaf"));
             openFolder(folderList(), home);
         },
         sub + QStringLiteral("/one.gaf")},
        {"name with a folder part", [&] { type(nameBox(), QStringLiteral("sub/one.gaf")); },
         sub + QStringLiteral("/one.gaf")},
        {"name leading out of the folder", [&] { type(nameBox(), QStringLiteral("../victim.gaf")); }, victim},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.pick();
        // Read before the click because the refusal empties the box; it serves to explain a
        // failure.
        const QString path = pathBox()->text();
        click(lock());
        clearMessages();
        messages.answer(MsgResult::OK);
        click(deleteButton());
        // Refused at once: the question is never asked.
        ASSERT_EQ(messages.shown.size(), 1u) << path.toStdString();
        EXPECT_EQ(messages.shown[0].text, kSelectFromList);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("要求"));
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(log.events.count(QStringLiteral("beep")), 1);
        EXPECT_TRUE(QFile::exists(c.kept));
        // ABC.GAF and one.gaf. The folder sub is not counted, and one.gaf in home must survive
        // too, although it shares its name with the file in sub.
        EXPECT_EQ(filesIn(home).size(), 2);
        EXPECT_EQ(nameBox()->text(), QString());
        EXPECT_EQ(pathBox()->text(), QString());
        EXPECT_TRUE(deleteButton()->isEnabled());  // the lock stays open
        // Closing here gives the next round a new window with the lock ticked, so that one click
        // opens it again.
        click(menuButton());
    }

    // With nothing in the path box the question is not asked.
    open();
    click(lock());
    clearMessages();
    messages.answer(MsgResult::OK);
    click(deleteButton());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kSelectFromList);
    EXPECT_EQ(log.events.first(), QStringLiteral("beep"));
}

TEST_F(LoadWindowTest, ActivationReturnsToTheCurrentFileAndReadsTheListsAgain) {
    const QString sub = driveB + QStringLiteral("/tests");
    QDir().mkpath(sub);
    writeTest(sub + QStringLiteral("/t.gaf"), QStringLiteral("B の試験"));
    // Drive, folder, path and name all point to drive B, so the checks below fail if the window
    // opens in home instead.
    shell->state().currentFile = {driveB, sub, sub + QStringLiteral("/t.gaf"), QStringLiteral("t.gaf")};
    open();
    EXPECT_EQ(driveList()->drive(), driveB);
    EXPECT_EQ(folderList()->path(), sub);
    EXPECT_EQ(nameBox()->text(), QStringLiteral("t.gaf"));
    EXPECT_EQ(pathBox()->text(), sub + QStringLiteral("/t.gaf"));
    EXPECT_EQ(fileList()->fileNames(), QStringList{QStringLiteral("t.gaf")});
    EXPECT_TRUE(pathBox()->isReadOnly());

    // Back from another window, a file written meanwhile is listed.
    writeTest(sub + QStringLiteral("/u.gaf"), QStringLiteral("新しい試験"));
    // Another window takes over and the load window is then activated, not loaded anew. The
    // activation alone must read the file list again.
    shell->showWindow(WindowId::Form7);
    shell->window(WindowId::ReadForm).activate();
    EXPECT_EQ(fileList()->fileNames(), (QStringList{QStringLiteral("t.gaf"), QStringLiteral("u.gaf")}));

    // A drive that cannot be used leaves the lists in their folder.
    messages.answer(MsgResult::OK);
    // Drive C cannot be used here. Changing the index raises the message at once, so its answer is
    // given beforehand.
    driveList()->setCurrentIndex(driveList()->findData(driveC));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("ほかのドライブを選択して下さい。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ドライブの変更のお願い"));
    // This message comes without a beep, unlike the ones about names and deletion.
    EXPECT_EQ(beeper.count, 0);
    // The drive box keeps the refused drive while the folder list stays in sub, so the two may
    // disagree after the message.
    EXPECT_EQ(driveList()->drive(), driveC);
    EXPECT_EQ(folderList()->path(), sub);
}

}  // namespace
}  // namespace app::testing
