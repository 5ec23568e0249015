// Reads the text cells of the first sheet of an .xlsx workbook back, for
// tests: the parts are taken out of the zip with the `unzip` tool.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <utility>

namespace rilvanto_tests {

using XlsxCells = std::map<std::pair<int, int>, QString>;  // (row, column) from 1

inline bool HaveUnzip() {
    return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty();
}

inline std::optional<QByteArray> ZipMember(const QString& zip, const QString& member) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    if (!unzip.waitForFinished(10000) || unzip.exitStatus() != QProcess::NormalExit ||
        unzip.exitCode() != 0) {
        return std::nullopt;
    }
    return unzip.readAllStandardOutput();
}

// "C12" -> (12, 3).
inline std::pair<int, int> CellPosition(QStringView ref) {
    int column = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        column = column * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
    return {ref.mid(i).toInt(), column};
}

// The texts of every text cell of the first sheet; empty when the workbook
// cannot be read.
inline std::optional<XlsxCells> ReadXlsxCells(const QString& path) {
    const auto strings = ZipMember(path, QStringLiteral("xl/sharedStrings.xml"));
    const auto sheet = ZipMember(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (!sheet) return std::nullopt;

    QStringList shared;
    if (strings) {
        QXmlStreamReader xml(*strings);
        QString current;
        bool inItem = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si") {
                inItem = true;
                current.clear();
            } else if (xml.isStartElement() && xml.name() == u"t" && inItem) {
                current += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == u"si") {
                inItem = false;
                shared << current;
            }
        }
        if (xml.hasError()) return std::nullopt;
    }

    XlsxCells cells;
    QXmlStreamReader xml(*sheet);
    std::pair<int, int> at;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"c") {
            at = CellPosition(xml.attributes().value(QStringLiteral("r")));
            type = xml.attributes().value(QStringLiteral("t")).toString();
        } else if (xml.name() == u"v") {
            const QString value = xml.readElementText();
            if (type == u"s") {
                const int index = value.toInt();
                if (index >= 0 && index < shared.size()) cells[at] = shared[index];
            } else {
                cells[at] = value;
            }
        } else if (xml.name() == u"t" && type == u"inlineStr") {
            cells[at] = xml.readElementText();
        }
    }
    if (xml.hasError()) return std::nullopt;
    return cells;
}

}  // namespace rilvanto_tests
