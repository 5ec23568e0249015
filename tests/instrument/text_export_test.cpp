// The text export: the file a range or card read gives, and the names that
// are refused before anything is written.
#include <QDir>
#include <QFile>

#include "instrument/logger_memory_window.h"
#include "instrument/text_export.h"
#include "instrument_fixture.h"
#include "platform/ui/file_lists.h"

namespace instrument::testing {
namespace {

using platform::MsgResult;
using platform::testing::ScriptedSerialPort;

class TextExportTest : public InstrumentTest {
protected:
    // The scripted port takes the record number from the request itself: "RD0003" without its
    // first two characters and its line end is "0003", which toInt reads as decimal 3. The code
    // must be in the settings before it is typed into Text11 and confirmed.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(target()));
        shell->record().conditions.HeadGaugeCount = 1;
        settings.installation[QStringLiteral("Logger/HiddenModeAccessCode")] = QStringLiteral("1234567");
        script = [](ScriptedSerialPort& p, const QByteArray& written) {
            p.deliver(LoggerRecordReply(0, 2, written.mid(2).trimmed().toInt()));
        };
        shell->showWindow(WindowId::TDSForm4);
        click(button(WindowId::TDSForm4, QStringLiteral("Command1")));
        QTest::mouseClick(control<QWidget>(WindowId::TDSForm1, QStringLiteral("Label7")), Qt::LeftButton);
        type(WindowId::TDSForm1, QStringLiteral("Text11"), QStringLiteral("1234567"));
        click(button(WindowId::TDSForm1, QStringLiteral("Command8")));
    }
    QString target() const { return folder.path() + QStringLiteral("/out"); }
    // Reads records 1..n and answers Yes to the save question.
    void readAndExport(const QString& end) {
        // Both answers are queued before the click, because the read and its questions run inside
        // it. A failed ASSERT leaves only this helper, not the calling test. The messages are
        // cleared last, so that the tests count only those from saving.
        type(WindowId::TDSForm1, QStringLiteral("Text1"), QStringLiteral("1"));
        type(WindowId::TDSForm1, QStringLiteral("Text2"), end);
        messages.answer(MsgResult::OK);
        messages.answer(MsgResult::Yes);
        click(button(WindowId::TDSForm1, QStringLiteral("Command1")));
        ASSERT_TRUE(visible(WindowId::FileSForm));
        EXPECT_FALSE(visible(WindowId::TDSForm1));
        ASSERT_TRUE(
            control<platform::DirListBox>(WindowId::FileSForm, QStringLiteral("Dir1"))->setPath(target()));
        messages.shown.clear();
    }
    // The answers must be queued before the click that raises the boxes.
    void save(const QString& name, std::initializer_list<MsgResult> answers) {
        type(WindowId::FileSForm, QStringLiteral("Text7"), name);
        for (MsgResult a : answers) messages.answer(a);
        click(button(WindowId::FileSForm, QStringLiteral("Command6")));
    }
    // The marker keeps a file that was not written apart from one that is empty.
    QByteArray contents(const QString& name) {
        QFile file(target() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    TDSForm1& logger() { return shell->windowAs<TDSForm1>(WindowId::TDSForm1); }
};

TEST_F(TextExportTest, RangeLinesGoToTheFileAndTheListIsEmptied) {
    readAndExport(QStringLiteral("3"));
    EXPECT_EQ(control<QLabel>(WindowId::FileSForm, QStringLiteral("Label2"))->text(), QString());
    // Cancel answers the notice that the data was saved; the file is already written by then, so
    // it undoes nothing.
    save(QStringLiteral("abc.txt"), {MsgResult::Cancel});
    // The control can no longer be found once saving has closed the window.
    EXPECT_EQ(control<QLabel>(WindowId::FileSForm, QStringLiteral("Label2")), nullptr);
    // Each record gives a line of time stamp and two eight-character values, with a tab after each
    // field. Records 1 to 3 carry the seconds 11 to 13; the values rise by 1.25 per record and
    // 0.01 per channel.
    EXPECT_EQ(contents(QStringLiteral("abc.txt")), QByteArray("26/12/21 9:30:11\t   -1.75\t   -1.74\t\r\n"
                                                              "26/12/21 9:30:12\t   -0.50\t   -0.49\t\r\n"
                                                              "26/12/21 9:30:13\t    0.75\t    0.76\t\r\n"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("データを保存しました。"));
    EXPECT_EQ(log.events.mid(log.events.size() - 2),
              QStringList({QStringLiteral("beep"), QStringLiteral("msg:Save")}));
    EXPECT_TRUE(visible(WindowId::TDSForm1));
    EXPECT_TRUE(logger().rangeLines().isEmpty());
}

// "Data.TXT" and "data.txt" differ only in case and must still count as the same file, even on a
// file system that would keep them apart.
TEST_F(TextExportTest, NamesAreCheckedAndNothingIsOverwritten) {
    QFile existing(target() + QStringLiteral("/Data.TXT"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    readAndExport(QStringLiteral("1"));
    struct Case {
        QString name;
        QString message;
    };
    const QString refused =
        QStringLiteral("ファイル名にフォルダー（「/」「\\」「.」「..」）は指定できません｡");
    const Case cases[] = {
        {QString(), QStringLiteral("テキスト保存時のファイル名を入力して下さい｡")},
        {QStringLiteral("   "), QStringLiteral("テキスト保存時のファイル名を入力して下さい｡")},
        {QStringLiteral("data.txt"),
         QStringLiteral("同じファイル名が存在します。ファイル名を変更して下さい｡")},
        {QStringLiteral("../escape"), refused},
        {QStringLiteral("a\\b"), refused},
        {QStringLiteral(".."), refused},
    };
    // A refused name leaves the window open with the focus back on the name box, so the next case
    // can type over it without reading again.
    for (const Case& c : cases) {
        messages.shown.clear();
        save(c.name, {MsgResult::OK});
        ASSERT_EQ(messages.shown.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(messages.shown[0].text, c.message) << c.name.toStdString();
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("Save"));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text7"));
        EXPECT_TRUE(visible(WindowId::FileSForm));
    }
    EXPECT_EQ(contents(QStringLiteral("Data.TXT")), QByteArray("keep"));
    // This is where "../escape" would have landed, one level above the target folder.
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/escape")));
    EXPECT_EQ(QDir(target()).entryList(QDir::Files), QStringList({QStringLiteral("Data.TXT")}));

    // A folder that went away: the write fails, the window and the list stay.
    type(WindowId::FileSForm, QStringLiteral("Text7"), QStringLiteral("x"));
    // The folder is removed after it was chosen, so the name passes its checks and only the write
    // fails. The range line must survive, or the reading would be lost with the failed save.
    ASSERT_TRUE(QDir(target()).removeRecursively());
    messages.shown.clear();
    save(QStringLiteral("new.txt"), {MsgResult::OK});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("ファイルを保存できませんでした｡")));
    EXPECT_TRUE(visible(WindowId::FileSForm));
    EXPECT_EQ(logger().rangeLines().size(), 1);
}

// With false, the single text is written with a CR LF added. With true, only the list counts: an
// empty one gives no bytes, even if a text is left over. The output is Shift_JIS, so each of the
// two kanji takes two bytes.
TEST(TextExportFile, CardTextsAreJoinedAndEncoded) {
    EXPECT_EQ(ExportBytes(false, {}, QStringLiteral("A\r\nB")), std::string("A\r\nB\r\n"));
    EXPECT_EQ(ExportBytes(true, {}, QStringLiteral("left over")), std::string());
    EXPECT_EQ(ExportBytes(true, {QStringLiteral("測定")}, {}), std::string("\x91\xaa\x92\xe8\r\n"));
}

}  // namespace
}  // namespace instrument::testing
