// The save window: writes the test to a data file and records it as the
// current file; owns the automatic backup.
#include "app/save_window.h"

#include <QGroupBox>
#include <QWidget>

#include "app/file_window_parts.h"
#include "platform/core/text.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "record/crash_marker.h"
#include "record/record_file.h"

namespace app {

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The size of one record file, in KB.
constexpr double kRecordKilobytes = 145.0;

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                     int width, int height) {
    auto* frame = new QGroupBox(caption, parent);
    files::PaintFace(frame);
    platform::PlaceTwips(frame, left, top, width, height);
    platform::NameControl(frame, name);
    return frame;
}

// The name as typed and the name without a typed extension: only ".gaf" and
// ".GAF" count as one.
struct SaveName {
    QString base;
    bool typedExtension = false;
};

SaveName SplitSaveName(const QString& name) {
    if (name.endsWith(QStringLiteral(".gaf")) || name.endsWith(QStringLiteral(".GAF")))
        return {name.left(name.size() - 4), true};
    return {name, false};
}

bool HasForbiddenCharacter(const QString& base) {
    for (const QChar c : {QChar(u'.'), QChar(u':'), QChar(u'：'), QChar(u'/')}) {
        if (base.contains(c)) return true;
    }
    return false;
}

}  // namespace

SaveForm::SaveForm(Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("SaveForm")),
      shell_(shell),
      fileSystems_(shell.services().fileSystems) {}

SaveForm::~SaveForm() = default;

