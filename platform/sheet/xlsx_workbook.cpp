// .xlsx workbooks written with libxlsxwriter.
#include "platform/sheet/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>

#include "platform/core/clock.h"
#include "platform/ui/services.h"

namespace platform::sheet {

namespace {

// The largest sheet a workbook holds.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

class XlsxSheet : public ExportSheet {
public:
    XlsxSheet(lxw_workbook* book, lxw_worksheet* sheet, QString path, DocumentOpener& opener)
        : book_(book), sheet_(sheet), path_(std::move(path)), opener_(opener) {}

    ~XlsxSheet() override {
        // A sheet given up before it was finished leaves no file behind.
        if (book_) {
            lxw_workbook_free(book_);
            QFile::remove(path_);
        }
    }

    bool putCell(int row, int column, const QString& text) override {
        if (!book_ || row < 1 || column < 1 || row > kMaxRows || column > kMaxColumns) return false;
        const auto at = static_cast<lxw_row_t>(row - 1);
        const auto col = static_cast<lxw_col_t>(column - 1);
        // A number is written as one, shown with the digits of its text.
        if (const auto number = SheetNumberOf(text)) {
            lxw_format* format = formatFor(number->format);
            return format && worksheet_write_number(sheet_, at, col, number->value, format) == LXW_NO_ERROR;
        }
        const QByteArray utf8 = text.toUtf8();
        return worksheet_write_string(sheet_, at, col, utf8.constData(), nullptr) == LXW_NO_ERROR;
    }

    bool finish() override {
        if (!book_) return false;
        const lxw_error result = workbook_close(book_);  // writes and frees the workbook
        book_ = nullptr;
        sheet_ = nullptr;
        if (result != LXW_NO_ERROR) {
            QFile::remove(path_);
            return false;
        }
        // The workbook is there; one the desktop cannot show is reported by
        // the export with the place of its file.
        if (!opener_.openFile(path_)) unshown_ = path_;
        return true;
    }
    QString unshownFile() const override { return unshown_; }

private:
    // One format per number format code, made once for the workbook.
    lxw_format* formatFor(const QString& code) {
        auto& format = formats_[code];
        if (!format) {
            format = workbook_add_format(book_);
            if (format) format_set_num_format(format, code.toLatin1().constData());
        }
        return format;
    }

    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    QString path_;
    DocumentOpener& opener_;
    QString unshown_;
    std::map<QString, lxw_format*> formats_;  // owned by the workbook
};

// Takes a file name that no file in the folder has: the file is created
// empty at once (and fails if it appeared meanwhile), so that two exports
// never share a name.
QString ReserveFile(const QString& folder, const QDateTime& now) {
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    for (int n = 1; n < 10000; ++n) {
        QString name = QStringLiteral("Rilvanto_") + stamp;
        if (n > 1) name += QStringLiteral("_%1").arg(n);
        const QString path = folder + name + QStringLiteral(".xlsx");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
        if (!file.exists()) return {};  // the folder does not take files
    }
    return {};
}

}  // namespace

std::optional<SheetNumber> SheetNumberOf(const QString& text) {
    // At most 15 digits: a double gives back every one of them.
    static const QRegularExpression kPlainDecimal(
        QStringLiteral("^ *(-?)(0|[1-9][0-9]{0,14})(?:\\.([0-9]{1,15}))? *$"));
    const auto match = kPlainDecimal.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QString whole = match.captured(2), decimals = match.captured(3);
    if (whole.size() + decimals.size() > 15) return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // "-0.00" would show without its sign.
    if (!ok || (value == 0 && !match.captured(1).isEmpty())) return std::nullopt;
    SheetNumber number{value, QStringLiteral("0")};
    if (!decimals.isEmpty()) number.format += QLatin1Char('.') + QString(decimals.size(), QLatin1Char('0'));
    return number;
}

QString ExportFolderIn(const QString& programFolder) {
    QString folder = programFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder + QStringLiteral("exports/");
}

XlsxWorkbooks::XlsxWorkbooks(QString folder, DocumentOpener& opener, const Clock& clock)
    : folder_(std::move(folder)), opener_(opener), clock_(clock) {
    if (!folder_.endsWith(u'/')) folder_ += u'/';
}

std::unique_ptr<ExportSheet> XlsxWorkbooks::openSheet() {
    if (!QDir().mkpath(folder_)) return nullptr;
    const QString path = ReserveFile(folder_, clock_.now());
    if (path.isEmpty()) return nullptr;
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = book ? workbook_add_worksheet(book, nullptr) : nullptr;
    if (!sheet) {
        if (book) lxw_workbook_free(book);
        QFile::remove(path);
        return nullptr;
    }
    lastFile_ = path;
    return std::make_unique<XlsxSheet>(book, sheet, path, opener_);
}

}  // namespace platform::sheet
