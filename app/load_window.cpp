// The load window: a data file, a sample or the backup becomes the test in
// memory; a click on a file only shows its information.
#include "app/load_window.h"

#include <QLineEdit>
#include <QWidget>

#include "app/file_window_parts.h"
#include "platform/core/text.h"
#include "platform/ui/combo_box.h"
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

const QString kSampleListText = QStringLiteral("サンプルデータリスト");
const QString kSelectFromList = QStringLiteral("削除するﾌｧｲﾙを、ﾘｽﾄから選択して下さい。");

// The text up to its first NUL character, as a label shows a field.
QString UpToNul(const QString& text) {
    // A search result of -1 means there is no NUL and the text passes through whole. Otherwise the
    // NUL and all that follows it is cut, so "AB", NUL, "C" gives "AB", and a NUL in first place
    // gives an empty text.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

}  // namespace

// The entry number is the row in Combo1, since build adds the captions in this order. A number
// outside 0 to 5 gives an empty text instead of a read past the table.
QString ReadForm::sampleCaption(int entry) {
    static const QString captions[kSampleEntries] = {
        QStringLiteral("サンプルデータNo.1"),  QStringLiteral("サンプルデータNo.２"),
        QStringLiteral("サンプルデータNo.３"), QStringLiteral("サンプルデータNo.４"),
        QStringLiteral("サンプルデータNo.５"), QStringLiteral("バックアップデータ"),
    };
    return entry >= 0 && entry < kSampleEntries ? captions[entry] : QString();
}

QString ReadForm::sampleFile(int entry) {
    // The last entry, 5, is the backup and has to be caught before the name is built; otherwise it
    // would come out as "SampleData6.cmf". Entries 0 to 4 become "SampleData1.cmf" to
    // "SampleData5.cmf", and a number out of range gives an empty name.
    if (entry == kSampleEntries - 1) return record::kAutoSaveFile;
    if (entry < 0 || entry >= kSampleEntries) return {};
    return QStringLiteral("SampleData%1.cmf").arg(entry + 1);
}

ReadForm::ReadForm(Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("ReadForm")),
      shell_(shell),
      fileSystems_(shell.services().fileSystems) {}

ReadForm::~ReadForm() = default;

