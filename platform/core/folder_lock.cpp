// The folder's lock file through QLockFile.
#include "platform/core/folder_lock.h"

#include <QDir>

namespace platform {

QString LockFileFolderLock::fileIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Rilvanto.lock"));
}

LockFileFolderLock::LockFileFolderLock(const QString& folder) : folder_(folder), file_(fileIn(folder)) {
    // Only a lock of a program that no longer runs is stale: the age of a
    // running program's lock says nothing.
    file_.setStaleLockTime(0);
}

FolderHold LockFileFolderLock::take() {
    if (file_.isLocked()) return FolderHold::Taken;
    if (!QDir().mkpath(folder_)) return FolderHold::Unavailable;
    if (file_.tryLock(0)) return FolderHold::Taken;
    return file_.error() == QLockFile::LockFailedError ? FolderHold::HeldElsewhere : FolderHold::Unavailable;
}

}  // namespace platform
