// Small pieces shared by the save, file-operation and load windows.
#include "app/file_window_parts.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "platform/core/text.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"

namespace app::files {

// Changes one colour in a copy of the window's palette, so the other roles keep their values.
void PaintWindow(QWidget& widget) {
    widget.setAutoFillBackground(true);
    QPalette colors = widget.palette();
    colors.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kMaroon));
    widget.setPalette(colors);
}

// The colours come from the application's palette because the control's own may have inherited the
// window's dark red. A child paints no background of its own unless auto-fill is on.
void PaintFace(QWidget* control) {
    control->setAutoFillBackground(true);
    QPalette colors = control->palette();
    colors.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    colors.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    control->setPalette(colors);
}

// Replaces all window flags at once. Qt hides a visible window when its flags change, so call this
// before showing it.
void FixedDialogFrame(QWidget& widget) {
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint);
}

// The window owns the label. The colour goes into a style sheet and must be written in that form.
platform::Label* MakeFloppyNotice(QWidget& widget, int widthTwips, const QString& colour) {
    platform::Label* notice = platform::MakeLabel(
        &widget, QStringLiteral("Label7"),
        QStringLiteral("※ ﾌﾛｯﾋﾟｰﾃﾞｨｽｸは 1.44MBﾌｫｰﾏｯﾄ形式のものを御使用下さい。"), 120, 60, widthTwips, 255);
    notice->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return notice;
}

// The cut comes before the trimming: "AB ", a NUL and leftovers give "AB", and a NUL in first
// place gives an empty text.
QString Shown(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return platform::Trimmed(nul < 0 ? text : text.left(nul));
}

platform::MessageSpec Message(const QString& text, const QString& title, platform::MsgButtons buttons,
                              platform::MsgIcon icon) {
    platform::MessageSpec spec;
    spec.text = text;
    spec.title = title;
    spec.buttons = buttons;
    spec.icon = icon;
    return spec;
}

platform::MessageSpec OtherDriveMessage() {
    return Message(QStringLiteral("ほかのドライブを選択して下さい。"),
                   QStringLiteral("ドライブの変更のお願い"), platform::MsgButtons::OK,
                   platform::MsgIcon::None);
}

// The drive is set before the folder because the fallback reads it, and the file list takes
// dir.path() rather than home so that it follows the fallback.
void StartListsAtHome(platform::FileSystems& fileSystems, platform::DriveListBox& drive,
                      platform::DirListBox& dir, platform::FileListBox& file) {
    file.setPattern(QStringLiteral("*.gaf"));
    const QString home = fileSystems.homeFolder();
    drive.setDrive(fileSystems.driveOf(home));
    if (!dir.setPath(home)) dir.setPath(drive.drive());
    file.setPath(dir.path());
}

}  // namespace app::files
