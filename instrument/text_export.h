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

// Whether a folder's entries hold that name, letter case aside.
bool NameTaken(const QStringList& entries, const QString& name);

}  // namespace instrument
