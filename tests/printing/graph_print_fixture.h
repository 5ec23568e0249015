// The graph window of a test with readings, from which 「印　刷」 opens the
// print-settings window; the print dialog is a test double unless a test
// registers the system's.
#pragma once

#include <QAbstractButton>
#include <QApplication>

#include "platform/print/fake_printers.h"
#include "printing/print_settings_window.h"
#include "tests/graphs/graph_window_fixture.h"

namespace printing {

class GraphPrintTest : public graphs::testing::GraphWindowTest {
protected:
    GraphPrintTest() {
        shell->registerWindow(app::WindowId::LPrintsForm,
                              [this](app::Shell& s) { return std::make_unique<LPrintsForm>(s, printers); });
    }
    // A test of 12 points in three load cycles, its graph window open.
    void openGraph() {
        makeTest(12, 1, 1);
        for (int r = 1; r <= 12; ++r) {
            setReading(r, 0, QString::number(r));
            setReading(r, 1, QString::number(r / 10.0));
        }
        open();
        // The time axes agree, so that choosing a graph asks nothing.
        for (int box : {5, 21}) form().setScaleBoxText(box, QStringLiteral("100"));
        for (int box : {6, 22}) form().setScaleBoxText(box, QStringLiteral("10"));
    }
    // The graph window's 「印　刷」, the settings window then shown.
    void pressPrint() {
        click(button(QStringLiteral("Command6")));
        ASSERT_TRUE(visible(app::WindowId::LPrintsForm));
    }
    template <class T>
    T* setting(const QString& name) {
        return control<T>(app::WindowId::LPrintsForm, name);
    }
    void choose(const QString& option) { click(setting<QAbstractButton>(option)); }
    void next() { click(setting<QAbstractButton>(QStringLiteral("Command1"))); }

    platform::print::FakePrinterChooser printers;
};

}  // namespace printing
