// The hold of one running program on its folder, so that a second start of
// the program keeps its hands off the first one's files.
#pragma once

#include <QString>

namespace platform {

enum class FolderHold {
    Taken,          // this program holds the folder
    HeldElsewhere,  // another running program holds it
    Unavailable,    // no hold can be taken there (a folder that cannot be made or opened)
};

class FolderLock {
public:
    virtual ~FolderLock() = default;
    // Takes the folder for this program, creating it when it is missing. A
    // hold is the running program's own: whatever ended the program that
    // held it before (killed, crashed, power cut), it keeps no start out.
    virtual FolderHold take() = 0;
};

// The folder held through locks that the system keeps for the running
// process and drops when the process ends, however it ends: an advisory lock
// on the folder itself and one on the file "Rilvanto.lock" in it, where that
// file can be opened. The file's contents mean nothing and are never read or
// written, so no text in it (empty, foreign, of another machine or of a
// process whose number is in use again) holds the folder. The lock on the
// folder holds also where no file can be made (a read-only folder) and after
// the lock file was removed; the one on the file holds where the file system
// keeps locks on files only (a folder shared over the network). Neither
// passes to a program that this one starts. Given back when the object goes.
class SystemFolderLock : public FolderLock {
public:
    explicit SystemFolderLock(const QString& folder);
    ~SystemFolderLock() override;
    SystemFolderLock(const SystemFolderLock&) = delete;
    SystemFolderLock& operator=(const SystemFolderLock&) = delete;

    FolderHold take() override;

    // The name of the lock file in a folder.
    static QString fileIn(const QString& folder);

private:
    void release();

    QString folder_;
    int folderDescriptor_ = -1;
    int fileDescriptor_ = -1;
    bool held_ = false;
};

}  // namespace platform
