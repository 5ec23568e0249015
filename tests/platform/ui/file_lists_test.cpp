/*
 * Checks how drives, folders and files are found and listed, from the text of a mount table up to
 * the list boxes on a window. Drives come from a table the tests fill themselves, while folders
 * and files are real ones in a temporary directory. Signal spies count Change and Click, so that
 * setting the same value again, or a refresh, can be told from a real change.
 */
#include "platform/ui/file_lists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "platform/ui/combo_box.h"

namespace platform {
namespace {

TEST(MountTableTest, OffersTheFileSystemsThatHoldData) {
    // Mixes disks, a network share and a file system in memory with the kernel's own mounts, one
    // mount point listed twice and one line too short to parse.
    const QByteArray table =
        "/dev/vda / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
        "tmpfs /dev/shm tmpfs rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "tmpfs /mnt/scratch tmpfs rw 0 0\n"
        "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
        "/dev/sdb1 /media/taro/USB\\040STICK vfat rw 0 0\n"
        "//server/share /mnt/share cifs rw 0 0\n"
        "/dev/sdc1 /media/taro/USB\\040STICK vfat rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "broken-line\n";
    const auto mounts = ParseMountTable(table);
    // 15 lines, of which the broken one is skipped without ending the parse.
    ASSERT_EQ(mounts.size(), 14u);
    // The table writes a space in a path as \040, its octal code, and the parser turns it back.
    EXPECT_EQ(mounts[10].mountPoint, QStringLiteral("/media/taro/USB STICK"));
    // Keeps the order of the table and lists the doubled mount point once. Of the tmpfs mounts
    // only /tmp stays; the read-only squashfs image is left out.
    EXPECT_EQ(DataDrives(mounts), (QStringList{QStringLiteral("/"), QStringLiteral("/tmp"),
                                               QStringLiteral("/media/taro/USB STICK"),
                                               QStringLiteral("/mnt/share"), QStringLiteral("/home")}));
    // The root is offered even when the table lacks it.
    EXPECT_EQ(DataDrives(ParseMountTable("/dev/sda1 /data ext4 rw 0 0\n")),
              (QStringList{QStringLiteral("/"), QStringLiteral("/data")}));
}

// A pattern has to match the whole name, so "a.gafx" and "a.gaf.bak" fail. A semicolon separates
// alternatives, and "*.*" also takes a name without a dot.
TEST(FileNamesTest, PatternsIgnoreLetterCaseAndPathsJoinOnce) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"a.gaf", "*.gaf", true},       {"A.GAF", "*.gaf", true},        {"a.Gaf", "*.gaf", true},
        {"a.gafx", "*.gaf", false},     {"a.gaf.bak", "*.gaf", false},   {"gaf", "*.gaf", false},
        {"b.csv", "*.txt;*.csv", true}, {"b.doc", "*.txt;*.csv", false}, {"noext", "*.*", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NamePattern(QString::fromLatin1(c.pattern)).matches(QString::fromLatin1(c.name)),
                  c.matches);
    }
    // The root already ends in a slash, so none is added; a plain join would give "//a.gaf".
    EXPECT_EQ(JoinPath(QStringLiteral("/"), QStringLiteral("a.gaf")), QStringLiteral("/a.gaf"));
    EXPECT_EQ(JoinPath(QStringLiteral("/data"), QStringLiteral("a.gaf")), QStringLiteral("/data/a.gaf"));
}

// Answers from two fields the test can set at any time. The search for a folder's drive and start
// folder is left to the base class, which works on these answers.
class TableFileSystems : public FileSystems {
public:
    QStringList drives() const override { return driveList; }
    std::optional<qint64> freeBytes(const QString&) const override { return 0; }
    // Only one drive has a label, and a folder below it gets the same one, as the drive is looked
    // up first.
    QString volumeName(const QString& folder) const override {
        return driveOf(folder) == QStringLiteral("/media/a") ? QStringLiteral("LABEL") : QString();
    }
    QString homeFolder() const override { return home; }
    QString workingFolder() const override { return home; }
    QString documentsFolder() const override { return home; }
    QStringList driveList;
    QString home;
};

// One mount point here is the beginning of another's name, so comparing the text alone would pick
// the wrong drive.
TEST(FileSystemsTest, TheDriveOfAFolderIsItsLongestMountPoint) {
    TableFileSystems fs;
    fs.driveList = {QStringLiteral("/"), QStringLiteral("/media/a"), QStringLiteral("/media/ab")};
    fs.home = QStringLiteral("/home/user");
    EXPECT_EQ(fs.driveOf(QStringLiteral("/media/ab/x")), QStringLiteral("/media/ab"));
    EXPECT_EQ(fs.driveOf(QStringLiteral("/media/a")), QStringLiteral("/media/a"));
    // "/media/ab" begins this path but ends in the middle of a folder name, so it doesn't count
    // and the root is left.
    EXPECT_EQ(fs.driveOf(QStringLiteral("/media/abc")), QStringLiteral("/"));
    // The home folder lies on the root drive, and choosing that drive starts there. The other
    // drive starts at its own top.
    EXPECT_EQ(fs.startFolder(QStringLiteral("/")), QStringLiteral("/home/user"));
    EXPECT_EQ(fs.startFolder(QStringLiteral("/media/a")), QStringLiteral("/media/a"));

    DriveListBox list(fs, nullptr);
    QSignalSpy changes(&list, &DriveListBox::Change);
    EXPECT_EQ(list.itemText(1), QStringLiteral("/media/a [LABEL]"));
    // An unknown drive is refused and raises nothing; of the two accepted calls below, only the
    // first changes the drive. That gives the single Change counted at the end.
    EXPECT_FALSE(list.setDrive(QStringLiteral("/media/none")));
    EXPECT_TRUE(list.setDrive(QStringLiteral("/media/a")));
    EXPECT_TRUE(list.setDrive(QStringLiteral("/media/a")));
    EXPECT_EQ(list.drive(), QStringLiteral("/media/a"));
    EXPECT_EQ(changes.count(), 1);
}

