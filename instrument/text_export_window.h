// FileSForm: the text export of logger readings. The engineer names a file
// and chooses its drive and folder; "SAVE" writes what the logger memory
// window holds and goes back to it.
#pragma once

#include <memory>

#include "shell/shell.h"

namespace platform {
class CommandButton;
class DirListBox;
class DriveListBox;
class FileListBox;
class FileSystems;
class Label;
class TextBox;
}  // namespace platform

namespace instrument {

class FileSForm : public platform::Window {
    Q_OBJECT
public:
    explicit FileSForm(app::Shell& shell);
    ~FileSForm() override;

    void Form_Activate();  // the folder list to the documents folder
    void Drive1_Change();
    void Dir1_Change();
    void Text7_Change();    // the name → the destination label
    void Command6_Click();  // 「SAVE」 → writes the file, back to the logger window
    void Command1_Click();  // 「Cancel」, never shown → back to the logger window

protected:
    void build(QWidget& widget) override;
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override {
        return reason != platform::CloseReason::User;
    }
    void onControlsDestroyed() override { ui_.reset(); }

private:
    struct Controls {
        platform::DriveListBox* Drive1 = nullptr;
        platform::DirListBox* Dir1 = nullptr;
        platform::FileListBox* File1 = nullptr;
        platform::TextBox* Text7 = nullptr;  // the file name
        platform::CommandButton* Command6 = nullptr;
        platform::Label* Label2 = nullptr;  // the destination
        platform::CommandButton* Command1 = nullptr;
    };
    void refuse(const QString& text);
    void backToLogger(bool exported);

    app::Shell& shell_;
    platform::FileSystems& fileSystems_;
    std::unique_ptr<Controls> ui_;
    QString targetFolder_;  // the folder of the destination label
};

}  // namespace instrument
