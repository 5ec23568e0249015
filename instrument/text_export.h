// The text export of logger readings: the file's bytes and the checks of the
// name the engineer gives it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace instrument {

// The file of a range read: every list line ended by CR LF; of a memory-card
// or whole-memory read: the channel texts joined, then one CR LF. Encoded in
// CP932; empty when the encoder is not available.
std::optional<std::string> ExportBytes(bool rangeSource, const QStringList& rangeLines,
                                       const QString& channelTexts);

enum class NameProblem { None, Empty, NotAFileName };
// A name of blanks only is empty; a name with a folder part ("/" or "\"), or
// "." or "..", is no file name.
NameProblem CheckExportName(const QString& name);

// Whether the folder holds an entry of that name, letter case aside.
bool NameTakenIn(const QString& folder, const QString& name);

// Creates the file anew (never over an existing one) and writes the bytes;
// a file that could not be written whole is removed again.
bool WriteNewFile(const QString& path, const std::string& bytes);

}  // namespace instrument
