/*
 * Drives the save window through its real controls and checks what reaches the disk, the message
 * boxes, the shared run state and the window stack. Each test opens the window in one of two
 * modes, sets the boxes, queues the message answers and then clicks, because a message raised by
 * the click takes its answer from that queue. Results are read back from the written file with
 * readTest and compared with the shell's record. The mode hangs on OverwriteSaveFlag: at -1 the
 * window returns to the working window, at 0 it belongs to the menu. The last tests cover the
 * automatic backup, which goes through the same window without showing it.
 */
#include <QFile>

#include "record/crash_marker.h"

#include "file_windows_fixture.h"
#include "platform/ui/controls.h"

namespace app::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Compared as a whole with the message shown, so the line break must stay "\r\n" and the wording
// must match to the character.
const QString kSymbolMessage = QStringLiteral("保存するファイル名に記号や点などは使用できません。") +
                               QStringLiteral("\r\n") +
                               QStringLiteral("（拡張子 gaf の区切り記号の点は除く）");
// The closing mark here is the half-width one, unlike the full-width mark in kSymbolMessage; the
// comparison is exact, so the two must not be made alike.
const QString kEmptyNameMessage = QStringLiteral("ファイル名を入力して下さい｡");

// Adds short names for the window's controls and the two ways of opening it. Controls are looked
// up anew on every call and no pointer is kept, since some tests close the window and have it
// created again.
class SaveWindowTest : public FileWindowsTest {
protected:
    SaveForm& save() { return shell->windowAs<SaveForm>(WindowId::SaveForm); }
    // The name is read as Latin-1, which is enough for the plain control names used here. T must
    // be the control's real type for the lookup to be of use.
    template <class T>
    T* find(const char* name) {
        return control<T>(WindowId::SaveForm, QString::fromLatin1(name));
    }
    platform::TextBox* nameBox() { return find<platform::TextBox>("Text7"); }
    platform::TextBox* supervisorBox() { return find<platform::TextBox>("Text1"); }
    platform::CheckBox* tick() { return find<platform::CheckBox>("Check1"); }
    platform::PathBox* pathBox() { return find<platform::PathBox>("Text2"); }
    platform::DriveListBox* driveList() { return find<platform::DriveListBox>("Drive1"); }
    platform::DirListBox* folderList() { return find<platform::DirListBox>("Dir1"); }
    platform::FileListBox* fileList() { return find<platform::FileListBox>("File1"); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }

    // Opens the window over a working window (overwrite-save mode) or from
    // the file-operation window (menu mode).
    void openOverWorkingWindow() {
        shell->showWindow(WindowId::Form7);
        // Set before the save window is shown, so that the window already finds the mode when it
        // comes up. Form7 is shown first because it is the window that must be there after a save
        // or a cancel.
        shell->state().run.OverwriteSaveFlag = -1;
        shell->showWindow(WindowId::SaveForm);
    }
    void openFromFileOperations() {
        shell->showWindow(WindowId::Form9);
        // Goes through the real button, so the switch to menu mode is tested along with the
        // opening; no flag is set by hand.
        click(control<QPushButton>(WindowId::Form9, QStringLiteral("Command1")));
    }
    void chooseDrive(const QString& drive) {
        // The drive must be one that the list holds, because a lookup that finds nothing selects
        // no entry. Events are processed afterwards so that follow-up work is done before the
        // caller checks anything.
        driveList()->setCurrentIndex(driveList()->findData(drive));
        QCoreApplication::processEvents();
    }
    // Does not depend on the drive or folder chosen in the window.
    QString backup() const { return file(record::kAutoSaveFile); }
};

