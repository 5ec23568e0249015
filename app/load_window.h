// ReadForm: the window through which a saved test comes back into memory:
// a data file picked by drive, folder and file lists or typed by name, one of
// the shipped sample tests or the automatic backup from the sample list; and,
// behind a lock, the deletion of a data file. Each way out destroys the
// window and shows the main menu again.
#pragma once

#include <array>
#include <memory>

#include "shell/shell.h"

class QLineEdit;

namespace platform {
class CheckBox;
class ComboBox;
class CommandButton;
class DirListBox;
class DriveListBox;
class FileListBox;
class FileSystems;
class Label;
class PathBox;
class PictureBox;
class TextBox;
}  // namespace platform

namespace app {

class ReadForm : public platform::Window {
    Q_OBJECT
public:
    explicit ReadForm(Shell& shell);
    ~ReadForm() override;

    // The entries of the sample list and the files they load from the
    // program folder.
    static constexpr int kSampleEntries = 6;
    static QString sampleCaption(int entry);
    static QString sampleFile(int entry);

    void Command1_Click();  // 「読み込み実行」 → the load
    void Command2_Click();  // 「メニュー」 → main menu, nothing loaded
    void Command3_Click();  // 「ﾌｧｲﾙ削除」 → delete (only while unlocked)
    void Check1_Click();    // the delete lock
    void Drive1_Change();
    void Dir1_Change();
    void Text2_Change();  // name box → path box
    void File1_Click();   // preview of the clicked file
    void Combo1_Change();
    void Combo1_LostFocus();
    void Combo1_Click();    // sample chosen
    void Text3_GotFocus();  // the receiver: the sample load

    // Returns to the current file's place and reads the lists again.
    void Form_Activate();

protected:
    void build(QWidget& widget) override;
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override { ui_.reset(); }

private:
    void rebuildPath();
    void clearInformation();
    void leaveToMenu();
    void reportUnreadable(const QString& path);
    // Whether the path box names an entry of the file list in the folder
    // that the folder list shows.
    bool pathIsListedEntry() const;

    Shell& shell_;
    platform::FileSystems& fileSystems_;

    struct Controls {
        std::array<platform::PictureBox*, 6> Frame{};  // the frames behind Label4(0)..(5)
        std::array<platform::Label*, 6> Label4{};      // frame captions
        platform::DriveListBox* Drive1 = nullptr;
        platform::DirListBox* Dir1 = nullptr;
        platform::FileListBox* File1 = nullptr;       // "*.gaf"
        platform::TextBox* Text2 = nullptr;           // the name box
        platform::PathBox* Text1 = nullptr;           // the path box
        std::array<platform::Label*, 6> Label2{};     // information lines
        std::array<platform::Label*, 4> Label1{};     // captions (0)..(3)
        platform::Label* Label3 = nullptr;            // 責任者氏名
        platform::CommandButton* Command1 = nullptr;  // 「読み込み実行」, default button
        platform::CommandButton* Command2 = nullptr;  // 「メニュー」
        platform::CheckBox* Check1 = nullptr;         // delete lock, ticked at creation
        platform::CommandButton* Command3 = nullptr;  // 「ﾌｧｲﾙ削除」, disabled at creation
        platform::ComboBox* Combo1 = nullptr;         // the sample list
        platform::Label* Label5 = nullptr;            // hint
        platform::Label* Label7 = nullptr;            // floppy note
        QLineEdit* Text3 = nullptr;                   // the receiver, outside the visible area
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace app