// Builds a small tree with names in mixed case, hidden entries and a folder named like a file, so
// that each list has something to leave out. The temporary directory removes it all when the test
// ends.
class ListsTest : public ::testing::Test {
protected:
    ListsTest() {
        root = dir.path();
        for (const char* folder : {"data/Beta", "data/alpha", "data/.hidden", "data/e.gaf"})
            QDir().mkpath(root + u'/' + QString::fromLatin1(folder));
        for (const char* name : {"a.gaf", "B.GAF", "c.Gaf", ".h.gaf", "d.txt"}) {
            QFile file(root + QStringLiteral("/data/") + QString::fromLatin1(name));
            // An EXPECT, because a fatal assertion can't be used in a constructor.
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Makes the temporary directory a drive of its own, so the folder list starts its chain
        // there and not at the real root.
        fs.driveList = {QStringLiteral("/"), root};
        host.resize(400, 400);
        host.show();
    }
    QTemporaryDir dir;
    QString root;
    TableFileSystems fs;
    QWidget host;
};

TEST_F(ListsTest, FolderListShowsTheOpenChainAndTheSubfolders) {
    DirListBox list(fs, &host);
    QSignalSpy changes(&list, &DirListBox::Change);
    EXPECT_FALSE(list.setPath(root + QStringLiteral("/missing")));
    EXPECT_EQ(changes.count(), 0);
    // The trailing slash is dropped from the stored path, so the same folder without it is no
    // second change.
    ASSERT_TRUE(list.setPath(root + QStringLiteral("/data/")));
    EXPECT_EQ(list.path(), root + QStringLiteral("/data"));
    EXPECT_TRUE(list.setPath(root + QStringLiteral("/data")));
    EXPECT_EQ(changes.count(), 1);
    QStringList folders;
    for (int row = 0; row < list.count(); ++row) folders << list.folderAt(row);
    // First the chain from the drive down to the open folder, then its subfolders. Letter case
    // doesn't count in the order, or "Beta" would come before "alpha"; the hidden folder is
    // missing.
    EXPECT_EQ(folders,
              (QStringList{root, root + QStringLiteral("/data"), root + QStringLiteral("/data/alpha"),
                           root + QStringLiteral("/data/Beta"), root + QStringLiteral("/data/e.gaf")}));
}

TEST_F(ListsTest, FileListMatchesWithoutLetterCaseAndKeepsTheSelection) {
    FileListBox list(&host);
    list.setGeometry(0, 0, 200, 200);
    list.show();
    list.setPattern(QStringLiteral("*.gaf"));
    list.setPath(root + QStringLiteral("/data"));
    // The folder "e.gaf" matches the pattern but is no file, and ".h.gaf" is hidden, so neither is
    // listed.
    EXPECT_EQ(list.fileNames(),
              (QStringList{QStringLiteral("a.gaf"), QStringLiteral("B.GAF"), QStringLiteral("c.Gaf")}));

    QSignalSpy clicks(&list, &FileListBox::Click);
    // The click goes to the viewport, as that is the widget which gets the mouse and whose
    // coordinates visualItemRect uses.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(list.listIndex(), 1);
    QTest::keyClick(&list, Qt::Key_Down);
    // Moving the selection by key raises Click just as the mouse does.
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(list.listIndex(), 2);

    // Removing the first file moves "c.Gaf" from row 2 to row 1. The selection must follow the
    // name, not the row number, and the refresh must raise no Click.
    QFile::remove(root + QStringLiteral("/data/a.gaf"));
    list.refresh();
    EXPECT_EQ(list.fileNames(), (QStringList{QStringLiteral("B.GAF"), QStringLiteral("c.Gaf")}));
    EXPECT_EQ(list.listIndex(), 1);  // still c.Gaf
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ListsTest, ComboBoxTellsTextChangesFromChoices) {
    ComboBox combo(&host);
    combo.addItems({QStringLiteral("one"), QStringLiteral("two")});
    // Starts with nothing chosen, so the Down key below lands on the first entry.
    combo.setCurrentIndex(-1);
    combo.show();
    QSignalSpy changes(&combo, &ComboBox::Change);
    QSignalSpy clicks(&combo, &ComboBox::Click);
    // This text is none of the entries: it counts as a change of text, not as a choice.
    combo.setText(QStringLiteral("caption"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(combo.text(), QStringLiteral("one"));
}

}  // namespace
}  // namespace platform
