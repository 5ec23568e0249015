// A program with the averages and correction windows over a small readings
// window and graph window of their own: the readings window holds its grid and
// stores it into the record by reading number; the graph window redraws as the
// real one does (the readings stored, the edited averages of the averages grid
// converted into the readings grid, the averages recomputed) on a recording
// canvas.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/shell/stand_in_window.h"
#include "platform/draw/recording_surface.h"
#include "platform/testing/fake_clipboard.h"
#include "platform/ui/grid.h"
#include "readings/averages_logic.h"
#include "readings/averages_window.h"
#include "tests/app/shell_fixture.h"

namespace readings::testing {

using namespace Qt::StringLiterals;

class FakeReadingsWindow : public platform::Window, public app::ReadingsWindowLink {
public:
    explicit FakeReadingsWindow(app::Shell& shell)
        : platform::Window(shell.windowManager(), u"Form6"_s), shell_(shell) {}
    platform::GridCells& ReadingsGrid() override { return *grid; }
    QString ReadingCountBoxText() const override { return QString::number(grid->Rows() - 1); }
    void setReadingCountBoxText(const QString&) override {}
    void setCreepCoefficientBoxText(const QString&) override {}
    void StoreReadingsGrid() override {
        ++stores;
        const GaugeCounts gauges = GaugesOf(shell_.record().conditions);
        auto& readings = shell_.record().readings;
        for (int i = 1; i < grid->Rows(); ++i) {
            const std::size_t k = std::size_t(ReadingRowOf(*grid, i));
            for (int g = 0; g < gauges.head; ++g) readings.HeadDisplacement[std::size_t(g)][k].store(grid->TextMatrix(i, 4 + g));
            for (int g = 0; g < gauges.reaction; ++g)
                readings.ReactionDisplacement[std::size_t(g)][k].store(grid->TextMatrix(i, 4 + gauges.head + g));
        }
    }
    void RestoreReadingOrder() override {
        grid->sortNumeric(1, 1, 0);
        shell_.state().readingEditor.GridReordered = -1;
    }
    void OpenGraphWindow() override { shell_.showWindow(app::WindowId::Form7); }
    void FocusEditAveragesButton() override { ++editAveragesFocus; }

    platform::Grid* grid = nullptr;
    int stores = 0;
    int editAveragesFocus = 0;

protected:
    void build(QWidget& widget) override {
        grid = new platform::Grid(&widget);
        grid->setGeometry(0, 0, 400, 300);
    }
    void onControlsDestroyed() override { grid = nullptr; }

private:
    app::Shell& shell_;
};

class FakeGraphWindow : public platform::Window, public app::GraphWindowLink {
public:
    explicit FakeGraphWindow(app::Shell& shell) : platform::Window(shell.windowManager(), u"Form7"_s), shell_(shell) {
        for (int box = 1; box <= 28; ++box) boxes[std::size_t(box)] = u"100"_s;
    }
    void RedrawGraph() override {
        ++redraws;
        auto* readings = shell_.existingLinkOf<app::ReadingsWindowLink>(app::WindowId::Form6);
        if (!readings) return;
        readings->StoreReadingsGrid();
        auto& state = shell_.state();
        const GaugeCounts gauges = GaugesOf(state.record.conditions);
        const int n = readings->ReadingsGrid().Rows() - 1;
        if (shell_.windowExists(app::WindowId::Form8) && shell_.window(app::WindowId::Form8).isVisible()) {
            auto* averages = shell_.existingLinkOf<app::AveragesWindowLink>(app::WindowId::Form8);
            if (!state.readingEditor.AverageReloadPending)
                MirrorEditedAverages(averages->AveragesGrid(), n, gauges, state.averages);
            AverHenkan(readings->ReadingsGrid(), n, gauges, state.averages);
        }
        RecomputeAverages(readings->ReadingsGrid(), n, gauges, state.averages);
    }
    void CloseGraphWindow() override {
        ++closes;
        close();
    }
    int GraphSelector() const override { return selector; }
    void SelectGraph(int index) override { selector = index; }
    QString ScaleBoxText(int index) const override { return boxes[std::size_t(index)]; }
    void setScaleBoxText(int index, const QString& text) override { boxes[std::size_t(index)] = text; }
    platform::draw::Surface& GraphCanvas() override { return canvas; }
    void DrawGraph(int kind, bool reactionCorrection) override {
        drawn << QStringLiteral("%1%2").arg(kind).arg(reactionCorrection ? u"r"_s : QString());
        canvas.setLayer(platform::draw::Layer::Persistent);
        canvas.clear();
        canvas.setLayer(platform::draw::Layer::Overlay);
    }
    int LastElasticPointSwitch() const override { return 0; }

