// The hold of one running program on its folder, so that a second start of
// the program keeps its hands off the first one's files.
#pragma once

#include <QLockFile>
#include <QString>

namespace platform {

enum class FolderHold {
    Taken,          // this program holds the folder
    HeldElsewhere,  // another running program holds it
    Unavailable,    // no lock can be made there (a folder that cannot be written)
};

class FolderLock {
public:
    virtual ~FolderLock() = default;
    // Takes the folder for this program, creating it when it is missing. A
    // hold left behind by a program that ended without giving it back
    // (killed, crashed) is taken over.
    virtual FolderHold take() = 0;
};

// The lock file "Rilvanto.lock" in the folder (QLockFile: the process that
// holds it and the machine it runs on); given back when the object goes. A
// lock whose process no longer runs is stale, however young; a live one never
// is, however old.
class LockFileFolderLock : public FolderLock {
public:
    explicit LockFileFolderLock(const QString& folder);
    FolderHold take() override;

    // The name of the lock file in a folder.
    static QString fileIn(const QString& folder);

private:
    QString folder_;
    QLockFile file_;
};

}  // namespace platform