TEST_F(SaveWindowTest, NamesTypedIntoTheNameBox) {
    struct Case {
        QString typed;
        QString written;  // empty: nothing is written
        QString boxAfter;
        QString message;  // empty: the save went through
    };
    // The extension counts only with its dot and in all small or all capital letters: "abcgaf"
    // becomes "abcgaf.gaf", "abc.GAF" stays as typed, and "abc.Gaf" is refused for its dot. A
    // refused name that ends in a valid extension loses it in the box, so "a.b.gaf" leaves "a.b";
    // a bare ".gaf" is left as it was typed.
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc.gaf"), QStringLiteral("abc.gaf"), {}},
        {QStringLiteral("abc.gaf"), QStringLiteral("abc.gaf"), QStringLiteral("abc.gaf"), {}},
        {QStringLiteral("abc.GAF"), QStringLiteral("abc.GAF"), QStringLiteral("abc.GAF"), {}},
        {QStringLiteral("abcgaf"), QStringLiteral("abcgaf.gaf"), QStringLiteral("abcgaf.gaf"), {}},
        {QStringLiteral("my_test"), QStringLiteral("my_test.gaf"), QStringLiteral("my_test.gaf"), {}},
        {QStringLiteral("abc.Gaf"), {}, QStringLiteral("abc.Gaf"), kSymbolMessage},
        {QStringLiteral(".abc"), {}, QStringLiteral(".abc"), kSymbolMessage},
        {QStringLiteral("a.b"), {}, QStringLiteral("a.b"), kSymbolMessage},
        {QStringLiteral("a:b"), {}, QStringLiteral("a:b"), kSymbolMessage},
        {QStringLiteral("a/b"), {}, QStringLiteral("a/b"), kSymbolMessage},
        {QStringLiteral("a：b"), {}, QStringLiteral("a：b"), kSymbolMessage},
        {QStringLiteral("a.b.gaf"), {}, QStringLiteral("a.b"), kSymbolMessage},
        {QStringLiteral("../up.gaf"), {}, QStringLiteral("../up"), kSymbolMessage},
        {QString(), {}, QString(), kEmptyNameMessage},
        // Only an extension, or only blanks, is no name either.
        {QStringLiteral(".gaf"), {}, QStringLiteral(".gaf"), kEmptyNameMessage},
        {QStringLiteral(".GAF"), {}, QStringLiteral(".GAF"), kEmptyNameMessage},
        {QStringLiteral("   "), {}, QStringLiteral("   "), kEmptyNameMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Several cases lead to the same file name. A file left by the case before would bring up
        // the overwrite question and upset both the message count and the folder listing.
        for (const QString& name : filesIn(home)) QFile::remove(home + u'/' + name);
        // A case that saves ends with the flag at 0, so it is raised again for each one; otherwise
        // the check that a refusal leaves it at -1 would mean nothing.
        shell->state().run.EditingFlag = -1;
        openOverWorkingWindow();
        nameBox()->setText(c.typed);
        // Cleared after the opening, so that the count below covers the click alone.
        clearMessages();
        messages.answer(MsgResult::OK);
        click(button("Command1"));

        EXPECT_EQ(filesIn(home), c.written.isEmpty() ? QStringList() : QStringList{c.written});
        // Stops the test on a wrong count, because the lines below index shown[0].
        ASSERT_EQ(messages.shown.size(), 1u);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("データを保存しました。")));
            EXPECT_EQ(shell->state().run.EditingFlag, 0);
            EXPECT_FALSE(visible(WindowId::SaveForm));
        } else {
            EXPECT_EQ(messages.shown[0].text, c.message);
            // The two refusals differ in more than their text: the symbol message has its own
            // title and no icon, the empty-name message has the title "Save" and an exclamation
            // mark.
            EXPECT_EQ(messages.shown[0].title, c.message == kSymbolMessage
                                                   ? QStringLiteral("ファイル名入力文字制限")
                                                   : QStringLiteral("Save"));
            EXPECT_EQ(messages.shown[0].icon,
                      c.message == kSymbolMessage ? MsgIcon::None : MsgIcon::Exclamation);
            EXPECT_EQ(shell->state().run.EditingFlag, -1);
            EXPECT_TRUE(visible(WindowId::SaveForm));
            // Refusals are silent, while a successful save and the overwrite question both beep
            // before their message.
            EXPECT_FALSE(log.events.contains(QStringLiteral("beep")));
            if (c.message == kSymbolMessage) {
                EXPECT_EQ(save().widget()->focusWidget(), nameBox());
            }
        }
        EXPECT_EQ(nameBox()->text(), c.boxAfter);
        // The path box follows the name box even after a refusal: "a.b.gaf" ends as the home
        // folder plus "/a.b".
        EXPECT_EQ(pathBox()->text(), home + u'/' + c.boxAfter);
    }
}

