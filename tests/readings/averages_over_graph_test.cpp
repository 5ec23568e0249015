// The averages and correction windows over the real readings and graph
// windows of a sample test, in one order of use an engineer takes: open the
// averages, show the graph, type an average, correct a point, redraw,
// finish; the stored readings then average to what the averages grid showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "readings/correction_window.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"

namespace readings {
namespace {

using namespace Qt::StringLiterals;
using app::WindowId;

class AveragesOverGraphTest : public app::testing::ShellTest {
protected:
    platform::Grid& averagesGrid() { return *control<platform::Grid>(WindowId::Form8, u"MSFlexGrid1"_s); }
    // The average of the stored head readings of a reading row, as shown.
    QString storedAverage(int row) {
        const auto& record = shell->record();
        const int head = record.conditions.HeadGaugeCount;
        double sum = 0;
        for (int g = 0; g < head; ++g)
            sum += record.readings.HeadDisplacement[std::size_t(g)][std::size_t(row)].number();
        return platform::FormatPicture(sum / head, "####0.00");
    }
    void type(const QString& text) {
        for (QChar c : text) {
            QTest::keyPress(QApplication::focusWidget(), char(c.unicode()));
            QTest::keyRelease(QApplication::focusWidget(), char(c.unicode()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};

TEST_F(AveragesOverGraphTest, TypedAndCorrectedAveragesReachTheStoredReadings) {
    ASSERT_TRUE(record::ReadTestRecord(shell->record(), file(u"SampleData2.cmf"_s)));
    ASSERT_GE(shell->record().conditions.HeadGaugeCount, 2);
    shell->showWindow(WindowId::Form6);
    QCoreApplication::processEvents();
    click(control<QPushButton>(WindowId::Form6, u"Command4"_s));  // 「平均値で編集する」
    ASSERT_TRUE(visible(WindowId::Form8));
    QApplication::setActiveWindow(shell->window(WindowId::Form8).widget());
    click(control<QPushButton>(WindowId::Form8, u"Command5"_s));  // 「グラフ表示」
    ASSERT_TRUE(visible(WindowId::Form7));
    // The graph window's scale questions, if it asks, are answered No.
    for (int i = 0; i < 3; ++i) messages.answer(platform::MsgResult::No);
    shell->linkOf<app::GraphWindowLink>(WindowId::Form7)->SelectGraph(0);  // 「荷重 - 変位」
    ASSERT_TRUE(visible(WindowId::Form11));

    // An average typed with the graph shown.
    QApplication::setActiveWindow(shell->window(WindowId::Form8).widget());
    auto& grid = averagesGrid();
    const double before = platform::LeadingNumber(grid.TextMatrix(5, 4));
    ASSERT_NE(before, 0);
    grid.setCurrentCell(5, 4);
    grid.setFocusToGrid();
    type(u"12"_s);
    EXPECT_EQ(grid.TextMatrix(5, 4), u"12.00"_s);

    // A point corrected, then the graph redrawn.
    shell->state().graph.SelectedReading = 3;
    const QString third = grid.TextMatrix(3, 4);
    shell->windowAs<Form11>(WindowId::Form11).UpDown1_DownClick();
    const QString corrected = platform::FormatPicture(platform::LeadingNumber(third) - 0.5, "####0.00");
    EXPECT_EQ(grid.TextMatrix(3, 4), corrected);
    click(control<QPushButton>(WindowId::Form7, u"Command1"_s));  // 「再描画」
    EXPECT_EQ(shell->state().averages.HeadAverage[0][3].toQString().trimmed(), corrected);

    click(control<QPushButton>(WindowId::Form8, u"Command4"_s));  // 「平均値編集終了」
    EXPECT_FALSE(visible(WindowId::Form8));
    EXPECT_FALSE(visible(WindowId::Form7));
    EXPECT_EQ(storedAverage(5), u"12.00"_s);
    EXPECT_EQ(storedAverage(3), corrected);
}

}  // namespace
}  // namespace readings
