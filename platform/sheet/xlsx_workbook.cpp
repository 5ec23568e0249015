// .xlsx workbooks written with libxlsxwriter.
#include "platform/sheet/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>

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
        const QByteArray utf8 = text.toUtf8();
        return worksheet_write_string(sheet_, static_cast<lxw_row_t>(row - 1),
                                      static_cast<lxw_col_t>(column - 1), utf8.constData(),
                                      nullptr) == LXW_NO_ERROR;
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
        // The workbook is there; whether the desktop can show it is not
        // looked at, as a spreadsheet that does not come up is not reported.
        opener_.openFile(path_);
        return true;
    }

private:
    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    QString path_;
    DocumentOpener& opener_;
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

QString ExportFolderIn(const QString& programFolder) {
    QString folder = programFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder + QStringLiteral("exports/");
}

XlsxWorkbooks::XlsxWorkbooks(QString folder, DocumentOpener& opener)
    : XlsxWorkbooks(std::move(folder), opener, SystemClock()) {}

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