// Creates the controls frame by frame, sets their starting state and connects the handlers of the
// name box, buttons, lock and sample list last, so the values set here do not reach those
// handlers. The file list's folder comes from the folder list, and the path box joins that folder
// with the name box.
void ReadForm::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;

    widget.setWindowTitle(QStringLiteral("データファイルの読み込み"));
    files::FixedDialogFrame(widget);

    ui.Label7 = files::MakeFloppyNotice(widget, 8760, platform::StyleColor(platform::draw::kRed));

    // The frames that group the controls, each with its caption.
    struct FrameSpec {
        const char16_t* caption;
        int left, top, width, height;
    };
    // The order is fixed by the code below, which puts the drive list in frame 0, the folder list
    // in 1, the file list in 2, the name box in 3, the path box in 4 and the information lines in
    // 5. All sizes are in twips and relative to the window.
    const FrameSpec frames[6] = {
        {u"ﾃﾞｰﾀﾄﾞﾗｲﾌﾞ", 120, 360, 3240, 720},
        {u"ﾃﾞｨﾚｸﾄﾘ", 120, 1140, 3240, 2700},
        {u"ﾌｧｲﾙﾘｽﾄ（選択して下さい。）", 3480, 360, 2880, 3480},
        {u"読込ファイル名（半角英数で入力）", 120, 3960, 3240, 720},
        {u"読込先", 3480, 3960, 5400, 720},
        {u"ファイルの情報", 120, 4800, 5880, 1860},
    };
    for (int k = 0; k < 6; ++k) {
        const FrameSpec& f = frames[k];
        ui.Frame[k] = new platform::PictureBox(&widget);
        ui.Frame[k]->setFrameShape(QFrame::StyledPanel);
        platform::PlaceTwips(ui.Frame[k], f.left, f.top, f.width, f.height);
        platform::NameControl(ui.Frame[k], QStringLiteral("Picture1(%1)").arg(k),
                              QString::fromUtf16(f.caption));
        // The caption is a child of its frame, so its place counts from the frame's corner. It
        // keeps 60 twips free on both sides: a frame 3240 wide gets a caption of 3120.
        ui.Label4[k] = platform::MakeLabel(ui.Frame[k], QStringLiteral("Label4(%1)").arg(k),
                                           QString::fromUtf16(f.caption), 60, 30, f.width - 120, 255);
    }
    ui.Label4[3]->setAlignment(Qt::AlignCenter);

    ui.Drive1 = new platform::DriveListBox(fileSystems_, ui.Frame[0]);
    platform::PlaceTwips(ui.Drive1, 60, 300, 3120, 330);
    platform::NameControl(ui.Drive1, QStringLiteral("Drive1"), QStringLiteral("ﾃﾞｰﾀﾄﾞﾗｲﾌﾞ"));
    ui.Dir1 = new platform::DirListBox(fileSystems_, ui.Frame[1]);
    ui.Dir1->setToolTip(QStringLiteral("ﾃﾞｨﾚｸﾄﾘの操作は、全てﾀﾞﾌﾞﾙｸﾘｯｸです。"));
    platform::PlaceTwips(ui.Dir1, 60, 300, 3120, 2340);
    platform::NameControl(ui.Dir1, QStringLiteral("Dir1"), QStringLiteral("ﾃﾞｨﾚｸﾄﾘ"));
    ui.File1 = new platform::FileListBox(ui.Frame[2]);
    ui.File1->setToolTip(QStringLiteral("クリックして色を反転させて下さい。"));
    platform::PlaceTwips(ui.File1, 60, 300, 2760, 3120);
    platform::NameControl(ui.File1, QStringLiteral("File1"), QStringLiteral("ﾌｧｲﾙﾘｽﾄ"));

    ui.Text2 = new platform::TextBox(ui.Frame[3]);
    // Switches the input method off for this box, in line with the frame's caption, which asks for
    // half-width letters and digits.
    ui.Text2->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui.Text2->setToolTip(QStringLiteral("出来る限り８文字以内にして下さい。"));
    platform::PlaceTwips(ui.Text2, 60, 300, 3120, 330);
    platform::NameControl(ui.Text2, QStringLiteral("Text2"), QStringLiteral("読込ファイル名"));
    ui.Text1 = new platform::PathBox(ui.Frame[4]);
    platform::PlaceTwips(ui.Text1, 60, 270, 5280, 420);
    platform::NameControl(ui.Text1, QStringLiteral("Text1"), QStringLiteral("読込先"));

    // The information lines with their captions, top to bottom.
    struct InfoLine {
        int label;                // index of Label2
        const char16_t* caption;  // caption beside it, none for the project's second line
        int captionIndex;         // index of Label1, -1 for Label3
    };
    // The rows stand in display order, which differs from the order of the Label2 indexes. Between
    // them they must name each index from 0 to 5 once, because clearInformation and File1_Click
    // use the Label2 pointers without a null check. The caption indexes fill Label1(0) to (3) in
    // the same way.
    const InfoLine lines[6] = {
        {3, u"試験の種類   ：", 2},  {0, u"工事件名　　　：", 0}, {1, nullptr, 0},
        {2, u"テンドン種別　：", 1}, {4, u"使用単位　 　：", 3},  {5, u"責任者氏名　：", -1},
    };
    for (int row = 0; row < 6; ++row) {
        // Rows are 255 twips apart, the height of a label: row 0 starts at 300, row 5 at 1575, and
        // its foot at 1830 still lies inside the frame's 1860.
        const int top = 300 + row * 255;
        const InfoLine& line = lines[row];
        if (line.caption) {
            const QString caption = QString::fromUtf16(line.caption);
            if (line.captionIndex >= 0) {
                ui.Label1[line.captionIndex] =
                    platform::MakeLabel(ui.Frame[5], QStringLiteral("Label1(%1)").arg(line.captionIndex),
                                        caption, 60, top, 1500, 255);
            } else {
                ui.Label3 =
                    platform::MakeLabel(ui.Frame[5], QStringLiteral("Label3"), caption, 60, top, 1500, 255);
            }
        }
        auto* info = platform::MakeLabel(ui.Frame[5], QStringLiteral("Label2(%1)").arg(line.label), QString(),
                                         1560, top, 4260, 255);
        // Indexes 0 and 1 are the two lines of the project name; they get the smaller type.
        if (line.label <= 1) info->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
        ui.Label2[line.label] = info;
    }

    // The buttons, the lock and the sample list on the right.
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("読み込み実行"),
                                       6480, 420, 2400, 480);
    QFont bold = ui.Command1->font();
    bold.setBold(true);
    ui.Command1->setFont(bold);
    ui.Command2 = platform::MakeButton(&widget, QStringLiteral("Command2"), QStringLiteral("メニュー"), 6480,
                                       1020, 2400, 420);
    ui.Check1 = new platform::CheckBox(QString(), &widget);
    platform::PlaceTwips(ui.Check1, 6480, 1620, 300, 300);
    platform::NameControl(ui.Check1, QStringLiteral("Check1"), QStringLiteral("ﾌｧｲﾙ削除のロック"));
    // Ticked means locked. Check1_Click is not connected yet, so this cannot flip the buttons; the
    // matching state, load enabled and delete disabled, is set directly.
    ui.Check1->setValue(1);
    ui.Command3 = platform::MakeButton(&widget, QStringLiteral("Command3"), QStringLiteral("ﾌｧｲﾙ削除"), 6840,
                                       1560, 2040, 420);
    ui.Command3->setEnabled(false);
    ui.Label5 = platform::MakeLabel(&widget, QStringLiteral("Label5"),
                                    QStringLiteral("サンプルデータを読み込む際は、右から選択。"), 6480, 2220,
                                    2400, 480);
    ui.Label5->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
    ui.Label5->setWordWrap(true);
    ui.Combo1 = new platform::ComboBox(&widget);
    for (int entry = 0; entry < kSampleEntries; ++entry) ui.Combo1->addItem(sampleCaption(entry));
    // No row is selected at first, and the text shows the list's title as a prompt. Combo1_Click
    // ignores the index -1, so this state does not start a load.
    ui.Combo1->setCurrentIndex(-1);
    ui.Combo1->setText(kSampleListText);
    platform::PlaceTwips(ui.Combo1, 6480, 2760, 2400, 330);
    platform::NameControl(ui.Combo1, QStringLiteral("Combo1"), kSampleListText);

    // The receiver lies outside the visible area and takes no focus from
    // the keyboard: only the sample list reaches it.
    ui.Text3 = new QLineEdit(&widget);
    ui.Text3->setFocusPolicy(Qt::NoFocus);
    platform::PlaceTwips(ui.Text3, 9300, 240, 600, 300);
    platform::NameControl(ui.Text3, QStringLiteral("Text3"));

    // The lists start in the home folder.
    files::StartLists(*this, fileSystems_, *ui.Drive1, *ui.Dir1, *ui.File1);
    connect(ui.Text2, &platform::TextBox::Change, this, &ReadForm::Text2_Change);
    connect(ui.Command1, &QPushButton::clicked, this, &ReadForm::Command1_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &ReadForm::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &ReadForm::Command3_Click);
    connect(ui.Check1, &platform::CheckBox::Click, this, &ReadForm::Check1_Click);
    connect(ui.Combo1, &platform::ComboBox::Change, this, &ReadForm::Combo1_Change);
    connect(ui.Combo1, &platform::ComboBox::LostFocus, this, &ReadForm::Combo1_LostFocus);
    connect(ui.Combo1, &platform::ComboBox::Click, this, &ReadForm::Combo1_Click);

    setDefaultButton(ui.Command1);
    resizeTwips(9000, 6780);
    // Takes over the size that resizeTwips has just set, so it has to come after that call.
    widget.setFixedSize(widget.size());
    centerOnScreen();
}

