// The graph window opened from the readings window of a sample test, as a
// new user meets it.
#include <QApplication>
#include <QTest>
#include <cmath>

#include "graphs/graph_window.h"
#include "platform/core/grid_cells.h"
#include "platform/ui/controls.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"

namespace graphs::testing {
namespace {

using namespace Qt::StringLiterals;
using app::WindowId;

class GraphOverReadingsTest : public app::testing::ShellTest {};

TEST_F(GraphOverReadingsTest, TheReadingsWindowOpensTheGraphOfItsGrid) {
    ASSERT_TRUE(record::ReadTestRecord(shell->record(), file(u"SampleData2.cmf"_s)));
    shell->record().scales.GraphScaleMode = 1;
    shell->showWindow(WindowId::Form6);
    // Pending events are handled first, so that the window is shown before its button is clicked.
    QCoreApplication::processEvents();
    click(control<QPushButton>(WindowId::Form6, u"Command5"_s));  // 「グラフ表示」
    ASSERT_TRUE(visible(WindowId::Form7));
    auto* readings = shell->existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6);
    ASSERT_NE(readings, nullptr);
    auto& grid = readings->ReadingsGrid();
    const auto& averages = shell->state().averages;
    const int head = shell->record().conditions.HeadGaugeCount;
    double sum = 0;
    // The head gauges' readings stand side by side from column 4, and grid row 5 matches index 5
    // of the averages.
    for (int g = 0; g < head; ++g) sum += grid.TextMatrix(5, 4 + g).toDouble();
    // The stored average is rounded to two decimals, so the expected value has to be rounded the
    // same way.
    EXPECT_DOUBLE_EQ(averages.HeadAverage[0][5].number(), std::round(sum / head * 100) / 100);
    auto* xMax = control<platform::TextBox>(WindowId::Form7, u"Text7"_s);
    // The load scale is the maximum load enlarged by a fifth and rounded to tens.
    EXPECT_EQ(xMax->text().toDouble(),
              std::round(shell->record().conditions.MaxTestLoad.number() * 1.2 / 10) * 10);

    // An edit of the grid shows at the next redraw.
    for (int g = 0; g < head; ++g) grid.setTextMatrix(5, 4 + g, u"99"_s);
    click(control<QPushButton>(WindowId::Form7, u"Command1"_s));
    // The redraw takes the grid's texts anew: with 99 in every head gauge the average is 99.00,
    // seen through the same reference to the shared state.
    EXPECT_EQ(averages.HeadAverage[0][5].toQString().trimmed(), u"99.00"_s);
    // 99 * 1.2 = 118.8 goes to 119 and then to 120 in tens, so this row now sets the displacement
    // scale.
    EXPECT_EQ(control<platform::TextBox>(WindowId::Form7, u"Text9"_s)->text(), u"120"_s);
}

}  // namespace
}  // namespace graphs::testing
