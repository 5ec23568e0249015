// SaveForm: the window that writes the test in memory to a data file
// "*.gaf", and the owner of the automatic backup "AutoSave.cef" that every
// working window writes at its listed actions. It works over a working window
// (overwrite-save mode, OverwriteSaveFlag -1) or in the main menu's place
// (menu mode, OverwriteSaveFlag 0).
#pragma once

#include <array>
#include <memory>

#include "shell/shell.h"

class QFrame;
class QGroupBox;

namespace platform {
class CheckBox;
class CommandButton;
class DirListBox;
class DriveListBox;
class FileListBox;
class FileSystems;
class Label;
class PathBox;
class TextBox;
}  // namespace platform

namespace app {

class SaveForm : public platform::Window, public AutoSaver {
    Q_OBJECT
public:
    explicit SaveForm(Shell& shell);
    ~SaveForm() override;

    // Writes the whole test record to "AutoSave.cef" in the program folder,
    // whether the window is shown, hidden or closed (a closed window is
    // created again, hidden), asking nothing; a backup that cannot be written
    // is said once. Only while the window is on screen are its supervisor
    // box and tick taken into the record first.
    void AutoSaveTest() override;

    void Command1_Click();                     // 「ファイル保存実行」 → the save
    void Command2_Click();                     // 「メニュー」 → main menu (menu mode only)
    void Command3_Click();                     // 「キャンセル」 → hide; file operations in menu mode
    void Command4_Click();                     // 「HELP」 → help text
    void Command5_Click() { AutoSaveTest(); }  // hidden
    void Drive1_Change();
    void Dir1_Change();
    void Text7_Change();  // name box → path box
    void File1_Click();

    // Refills the supervisor controls and the mode, and returns to the
    // current file's place.
    void Form_Activate();

protected:
    void build(QWidget& widget) override;
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override { ui_.reset(); }

private:
    bool overwriteMode() const;
    // The remaining-file count of the target folder's drive into Label2;
    // false when the free space cannot be read.
    bool countRemainingFiles();
    void storeSupervisor();
    void rebuildPath();

    Shell& shell_;
    platform::FileSystems& fileSystems_;
    // The target folder as the folder list last gave it.
    QString targetFolder_;

    struct Controls {
        platform::Label* Label7 = nullptr;         // floppy note
        std::array<platform::Label*, 3> Label1{};  // list headings: (0), (1), (4)
        platform::DriveListBox* Drive1 = nullptr;
        platform::DirListBox* Dir1 = nullptr;
        platform::FileListBox* File1 = nullptr;       // "*.gaf"
        platform::CommandButton* Command4 = nullptr;  // 「HELP」
        QGroupBox* Frame1 = nullptr;                  // 保存先
        platform::PathBox* Text2 = nullptr;           // the path of the file to be written
        QGroupBox* Frame2 = nullptr;                  // 試験責任者
        platform::Label* Label3 = nullptr;
        platform::TextBox* Text1 = nullptr;           // SupervisorName
        platform::CheckBox* Check1 = nullptr;         // HideSupervisorOnPrint
        QGroupBox* Frame3 = nullptr;                  // 保存ファイル名
        platform::TextBox* Text7 = nullptr;           // the file name
        platform::CommandButton* Command2 = nullptr;  // 「メニュー」
        platform::CommandButton* Command3 = nullptr;  // 「キャンセル」
        platform::CommandButton* Command1 = nullptr;  // 「ファイル保存実行」, default button
        platform::CommandButton* Command5 = nullptr;  // hidden: AutoSaveTest
        platform::Label* Label2 = nullptr;            // hidden: the remaining-file count
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