void SaveForm::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("データの保存"));
    files::FixedDialogFrame(widget);
    files::PaintWindow(widget);

    ui.Label7 = files::MakeFloppyNotice(widget, 7860, platform::StyleColor(platform::draw::kWhite));

    // The three lists with their headings.
    ui.Label1[0] = platform::MakeLabel(&widget, QStringLiteral("Label1(0)"), QStringLiteral("ドライブ"), 120,
                                       390, 3300, 255);
    ui.Label1[1] = platform::MakeLabel(&widget, QStringLiteral("Label1(1)"), QStringLiteral("ディレクトリ"),
                                       120, 1050, 3300, 255);
    ui.Label1[2] = platform::MakeLabel(&widget, QStringLiteral("Label1(4)"), QStringLiteral("ファイルリスト"),
                                       3600, 390, 2700, 255);
    for (auto* heading : ui.Label1) files::PaintFace(heading);

    ui.Drive1 = new platform::DriveListBox(fileSystems_, &widget);
    platform::PlaceTwips(ui.Drive1, 120, 660, 3300, 330);
    platform::NameControl(ui.Drive1, QStringLiteral("Drive1"), QStringLiteral("ドライブ"));
    ui.Dir1 = new platform::DirListBox(fileSystems_, &widget);
    platform::PlaceTwips(ui.Dir1, 120, 1320, 3300, 2340);
    platform::NameControl(ui.Dir1, QStringLiteral("Dir1"), QStringLiteral("ディレクトリ"));
    ui.File1 = new platform::FileListBox(&widget);
    QPalette face = ui.File1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    ui.File1->setPalette(face);
    platform::PlaceTwips(ui.File1, 3600, 660, 2700, 3000);
    platform::NameControl(ui.File1, QStringLiteral("File1"), QStringLiteral("ファイルリスト"));

    ui.Command4 = platform::MakeButton(&widget, QStringLiteral("Command4"), QStringLiteral("HELP"), 6480, 660,
                                       1500, 420);

    // Where the file goes.
    ui.Frame1 = MakeFrame(&widget, QStringLiteral("Frame1"),
                          QStringLiteral("保存先（下記の場所に保存されます。）"), 120, 3780, 7860, 780);
    ui.Text2 = new platform::PathBox(ui.Frame1);
    platform::PlaceTwips(ui.Text2, 120, 270, 7620, 450);
    platform::NameControl(ui.Text2, QStringLiteral("Text2"), QStringLiteral("保存先"));

    // The supervisor.
    ui.Frame2 = MakeFrame(&widget, QStringLiteral("Frame2"), QStringLiteral("試験責任者（空白でも可）"), 120,
                          4650, 3600, 1260);
    ui.Label3 = platform::MakeLabel(ui.Frame2, QStringLiteral("Label3"), QStringLiteral("責任者氏名 ："), 120,
                                    330, 1200, 255);
    ui.Text1 = new platform::TextBox(ui.Frame2);
    ui.Text1->setToolTip(QStringLiteral("空白でも可"));
    platform::PlaceTwips(ui.Text1, 1320, 300, 2160, 315);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("責任者氏名"));
    ui.Check1 = new platform::CheckBox(QStringLiteral("項目・名前を印刷しない。"), ui.Frame2);
    ui.Check1->setToolTip(QStringLiteral("印刷する時に項目をなくす場合チェック。"));
    platform::PlaceTwips(ui.Check1, 120, 780, 3360, 315);
    platform::NameControl(ui.Check1, QStringLiteral("Check1"));

    // The file name.
    ui.Frame3 = MakeFrame(&widget, QStringLiteral("Frame3"),
                          QStringLiteral("保存ファイル名（半角英数で入力）"), 3840, 4650, 4140, 720);
    ui.Text7 = new platform::TextBox(ui.Frame3);
    platform::PlaceTwips(ui.Text7, 120, 300, 3900, 315);
    platform::NameControl(ui.Text7, QStringLiteral("Text7"), QStringLiteral("保存ファイル名"));

    ui.Command2 = platform::MakeButton(&widget, QStringLiteral("Command2"), QStringLiteral("メニュー"), 3840,
                                       5490, 1080, 420);
    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("キャンセル"),
                                       4980, 5490, 1200, 420);
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"),
                                       QStringLiteral("ファイル保存実行"), 6240, 5490, 1740, 420);

    // Outside the visible area.
    ui.Command5 = platform::MakeButton(&widget, QStringLiteral("Command5"), QStringLiteral("Command5"), 8400,
                                       240, 1200, 420);
    ui.Label2 = platform::MakeLabel(&widget, QStringLiteral("Label2"), QString(), 8400, 780, 1200, 255);
    // Never seen: a new count asks for no drawing.
    ui.Label2->hide();

    // The lists start in the home folder.
    files::StartLists(*this, fileSystems_, *ui.Drive1, *ui.Dir1, *ui.File1);
    connect(ui.Text7, &platform::TextBox::Change, this, &SaveForm::Text7_Change);
    connect(ui.Command1, &QPushButton::clicked, this, &SaveForm::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &SaveForm::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &SaveForm::Command3_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &SaveForm::Command4_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &SaveForm::Command5_Click);

    setDefaultButton(ui.Command1);
    resizeTwips(8100, 6060);
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

bool SaveForm::overwriteMode() const {
    return shell_.state().run.OverwriteSaveFlag == -1;
}

void SaveForm::Form_Activate() {
    if (!ui_) return;
    const auto& supervisor = shell_.record().supervisor;
    ui_->Text1->setText(files::Shown(supervisor.SupervisorName.toQString()));
    ui_->Check1->setValue(supervisor.HideSupervisorOnPrint != 0 ? 1 : 0);
    ui_->Command2->setEnabled(!overwriteMode());

    // Back to the current file's place; a drive or folder that is gone
    // leaves the lists where they are.
    const auto current = shell_.state().currentFile;
    if (current.CurrentFilePath.isEmpty()) return;
    ui_->Drive1->setDrive(current.CurrentFileDrive);
    if (!ui_) return;
    ui_->Dir1->setPath(current.CurrentFileDir);
    if (!ui_) return;
    ui_->Text2->setText(current.CurrentFilePath);
    ui_->Text7->setText(current.CurrentFileName);
}

void SaveForm::Drive1_Change() {
    if (!ui_) return;
    if (!ui_->Dir1->setPath(fileSystems_.startFolder(ui_->Drive1->drive()))) {
        shell_.services().messages.show(files::OtherDriveMessage());
        return;
    }
    if (ui_) rebuildPath();
}

