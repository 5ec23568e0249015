// The text export window.
#include "instrument/text_export_window.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWidget>

#include "instrument/logger_memory_window.h"
#include "instrument/text_export.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"

namespace instrument {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Lets the user choose a folder and a file name and saves the logger window's readings there as
// text. A choice runs down the lists, from drive to folder to files, through their Change
// handlers. Typing a name fixes the target folder and the full path shown in Label2, and SAVE
// works from those two. The readings are not kept here but fetched from TDSForm1 at the moment of
// saving, and that window is shown again afterwards. Handlers test ui_ before they use the
// controls.
const char* const kHelp =
    "保存したファイルを表計算ソフト（Microsoft Excel 97、2000 など）で開くには：\r\n"
    "1. 「ファイルを開く」でファイルの種類に「すべてのファイル」を選び、保存したファイルを開きます。\r\n"
    "2. テキスト ファイル "
    "ウィザードで「スペースによって右または左に揃えられた固定長フィールドのデータ」を選びます。\r\n"
    "3. プレビューで日付と時刻の列を一つの列にまとめ、測定値の隣に置いて「完了」を押します。\r\n"
    "4. 日付と時刻の列が「#####」と表示されたときは、列の幅を広げてからブックを保存して下さい。";

}  // namespace

// Only stores references; the controls do not exist until build() runs.
FileSForm::FileSForm(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("FileSForm")),
      shell_(shell),
      fileSystems_(shell.services().fileSystems) {}

FileSForm::~FileSForm() = default;

void FileSForm::build(QWidget& widget) {
    // Created first, because the handlers take a set ui_ to mean that the controls are there.
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("テキスト形式ファイル保存"));
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* panel = new platform::PictureBox(&widget);
    platform::PlaceTwips(panel, 120, 120, 5475, 2895);
    platform::NameControl(panel, QStringLiteral("Picture1"));
    platform::MakeLabel(panel, QStringLiteral("Label1(0)"), QStringLiteral("DriveName"), 240, 120, 975, 255);
    ui.Drive1 = new platform::DriveListBox(fileSystems_, panel);
    platform::PlaceTwips(ui.Drive1, 240, 360, 2295, 300);
    platform::NameControl(ui.Drive1, QStringLiteral("Drive1"), QStringLiteral("DriveName"));
    platform::MakeLabel(panel, QStringLiteral("Label1(1)"), QStringLiteral("DirName"), 240, 840, 975, 255);
    ui.Dir1 = new platform::DirListBox(fileSystems_, panel);
    platform::PlaceTwips(ui.Dir1, 240, 1080, 2295, 1140);
    platform::NameControl(ui.Dir1, QStringLiteral("Dir1"), QStringLiteral("DirName"));
    platform::MakeLabel(panel, QStringLiteral("Label1(4)"), QStringLiteral("FileList"), 2880, 120, 975, 255);
    ui.File1 = new platform::FileListBox(panel);
    platform::PlaceTwips(ui.File1, 2880, 360, 2295, 810);
    platform::NameControl(ui.File1, QStringLiteral("File1"), QStringLiteral("FileList"));
    platform::MakeLabel(panel, QStringLiteral("Label1(2)"), QStringLiteral("FileName"), 2880, 1320, 975, 255);
    ui.Text7 = new platform::TextBox(panel);
    platform::PlaceTwips(ui.Text7, 2880, 1560, 2295, 270);
    platform::NameControl(ui.Text7, QStringLiteral("Text7"), QStringLiteral("FileName"));
    ui.Command6 = platform::MakeButton(panel, QStringLiteral("Command6"), QStringLiteral("SAVE"), 2880, 1920,
                                       1335, 375);
    platform::MakeLabel(panel, QStringLiteral("Label1(3)"), QStringLiteral("保存先："), 360, 2520, 735, 255);
    ui.Label2 = platform::MakeLabel(panel, QStringLiteral("Label2"), QString(), 1080, 2520, 3975, 255);
    // Outside the panel: never shown.
    ui.Command1 = platform::MakeButton(panel, QStringLiteral("Command1"), QStringLiteral("Cancel"), 11850,
                                       7740, 3000, 1680);

    auto* help = new QPlainTextEdit(QString::fromUtf8(kHelp), &widget);
    help->setReadOnly(true);
    help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::PlaceTwips(help, 120, 3060, 5475, 1155);
    platform::NameControl(help, QStringLiteral("Text1"));

    // The lists start on the working folder and are filled from drive to files, each from the one
    // before.
    const QString working = fileSystems_.workingFolder();
    ui.Drive1->setDrive(fileSystems_.driveOf(working));
    ui.Dir1->setPath(working);
    ui.File1->setPath(ui.Dir1->path());

    // Connected only after the lists are filled. Earlier, setting the drive could run
    // Drive1_Change, which opens the drive's start folder and may show a message while the window
    // is still being built. This is also why the file list was given its path by hand above.
    connect(ui.Drive1, &platform::DriveListBox::Change, this, &FileSForm::Drive1_Change);
    connect(ui.Dir1, &platform::DirListBox::Change, this, &FileSForm::Dir1_Change);
    connect(ui.Text7, &platform::TextBox::Change, this, &FileSForm::Text7_Change);
    connect(ui.Command6, &QPushButton::clicked, this, &FileSForm::Command6_Click);
    connect(ui.Command1, &QPushButton::clicked, this, &FileSForm::Command1_Click);

    // The order matters: setFixedSize freezes the size that resizeTwips has just given, and
    // centring needs the final size.
    resizeTwips(5715, 4335);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

