// Writes workbooks of 1,000 rows into the export folder given, one after the
// other, printing the file of each once it is written, until it is killed:
// the tests kill it in the middle of a write.
#include <QCoreApplication>
#include <cstdio>

#include "platform/core/clock.h"
#include "platform/sheet/xlsx_workbook.h"
#include "platform/ui/services.h"

namespace {

class NoOpener : public platform::DocumentOpener {
public:
    bool openFile(const QString&) override { return true; }
    bool openUrl(const QString&) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    NoOpener opener;
    platform::sheet::XlsxWorkbooks workbooks(QString::fromLocal8Bit(argv[1]), opener,
                                             platform::SystemClock());
    while (true) {
        auto sheet = workbooks.openSheet();
        if (!sheet) return 1;
        for (int row = 1; row <= 1000; ++row)
            for (int column = 1; column <= 16; ++column)
                sheet->putCell(row, column, QString::number(row * 100 + column) + QStringLiteral(".25"));
        if (!sheet->finish()) return 1;
        std::printf("%s\n", qPrintable(workbooks.lastFile()));
        std::fflush(stdout);
    }
}
