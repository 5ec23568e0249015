/*
 * Drives the Form9 window with button clicks and checks which window takes its place: SaveForm,
 * ReadForm or Form1. Each test opens Form9 through the shell and reads the outcome from window
 * visibility, the shared run flags and the recorded messages.
 */
#include <QFile>

#include "file_windows_fixture.h"
#include "platform/ui/animation.h"

namespace app::testing {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

class FileOperationsTest : public FileWindowsTest {
protected:
    void open() {
        shell->showWindow(WindowId::Form9);
        QCoreApplication::processEvents();
    }
    QPushButton* button(const char* name) {
        return control<QPushButton>(WindowId::Form9, QString::fromLatin1(name));
    }
    // The existence check short-circuits, so window() is asked only for a window that the shell
    // still has.
    bool open9() { return shell->windowExists(WindowId::Form9) && shell->window(WindowId::Form9).isLoaded(); }
};

TEST_F(FileOperationsTest, PlaysItsClipAndSavesInMenuMode) {
    open();
    auto* clip = control<platform::AnimationControl>(WindowId::Form9, QStringLiteral("Animation1"));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->fileName().endsWith(QStringLiteral("ReadDatas.avi")));
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(button("Command1")->text(), QStringLiteral("保　　存"));

    // After an overwrite save, this way opens the menu mode again.
    shell->state().run.OverwriteSaveFlag = -1;
    click(button("Command1"));
    EXPECT_EQ(shell->state().run.OverwriteSaveFlag, 0);
    EXPECT_FALSE(open9());
    ASSERT_TRUE(visible(WindowId::SaveForm));
    EXPECT_TRUE(control<QPushButton>(WindowId::SaveForm, QStringLiteral("Command2"))->isEnabled());
    click(control<QPushButton>(WindowId::SaveForm, QStringLiteral("Command3")));
    EXPECT_TRUE(visible(WindowId::Form9));
    EXPECT_FALSE(visible(WindowId::SaveForm));
}

TEST_F(FileOperationsTest, LoadAsksOnlyWhileThereIsUnsavedData) {
    open();
    click(button("Command2"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(visible(WindowId::ReadForm));
    EXPECT_FALSE(open9());
    // Leaves ReadForm again, because the No round below expects it not to be visible.
    click(control<QPushButton>(WindowId::ReadForm, QStringLiteral("Command2")));

    // Set once for both rounds. No comes first since it leaves Form9 open; Yes then replaces it
    // with ReadForm, which ends the sequence.
    shell->state().run.EditingFlag = -1;
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        open();
        // Without this the second round would count the first round's question too, and the size
        // check of 1 would fail.
        messages.shown.clear();
        messages.answer(answer);
        click(button("Command2"));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  QStringLiteral("編集中のデータがある可能性が有りますが、読み込みを実行しますか？"));
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("編集データの確認"));
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Question);
        EXPECT_EQ(beeper.count, 0);
        EXPECT_EQ(open9(), answer == MsgResult::No);
        EXPECT_EQ(visible(WindowId::ReadForm), answer == MsgResult::Yes);
    }
}

TEST_F(FileOperationsTest, CancelAndCloseLeadBackToTheMenuWithoutTheClip) {
    // The clip has to be gone before open(), so that the window comes up without it; the buttons
    // must still work then.
    QFile::remove(file(QStringLiteral("ReadDatas.avi")));
    open();
    EXPECT_FALSE(
        control<platform::AnimationControl>(WindowId::Form9, QStringLiteral("Animation1"))->hasClip());
    click(button("Command3"));
    EXPECT_FALSE(open9());
    EXPECT_TRUE(visible(WindowId::Form1));

    // A close from the window system is taken for the cancel.
    open();
    shell->window(WindowId::Form9).widget()->close();
    // Lets work queued by the close run before the windows are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(open9());
    EXPECT_TRUE(visible(WindowId::Form1));
}

}  // namespace
}  // namespace app::testing