void FileSForm::Form_Activate() {
    if (!ui_) return;
    // The user's documents folder; when it cannot be opened the lists stay.
    const QString documents = fileSystems_.documentsFolder();
    // The tests run from left to right, so no empty path reaches the folder list. ui_ is tested
    // again after setPath because a folder change runs Dir1_Change and whatever else listens to
    // it.
    if (documents.isEmpty() || !ui_->Dir1->setPath(documents) || !ui_) return;
    // The drive list follows without opening the drive's own start folder.
    const QSignalBlocker quiet(ui_->Drive1);
    ui_->Drive1->setDrive(fileSystems_.driveOf(documents));
}

// Opens the start folder of the chosen drive; the file list then follows through Dir1_Change. If
// the folder cannot be opened, the user is asked to choose another drive.
void FileSForm::Drive1_Change() {
    if (!ui_) return;
    if (!ui_->Dir1->setPath(fileSystems_.startFolder(ui_->Drive1->drive())))
        shell_.services().messages.show({QStringLiteral("ほかのドライブを選択して下さい。"),
                                         QStringLiteral("ドライブの変更のお願い"), MsgButtons::OK,
                                         MsgIcon::None});
}

void FileSForm::Dir1_Change() {
    if (ui_) ui_->File1->setPath(ui_->Dir1->path());
}

// Takes the folder that is open while the name is being edited. Choosing another folder later
// changes neither targetFolder_ nor Label2 until the name is edited again, so Label2 shows the
// path that SAVE will use.
void FileSForm::Text7_Change() {
    if (!ui_) return;
    targetFolder_ = ui_->Dir1->path();
    ui_->Label2->setText(platform::JoinPath(targetFolder_, ui_->Text7->text()));
}

// The message comes before the focus, so the user returns to the name box ready to correct it. ui_
// is tested after the message because the window may have gone while it was up.
void FileSForm::refuse(const QString& text) {
    shell_.services().messages.show({text, QStringLiteral("Save"), MsgButtons::OK, MsgIcon::Exclamation});
    if (ui_) ui_->Text7->setFocus();
}

// Checks the name by its text first, then against the folder, and only then fetches and encodes
// the readings. Each refusal returns with the window still open and the logger's list untouched,
// so the user can try again.
void FileSForm::Command6_Click() {
    if (!ui_) return;
    const QString name = ui_->Text7->text();
    switch (CheckExportName(name)) {
        case NameProblem::Empty:
            return refuse(QStringLiteral("テキスト保存時のファイル名を入力して下さい｡"));
        case NameProblem::NotAFileName:
            return refuse(
                QStringLiteral("ファイル名にフォルダー（「/」「\\」「.」「..」）は指定できません｡"));
        case NameProblem::None:
            break;
    }
    // The path and targetFolder_ were set together in Text7_Change, so the search for an equal
    // name looks in the same folder that the file is written to.
    const QString path = ui_->Label2->text();
    auto& files = shell_.services().files;
    // Letter case is ignored, so "DATA.TXT" is refused beside "data.txt".
    if (NameTaken(files.entries(targetFolder_), name))
        return refuse(QStringLiteral("同じファイル名が存在します。ファイル名を変更して下さい｡"));
    // The source decides which texts count: the range lines after a range read, otherwise the
    // channel texts.
    auto& logger = shell_.windowAs<TDSForm1>(app::WindowId::TDSForm1);
    const auto bytes =
        ExportBytes(logger.source() == ReadSource::Range, logger.rangeLines(), logger.channelTexts());
    // A failed encoding and a failed write end in the same message. The encoding is tested first,
    // since *bytes may be read only when it holds a value.
    if (!bytes || !files.writeNew(path, *bytes))
        return refuse(QStringLiteral("ファイルを保存できませんでした｡\r\n") + path);
    // Reached only once the file is written. The answer to the message is not used, so both of its
    // buttons lead back to the logger window.
    shell_.services().beeper.beep();
    shell_.services().messages.show({QStringLiteral("データを保存しました。"), QStringLiteral("Save"),
                                     MsgButtons::OKCancel, MsgIcon::Information});
    backToLogger(true);
}

// Leaves without saving, and the logger window keeps its range list.
void FileSForm::Command1_Click() {
    backToLogger(false);
}

// shell_ is still read after close(), so this object must outlive that call.
void FileSForm::backToLogger(bool exported) {
    close();
    auto& logger = shell_.windowAs<TDSForm1>(app::WindowId::TDSForm1);
    // Only a finished export clears the list; after a cancel the lines are still there to be
    // saved.
    if (exported) logger.clearRangeList();
    logger.show();
}

}  // namespace instrument
