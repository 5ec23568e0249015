// Small pieces shared by the save, file-operation and load windows.
#pragma once

#include <QString>

#include "platform/ui/file_lists.h"
#include "platform/ui/services.h"

class QWidget;
class QPushButton;

namespace platform {
class FileSystems;
class Label;
}  // namespace platform

namespace app::files {

// The line break inside the file windows' messages.
inline const QString kCrLf = QStringLiteral("\r\n");

// The dark red of the file windows.
void PaintWindow(QWidget& widget);
// A label or frame on the button-face colour.
void PaintFace(QWidget* control);
// The window frame of the file windows: a title, no minimise, maximise or
// close box.
void FixedDialogFrame(QWidget& widget);
// The notice "Label7" along the top of a data-file window, in its colour.
platform::Label* MakeFloppyNotice(QWidget& widget, int widthTwips, const QString& colour);

// A text as a box shows it: up to its first NUL character (a field into
// which nothing was stored shows as empty), blanks cut off both ends.
QString Shown(const QString& text);

platform::MessageSpec Message(const QString& text, const QString& title, platform::MsgButtons buttons,
                              platform::MsgIcon icon);
// The request shown when the chosen drive cannot be opened.
platform::MessageSpec OtherDriveMessage();

// The lists of a data-file window at their start: the drive and folder of the
// home folder (the drive's own folder when the home folder cannot be opened),
// the file list showing the "*.gaf" files there.
void StartListsAtHome(platform::FileSystems& fileSystems, platform::DriveListBox& drive,
                      platform::DirListBox& dir, platform::FileListBox& file);
// The lists started at home, then tied to the window's handlers of the same
// names: a drive chosen to Drive1_Change, a folder opened to Dir1_Change, a
// file clicked to File1_Click (the start itself runs none of them).
template <typename Form>
void StartLists(Form& form, platform::FileSystems& fileSystems, platform::DriveListBox& drive,
                platform::DirListBox& dir, platform::FileListBox& file) {
    StartListsAtHome(fileSystems, drive, dir, file);
    QObject::connect(&drive, &platform::DriveListBox::Change, &form, &Form::Drive1_Change);
    QObject::connect(&dir, &platform::DirListBox::Change, &form, &Form::Dir1_Change);
    QObject::connect(&file, &platform::FileListBox::Click, &form, &Form::File1_Click);
}

}  // namespace app::files