void SaveForm::Dir1_Change() {
    if (!ui_) return;
    ui_->File1->setPath(ui_->Dir1->path());
    targetFolder_ = ui_->Dir1->path();
    rebuildPath();
    // A drive whose free space cannot be read gives no warning.
    if (!countRemainingFiles() || platform::LeadingNumber(ui_->Label2->text()) >= 1) return;
    shell_.services().messages.show(files::Message(
        QStringLiteral("保存場所：") + targetFolder_.toUpper() + fileSystems_.volumeName(targetFolder_) +
            files::kCrLf + QStringLiteral("保存するための空き容量がたりません。(最低 145KB 必要)"),
        QStringLiteral("Rilvanto"), MsgButtons::OK, MsgIcon::None));
}

bool SaveForm::countRemainingFiles() {
    const auto free = fileSystems_.freeBytes(targetFolder_);
    if (!free) {
        ui_->Label2->clear();
        return false;
    }
    ui_->Label2->setText(
        platform::FormatPicture(static_cast<double>(*free) / 1024.0 / kRecordKilobytes, "#########0"));
    return true;
}

void SaveForm::rebuildPath() {
    ui_->Text2->setText(platform::JoinPath(ui_->Dir1->path(), ui_->Text7->text()));
}

void SaveForm::Text7_Change() {
    if (ui_) rebuildPath();
}

void SaveForm::File1_Click() {
    if (!ui_) return;
    const int row = ui_->File1->listIndex();
    if (row >= 0) ui_->Text7->setText(ui_->File1->item(row)->text());
}

void SaveForm::Command4_Click() {
    const QString text =
        QStringLiteral("・データを保存する際の注意と方法・") + files::kCrLf + files::kCrLf +
        QStringLiteral("1.ドライブは、▼を押して選択して下さい。") + files::kCrLf +
        QStringLiteral("2.ディレクトリは、保存したい場所をダブルクリックし、開いた状態にして下さい。") +
        files::kCrLf +
        QStringLiteral("3.ファイルリストは、以前に作成したデータに上書きする場合に選択して下さい。") +
        files::kCrLf +
        QStringLiteral("4.試験責任者名は、空白のままで可。（項目及び名前を印刷しない時はﾁｪｯｸを付ける。）") +
        files::kCrLf + QStringLiteral("5.ファイル名に、記号を使用しないで下さい。（ｱﾝﾀﾞｰﾊﾞｰは、可。）") +
        files::kCrLf;
    shell_.services().messages.show(
        files::Message(text, QStringLiteral("Rilvanto"), MsgButtons::OK, MsgIcon::None));
}

void SaveForm::Command2_Click() {
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form1);
}

void SaveForm::Command3_Click() {
    hide();
    if (!overwriteMode()) shell_.showWindow(WindowId::Form9);
}

bool SaveForm::onQueryUnload(platform::CloseReason reason) {
    if (reason != platform::CloseReason::User) return true;
    // The window has no close box; a close from the window system is taken
    // for its cancel, which only hides it.
    Command3_Click();
    return false;
}

void SaveForm::storeSupervisor() {
    auto& supervisor = shell_.record().supervisor;
    supervisor.SupervisorName.store(platform::Trimmed(ui_->Text1->text()));
    supervisor.HideSupervisorOnPrint = ui_->Check1->value() == 1 ? 1 : 0;
}

