// The graph window as a user meets it: opened over the readings, redrawn
// from the grid, scales automatic or from the boxes, kinds selected.
#include "graph_window_fixture.h"

namespace graphs::testing {
namespace {

TEST_F(GraphWindowTest, OpensAndDrawsTheReadingsWithAutomaticScales) {
    makeTest(8, 2, 0);
    for (int r = 1; r <= 8; ++r) {
        setReading(r, 0, QString::number(r * 2));
        setReading(r, 1, QString::number(r * 2 + 2));
    }
    shell->record().scales.GraphScaleMode = 1;
    open();
    ASSERT_TRUE(visible(WindowId::Form7));
    EXPECT_EQ(headAverage(8), u"17.00"_s);
    // 300 × 1.2 = 360; 17 → 20.4 → 20 → 2 → 20.
    EXPECT_EQ(box(7)->text(), u"360"_s);
    EXPECT_EQ(box(8)->text(), u"36"_s);
    EXPECT_EQ(box(9)->text(), u"20"_s);
    EXPECT_EQ(box(10)->text(), u"2"_s);
    EXPECT_EQ(box(13)->text(), u"360"_s);
    EXPECT_EQ(slot(0), u"360     "_s);
    EXPECT_EQ(shell->record().readings.HeadDisplacement[1][8].toQString(), u"18      "_s);
    const QImage picture = canvas()->grab().toImage();
    picture.save(u"/tmp/i12_form7_ps.png"_s);
}

}  // namespace
}  // namespace graphs::testing
