// File helpers: whole-file reads, atomic replacement and the program folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

// Reads a whole file; empty when it cannot be opened or read, or when it is
// larger than maxBytes.
std::optional<std::string> ReadWholeFile(const QString& path, std::size_t maxBytes);

// Replaces the file at path whole and at once: the bytes go to a temporary
// file in the same folder, are flushed to disk and then renamed over the
// target. On failure the previous file stays as it was and false is returned.
// A symbolic link is followed: the file it points to is replaced.
// The temporary file is named ".<name>.rilvanto-save-<random>"; before it is
// made, the leftovers of that pattern in the folder (of a save that was cut
// short) are removed.
bool WriteFileAtomic(const QString& path, std::string_view bytes);

// As WriteFileAtomic, for a file that is replaced often with the same
// contents: a file that already holds exactly the bytes is left as it is
// (true, and no second durable write of the same bytes).
bool KeepFileAtomic(const QString& path, std::string_view bytes);

// Makes a file that is not there yet, whole and at once: the bytes go to a
// temporary file beside it (named as WriteFileAtomic's), are flushed to disk
// and the file then takes the name, only where no file has it meanwhile. On
// failure there is no file at path and false is returned; a file that is
// there is never replaced.
bool WriteNewFileAtomic(const QString& path, std::string_view bytes);

// A temporary file for a file still to be made by a writer that takes a
// file name (a library that opens and writes the file itself): made empty
// beside the file it stands for, named as WriteFileAtomic's temporaries and
// held while the object lives, so that no clean-up of leftovers takes it.
// The file takes a name of its own by moveToNewName only once it is whole;
// until then, and if it never does, no file of that name is touched, and the
// temporary goes with the object.
class TemporaryFile {
public:
    // A temporary beside `standsFor`, in that file's folder.
    explicit TemporaryFile(const QString& standsFor);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Whether the temporary was made (false when the folder takes no file).
    bool isMade() const { return descriptor_ >= 0; }
    const QString& path() const { return path_; }

    enum class Move { Moved, NameTaken, Failed };
    // Flushes the file to disk and gives it the name `target` in the same
    // folder, only where no file has that name (NameTaken otherwise, and the
    // temporary stays). Once moved, the object no longer removes it.
    Move moveToNewName(const QString& target);

private:
    QString path_;
    int descriptor_ = -1;
};

// Whether path names a file larger than the given number of bytes.
bool IsFileLargerThan(const QString& path, std::uint64_t bytes);

// Whether a file name is one of the temporary files of WriteFileAtomic.
bool IsSaveLeftoverName(const QString& fileName);
// Removes the temporary files of WriteFileAtomic left in a folder by a save
// that was cut short; no other file is touched.
void RemoveSaveLeftovers(const QString& folder);

// The files as the windows touch them.
class Files {
public:
    virtual ~Files() = default;
    // Whether a file or folder of that path is there.
    virtual bool exists(const QString& path) const = 0;
    // Removes a file; false when it is not there or cannot be removed.
    virtual bool remove(const QString& path) = 0;
    // The names of every entry of a folder (files and folders, hidden ones
    // included, not "." and ".."); empty when it cannot be read.
    virtual QStringList entries(const QString& folder) const = 0;
    // Makes a new file with the bytes, never over a file that is there, as
    // WriteNewFileAtomic does: a write that fails leaves no file.
    virtual bool writeNew(const QString& path, std::string_view bytes) = 0;
    // What a replacement in the background is told once it has ended:
    // whether the file now holds the bytes. A failed one left it as it was.
    using Replaced = std::function<void(bool written)>;
    // Replaces a file as KeepFileAtomic does, without waiting for the write
    // to reach the disk: the call returns at once and the file is written
    // after it, in the order asked. A replacement of a file asked for while
    // an earlier one of it has not begun takes that one's place (and only
    // its own `done` is told). `done`, when given, is told on the thread
    // that asked, from its event loop, never inside this call.
    virtual void replaceInBackground(const QString& path, std::string bytes, Replaced done) = 0;
    // Returns once every replacement asked for before the call has ended.
    virtual void settle() = 0;
};

// The files of this computer. The replacements in the background are
// written by a thread of their own, started at the first; the object settles
// them before it goes, and an outcome not yet told by then is not told.
class SystemFiles : public Files {
public:
    SystemFiles();
    ~SystemFiles() override;
    SystemFiles(const SystemFiles&) = delete;
    SystemFiles& operator=(const SystemFiles&) = delete;

    bool exists(const QString& path) const override;
    bool remove(const QString& path) override;
    QStringList entries(const QString& folder) const override;
    bool writeNew(const QString& path, std::string_view bytes) override;
    void replaceInBackground(const QString& path, std::string bytes, Replaced done) override;
    void settle() override;

private:
    class Writer;
    std::unique_ptr<QObject> teller_;  // of the thread that made the object: tells the outcomes
    std::unique_ptr<Writer> writer_;
};

// The per-user folder that holds every fixed-name file of the program
// ($XDG_DATA_HOME/Rilvanto/, by default ~/.local/share/Rilvanto/), with a
// trailing slash.
QString DefaultProgramFolder();

// Creates folder if needed and copies into it every file of seedFolder that
// is missing there; files already there are left as they are. Returns false
// when the folder cannot be created or a missing file cannot be copied.
bool SeedProgramFolder(const QString& folder, const QString& seedFolder);

}  // namespace platform