void SaveForm::Command1_Click() {
    if (!ui_) return;
    auto& services = shell_.services();
    const QString typed = ui_->Text7->text();
    const SaveName name = SplitSaveName(typed);

    // A name that is only an extension (".gaf") or only blanks is no name:
    // it would write a hidden file or a file named by blanks.
    if (platform::Trimmed(name.base).isEmpty()) {
        services.messages.show(files::Message(QStringLiteral("ファイル名を入力して下さい｡"),
                                              QStringLiteral("Save"), MsgButtons::OK, MsgIcon::Exclamation));
        return;
    }
    if (HasForbiddenCharacter(name.base)) {
        services.messages.show(
            files::Message(QStringLiteral("保存するファイル名に記号や点などは使用できません。") +
                               files::kCrLf + QStringLiteral("（拡張子 gaf の区切り記号の点は除く）"),
                           QStringLiteral("ファイル名入力文字制限"), MsgButtons::OK, MsgIcon::None));
        if (!ui_) return;
        ui_->Text7->setText(name.base);
        ui_->Text7->setFocus();
        return;
    }

    // An existing file of that name: the list is read again first, so that
    // a file written meanwhile is not replaced without the question. The
    // file replaced is the one of the name as it will be written; only when
    // there is none is it the first entry that differs from it in the case
    // of its extension.
    ui_->File1->refresh();
    const QString written = name.typedExtension ? typed : typed + QStringLiteral(".gaf");
    QString existing;
    for (const QString& entry : ui_->File1->fileNames()) {
        if (entry != name.base + QStringLiteral(".gaf") && entry != name.base + QStringLiteral(".GAF"))
            continue;
        if (existing.isEmpty() || entry == written) existing = entry;
        if (entry == written) break;
    }
    if (!existing.isEmpty()) {
        services.beeper.beep();
        const MsgResult answer = services.messages.show(
            files::Message(QStringLiteral("同じファイル名が存在します。上書き保存しますか？"),
                           QStringLiteral("Save"), MsgButtons::YesNoCancel, MsgIcon::Information));
        if (!ui_) return;
        if (answer == MsgResult::No) {
            ui_->Text7->clear();
            return;
        }
        if (answer != MsgResult::Yes) return;
    }
    if (!name.typedExtension) ui_->Text7->setText(typed + QStringLiteral(".gaf"));
    // Names that differ in letter case are different files here: the
    // overwrite writes the file that the question named.
    if (!existing.isEmpty() && ui_->Text7->text() != existing) ui_->Text7->setText(existing);

    storeSupervisor();
    const QString path = ui_->Text2->text();
    // A backup still being written ends first, so that it never lands after
    // this save on the same file.
    services.files.settle();
    if (!record::WriteTestRecord(shell_.record(), path)) {
        services.messages.show(
            files::Message(QStringLiteral("データを保存出来ませんでした。") + files::kCrLf +
                               QStringLiteral("保存先：") + path + files::kCrLf +
                               QStringLiteral("保存先のフォルダ、空き容量、書き込みの許可を確認して下さい。"),
                           QStringLiteral("Save"), MsgButtons::OK, MsgIcon::Exclamation));
        return;
    }
    shell_.state().run.EditingFlag = 0;
    services.beeper.beep();

    // From here on nothing stops the save: a count that cannot be read keeps
    // the last one.
    targetFolder_ = ui_->Dir1->path();
    const QString lastCount = ui_->Label2->text();
    if (!countRemainingFiles()) ui_->Label2->setText(lastCount);
    const QString count = ui_->Label2->text();
    const QString drive = ui_->Drive1->drive();
    const QString folder = ui_->Dir1->path();
    const QString fileName = platform::Trimmed(ui_->Text7->text());
    ui_->File1->refresh();
    services.messages.show(files::Message(
        QStringLiteral("データを保存しました。") + files::kCrLf + QStringLiteral("保存先：") + targetFolder_ +
            QStringLiteral(" へ") + files::kCrLf + QStringLiteral("保存出来るファイル数は、あと ") + count +
            QStringLiteral(" ファイルです。"),
        QStringLiteral("Rilvanto"), MsgButtons::OK, MsgIcon::None));
    auto& current = shell_.state().currentFile;
    current.CurrentFileDrive = drive;
    current.CurrentFileDir = folder;
    current.CurrentFilePath = path;
    current.CurrentFileName = fileName;

    if (overwriteMode()) {
        hide();
    } else {
        shell_.showWindow(WindowId::Form1);
        hide();
    }
}

void SaveForm::AutoSaveTest() {
    if (!isLoaded()) load();  // created again, hidden
    if (ui_ && isVisible()) storeSupervisor();
    // The backup is replaced whole or not at all: a failed write leaves the
    // previous one as it was, and is said once. The durable write follows in
    // the background: the command that saves goes on at once.
    shell_.WriteBackup();
}

}  // namespace app
