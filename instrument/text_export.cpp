// The text export's file and name checks.
#include "instrument/text_export.h"

#include <QDir>
#include <QFile>

#include "platform/core/codepage.h"

namespace instrument {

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
    if (name.trimmed().isEmpty()) return NameProblem::Empty;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QStringLiteral(".") ||
        name == QStringLiteral(".."))
        return NameProblem::NotAFileName;
    return NameProblem::None;
}

bool NameTakenIn(const QString& folder, const QString& name) {
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool WriteNewFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const bool written =
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    const bool flushed = file.flush();
    file.close();
    if (written && flushed && file.error() == QFileDevice::NoError) return true;
    file.remove();
    return false;
}

}  // namespace instrument