TEST_F(SaveWindowTest, SaveInMenuModeWritesTheTestAndReturnsToTheMenu) {
    // One saved file is reckoned at 145 * 1024 = 148480 bytes. Ten of them and 500 bytes over make
    // 1485300, which is 10.003 files, and the message below reports 10.
    fs.free[driveA] = 145 * 1024 * 10 + 500;
    // Filled before the window opens, because the supervisor boxes are loaded from the record at
    // the showing.
    shell->record() = *sampleTest(QStringLiteral("保存する試験"));
    shell->state().run.EditingFlag = -1;
    openFromFileOperations();
    EXPECT_FALSE(visible(WindowId::Form9));
    EXPECT_TRUE(button("Command2")->isEnabled());
    // The sample's supervisor is shown, then replaced by what is typed.
    EXPECT_EQ(supervisorBox()->text(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(tick()->value(), 1);
    // The blanks around the name are dropped on saving and the blank inside it is kept. The stored
    // field is then padded to 16 characters: five of the name and eleven blanks.
    supervisorBox()->setText(QStringLiteral("  鈴木 一郎  "));
    // Turns the tick from 1 to 0, which is the value expected in the file further down.
    click(tick());
    // The path box follows the typing without an extension; ".gaf" is added only when the file is
    // saved.
    type(nameBox(), QStringLiteral("test1"));
    EXPECT_EQ(pathBox()->text(), home + QStringLiteral("/test1"));

    clearMessages();
    messages.answer(MsgResult::OK);
    QTest::keyClick(nameBox(), Qt::Key_Return);  // Enter runs the default button
    QCoreApplication::processEvents();

    const QString written = home + QStringLiteral("/test1.gaf");
    auto back = readTest(written);
    ASSERT_NE(back, nullptr);
    // The save must also bring the record in memory up to date with the boxes; a file that alone
    // held the new supervisor would fail here.
    EXPECT_TRUE(back->sameSavedFields(shell->record()));
    EXPECT_EQ(back->supervisor.SupervisorName.toQString(), QStringLiteral("鈴木 一郎").leftJustified(16));
    EXPECT_EQ(back->supervisor.HideSupervisorOnPrint, 0);
    // 2.5 has an exact binary form, so comparing the floats with == is sound.
    EXPECT_EQ(back->analysis.FrictionSpare, 2.5f);

    // The order matters: the beep comes before the message box, which holds everything up until it
    // is answered.
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("beep"), QStringLiteral("msg:Rilvanto")}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("データを保存しました。\r\n保存先：") + home +
                  QStringLiteral(" へ\r\n保存出来るファイル数は、あと 10 ファイルです。"));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(shell->state().run.EditingFlag, 0);
    // The four fields describe one file and change together on a successful save; the next showing
    // takes its drive, folder and name from them.
    const auto& current = shell->state().currentFile;
    EXPECT_EQ(current.CurrentFileDrive, driveA);
    EXPECT_EQ(current.CurrentFileDir, home);
    EXPECT_EQ(current.CurrentFilePath, written);
    EXPECT_EQ(current.CurrentFileName, QStringLiteral("test1.gaf"));

    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_FALSE(visible(WindowId::SaveForm));
    EXPECT_TRUE(save().isLoaded());  // hidden, not closed

    // The next showing starts from the written file.
    openFromFileOperations();
    EXPECT_EQ(nameBox()->text(), QStringLiteral("test1.gaf"));
    EXPECT_EQ(pathBox()->text(), written);
    EXPECT_TRUE(fileList()->fileNames().contains(QStringLiteral("test1.gaf")));
}

