// File helpers: whole-file reads, atomic replacement and the program folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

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

// Whether a file name is one of the temporary files of WriteFileAtomic.
bool IsSaveLeftoverName(const QString& fileName);
// Removes the temporary files of WriteFileAtomic left in a folder by a save
// that was cut short; no other file is touched.
void RemoveSaveLeftovers(const QString& folder);

// The per-user folder that holds every fixed-name file of the program
// ($XDG_DATA_HOME/Rilvanto/, by default ~/.local/share/Rilvanto/), with a
// trailing slash.
QString DefaultProgramFolder();

// Creates folder if needed and copies into it every file of seedFolder that
// is missing there; files already there are left as they are. Returns false
// when the folder cannot be created or a missing file cannot be copied.
bool SeedProgramFolder(const QString& folder, const QString& seedFolder);

}  // namespace platform