// Lets a close by the program itself through, which is the kind leaveToMenu makes. A close by the
// user is turned into the menu button and then refused, as the handler has already dealt with the
// window.
bool ReadForm::onQueryUnload(platform::CloseReason reason) {
    if (reason != platform::CloseReason::User) return true;
    // The window has no close box; a close from the window system leaves as
    // "メニュー" does.
    Command2_Click();
    return false;
}

// Closes before the menu is shown, so that two main windows do not stand side by side. The
// controls may be gone once close returns, so callers must read what they need from ui_ beforehand
// and touch no control afterwards.
void ReadForm::leaveToMenu() {
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form1);
}

void ReadForm::Form_Activate() {
    if (!ui_) return;
    // Taken as a copy, so drive, folder, path and name still belong together if a message is
    // answered while the lists are being moved.
    const auto current = shell_.state().currentFile;
    if (!current.CurrentFilePath.isEmpty()) {
        // A drive or folder that can no longer be reached leaves the lists
        // where they are (with the drive message at most).
        ui_->Drive1->setDrive(current.CurrentFileDrive);
        // The drive change can bring up a message, and the window may have lost its controls by
        // the time it is answered.
        if (!ui_) return;
        ui_->Dir1->setPath(current.CurrentFileDir);
        ui_->Text1->setText(current.CurrentFilePath);
        ui_->Text2->setText(current.CurrentFileName);
    }
    // Also done without a current file, so files added or removed in the meantime show up in the
    // lists.
    ui_->Dir1->refresh();
    ui_->File1->refresh();
}

