// The folder's hold through advisory locks on open descriptors.
#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

namespace platform {

namespace {

enum class Lock { Held, HeldElsewhere, NotPossible };

// An exclusive lock on an open descriptor, without waiting.
Lock TryLock(int descriptor) {
    while (true) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Lock::Held;
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::NotPossible;
    }
}

void Close(int& descriptor) {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
}

}  // namespace

QString SystemFolderLock::fileIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Rilvanto.lock"));
}

SystemFolderLock::SystemFolderLock(const QString& folder) : folder_(folder) {}

SystemFolderLock::~SystemFolderLock() {
    release();
}

void SystemFolderLock::release() {
    // Closing a descriptor drops its lock.
    Close(fileDescriptor_);
    Close(folderDescriptor_);
    held_ = false;
}

FolderHold SystemFolderLock::take() {
    if (held_) return FolderHold::Taken;
    if (!QDir().mkpath(folder_)) return FolderHold::Unavailable;

    // The folder first: a held folder is said before any file is touched.
    // No descriptor passes to a program this one starts.
    int folder = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return FolderHold::Unavailable;
    const Lock onFolder = TryLock(folder);
    if (onFolder == Lock::HeldElsewhere) {
        Close(folder);
        return FolderHold::HeldElsewhere;
    }
    if (onFolder == Lock::NotPossible) Close(folder);

    // Then the lock file, made when it is missing and the folder takes files;
    // a symbolic link of its name is not followed.
    const QByteArray name = QFile::encodeName(fileIn(folder_));
    int file = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) file = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    Lock onFile = Lock::NotPossible;
    if (file >= 0) {
        onFile = TryLock(file);
        if (onFile == Lock::HeldElsewhere) {
            Close(file);
            Close(folder);
            return FolderHold::HeldElsewhere;
        }
        if (onFile == Lock::NotPossible) Close(file);
    }
    if (onFolder != Lock::Held && onFile != Lock::Held) return FolderHold::Unavailable;
    folderDescriptor_ = folder;
    fileDescriptor_ = file;
    held_ = true;
    return FolderHold::Taken;
}

}  // namespace platform
