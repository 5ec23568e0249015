// The graph window on a whole program: a sample test loaded, a stand-in
// readings window that holds the grid as the readings window does (columns 0
// to 3 fixed, head gauges from column 4, reaction gauges after them), and a
// recording of what the window draws.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "graphs/graph_scales.h"
#include "graphs/graph_window.h"
#include "platform/core/grid_cells.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/link_stubs.h"

namespace graphs::testing {

using namespace Qt::StringLiterals;
using app::WindowId;

// The readings window as the graph window sees it.
class FakeReadingsWindow : public platform::Window, public app::testing::ReadingsLinkStub {
public:
    explicit FakeReadingsWindow(app::Shell& shell) : platform::Window(shell.windowManager(), u"Form6"_s) {}
    platform::GridCells& ReadingsGrid() override { return grid; }
    QString ReadingCountBoxText() const override { return countText; }
    void setReadingCountBoxText(const QString& text) override { countText = text; }
    std::array<int, 4> ReadingsSelection() const override { return {}; }

    platform::MemoryGridCells grid;
    QString countText;

protected:
    void build(QWidget&) override {}
};

// The averages window as the graph window sees it.
class FakeAveragesWindow : public platform::Window, public app::AveragesWindowLink {
public:
    explicit FakeAveragesWindow(app::Shell& shell) : platform::Window(shell.windowManager(), u"Form8"_s) {}
    platform::GridCells& AveragesGrid() override { return grid; }
    void FocusAveragesGrid() override {}
    platform::MemoryGridCells grid;

protected:
    void build(QWidget&) override {}
};

class GraphWindowTest : public app::testing::ShellTest {
protected:
    GraphWindowTest() {
        shell->registerWindow(WindowId::Form6,
                              [](app::Shell& s) { return std::make_unique<FakeReadingsWindow>(s); });
        shell->registerWindow(WindowId::Form8,
                              [](app::Shell& s) { return std::make_unique<FakeAveragesWindow>(s); });
    }

    // A test of `points` measurement points with H head and R reaction
    // gauges: loads 10 × r, times 5 × r, every fourth point "XWE".
    void makeTest(int points, int head, int reaction) {
        auto& record = shell->record();
        record.conditions.HeadGaugeCount = std::int16_t(head);
        record.conditions.ReactionGaugeCount = std::int16_t(reaction);
        record.conditions.MaxTestLoad.store(u"300"_s);
        record.stages.PointCount = std::int16_t(points);
        for (int p = 0; p < points; ++p) {
            record.stages.PointLoad[std::size_t(p)].store(QString::number(10 * (p + 1)));
            record.stages.PointElapsedTime[std::size_t(p)].store(QString::number(5 * (p + 1)));
            record.stages.PointKind[std::size_t(p)].store(p % 4 == 3 ? u"XWE"_s : u"SJE"_s);
        }
        auto& fake = readings();
        fake.load();
        fake.grid.setRows(points + 1);
        fake.grid.setCols(4 + head + reaction);
        fake.countText = QString::number(points);
    }
    // Reading row r, gauge column g (0-based over head then reaction).
    void setReading(int row, int gauge, const QString& text) {
        readings().grid.setTextMatrix(row, 4 + gauge, text);
    }

    FakeReadingsWindow& readings() { return shell->windowAs<FakeReadingsWindow>(WindowId::Form6); }
    FakeAveragesWindow& averagesWindow() { return shell->windowAs<FakeAveragesWindow>(WindowId::Form8); }

    void open() {
        shell->showWindow(WindowId::Form7);
        QCoreApplication::processEvents();
    }
    Form7& form() { return shell->windowAs<Form7>(WindowId::Form7); }

    platform::TextBox* box(int number) {
        return control<platform::TextBox>(WindowId::Form7, u"Text%1"_s.arg(number));
    }
    QPushButton* button(const QString& name) { return control<QPushButton>(WindowId::Form7, name); }
    platform::CheckBox* check(const QString& name) {
        return control<platform::CheckBox>(WindowId::Form7, name);
    }
    platform::OptionButton* option(int kind) {
        return control<platform::OptionButton>(WindowId::Form7, u"Option1(%1)"_s.arg(kind));
    }
    QLabel* label(const QString& name) { return control<QLabel>(WindowId::Form7, name); }
    platform::Canvas* canvas() { return control<platform::Canvas>(WindowId::Form7, u"Picture1"_s); }

    void replace(QLineEdit* target, const QString& text) {
        ASSERT_NE(target, nullptr);
        target->setFocus(Qt::MouseFocusReason);
        target->selectAll();
        QTest::keyClicks(target, text);
    }

    const record::AverageDisplacements& averages() { return shell->state().averages; }
    QString headAverage(int row) {
        return averages().HeadAverage[0][std::size_t(row)].toQString().remove(QChar(u'\0')).trimmed();
    }
    QString slot(int index) { return shell->record().scales.GraphScaleSlots[std::size_t(index)].toQString(); }
};

}  // namespace graphs::testing
