// File helpers: whole-file reads, atomic replacement and the program folder.
#include "platform/core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <string>

namespace {

// Runs the file helpers on real files in a temporary folder: limited reads, atomic replacement,
// new files, replacement in the background and the set-up of the program folder. Put and Get write
// and read by plain Qt calls, so the helpers are not checked by their own means. Most tests then
// list the folder with hidden files included, because a temporary file left behind is as much a
// failure as wrong bytes. Failing writes are forced by FileSizeLimit or a missing folder, and
// inode numbers tell a file that was replaced from one left alone.
void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A missing file and an empty one both give an empty array, so a test that cares about the
// difference has to ask for the file's existence as well.
QByteArray Get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lowers the largest file size the process may write, so that a write fails
// whatever the rights of the user running the tests.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object of this class should live only around
    // the write that is to fail.
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process when a write passes the limit; ignored, it lets
        // the write return an error instead. It stays ignored afterwards.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

class FilesTest : public testing::Test {
protected:
    // Each test has a fixture and so a folder of its own, removed with its contents at the end.
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(FilesTest, ReadWholeFileKeepsToItsLimit) {
    // The length is given because the bytes hold a NUL, at which a plain literal would end after
    // "a".
    const QByteArray bytes("a\0b\r\n", 5);
    Put(path(QStringLiteral("f")), bytes);
    EXPECT_EQ(platform::ReadWholeFile(path(QStringLiteral("f")), 5), std::string(bytes.data(), 5));
    // A file above the limit gives nothing at all, not its first 4 bytes; a file of exactly the
    // limit is read, as the line above shows.
    EXPECT_EQ(platform::ReadWholeFile(path(QStringLiteral("f")), 4), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile(path(QStringLiteral("missing")), 100), std::nullopt);
    Put(path(QStringLiteral("empty")), {});
    // An empty file is a success with an empty string, unlike the missing one, which gives no
    // value.
    EXPECT_EQ(platform::ReadWholeFile(path(QStringLiteral("empty")), 0), std::string());
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileWhole) {
    const QString target = path(QStringLiteral("rec.gaf"));
    // Longer than the new text, so writing over it without cutting it off would leave some of the
    // x behind.
    Put(target, QByteArray(1000, 'x'));
    ASSERT_TRUE(platform::WriteFileAtomic(target, "new"));
    EXPECT_EQ(Get(target), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rec.gaf")});
}

TEST_F(FilesTest, LeftoversOfACutShortSaveGoAtTheNextSaveAndNothingElse) {
    const QString target = path(QStringLiteral("rec.gaf"));
    // The second belongs to another file: a save clears the leftovers of its whole folder, not
    // just those of its own target.
    const QStringList leftovers{QStringLiteral(".rec.gaf.rilvanto-save-1k3z9"),
                                QStringLiteral(".other.gaf.rilvanto-save-0")};
    // Near misses, each lacking one part of the pattern: the marker, the leading dot, the
    // characters after the marker, or an end right after those characters. The last is an ordinary
    // file.
    const QStringList kept{QStringLiteral(".rec.gaf.abc"), QStringLiteral("rec.gaf.rilvanto-save-1"),
                           QStringLiteral(".rec.gaf.rilvanto-save-"),
                           QStringLiteral(".x.rilvanto-save-1.bak"), QStringLiteral("notes.txt")};
    for (const QString& name : leftovers + kept) Put(path(name), "bytes");
    // A link of the pattern is not followed nor removed.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("notes.txt")), path(QStringLiteral(".l.rilvanto-save-2"))));
    ASSERT_TRUE(platform::WriteFileAtomic(target, "new"));
    QStringList expected =
        kept + QStringList{QStringLiteral("rec.gaf"), QStringLiteral(".l.rilvanto-save-2")};
    expected.sort();
    // QDir::System also lists broken links, so the link would still show up if its target had been
    // removed.
    QStringList present = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    present.sort();
    EXPECT_EQ(present, expected);
    for (const QString& name : leftovers) EXPECT_TRUE(platform::IsSaveLeftoverName(name));
    for (const QString& name : kept) EXPECT_FALSE(platform::IsSaveLeftoverName(name)) << name.toStdString();
    EXPECT_EQ(Get(path(QStringLiteral("notes.txt"))), QByteArray("bytes"));

    // The temporary file of a save under way, which holds its lock, stays.
    const QString busy = path(QStringLiteral(".busy.gaf.rilvanto-save-7"));
    Put(busy, "half");
    // The lock belongs to this one opening of the file, so it stands in the way of another opening
    // even within the same process.
    const int held = ::open(QFile::encodeName(busy).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    platform::RemoveSaveLeftovers(dir.path());
    EXPECT_TRUE(QFileInfo::exists(busy));
    ::close(held);
    // Closing the descriptor gave up the lock, so the same file now counts as left behind and
    // goes.
    platform::RemoveSaveLeftovers(dir.path());
    EXPECT_FALSE(QFileInfo::exists(busy));
}

TEST_F(FilesTest, FailedWriteLeavesThePreviousFile) {
    const QString target = path(QStringLiteral("rec.gaf"));
    Put(target, "old");
    {
        // The write fails after 100 of the 100000 bytes, with the temporary file already begun.
        // The limit ends with the block, ahead of the other writes.
        const FileSizeLimit limit(100);
        EXPECT_FALSE(platform::WriteFileAtomic(target, std::string(100000, 'n')));
    }
    EXPECT_EQ(Get(target), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rec.gaf")});

    // Missing parent folders are not made; the write fails.
    EXPECT_FALSE(platform::WriteFileAtomic(path(QStringLiteral("no/such/folder/rec.gaf")), "x"));

    // A folder without write permission (not a barrier to root).
    if (geteuid() != 0) {
        const QString folder = path(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(folder));
        Put(folder + QStringLiteral("/rec.gaf"), "old");
        // The file inside stays writable, but no temporary file can be made beside it. A fallback
        // that wrote straight into the old file would succeed and be caught here.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(platform::WriteFileAtomic(folder + QStringLiteral("/rec.gaf"), "new"));
        // The rights are given back so that the temporary folder can be emptied at the end.
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(Get(folder + QStringLiteral("/rec.gaf")), QByteArray("old"));
    }
}

TEST_F(FilesTest, ANewFileIsWrittenWholeOrNotAtAllAndNeverOverAnother) {
    platform::SystemFiles files;
    const QString made = path(QStringLiteral("readings.txt"));
    ASSERT_TRUE(files.writeNew(made, "1.00\r\n"));
    EXPECT_EQ(Get(made), QByteArray("1.00\r\n"));
    // A file of the name is kept as it is.
    EXPECT_FALSE(files.writeNew(made, "other"));
    EXPECT_EQ(Get(made), QByteArray("1.00\r\n"));
    // A write cut short leaves no part of the file behind.
    {
        const FileSizeLimit limit(100);
        EXPECT_FALSE(files.writeNew(path(QStringLiteral("long.txt")), std::string(100000, 'n')));
    }
    // The first 100 bytes would have fitted under the limit; the listing shows that not even they
    // remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("readings.txt")});
    EXPECT_FALSE(files.writeNew(path(QStringLiteral("no/such/folder/a.txt")), "x"));

    EXPECT_TRUE(files.exists(made));
    EXPECT_EQ(files.entries(dir.path()), QStringList{QStringLiteral("readings.txt")});
    EXPECT_TRUE(files.remove(made));
    EXPECT_FALSE(files.exists(made));
    // Removing a file that is not there counts as a failure.
    EXPECT_FALSE(files.remove(made));
}

// Identifies the file behind a name, with 0 for none. An atomic replacement puts a newly made file
// in place and so changes the number, while writing into the existing file keeps it.
ino_t Inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
}

// A file rewritten with the same bytes is left alone; any other file in its
// place, or none, is replaced by the bytes.
TEST_F(FilesTest, AKeptFileIsRewrittenOnlyWhereItDiffers) {
    const std::string bytes(148168, 'r');
    std::string changed = bytes;
    // A change in the middle leaves the size and both ends alike, so only a comparison of all the
    // bytes finds it.
    changed[bytes.size() / 2] = 's';
    const struct {
        const char* what;
        std::optional<std::string> before;
        bool replaced;
    } cases[] = {
        {"no file", std::nullopt, true},
        {"the same bytes", bytes, false},
        {"one byte changed", changed, true},
        {"one byte more", bytes + "x", true},
        {"one byte less", bytes.substr(0, bytes.size() - 1), true},
        {"empty", std::string(), true},
    };
    const QString file = path(QStringLiteral("rec.gaf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the file of the case before, or the case without a file would start with
        // one.
        QFile::remove(file);
        if (c.before) Put(file, QByteArray::fromStdString(*c.before));
        const ino_t was = Inode(file);
        ASSERT_TRUE(platform::KeepFileAtomic(file, bytes));
        EXPECT_EQ(Get(file).toStdString(), bytes);
        // Without a file before there is no inode to compare; that case rests on the bytes alone.
        if (c.before) {
            EXPECT_EQ(Inode(file) != was, c.replaced);
        }
    }
    EXPECT_FALSE(platform::KeepFileAtomic(path(QStringLiteral("no/such/folder/rec.gaf")), bytes));
}

// The replacements in the background: each file ends with the bytes asked
// last, by the settling or by the end of the files object at the latest; a
// file that cannot be written is passed over and holds up nothing. Their
// outcomes are told from the event loop of the thread that asked.
TEST_F(FilesTest, ReplacementsInTheBackgroundLandAsAskedLast) {
    const QString a = path(QStringLiteral("a.gaf"));
    const QString b = path(QStringLiteral("b.gaf"));
    Put(a, "old");
    // Declared outside the block because the callbacks hold a reference to it and the files object
    // must end first.
    QString told;
    // Makes a callback that adds one letter per outcome: a capital if the file was written, a
    // small one if not.
    const auto tell = [&told](QChar which) {
        return [&told, which](bool written) { told += written ? which.toUpper() : which; };
    };
    {
        platform::SystemFiles files;
        // With nothing waiting, this has to return at once and not hang.
        files.settle();  // nothing asked yet
        // The last round, 39, asks for 1039 bytes of 'n' (39 % 26 = 13, counted from 'a') in the
        // first file and "b39" in the second. Between them comes a write that must fail without
        // holding up the others.
        for (int i = 0; i < 40; ++i) {
            files.replaceInBackground(a, std::string(1000 + i, char('a' + i % 26)), tell(u'a'));
            files.replaceInBackground(path(QStringLiteral("no/such/folder/c.gaf")), "lost", tell(u'c'));
            // Asked in odd rounds only, and with an empty callback, which has to be accepted.
            if (i % 2) files.replaceInBackground(b, "b" + std::to_string(i), {});
        }
        files.settle();
        EXPECT_EQ(Get(a), QByteArray(1039, 'a' + 39 % 26));
        EXPECT_EQ(Get(b), QByteArray("b39"));
        // settle() waits for the writing, not for the telling; the outcomes wait until the event
        // loop of this thread runs.
        EXPECT_TRUE(told.isEmpty()) << "told before the event loop ran";
        QCoreApplication::processEvents();
        // Written ("A") or not ("c"), once for each write that ran: a
        // replacement that took a waiting one's place is told alone.
        EXPECT_TRUE(told.contains(u'A') && told.contains(u'c')) << told.toStdString();
        EXPECT_FALSE(told.contains(u'a') || told.contains(u'C')) << told.toStdString();
        // At most 40 outcomes for each of the two files with a callback; fewer where a later
        // request replaced one still waiting.
        EXPECT_LE(told.size(), 80);
        const ino_t kept = Inode(a);
        told.clear();
        files.replaceInBackground(a, std::string(1039, 'a' + 39 % 26), tell(u'a'));
        files.settle();
        EXPECT_EQ(Inode(a), kept) << "the same bytes were written again";
        QCoreApplication::processEvents();
        // A file that already held the bytes is reported as written, though it was left alone.
        EXPECT_EQ(told, QStringLiteral("A"));

        told.clear();
        // No settle() follows, so the end of the block has to see this write through.
        files.replaceInBackground(b, "at the end", tell(u'b'));
    }
    // Ended with the object: not told after it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(Get(b), QByteArray("at the end"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("a.gaf"), QStringLiteral("b.gaf")}));
}

TEST_F(FilesTest, ProgramFolderFollowsXdgDataHome) {
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. The restoring at the end needs that difference to leave an unset one unset.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(platform::DefaultProgramFolder(), QStringLiteral("/data/home/Rilvanto/"));
    // A relative path is passed over, with the same result as no variable at all.
    qputenv("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(platform::DefaultProgramFolder(), QDir::homePath() + QStringLiteral("/.local/share/Rilvanto/"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::DefaultProgramFolder(), QDir::homePath() + QStringLiteral("/.local/share/Rilvanto/"));
    if (!saved.isNull()) qputenv("XDG_DATA_HOME", saved);
}

TEST_F(FilesTest, SeedingCopiesOnlyMissingFiles) {
    const QString seed = path(QStringLiteral("seed/"));
    const QString folder = path(QStringLiteral("user/Rilvanto/"));
    ASSERT_TRUE(QDir().mkpath(seed));
    Put(seed + QStringLiteral("ClsFil.cmf"), "shipped");
    Put(seed + QStringLiteral("StartUp.avi"), "clip");
    // A plain copy takes over the rights of its source, so the user's copy would be read-only
    // unless the seeding makes it writable.
    QFile::setPermissions(seed + QStringLiteral("ClsFil.cmf"), QFileDevice::ReadOwner);

    // Neither the folder nor its parent exists yet; the seeding makes both.
    ASSERT_TRUE(platform::SeedProgramFolder(folder, seed));
    EXPECT_EQ(Get(folder + QStringLiteral("ClsFil.cmf")), QByteArray("shipped"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("ClsFil.cmf")).isWritable());

    // The second run meets one file that was changed and one that is gone: the first must stay as
    // the user left it, the second must come back.
    Put(folder + QStringLiteral("StartUp.avi"), "the user's own");
    QFile::remove(folder + QStringLiteral("ClsFil.cmf"));
    ASSERT_TRUE(platform::SeedProgramFolder(folder, seed));
    EXPECT_EQ(Get(folder + QStringLiteral("StartUp.avi")), QByteArray("the user's own"));
    EXPECT_EQ(Get(folder + QStringLiteral("ClsFil.cmf")), QByteArray("shipped"));

    // A plain file in the place of the parent keeps the folder from being made, and the seeding
    // says so.
    Put(path(QStringLiteral("plain")), "a file");
    EXPECT_FALSE(platform::SeedProgramFolder(path(QStringLiteral("plain/sub/")), seed));
}

}  // namespace
