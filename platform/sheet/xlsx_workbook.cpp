// .xlsx workbooks written with libxlsxwriter.
#include "platform/sheet/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/ui/services.h"

namespace platform::sheet {

namespace {

// The largest sheet a workbook holds.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// The name of an export's workbook: the date and time of its start, and a
// number from the second one of the same second on.
QString WorkbookName(const QString& stamp, int n) {
    QString name = QStringLiteral("Rilvanto_") + stamp;
    if (n > 1) name += QStringLiteral("_%1").arg(n);
    return name + QStringLiteral(".xlsx");
}

// The library writes the workbook whole into a temporary file of the export
// folder; only then does the file take its name, one that no file has, so
// that a workbook of that name is never a part of one.
class XlsxSheet : public ExportSheet {
public:
    XlsxSheet(lxw_workbook* book, lxw_worksheet* sheet, std::unique_ptr<TemporaryFile> file, QString folder,
              QString stamp, DocumentOpener& opener, QString& lastFile)
        : book_(book),
          sheet_(sheet),
          file_(std::move(file)),
          folder_(std::move(folder)),
          stamp_(std::move(stamp)),
          opener_(opener),
          lastFile_(lastFile) {}

    ~XlsxSheet() override {
        // A sheet given up before it was finished leaves no file behind: its
        // temporary goes with it.
        if (book_) lxw_workbook_free(book_);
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
        if (result != LXW_NO_ERROR) return false;
        QString path;
        for (int n = 1; n < 10000 && path.isEmpty(); ++n) {
            const QString name = folder_ + WorkbookName(stamp_, n);
            const TemporaryFile::Move moved = file_->moveToNewName(name);
            if (moved == TemporaryFile::Move::Failed) return false;
            if (moved == TemporaryFile::Move::Moved) path = name;
        }
        if (path.isEmpty()) return false;
        lastFile_ = path;
        // The workbook is there; one the desktop cannot show is reported by
        // the export with the place of its file.
        if (!opener_.openFile(path)) unshown_ = path;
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
    std::unique_ptr<TemporaryFile> file_;
    QString folder_;
    QString stamp_;
    DocumentOpener& opener_;
    QString& lastFile_;
    QString unshown_;
    std::map<QString, lxw_format*> formats_;  // owned by the workbook
};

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
    const QString stamp = clock_.now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    auto file = std::make_unique<TemporaryFile>(folder_ + WorkbookName(stamp, 1));
    if (!file->isMade()) return nullptr;
    lxw_workbook* book = workbook_new(QFile::encodeName(file->path()).constData());
    lxw_worksheet* sheet = book ? workbook_add_worksheet(book, nullptr) : nullptr;
    if (!sheet) {
        if (book) lxw_workbook_free(book);
        return nullptr;
    }
    return std::make_unique<XlsxSheet>(book, sheet, std::move(file), folder_, stamp, opener_, lastFile_);
}

}  // namespace platform::sheet