TEST_F(SaveWindowTest, OverwriteModeStaysOverTheWorkingWindow) {
    openOverWorkingWindow();
    EXPECT_FALSE(button("Command2")->isEnabled());
    click(button("Command3"));
    EXPECT_FALSE(visible(WindowId::SaveForm));
    EXPECT_TRUE(visible(WindowId::Form7));
    EXPECT_FALSE(visible(WindowId::Form9));

    // Shown again without setting the flag, so this also checks that a cancel leaves overwrite
    // mode in force.
    shell->showWindow(WindowId::SaveForm);
    nameBox()->setText(QStringLiteral("over"));
    messages.answer(MsgResult::OK);
    click(button("Command1"));
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/over.gaf")));
    EXPECT_FALSE(visible(WindowId::SaveForm));
    EXPECT_TRUE(visible(WindowId::Form7));
    EXPECT_FALSE(visible(WindowId::Form1));
}

TEST_F(SaveWindowTest, MenuModeCancelAndMenuButtons) {
    // The exit question's No opens menu mode even after an overwrite save.
    shell->state().run.OverwriteSaveFlag = -1;
    // Marks the test as having unsaved changes, which makes the exit button ask before it leaves.
    shell->state().run.EditingFlag = -1;
    shell->showWindow(WindowId::Form1);
    messages.answer(MsgResult::No);
    click(control<QPushButton>(WindowId::Form1, QStringLiteral("Command6")));
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, 0);
    ASSERT_TRUE(visible(WindowId::SaveForm));
    EXPECT_TRUE(button("Command2")->isEnabled());

    click(button("Command3"));  // cancel: to the file-operation window
    EXPECT_FALSE(visible(WindowId::SaveForm));
    EXPECT_TRUE(visible(WindowId::Form9));

    openFromFileOperations();
    click(button("Command2"));  // menu: the window is closed
    // Unlike a save, which only hides the window, the menu button unloads it, and the next use has
    // to create it again.
    EXPECT_FALSE(save().isLoaded());
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_EQ(messages.unanswered, 0);
}