    int redraws = 0;
    int closes = 0;
    int selector = 0;
    QStringList drawn;
    std::array<QString, 29> boxes;
    platform::draw::RecordingSurface canvas{8595, 6795};

protected:
    void build(QWidget& widget) override { widget.resize(600, 500); }

private:
    app::Shell& shell_;
};

class AveragesTest : public app::testing::ShellTest {
protected:
    AveragesTest() {
        shell->registerWindow(app::WindowId::Form6, [](app::Shell& s) { return std::make_unique<FakeReadingsWindow>(s); });
        shell->registerWindow(app::WindowId::Form7, [](app::Shell& s) { return std::make_unique<FakeGraphWindow>(s); });
    }

    // A test of `points` virgin points of load 10 × point with the head (and
    // reaction) gauges given row by row, as the readings window shows them.
    void setUpTest(int head, int reaction, const std::vector<QStringList>& rows) {
        auto& record = shell->record();
        record.conditions.HeadGaugeCount = std::int16_t(head);
        record.conditions.ReactionGaugeCount = std::int16_t(reaction);
        record.stages.PointCount = std::int16_t(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            record.stages.PointKind[k].store(k + 1 == rows.size() ? u"XWE"_s : u"SJS"_s);
            record.stages.PointLoad[k].store(QString::number(10 * (k + 1)));
            record.stages.PointElapsedTime[k].store(QString::number(k));
        }
        auto& form6 = readingsWindow();
        form6.show();
        QString format = u"||>荷重 - 保持||^種 別"_s;
        for (int g = 0; g < head + reaction; ++g) format += u"|g"_s + QString::number(g);
        format += u";"_s;
        for (std::size_t r = 1; r <= rows.size(); ++r) format += u"|"_s + QString::number(r);
        form6.grid->setFormatString(format);
        form6.grid->setFixedCols(4);
        for (std::size_t r = 1; r <= rows.size(); ++r)
            for (int g = 0; g < rows[r - 1].size(); ++g) form6.grid->setTextMatrix(int(r), 4 + g, rows[r - 1][g]);
        form6.StoreReadingsGrid();
    }
    // 「平均値で編集する」 of the readings window.
    Form8& openAverages() {
        shell->state().readingEditor.AverageReloadPending = -1;
        shell->showWindow(app::WindowId::Form8);
        auto& form8 = averagesWindow();
        form8.setClipboard(clipboard);
        QApplication::setActiveWindow(form8.widget());
        QCoreApplication::processEvents();
        return form8;
    }
    void openGraph() { shell->showWindow(app::WindowId::Form7); }

    FakeReadingsWindow& readingsWindow() { return shell->windowAs<FakeReadingsWindow>(app::WindowId::Form6); }
    FakeGraphWindow& graphWindow() { return shell->windowAs<FakeGraphWindow>(app::WindowId::Form7); }
    Form8& averagesWindow() { return shell->windowAs<Form8>(app::WindowId::Form8); }
    platform::Grid& averagesGrid() { return *control<platform::Grid>(app::WindowId::Form8, u"MSFlexGrid1"_s); }
    QLineEdit& editor() { return *control<QLineEdit>(app::WindowId::Form8, u"Text1"_s); }

    // The gauge cells of a readings grid row and the stored readings of a row.
    QStringList readingCells(int row) {
        QStringList cells;
        auto* grid = readingsWindow().grid;
        for (int c = 4; c < grid->Cols(); ++c) cells << grid->TextMatrix(row, c);
        return cells;
    }
    QStringList stored(int row) {
        QStringList values;
        const auto& record = shell->record();
        for (int g = 0; g < record.conditions.HeadGaugeCount; ++g)
            values << record.readings.HeadDisplacement[std::size_t(g)][std::size_t(row)].toQString().trimmed();
        for (int g = 0; g < record.conditions.ReactionGaugeCount; ++g)
            values << record.readings.ReactionDisplacement[std::size_t(g)][std::size_t(row)].toQString().trimmed();
        return values;
    }

    // Types into the averages grid at a cell as the engineer does: the cell
    // made current, the characters typed, Enter.
    void typeAverage(int row, int col, const QString& text) {
        auto& grid = averagesGrid();
        grid.setCurrentCell(row, col);
        grid.setFocusToGrid();
        for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    platform::testing::FakeClipboard clipboard;
};

}  // namespace readings::testing
