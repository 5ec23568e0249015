// Reads the cells of the first sheet of an .xlsx workbook back, for tests:
// texts, and numbers with their number formats; the parts are taken out of
// the zip with the `unzip` tool, whose absence fails the test.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <optional>
#include <utility>

#include "tests/support/tools.h"

namespace rilvanto_tests {

using XlsxCells = std::map<std::pair<int, int>, QString>;  // (row, column) from 1

inline bool HaveUnzip() {
    return !NeededTool("unzip", "unzip").isEmpty();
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

// One cell of the first sheet as the workbook holds it.
struct XlsxCell {
    QString value;  // the text, or the number as written
    bool number = false;
    QString format;  // a number's format code ("0.00"), empty for General
    // What the spreadsheet shows: the number with its format's decimals
    // (the formats the exports use: "0", "0.0", "0.00", ...).
    QString shown() const {
        if (!number) return value;
        const qsizetype point = format.indexOf(u'.');
        const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
        return format.isEmpty() ? value : QString::number(value.toDouble(), 'f', decimals);
    }
};
using XlsxSheetCells = std::map<std::pair<int, int>, XlsxCell>;

// The number format codes of the cell styles, by style index.
inline std::optional<QStringList> StyleFormats(const QString& path) {
    const auto styles = ZipMember(path, QStringLiteral("xl/styles.xml"));
    QStringList formats;
    if (!styles) return formats;
    std::map<int, QString> codes;
    QXmlStreamReader xml(*styles);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"numFmt") {
            codes[xml.attributes().value(QStringLiteral("numFmtId")).toInt()] =
                xml.attributes().value(QStringLiteral("formatCode")).toString();
        } else if (xml.isStartElement() && xml.name() == u"cellXfs") {
            inCellXfs = true;
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inCellXfs = false;
        } else if (inCellXfs && xml.isStartElement() && xml.name() == u"xf") {
            const int id = xml.attributes().value(QStringLiteral("numFmtId")).toInt();
            formats << (id == 0           ? QString()
                        : codes.count(id) ? codes[id]
                                          : QStringLiteral("builtin %1").arg(id));
        }
    }
    if (xml.hasError()) return std::nullopt;
    return formats;
}

// Every cell of the first sheet; empty when the workbook cannot be read.
inline std::optional<XlsxSheetCells> ReadXlsxSheet(const QString& path) {
    const auto strings = ZipMember(path, QStringLiteral("xl/sharedStrings.xml"));
    const auto sheet = ZipMember(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    const auto formats = StyleFormats(path);
    if (!sheet || !formats) return std::nullopt;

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

    XlsxSheetCells cells;
    QXmlStreamReader xml(*sheet);
    std::pair<int, int> at;
    QString type;
    int style = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"c") {
            at = CellPosition(xml.attributes().value(QStringLiteral("r")));
            type = xml.attributes().value(QStringLiteral("t")).toString();
            style = xml.attributes().value(QStringLiteral("s")).toInt();
        } else if (xml.name() == u"v") {
            const QString value = xml.readElementText();
            if (type == u"s") {
                const int index = value.toInt();
                if (index >= 0 && index < shared.size()) cells[at] = {shared[index], false, {}};
            } else if (type.isEmpty() || type == u"n") {
                cells[at] = {value, true,
                             style >= 0 && style < formats->size() ? formats->at(style) : QString()};
            } else {
                cells[at] = {value, false, {}};
            }
        } else if (xml.name() == u"t" && type == u"inlineStr") {
            cells[at] = {xml.readElementText(), false, {}};
        }
    }
    if (xml.hasError()) return std::nullopt;
    return cells;
}

// What every cell of the first sheet shows; empty when the workbook cannot
// be read.
inline std::optional<XlsxCells> ReadXlsxCells(const QString& path) {
    const auto sheet = ReadXlsxSheet(path);
    if (!sheet) return std::nullopt;
    XlsxCells cells;
    for (const auto& [at, cell] : *sheet) cells[at] = cell.shown();
    return cells;
}

}  // namespace rilvanto_tests