TEST_F(SaveWindowTest, ExistingFileIsOverwrittenOnlyAfterTheQuestion) {
    // The file on disk ends in ".GAF" while the tests type ".gaf". On a file system that tells the
    // two apart, a plain existence check would miss it and write a second file.
    writeTest(home + QStringLiteral("/abc.GAF"), QStringLiteral("古い試験"));
    shell->record() = *sampleTest(QStringLiteral("新しい試験"));
    auto projectOf = [this](const QString& name) {
        auto test = readTest(home + u'/' + name);
        // An unreadable file gives an empty string, so the comparison fails with a message instead
        // of crashing on a null pointer.
        return test ? files::Shown(test->conditions.ProjectName1.toQString()) : QString();
    };
    const QString question = QStringLiteral("同じファイル名が存在します。上書き保存しますか？");
    openOverWorkingWindow();

    // No empties the name box, Cancel keeps it; neither writes.
    for (const MsgResult answer : {MsgResult::No, MsgResult::Cancel}) {
        nameBox()->setText(QStringLiteral("abc.gaf"));
        clearMessages();
        messages.answer(answer);
        click(button("Command1"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, question);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Save"));
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
        EXPECT_EQ(log.events.first(), QStringLiteral("beep"));
        EXPECT_EQ(nameBox()->text(), answer == MsgResult::No ? QString() : QStringLiteral("abc.gaf"));
        // The folder must still hold the one file with its old spelling, and the next check shows
        // that its content is the old one too.
        EXPECT_EQ(filesIn(home), QStringList{QStringLiteral("abc.GAF")});
        EXPECT_EQ(projectOf(QStringLiteral("abc.GAF")), QStringLiteral("古い試験"));
    }

    // Yes writes the existing file, not a second one beside it.
    nameBox()->setText(QStringLiteral("abc.gaf"));
    // Two answers are queued in the order of the boxes: Yes for the overwrite question, then OK
    // for the success message.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::OK);
    click(button("Command1"));
    EXPECT_EQ(filesIn(home), QStringList{QStringLiteral("abc.GAF")});
    EXPECT_EQ(projectOf(QStringLiteral("abc.GAF")), QStringLiteral("新しい試験"));
    // The current file takes the spelling found on disk, not the one typed, so that a later save
    // hits the same file.
    EXPECT_EQ(shell->state().currentFile.CurrentFilePath, home + QStringLiteral("/abc.GAF"));

    // A file written after the list was read is asked about all the same.
    shell->showWindow(WindowId::SaveForm);
    writeTest(home + QStringLiteral("/late.gaf"), QStringLiteral("後から来た試験"));
    // The extension is added before the check for an existing file: "late" must be matched with
    // "late.gaf".
    nameBox()->setText(QStringLiteral("late"));
    clearMessages();
    messages.answer(MsgResult::Cancel);
    click(button("Command1"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, question);
    EXPECT_EQ(projectOf(QStringLiteral("late.gaf")), QStringLiteral("後から来た試験"));
}

TEST_F(SaveWindowTest, OverwriteReplacesTheFileOfTheNameAsWritten) {
    // Both spellings of the extension stand in the folder: the one that the
    // name box will show is replaced, never the other.
    struct Case {
        QString typed;
        QString replaced;
    };
    const Case cases[] = {
        {QStringLiteral("abc.gaf"), QStringLiteral("abc.gaf")},
        {QStringLiteral("abc.GAF"), QStringLiteral("abc.GAF")},
        {QStringLiteral("abc"), QStringLiteral("abc.gaf")},
    };
    shell->record() = *sampleTest(QStringLiteral("新しい試験"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Both files are put back to the old content in every round, so a replacement made by an
        // earlier case cannot pass for this one. The two names need a file system that tells
        // capitals from small letters.
        writeTest(home + QStringLiteral("/abc.gaf"), QStringLiteral("古い試験"));
        writeTest(home + QStringLiteral("/abc.GAF"), QStringLiteral("古い試験"));
        openOverWorkingWindow();
        nameBox()->setText(c.typed);
        messages.answer(MsgResult::Yes);
        messages.answer(MsgResult::OK);
        click(button("Command1"));
        for (const QString& name : {QStringLiteral("abc.gaf"), QStringLiteral("abc.GAF")}) {
            auto test = readTest(home + u'/' + name);
            ASSERT_NE(test, nullptr);
            EXPECT_EQ(files::Shown(test->conditions.ProjectName1.toQString()),
                      name == c.replaced ? QStringLiteral("新しい試験") : QStringLiteral("古い試験"))
                << name.toStdString();
        }
        // An exact match in spelling goes before one that differs only in capitals. "abc" has no
        // extension of its own, so it gets the small ".gaf" and replaces that file.
        EXPECT_EQ(shell->state().currentFile.CurrentFilePath, home + u'/' + c.replaced);
    }
}

TEST_F(SaveWindowTest, SuccessMessageKeepsTheLastCountWhenTheDriveCannotBeRead) {
    fs.free[driveA] = 145 * 1024 * 7;
    openOverWorkingWindow();
    // Going to driveB and back makes the window count driveA with the figure above, 7 * 148480
    // bytes, before the space becomes unreadable.
    chooseDrive(driveB);
    chooseDrive(driveA);  // the home folder again, counted
    fs.free[driveA] = std::nullopt;
    nameBox()->setText(QStringLiteral("count"));
    clearMessages();
    messages.answer(MsgResult::OK);
    click(button("Command1"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.endsWith(QStringLiteral("あと 7 ファイルです。")))
        << messages.shown[0].text.toStdString();
}

TEST_F(SaveWindowTest, FailedWriteIsReportedAndChangesNothing) {
    // A folder of that name stands where the file would go.
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/broken.gaf")));
    // The values point to driveB, away from the home folder being saved to, so a field updated by
    // mistake would show.
    const record::CurrentFile before{driveB, driveB, driveB + QStringLiteral("/old.gaf"),
                                     QStringLiteral("old.gaf")};
    openOverWorkingWindow();
    // Set after the opening, because a showing moves the lists to the current file's folder; set
    // earlier, it could send the save away from the blocked name.
    shell->state().currentFile = before;
    shell->state().run.EditingFlag = -1;
    nameBox()->setText(QStringLiteral("broken"));
    clearMessages();
    messages.answer(MsgResult::OK);
    click(button("Command1"));

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("データを保存出来ませんでした。")));
    EXPECT_TRUE(messages.shown[0].text.contains(home + QStringLiteral("/broken.gaf")));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Save"));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    const auto& current = shell->state().currentFile;
    EXPECT_EQ(current.CurrentFileDrive, before.CurrentFileDrive);
    EXPECT_EQ(current.CurrentFileDir, before.CurrentFileDir);
    EXPECT_EQ(current.CurrentFilePath, before.CurrentFilePath);
    EXPECT_EQ(current.CurrentFileName, before.CurrentFileName);
    EXPECT_TRUE(visible(WindowId::SaveForm));
}

TEST_F(SaveWindowTest, FreeSpaceWarningWhenAFolderIsChosen) {
    struct Case {
        std::optional<qint64> free;
        QString count;  // Label2
        bool warning;
    };
    // The count is the free space divided by 148480 and rounded to the nearest whole: 70000 gives
    // 0.47, so 0 and a warning. Unreadable space shows no count and gives no warning, as it is not
    // known to be too small.
    const Case cases[] = {
        {100000, QStringLiteral("1"), false},  // 0.67 files rounds to 1
        {70000, QStringLiteral("0"), true},
        {std::nullopt, QString(), false},  // free space that cannot be read
    };
    QDir().mkpath(driveB + QStringLiteral("/data"));
    fs.volumes[driveB] = QStringLiteral("USBDISK");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        fs.free[driveB] = c.free;
        openOverWorkingWindow();
        // The round before left the window on driveB; moving away first makes the choice of driveB
        // below a real change.
        chooseDrive(driveA);
        clearMessages();
        if (c.warning) {
            // Two answers, because the warning comes once for the drive's own folder and once more
            // for the data folder opened after it.
            messages.answer(MsgResult::OK);
            messages.answer(MsgResult::OK);
        }
        chooseDrive(driveB);  // opens the drive's folder
        EXPECT_EQ(folderList()->path(), driveB);
        openFolder(folderList(), driveB + QStringLiteral("/data"));
        EXPECT_EQ(folderList()->path(), driveB + QStringLiteral("/data"));
        EXPECT_EQ(find<QLabel>("Label2")->text(), c.count);
        if (!c.warning) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 2u);
        // The second message belongs to the data folder. The path is put in capitals and the
        // volume name follows it directly, with no blank between.
        EXPECT_EQ(messages.shown[1].text,
                  QStringLiteral("保存場所：") + (driveB + QStringLiteral("/data")).toUpper() +
                      QStringLiteral("USBDISK\r\n保存するための空き容量がたりません。(最低 "
                                     "145KB 必要)"));
        EXPECT_EQ(messages.shown[1].title, QStringLiteral("Rilvanto"));
        EXPECT_EQ(messages.shown[1].icon, MsgIcon::None);
        EXPECT_EQ(beeper.count, 0);
    }
    // Too little room does not stop a save there.
    nameBox()->setText(QStringLiteral("small"));
    messages.answer(MsgResult::OK);
    click(button("Command1"));
    EXPECT_TRUE(QFile::exists(driveB + QStringLiteral("/data/small.gaf")));
}

