// The sample tests' graph window, opened from the readings window with every
// kind's automatic scales in its boxes, printing through the print-settings
// window and the system's print dialog into PDF files; and the poppler tools
// that read the files back.
#pragma once

#include <gtest/gtest.h>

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
};

}  // namespace printing::testing
