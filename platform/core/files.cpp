// File helpers: whole-file reads, atomic replacement and the program folder.
#include "platform/core/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

std::optional<std::string> ReadWholeFile(const QString& path, std::size_t maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    const qint64 size = file.size();
    if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const qint64 got = file.read(bytes.data() + have, static_cast<qint64>(bytes.size() - have));
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    // Read on to the end, whatever the size said: a file that grows
    // meanwhile, or a device that reports no size, must not slip past the
    // limit.
    char chunk[16 * 1024];
    while (true) {
        const qint64 got = file.read(chunk, static_cast<qint64>(sizeof chunk));
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

namespace {

// The fixed part of a temporary file's name, which no user file takes.
constexpr char kSaveMarker[] = ".rilvanto-save-";

}  // namespace

bool IsSaveLeftoverName(const QString& fileName) {
    // "." + a name + marker + base-36 digits.
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.rilvanto-save-[0-9a-z]{1,13}$"));
    return pattern.match(fileName).hasMatch();
}

void RemoveSaveLeftovers(const QString& folder) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral(".*") + QString::fromLatin1(kSaveMarker) + u'*'},
                                   QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        // Only plain files of the pattern; a link of that name is left alone.
        if (!entry.isFile() || entry.isSymLink() || !IsSaveLeftoverName(entry.fileName())) continue;
        // A save under way (of this program or another one) holds a lock on
        // its temporary file; only a file nobody holds is a leftover.
        const QByteArray name = QFile::encodeName(entry.filePath());
        const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(name.constData());
        ::close(fd);
    }
}

namespace {

// How the temporary file takes the place of the target.
enum class Placing { Replace, NewOnly };

// Moves the temporary file to the target's name, only where no file has that
// name yet. The file systems without such a rename (FAT among them) get the
// rename after a check.
bool MoveToNewName(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat there {};
    if (::lstat(to, &there) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return ::rename(from, to) == 0;
}

// Makes a new temporary file of a name of its own, "." + the name of the file
// it stands for + the marker + base-36 digits, in that file's folder, and
// holds it (locked) so that no clean-up takes it for a leftover. The
// descriptor, or -1; the name in `tempName`. It is created with the rights
// that the user's file-creation mask allows.
int OpenTemporaryBeside(const QFileInfo& target, QByteArray& tempName) {
    const QByteArray tempBase = QFile::encodeName(target.absolutePath() + u'/' + u'.' + target.fileName() +
                                                  QString::fromLatin1(kSaveMarker));
    RemoveSaveLeftovers(target.absolutePath());
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = tempBase + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return -1;
        if (fd < 0) continue;
        // Held while the file is written, so that no clean-up takes it for
        // a leftover; one that took it before the lock was set has removed
        // it, and another name is tried.
        struct stat made {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &made) != 0 || made.st_nlink == 0) {
            ::close(fd);
            fd = -1;
        }
    }
    return fd;
}

// Makes a rename in a folder durable; a failure here no longer matters to
// the content of either file.
void SyncFolder(const QString& folder) {
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool WriteThroughTemporaryFile(const QString& path, std::string_view bytes, Placing placing) {
    // The bytes go to a new file beside the target, are flushed to disk and
    // the new file is then renamed over the target: the target is at every
    // moment either the old file (or none) or the new one. Every step is
    // checked, a short write included; on failure the new file is removed.
    QString target = path;
    const QFileInfo info(path);
    if (placing == Placing::Replace && info.isSymLink()) target = info.symLinkTarget();
    const QFileInfo targetInfo(target);
    const QByteArray finalName = QFile::encodeName(target);
    QByteArray tempName;
    const int fd = OpenTemporaryBeside(targetInfo, tempName);
    if (fd < 0) return false;
    bool ok = true;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The new file takes the rights of the file it replaces.
    struct stat old {};
    if (ok && placing == Placing::Replace && ::stat(finalName.constData(), &old) == 0)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (placing == Placing::Replace)
        ok = ok && ::rename(tempName.constData(), finalName.constData()) == 0;
    else
        ok = ok && MoveToNewName(tempName.constData(), finalName.constData());
    if (!ok) {
        ::unlink(tempName.constData());
        return false;
    }
    SyncFolder(targetInfo.absolutePath());
    return true;
}

}  // namespace

bool WriteFileAtomic(const QString& path, std::string_view bytes) {
    return WriteThroughTemporaryFile(path, bytes, Placing::Replace);
}

bool KeepFileAtomic(const QString& path, std::string_view bytes) {
    // A file longer than the bytes is not read at all.
    if (const auto held = ReadWholeFile(path, bytes.size()); held && *held == bytes) return true;
    return WriteFileAtomic(path, bytes);
}