void ReadForm::Drive1_Change() {
    if (!ui_) return;
    // Moves the folder list to the start folder of the chosen drive, and the file list follows
    // through Dir1_Change. If the folder cannot be set, the message asks for another drive and the
    // old folder stays in the list.
    if (ui_->Dir1->setPath(fileSystems_.startFolder(ui_->Drive1->drive()))) return;
    shell_.services().messages.show(files::OtherDriveMessage());
}

void ReadForm::Dir1_Change() {
    if (ui_) ui_->File1->setPath(ui_->Dir1->path());
}

// Expects the controls to exist; Text2_Change tests ui_ before it calls this. With the name box
// empty, the result is whatever JoinPath makes of the folder alone.
void ReadForm::rebuildPath() {
    ui_->Text1->setText(platform::JoinPath(ui_->Dir1->path(), ui_->Text2->text()));
}

void ReadForm::Text2_Change() {
    if (ui_) rebuildPath();
}

void ReadForm::clearInformation() {
    for (auto* line : ui_->Label2) line->clear();
}

void ReadForm::File1_Click() {
    if (!ui_) return;
    const int row = ui_->File1->listIndex();
    // A list without a selected row reports a negative index, and item must not be asked for that.
    if (row < 0) return;
    const QString name = ui_->File1->item(row)->text();
    ui_->Text2->setText(name);
    ui_->Text1->setText(platform::JoinPath(ui_->Dir1->path(), name));

    // The file is read into a record of its own for its information lines;
    // the test in memory stays as it is until a load.
    auto preview = std::make_unique<record::TestRecord>();
    shell_.services().files.settle();  // the backup as last saved
    // The name and the path stay filled in when the file cannot be read, but the old information
    // is wiped, so it does not appear to belong to the newly clicked file.
    if (!record::ReadTestRecord(*preview, ui_->Text1->text())) {
        clearInformation();
        return;
    }
    const auto& conditions = preview->conditions;
    ui_->Label2[3]->setText(files::Shown(conditions.TestKind.toQString()));
    ui_->Label2[0]->setText(files::Shown(conditions.ProjectName1.toQString()));
    ui_->Label2[1]->setText(files::Shown(conditions.ProjectName2.toQString()));
    ui_->Label2[2]->setText(files::Shown(conditions.TendonType.toQString()));
    // Zero stands for SI units; every other value is shown as gravitational units.
    ui_->Label2[4]->setText(conditions.UnitSystem == 0 ? QStringLiteral("S I 単位")
                                                       : QStringLiteral("重力単位"));
    ui_->Label2[5]->setText(UpToNul(preview->supervisor.SupervisorName.toQString()));
}

// The message tells the user that the data in memory is unchanged. Both load paths therefore call
// this and return before they touch the editing flag, the reading count or the averages.
void ReadForm::reportUnreadable(const QString& path) {
    shell_.services().beeper.beep();
    shell_.services().messages.show(
        files::Message(QStringLiteral("ファイル ") + path + QStringLiteral(" を読み込めませんでした。") +
                           files::kCrLf + QStringLiteral("メモリ上のデータはそのままです。"),
                       QStringLiteral("確認して下さい"), MsgButtons::OK, MsgIcon::Exclamation));
}