TEST_F(SaveWindowTest, DriveThatCannotBeOpenedLeavesTheListsAlone) {
    openOverWorkingWindow();
    nameBox()->setText(QStringLiteral("keep"));
    clearMessages();
    messages.answer(MsgResult::OK);
    chooseDrive(driveC);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("ほかのドライブを選択して下さい。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("ドライブの変更のお願い"));
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    // The drive list keeps the drive that was picked, while the folder list and the path stay with
    // the last folder that could be opened. A save therefore has to go by the path, not by the
    // drive shown.
    EXPECT_EQ(driveList()->drive(), driveC);
    EXPECT_EQ(folderList()->path(), home);
    EXPECT_EQ(pathBox()->text(), home + QStringLiteral("/keep"));
}

TEST_F(SaveWindowTest, ActivationRefillsTheSupervisorAndReturnsToTheCurrentFile) {
    // A name never stored shows as an empty box.
    openOverWorkingWindow();
    EXPECT_EQ(supervisorBox()->text(), QString());
    EXPECT_EQ(tick()->value(), 0);
    EXPECT_EQ(folderList()->path(), home);
    click(button("Command3"));

    QDir().mkpath(driveB + QStringLiteral("/sub"));
    // The leading blanks are stored on purpose: the box must show the name without them.
    shell->record().supervisor.SupervisorName.store(QStringLiteral("  佐藤"));
    shell->record().supervisor.HideSupervisorOnPrint = 1;
    shell->state().currentFile = {driveB, driveB + QStringLiteral("/sub"),
                                  driveB + QStringLiteral("/sub/old.gaf"), QStringLiteral("old.gaf")};
    shell->showWindow(WindowId::SaveForm);
    EXPECT_EQ(driveList()->drive(), driveB);
    EXPECT_EQ(folderList()->path(), driveB + QStringLiteral("/sub"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("old.gaf"));
    EXPECT_EQ(pathBox()->text(), driveB + QStringLiteral("/sub/old.gaf"));
    EXPECT_EQ(supervisorBox()->text(), QStringLiteral("佐藤"));
    EXPECT_EQ(tick()->value(), 1);

    // What was typed without a save is replaced on the next showing.
    supervisorBox()->setText(QStringLiteral("別の人"));
    nameBox()->setText(QStringLiteral("other"));
    click(button("Command3"));
    shell->showWindow(WindowId::SaveForm);
    EXPECT_EQ(supervisorBox()->text(), QStringLiteral("佐藤"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("old.gaf"));

    // A current folder that is gone leaves the lists where they are.
    click(button("Command3"));
    // Only the folder field is changed, so the showing meets a drive that opens and a folder that
    // does not exist. No message may come up for it, as the last check confirms.
    shell->state().currentFile.CurrentFileDir = driveB + QStringLiteral("/gone");
    shell->showWindow(WindowId::SaveForm);
    EXPECT_EQ(folderList()->path(), driveB + QStringLiteral("/sub"));
    EXPECT_EQ(messages.unanswered, 0);
}

TEST_F(SaveWindowTest, FileListClickTakesTheName) {
    writeTest(home + QStringLiteral("/prev.gaf"), QStringLiteral("前の試験"));
    // One byte is no valid test, yet the file must be listed: the list goes by the name, with the
    // extension in either case, and leaves out notes.txt.
    writeBytes(home + QStringLiteral("/UPPER.GAF"), "x");
    writeBytes(home + QStringLiteral("/notes.txt"), "x");
    openOverWorkingWindow();
    // The order ignores capitals; by plain character codes "UPPER.GAF" would come before
    // "prev.gaf".
    EXPECT_EQ(fileList()->fileNames(),
              (QStringList{QStringLiteral("prev.gaf"), QStringLiteral("UPPER.GAF")}));
    clickEntry(fileList(), QStringLiteral("prev.gaf"));
    EXPECT_EQ(nameBox()->text(), QStringLiteral("prev.gaf"));
    EXPECT_EQ(pathBox()->text(), home + QStringLiteral("/prev.gaf"));
    EXPECT_TRUE(pathBox()->isReadOnly());
}

TEST_F(SaveWindowTest, HelpText) {
    openOverWorkingWindow();
    messages.answer(MsgResult::OK);
    click(button("Command4"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text,
        QStringLiteral("・データを保存する際の注意と方法・\r\n\r\n"
                       "1.ドライブは、▼を押して選択して下さい。\r\n"
                       "2.ディレクトリは、保存したい場所をダブルクリックし、開いた状態にして下さい。\r\n"
                       "3.ファイルリストは、以前に作成したデータに上書きする場合に選択して下さい。\r\n"
                       "4.試験責任者名は、空白のままで可。（項目及び名前を印刷しない時はﾁｪｯｸを付ける。）\r\n"
                       "5.ファイル名に、記号を使用しないで下さい。（ｱﾝﾀﾞｰﾊﾞｰは、可。）\r\n"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Rilvanto"));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
}

// ---------------------------------------------------------------------------
// The automatic backup

TEST_F(SaveWindowTest, BackupOfAHiddenWindowKeepsTheStoredSupervisor) {
    shell->record() = *sampleTest(QStringLiteral("自動保存"));
    shell->state().run.EditingFlag = -1;
    // Makes sure that the backup itself has to create the window.
    ASSERT_FALSE(shell->windowExists(WindowId::SaveForm));
    shell->AutoSaveTest();
    ASSERT_TRUE(save().isLoaded());
    EXPECT_FALSE(save().isVisible());
    auto back = readTest(backup());
    ASSERT_NE(back, nullptr);
    // Compared with a fresh sample and not with the shell's record, because a backup that copied
    // the hidden window's empty boxes into the record would change both sides alike and go
    // unnoticed.
    EXPECT_TRUE(back->sameSavedFields(*sampleTest(QStringLiteral("自動保存"))));
    // A backup does not count as a save, so the changes still stand as unsaved.
    EXPECT_EQ(shell->state().run.EditingFlag, -1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(beeper.count, 0);
}

TEST_F(SaveWindowTest, BackupOfAShownWindowTakesItsSupervisorBoxes) {
    openOverWorkingWindow();
    supervisorBox()->setText(QStringLiteral("  田中  "));
    click(tick());
    chooseDrive(driveB);  // the backup still goes to the program folder
    shell->AutoSaveTest();
    // With the window visible its boxes hold the newer values, so they go into the record before
    // the write: the name is trimmed to two characters and padded with fourteen blanks.
    EXPECT_EQ(shell->record().supervisor.SupervisorName.toQString(),
              QStringLiteral("田中").leftJustified(16));
    EXPECT_EQ(shell->record().supervisor.HideSupervisorOnPrint, 1);
    auto back = readTest(backup());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->sameSavedFields(shell->record()));
    EXPECT_TRUE(filesIn(driveB).isEmpty());
    // The backup must not become the current file, or the next showing would offer its name for a
    // normal save.
    EXPECT_TRUE(shell->state().currentFile.CurrentFilePath.isEmpty());
    EXPECT_TRUE(visible(WindowId::SaveForm));
}

TEST_F(SaveWindowTest, BackupAfterTheMenuButtonCreatesTheWindowAgainHidden) {
    openFromFileOperations();
    click(button("Command2"));
    ASSERT_FALSE(save().isLoaded());
    // A value set after the window was closed shows that the new window writes the present record
    // and not something kept from before.
    shell->record().conditions.HeadGaugeCount = 3;
    shell->AutoSaveTest();
    EXPECT_TRUE(save().isLoaded());
    EXPECT_FALSE(save().isVisible());
    auto back = readTest(backup());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->conditions.HeadGaugeCount, 3);

    // The hidden button does the same.
    shell->record().conditions.HeadGaugeCount = 4;
    // Calls the button's own click(), which works without the button being visible.
    button("Command5")->click();
    EXPECT_EQ(readTest(backup())->conditions.HeadGaugeCount, 4);
}

TEST_F(SaveWindowTest, BackupThatCannotBeWrittenIsPassedOver) {
    // Makes the write fail as in the test of a failed save, but here the failure must stay silent,
    // since a backup runs without the user asking for it.
    ASSERT_TRUE(QDir().mkpath(backup()));  // a folder stands in the way
    shell->AutoSaveTest();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(QFileInfo(backup()).isDir());
}

}  // namespace
}  // namespace app::testing