bool WriteNewFileAtomic(const QString& path, std::string_view bytes) {
    return WriteThroughTemporaryFile(path, bytes, Placing::NewOnly);
}

TemporaryFile::TemporaryFile(const QString& standsFor) {
    QByteArray name;
    descriptor_ = OpenTemporaryBeside(QFileInfo(standsFor), name);
    if (descriptor_ >= 0) path_ = QFile::decodeName(name);
}

TemporaryFile::~TemporaryFile() {
    if (descriptor_ < 0) return;
    ::unlink(QFile::encodeName(path_).constData());
    ::close(descriptor_);
}

TemporaryFile::Move TemporaryFile::moveToNewName(const QString& target) {
    if (descriptor_ < 0) return Move::Failed;
    // What the writer wrote through a descriptor of its own is on disk before
    // the file takes the name.
    if (::fsync(descriptor_) != 0) return Move::Failed;
    const QByteArray from = QFile::encodeName(path_);
    if (!MoveToNewName(from.constData(), QFile::encodeName(target).constData()))
        return errno == EEXIST ? Move::NameTaken : Move::Failed;
    ::close(descriptor_);
    descriptor_ = -1;
    SyncFolder(QFileInfo(target).absolutePath());
    return Move::Moved;
}

bool IsFileLargerThan(const QString& path, std::uint64_t bytes) {
    const QFileInfo info(path);
    return info.isFile() && static_cast<std::uint64_t>(info.size()) > bytes;
}

// The writer of the replacements in the background: a queue of files, their
// bytes and whom to tell, written one after the other by one thread; each
// outcome is posted to the teller's thread.
class SystemFiles::Writer {
public:
    explicit Writer(QObject& teller) : teller_(teller), thread_([this] { run(); }) {}
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();  // what is queued is written first
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void replace(const QString& path, std::string bytes, Replaced done) {
        {
            const std::lock_guard lock(mutex_);
            auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                        [&path](const Replacement& entry) { return entry.path == path; });
            if (waiting != queue_.end()) {
                waiting->bytes = std::move(bytes);
                waiting->done = std::move(done);
            } else {
                queue_.push_back({path, std::move(bytes), std::move(done)});
            }
        }
        changed_.notify_all();
    }

    // The caller is the one that asks for replacements, so none is added
    // while it waits.
    void settle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
    }

private:
    struct Replacement {
        QString path;
        std::string bytes;
        Replaced done;
    };

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, with nothing left
            Replacement next = std::move(queue_.front());
            queue_.pop_front();
            writing_ = true;
            lock.unlock();
            const bool written = KeepFileAtomic(next.path, next.bytes);
            if (next.done)
                QMetaObject::invokeMethod(
                    &teller_, [done = std::move(next.done), written] { done(written); },
                    Qt::QueuedConnection);
            lock.lock();
            writing_ = false;
            changed_.notify_all();
        }
    }

    QObject& teller_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Replacement> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: started once the rest is made
};

SystemFiles::SystemFiles() : teller_(std::make_unique<QObject>()) {}

SystemFiles::~SystemFiles() {
    // The writer ends its queue before the teller goes; outcomes posted and
    // not yet told go with the teller.
    writer_.reset();
}

void SystemFiles::replaceInBackground(const QString& path, std::string bytes, Replaced done) {
    if (!writer_) writer_ = std::make_unique<Writer>(*teller_);
    writer_->replace(path, std::move(bytes), std::move(done));
}

void SystemFiles::settle() {
    if (writer_) writer_->settle();
}

bool SystemFiles::exists(const QString& path) const {
    return QFileInfo::exists(path);
}

bool SystemFiles::remove(const QString& path) {
    return QFile::remove(path);
}

QStringList SystemFiles::entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool SystemFiles::writeNew(const QString& path, std::string_view bytes) {
    return WriteNewFileAtomic(path, bytes);
}

QString DefaultProgramFolder() {
    // Relative values of XDG_DATA_HOME are not to be used.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    if (!base.endsWith(u'/')) base += u'/';
    return base + QStringLiteral("Rilvanto/");
}

bool SeedProgramFolder(const QString& folder, const QString& seedFolder) {
    QDir target(folder);
    if (!target.mkpath(QStringLiteral("."))) return false;
    bool ok = true;
    const QFileInfoList seeds = QDir(seedFolder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& seed : seeds) {
        const QString destination = target.filePath(seed.fileName());
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) continue;
        if (!QFile::copy(seed.filePath(), destination)) {
            ok = false;
            continue;
        }
        // Shipped files may be read-only where they are installed; the
        // copies belong to the user.
        QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    return ok;
}

}  // namespace platform