// Loads the file named in the name box. The name is first looked up in the file list, the record
// is then read, and only after a successful read are the flags and the current file renewed and
// the window left. Each failure gives a message and keeps the window open.
void ReadForm::Command1_Click() {
    if (!ui_) return;
    auto& services = shell_.services();
    const QString name = ui_->Text2->text();
    if (name.isEmpty()) {
        services.beeper.beep();
        services.messages.show(files::Message(QStringLiteral("ファイル名を入力して下さい。"),
                                              QStringLiteral("要求"), MsgButtons::OK, MsgIcon::Exclamation));
        return;
    }

    // The look-up is exact: the name, or the name with ".gaf" or ".GAF".
    QString matched;
    // The first entry in list order that fits wins. Typing "abc" finds "abc", "abc.gaf" or
    // "abc.GAF", but not "ABC.gaf", since the comparison respects case.
    for (const QString& entry : ui_->File1->fileNames()) {
        if (entry == name || entry == name + QStringLiteral(".gaf") ||
            entry == name + QStringLiteral(".GAF")) {
            matched = entry;
            break;
        }
    }
    if (matched.isEmpty()) {
        services.beeper.beep();
        // The message adds the ending only if the typed name lacks it: "abc" is reported as
        // "abc.gaf", while "abc.GAF" is reported as typed.
        const QString joint = name.right(3).toLower() == QStringLiteral("gaf") ? QStringLiteral(" は ")
                                                                               : QStringLiteral(".gaf は ");
        services.messages.show(files::Message(QStringLiteral("入力したﾃﾞｰﾀﾌｧｲﾙ名 ") + name + joint +
                                                  ui_->Dir1->path() + QStringLiteral(" には存在しません。"),
                                              QStringLiteral("確認して下さい"), MsgButtons::OK,
                                              MsgIcon::Exclamation));
        if (ui_) ui_->Text2->setFocus();
        return;
    }

    // The file read is the entry that matched, under its own name.
    ui_->Text2->setText(matched);
    // Set outright, so the path holds the matched entry whether or not the change of the name box
    // has already rebuilt it.
    ui_->Text1->setText(platform::JoinPath(ui_->Dir1->path(), matched));
    const QString path = ui_->Text1->text();
    // Lets pending file work finish first, since the chosen file may be one that is still being
    // written.
    shell_.services().files.settle();
    if (!record::ReadTestRecord(shell_.record(), path)) {
        reportUnreadable(path);
        if (ui_) ui_->File1->refresh();
        return;
    }
    auto& state = shell_.state();
    // The value -1 marks a test in work; the main menu picks its status clip by it and asks about
    // unsaved data on exit. Resetting the reading count and the averages keeps figures of the
    // previous test away from the new one.
    state.run.EditingFlag = -1;
    state.record.readings.DataReadingCount = 0;
    state.clearAverages();
    // Form_Activate uses these four values to return to the same place. They come from the
    // controls, so they must be stored before leaveToMenu closes the window.
    state.currentFile.CurrentFileDrive = ui_->Drive1->drive();
    state.currentFile.CurrentFileDir = ui_->Dir1->path();
    state.currentFile.CurrentFilePath = path;
    state.currentFile.CurrentFileName = platform::Trimmed(ui_->Text2->text());
    leaveToMenu();
}

void ReadForm::Command2_Click() {
    leaveToMenu();
}

// Swaps the two buttons, so loading and deleting are not enabled together. The new state is
// derived from the delete button and not from the tick, so the handler must run once for each
// change of the tick to stay in step with it.
void ReadForm::Check1_Click() {
    if (!ui_) return;
    const bool deleteWasEnabled = ui_->Command3->isEnabled();
    ui_->Command3->setEnabled(!deleteWasEnabled);
    ui_->Command1->setEnabled(deleteWasEnabled);
}

bool ReadForm::pathIsListedEntry() const {
    const QString path = ui_->Text1->text();
    const QString folder = ui_->File1->path();
    // The two lists can show different folders if the file list did not follow; its entries then
    // say nothing about the folder the user sees, and the path is refused.
    if (folder != ui_->Dir1->path()) return false;
    for (const QString& entry : ui_->File1->fileNames()) {
        // Compares complete paths, so a typed name such as "sub/a.gaf" does not pass just because
        // "a.gaf" is listed.
        if (platform::JoinPath(folder, entry) == path) return true;
    }
    return false;
}

