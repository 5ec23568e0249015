// The sheet job of every graph sheet: the sheet each graph kind prints by the
// answer to the portrait question, a page that events handled during its
// pump cannot change, a printer that cannot be set up, and a job that
// cannot be completed.
#include "printing/print_dispatch.h"
#include "tests/printing/sheet_fixture.h"

namespace printing {
namespace {

using namespace testing;
using platform::draw::Orientation;

class SheetJobTest : public SheetTest {
protected:
    SheetJobTest() {
        record().plan.LoadUnitText.store(u"kN"_s);
        for (int box = 1; box <= graphs::kScaleBoxes; ++box) setBox(box, u"10"_s);
        for (int box : {7, 9, 13, 15, 21, 5, 11}) setBox(box, u"100"_s);
        cycle(50, 2, 0.5);
        cycle(80, 4, 1);
        straightPart();
    }
    // Every recorded call of the last print, one line each.
    QStringList page() const {
        QStringList lines;
        for (const auto& c : printer->calls())
            lines << u"%1 %2 %3 %4 %5 %6 %7 %8 %9"_s.arg(int(c.kind))
                         .arg(c.x1, 0, 'g', 17)
                         .arg(c.y1, 0, 'g', 17)
                         .arg(c.x2, 0, 'g', 17)
                         .arg(c.y2, 0, 'g', 17)
                         .arg(c.radius)
                         .arg(c.pen.color)
                         .arg(c.pen.width)
                         .arg(c.text + c.font.name + QString::number(c.font.points));
        return lines;
    }
};

TEST_F(SheetJobTest, EveryKindPrintsItsSheetByThePortraitAnswer) {
    struct Case {
        int kind;
        int withLoadDisplacement;  // the answer to "P-Sグラフをつけますか？"
        Orientation orientation;
        const char16_t* title;
        bool analysis;  // the sheet carries the elastic-plastic graph
    };
    const Case cases[] = {
        {0, 0, Orientation::Landscape, u"荷重－変位量曲線  　", false},
        {0, 1, Orientation::Landscape, u"荷重－変位量曲線  　", false},
        {1, 0, Orientation::Landscape, u"時間 - 変位量曲線　　　　　", false},
        {1, 1, Orientation::Landscape, u"時間 - 変位量曲線　　　　　", false},
        {2, 0, Orientation::Landscape, u"荷重－弾性変位量曲線", true},
        {2, 1, Orientation::Portrait, u"荷重 - 弾性変位量曲線", true},
        {3, 0, Orientation::Landscape, u"Logt - クリープ曲線　　　", false},
        {3, 1, Orientation::Landscape, u"Logt - クリープ曲線　　　", false},
        {4, 0, Orientation::Landscape, u"LogP - LogS 曲線　　　", false},
        {4, 1, Orientation::Landscape, u"LogP - LogS 曲線　　　", false},
        {5, 0, Orientation::Landscape, u"時間 - 荷重曲線", true},
        {5, 1, Orientation::Landscape, u"時間 - 荷重曲線", true},
        {6, 0, Orientation::Landscape, u"時間－荷重曲線　　　　　", false},
        {6, 1, Orientation::Landscape, u"時間－荷重曲線　　　　　", false},
        {7, 0, Orientation::Landscape, u"荷重－反力沈下量曲線　　", false},
        {7, 1, Orientation::Landscape, u"荷重－反力沈下量曲線　　", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.withLoadDisplacement);
        newJob();
        const SheetProcedure sheet = SheetProcedureOf(c.kind, c.withLoadDisplacement);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(run(sheet), SheetPrint::Sent);
        EXPECT_EQ(printer->orientation(), c.orientation);
        EXPECT_NE(printer->findText(QString::fromUtf16(c.title)), nullptr);
        EXPECT_EQ(printer->marks().count(u"EndDoc"_s), 1);
        EXPECT_EQ(result.analysis.has_value(), c.analysis);
    }
    // Only the elastic-plastic sheet on the portrait page has the half page
    // below; the landscape one stands alone.
    newJob();
    run(SheetProcedureOf(2, 0));
    EXPECT_FALSE(hasText(u"荷重 - 変位量曲線"_s));
    EXPECT_EQ(SheetProcedureOf(-1, 0), nullptr);
    EXPECT_EQ(SheetProcedureOf(8, 1), nullptr);
}

TEST_F(SheetJobTest, EventsHandledDuringThePumpChangeNothingOfThePage) {
    // An event that changes the readings, the boxes, the plan, the
    // conditions, the analysis and the settings, as the windows can while
    // a sheet lets them run.
    const auto change = [this] {
        ++pumps;
        point(u"SJE"_s, 90, 7);
        state.record.stages.PointLoad[1].store(u"75"_s);
        state.averages.HeadAverage[0][2].store(u"3"_s);
        for (int box = 1; box <= graphs::kScaleBoxes; ++box) setBox(box, u"40"_s);
        record().plan.LoadUnitText.store(u"tf"_s);
        record().conditions.AnchorHoleNo.store(u"X-9"_s);
        record().analysis.LinearPartEndDisplacement = 9;
        record().scales.GraphScaleSlots[std::size_t(graphs::SlotOfBox(9))].store(u"7"_s);
        state.print.PrintColourMode = 1;
        state.print.PrintValueLineWidth = 4;
    };
    for (const SheetProcedure sheet : {STPrint, DXPrint, DXPSPrint1, PTSPrint1}) {
        const record::AppState before = state;
        const graphs::MemoryScaleBoxes boxesBefore = boxes;
        pumps = 0;
        newJob();
        run(sheet);
        const QStringList quiet = page();
        ASSERT_GE(pumps, 1);

        pump = change;
        newJob();
        run(sheet);
        EXPECT_EQ(page(), quiet);
        EXPECT_GE(pumps, 1);
        pump = [this] { ++pumps; };

        // The same event before the print shows on the page.
        state = before;
        boxes = boxesBefore;
        change();
        newJob();
        run(sheet);
        EXPECT_NE(page(), quiet);
        state = before;
        boxes = boxesBefore;
    }
}

TEST_F(SheetJobTest, APrinterThatCannotBeSetUpIsAbortedBeforeAnythingIsDrawn) {
    for (const SheetProcedure sheet : {DXPrint, DXPSPrint1, PTSPrint1, PSPrint, LogPrint}) {
        newJob();
        printer->refusedPapers = {platform::draw::kPaperA4};
        EXPECT_EQ(run(sheet), SheetPrint::SetUpFailed);
        EXPECT_EQ(printer->marks(), QStringList{u"Abort"_s});
        EXPECT_TRUE(printer->texts().empty());
        EXPECT_FALSE(result.analysis);
        newJob();
        printer->refuseOrientation = true;
        EXPECT_EQ(run(sheet), SheetPrint::SetUpFailed);
        EXPECT_EQ(printer->marks(), (QStringList{u"Paper 9"_s, u"Abort"_s}));
        EXPECT_TRUE(printer->texts().empty());
        EXPECT_EQ(pumps, 0);
    }
    // A printer whose job is over takes nothing more.
    newJob();
    printer->abort();
    EXPECT_EQ(run(PTSPrint1), SheetPrint::SetUpFailed);
    EXPECT_TRUE(printer->texts().empty());
}

TEST_F(SheetJobTest, ASheetTheJobCannotCompleteStillReturnsItsAnalysis) {
    printer->endResult = false;
    EXPECT_EQ(run(DXPrint), SheetPrint::NotSent);
    ASSERT_TRUE(result.analysis);
    EXPECT_EQ(analysis().loadAxisIntercept, 50.0f);
    EXPECT_EQ(analysis().elasticCurve.CyclePeakLoads[2], 80);
    // The records handed in are as they were.
    EXPECT_EQ(record().analysis.LoadAxisIntercept, 0.0f);
    EXPECT_EQ(state.elasticCurve.CyclePeakLoads[2], 0.0f);
}

}  // namespace
}  // namespace printing
