// The sample tests' graph window, opened from the readings window with every
// kind's automatic scales in its boxes, printing through the print-settings
// window and the system's print dialog into PDF files; and the poppler tools
// that read the files back.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "graphs/elastic_analysis.h"
#include "graphs/graph_scales.h"
#include "graphs/graph_window.h"
#include "platform/print/print_dialog.h"
#include "printing/print_settings_window.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/tools.h"

namespace printing::testing {

using namespace Qt::StringLiterals;
using app::WindowId;

inline QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class GraphSheetsPdfTest : protected app::testing::SystemPrintDialog, public app::testing::ShellTest {
protected:
    GraphSheetsPdfTest() : ShellTest({.printers = &system}) {}
    // The sample's graph window, opened from its readings window, with every
    // kind's automatic scales in its boxes so that choosing a kind asks
    // nothing.
    void openSample(const QString& sample) {
        ASSERT_TRUE(record::ReadTestRecord(shell->record(), file(sample)));
        shell->record().scales.GraphScaleMode = 1;
        shell->showWindow(WindowId::Form6);
        QCoreApplication::processEvents();
        click(control<QPushButton>(WindowId::Form6, u"Command5"_s));  // 「グラフ表示」
        ASSERT_TRUE(visible(WindowId::Form7));
        graphs::MemoryScaleBoxes automatic;
        record::GraphScales scratch;
        const auto extents = graphs::ComputeExtents(shell->record(), shell->state().averages);
        for (int kind = 0; kind < graphs::kGraphKinds; ++kind)
            graphs::AutoScaleGraph(graphs::GraphKind(kind), extents, automatic, scratch);
        auto& form7 = shell->windowAs<graphs::Form7>(WindowId::Form7);
        for (int box = 1; box <= graphs::kScaleBoxes; ++box) form7.setScaleBoxText(box, automatic.text(box));
    }
    template <class T>
    T* ctl(WindowId id, const QString& name) {
        return control<T>(id, name);
    }

    struct PrintChoice {
        bool a3 = false;
        bool colour = false;
        bool cycles = false;
    };
    // The graph shown, printed through 「印　刷」, the print-settings window
    // with these choices (value lines 「１太」) and the print dialog into
    // <folder>/<name>.pdf. The file's path; empty, with a failure, when the
    // road did not end in a file with the settings window closed.
    QString printShownGraph(const QString& folder, const QString& name, const PrintChoice& choice) {
        click(ctl<QAbstractButton>(WindowId::Form7, u"Command6"_s));  // 「印　刷」
        if (!visible(WindowId::LPrintsForm)) {
            ADD_FAILURE() << "no print-settings window";
            return {};
        }
        if (choice.colour) click(ctl<QAbstractButton>(WindowId::LPrintsForm, u"Option1(1)"_s));
        if (choice.cycles) click(ctl<QAbstractButton>(WindowId::LPrintsForm, u"Option3(1)"_s));
        if (choice.a3) click(ctl<QAbstractButton>(WindowId::LPrintsForm, u"Option5(1)"_s));
        click(ctl<QAbstractButton>(WindowId::LPrintsForm, u"Option2(1)"_s));
        const QString pdf = folder + u"/"_s + name + u".pdf"_s;
        system.setOutputFile(pdf);
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->accept();
        });
        click(ctl<QAbstractButton>(WindowId::LPrintsForm, u"Command1"_s));  // 「次へ」
        EXPECT_FALSE(shell->window(WindowId::LPrintsForm).isLoaded());
        EXPECT_FALSE(system.printing());
        EXPECT_EQ(messages.unanswered, 0);
        if (!QFileInfo::exists(pdf)) {
            ADD_FAILURE() << "no file " << pdf.toStdString();
            return {};
        }
        return pdf;
    }
    // With RILVANTO_SCREENSHOT_DIR set, a copy of the file and a picture of
    // its page are kept there under the name.
    static void KeepForLooking(const QString& pdf, const QString& name, int dpi) {
        const QByteArray folder = qgetenv("RILVANTO_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        const QString kept = QString::fromLocal8Bit(folder) + u"/"_s + name;
        QFile::copy(pdf, kept + u".pdf"_s);
        const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
        if (!pdftoppm.isEmpty())
            RunTool(pdftoppm, {u"-png"_s, u"-r"_s, QString::number(dpi), u"-singlefile"_s, pdf, kept});
    }
};

}  // namespace printing::testing