void ReadForm::Command3_Click() {
    // The lock is tested here too, so a call that does not come from the button cannot delete
    // while it is set.
    if (!ui_ || !ui_->Command3->isEnabled()) return;
    auto& services = shell_.services();
    const QString path = ui_->Text1->text();
    if (path.isEmpty()) {
        services.beeper.beep();
        services.messages.show(
            files::Message(kSelectFromList, QStringLiteral("要求"), MsgButtons::OK, MsgIcon::Exclamation));
        if (ui_) ui_->File1->refresh();
        return;
    }
    services.beeper.beep();
    // Only a data file that the list shows, in the folder shown, is deleted:
    // not a path left over from another folder, nor a name with a folder
    // part. Any other name is refused before the question is asked.
    if (!path.endsWith(QStringLiteral("gaf")) || !pathIsListedEntry()) {
        services.messages.show(
            files::Message(kSelectFromList, QStringLiteral("要求"), MsgButtons::OK, MsgIcon::Exclamation));
        if (!ui_) return;
        // The name box goes first: a change there runs rebuildPath, which would put the folder
        // back into a path box that was cleared earlier.
        ui_->Text2->clear();
        ui_->Text1->clear();
        clearInformation();
        ui_->File1->refresh();
        return;
    }
    const MsgResult answer = services.messages.show(
        files::Message(path + QStringLiteral(" のﾌｧｲﾙを削除しますか？"), QStringLiteral("削除確認"),
                       MsgButtons::YesNo, MsgIcon::Question));
    if (!ui_) return;
    // Whatever the answer other than Yes, the file is kept and the lock is ticked again, so a new
    // attempt has to begin with unlocking.
    if (answer != MsgResult::Yes) {
        ui_->Check1->setValue(1);
        ui_->File1->refresh();
        return;
    }
    services.files.settle();  // no backup written after its removal
    // On failure the name and the path stay in their boxes, while the list is read again to show
    // what is really there.
    if (!services.files.remove(path)) {
        services.messages.show(
            files::Message(QStringLiteral("ファイル ") + path + QStringLiteral(" を削除出来ませんでした。"),
                           QStringLiteral("削除確認"), MsgButtons::OK, MsgIcon::Exclamation));
        if (!ui_) return;
        ui_->File1->refresh();
        ui_->Check1->setValue(1);
        return;
    }
    auto& current = shell_.state().currentFile;
    if (current.CurrentFilePath == path) current.CurrentFileName.clear();
    ui_->File1->refresh();
    ui_->Check1->setValue(1);
    ui_->Text2->clear();
    ui_->Text1->clear();
    clearInformation();
}

void ReadForm::Combo1_Change() {
    // Puts the prompt back when the user has emptied the text. Should setText raise another
    // change, the text is no longer empty and the second call ends at once.
    if (ui_ && ui_->Combo1->text().isEmpty()) ui_->Combo1->setText(kSampleListText);
}

void ReadForm::Combo1_LostFocus() {
    Combo1_Change();
}

void ReadForm::Combo1_Click() {
    if (!ui_) return;
    const int entry = ui_->Combo1->currentIndex();
    if (entry < 0 || entry >= kSampleEntries) return;
    // The path box carries the file name over to Text3_GotFocus, which reads it from there, so it
    // must be filled before that call. A successful load closes the window, so nothing after the
    // call may use the controls.
    ui_->Text1->setText(shell_.programFile(sampleFile(entry)));
    // The receiver's focus runs the sample load.
    Text3_GotFocus();
}

// Loads the file in the path box without looking it up in the file list, because samples and
// backup lie in the program folder. Unlike Command1_Click it leaves the current file as it was, so
// the sample does not become the place to which Form_Activate returns.
void ReadForm::Text3_GotFocus() {
    if (!ui_) return;
    const QString path = ui_->Text1->text();
    shell_.services().files.settle();
    if (!record::ReadTestRecord(shell_.record(), path)) {
        reportUnreadable(path);
        // Shows the prompt again in place of the sample that could not be loaded.
        if (ui_) ui_->Combo1->setText(kSampleListText);
        return;
    }
    shell_.state().run.EditingFlag = -1;
    shell_.record().readings.DataReadingCount = 0;
    shell_.state().clearAverages();
    leaveToMenu();
}

}  // namespace app
