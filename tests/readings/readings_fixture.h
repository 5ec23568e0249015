// The readings window on a whole program: a record with a small plan and
// readings, a graph window and an averages window that only count what
// they are asked to do, and helpers to drive the grid as a user does.
#pragma once

#include <QApplication>
#include <QTableView>
#include <QTest>

#include "platform/draw/recording_surface.h"
#include "platform/ui/cell_editor.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "readings/readings_window.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/link_stubs.h"

namespace readings::testing {

using app::WindowId;

// Stands for the graph window: counts its redraws and closes.
class FakeGraphWindow : public platform::Window, public app::testing::GraphLinkStub {
public:
    explicit FakeGraphWindow(app::Shell& shell)
        : platform::Window(shell.windowManager(), QStringLiteral("Form7")) {}
    void RedrawGraph() override { ++redraws; }
    void CloseGraphWindow() override {
        ++closes;
        close(platform::CloseReason::Program);
    }
    int GraphSelector() const override { return selected; }
    void SelectGraph(int index) override { selected = index; }
    platform::draw::Surface& GraphCanvas() override { return canvas; }
    int redraws = 0;
    int closes = 0;
    int selected = -1;
    platform::draw::RecordingSurface canvas;

protected:
    void build(QWidget& widget) override { widget.resize(200, 100); }
};

// Stands for the averages window: counts the focus moves to its grid.
class FakeAveragesWindow : public platform::Window, public app::AveragesWindowLink {
public:
    explicit FakeAveragesWindow(app::Shell& shell)
        : platform::Window(shell.windowManager(), QStringLiteral("Form8")) {}
    platform::GridCells& AveragesGrid() override { return cells; }
    void FocusAveragesGrid() override { ++focuses; }
    platform::MemoryGridCells cells;
    int focuses = 0;

protected:
    void build(QWidget& widget) override { widget.resize(200, 100); }
};

class ReadingsTest : public app::testing::ShellTest {
protected:
    explicit ReadingsTest(app::testing::OwnDoubles own = {}) : ShellTest(own) {
        shell->registerWindow(WindowId::Form7, [this](app::Shell& s) {
            auto window = std::make_unique<FakeGraphWindow>(s);
            graph = window.get();
            return window;
        });
        shell->registerWindow(WindowId::Form8, [this](app::Shell& s) {
            auto window = std::make_unique<FakeAveragesWindow>(s);
            averages = window.get();
            return window;
        });
    }

    // A plan of the given kinds and loads (holding time 0); H and R gauges.
    void storePlan(const std::vector<std::pair<const char16_t*, double>>& points, int head, int reaction) {
        auto& record = shell->record();
        record.conditions.HeadGaugeCount = std::int16_t(head);
        record.conditions.ReactionGaugeCount = std::int16_t(reaction);
        for (std::size_t j = 0; j < points.size(); ++j) {
            record.stages.PointKind[j].store(std::u16string_view(points[j].first));
            record.stages.PointLoad[j].store(QString::number(points[j].second));
            record.stages.PointHoldTime[j].store(u"0");
        }
        record.stages.PointCount = std::int16_t(points.size());
    }

    // A plan of n new-load points with the given gauges.
    void storeSimplePlan(int n, int head = 2, int reaction = 0) {
        std::vector<std::pair<const char16_t*, double>> points;
        for (int j = 0; j < n; ++j) points.push_back({u"SJM", 10.0 * j});
        storePlan(points, head, reaction);
    }

    Form6& open() {
        shell->showWindow(WindowId::Form6);
        QCoreApplication::processEvents();
        auto& form = shell->windowAs<Form6>(WindowId::Form6);
        QApplication::setActiveWindow(form.widget());
        return form;
    }

    platform::Grid& grid() { return shell->windowAs<Form6>(WindowId::Form6).grid(); }
    template <class T = QWidget>
    T* ctl(const char* name) {
        return control<T>(WindowId::Form6, QString::fromLatin1(name));
    }
    platform::CellEditorBox* editor() { return ctl<platform::CellEditorBox>("Text1"); }

    // A click on a cell of the grid as the mouse does it.
    void clickCell(int row, int col) {
        QTableView* view = grid().view();
        grid().setTopRow(std::max(row - 2, 1));
        const QRect rect = view->visualRect(view->model()->index(row - 1, col));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCoreApplication::processEvents();
    }
    // Types into the grid; once the first character has opened the editor
    // the others go where the focus is, as they do for a user.
    void typeInGrid(const QString& text) {
        const char first = char(text.at(0).unicode());
        QTest::keyPress(grid().view(), first);
        QTest::keyRelease(QApplication::focusWidget(), first);
        if (text.size() > 1) QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }
    void keyIn(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }
    QString head(int gauge, int row) {
        return shell->record().readings.HeadDisplacement[std::size_t(gauge)][std::size_t(row)].toQString();
    }

    FakeGraphWindow* graph = nullptr;
    FakeAveragesWindow* averages = nullptr;
};

}  // namespace readings::testing
