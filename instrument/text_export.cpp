// The text export's file and name checks.
#include "instrument/text_export.h"

#include "platform/core/codepage.h"

namespace instrument {

// Builds the bytes of an export file and checks the name it is to have. ExportBytes keeps two
// outcomes apart: a range without lines gives an empty string, a valid empty file, while no value
// means that the encoding failed.
std::optional<std::string> ExportBytes(bool rangeSource, const QStringList& rangeLines,
                                       const QString& channelTexts) {
    QString text;
    if (rangeSource) {
        for (const QString& line : rangeLines) text += line + QStringLiteral("\r\n");
    } else {
        text = channelTexts + QStringLiteral("\r\n");
    }
    if (text.isEmpty()) return std::string();
    return platform::EncodeCp932(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                     static_cast<std::size_t>(text.size())));
}

NameProblem CheckExportName(const QString& name) {
    // Tested first, so a name of blanks is reported as empty.
    if (name.trimmed().isEmpty()) return NameProblem::Empty;
    // Only the whole names "." and ".." are refused; "a.txt" passes.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QStringLiteral(".") ||
        name == QStringLiteral(".."))
        return NameProblem::NotAFileName;
    return NameProblem::None;
}

bool NameTaken(const QStringList& entries, const QString& name) {
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace instrument
