// The elastic-plastic and four-quadrant sheets of every shipped sample
// printed into PDF files through the graph window's 「印　刷」 (answering the
// question of the load–displacement half page), the print-settings window
// and the system's print dialog, on A4 and A3, in colour and monochrome: one
// page each, landscape or portrait, with its titles, captions, result texts,
// hole number and, where a straight part is chosen, its texts.
#include "tests/printing/graph_sheets_pdf_fixture.h"

namespace printing {
namespace {

using namespace Qt::StringLiterals;
using app::WindowId;
using platform::MsgResult;
using testing::GraphSheetsPdfTest;
using testing::RunTool;

using AnalysisSheetsPdfTest = GraphSheetsPdfTest;

TEST_F(AnalysisSheetsPdfTest, EverySampleSheetPrintsOnOnePage) {
    const QString pdftotext = rilvanto_tests::PopplerTool("pdftotext");
    const QString pdfinfo = rilvanto_tests::PopplerTool("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) return;
    QTemporaryDir out;

    struct Sheet {
        int selector;
        MsgResult answer;  // to "P-Sグラフをつけますか？" (kind 2 only)
        bool portrait;
        QStringList texts;
    };
    const Sheet sheets[] = {
        {2,
         MsgResult::No,
         false,
         {u"荷重－弾性変位量曲線"_s, u"荷重－塑性変位量曲線"_s, u"弾性理論値"_s, u"塑性"_s}},
        {2, MsgResult::Yes, true, {u"荷重 - 弾性変位量曲線"_s, u"荷重 - 変位量曲線"_s, u"弾性理論値"_s}},
        {5,
         MsgResult::OK,
         false,
         {u"時間 - 荷重曲線"_s, u"荷重 - 弾性変位量曲線"_s, u"時間 - 変位量曲線"_s, u"荷重 - 変位量曲線"_s,
          u"経過時間(分)"_s}},
    };
    struct Setting {
        bool a3, colour, cycles;
    } settings[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (int s = 1; s <= 5; ++s) {
        const QString sample = u"SampleData%1.cmf"_s.arg(s);
        SCOPED_TRACE(sample.toStdString());
        for (WindowId id : {WindowId::Form7, WindowId::Form6})
            if (shell->windowExists(id)) shell->window(id).destroyWithoutHandlers();
        openSample(sample);
        // The second sample with a straight part chosen, as the friction-loss
        // window leaves it.
        const bool straight = s == 2;
        if (straight) {
            auto& results = shell->record().analysis;
            results.LinearPartStartLoad = 200;
            results.LinearPartStartDisplacement = 10;
            results.LinearPartEndLoad = 400;
            results.LinearPartEndDisplacement = 30;
            results.ShowCalculatedFreeLength = 1;
        }
        for (std::size_t k = 0; k < std::size(sheets); ++k) {
            const Sheet& sheet = sheets[k];
            const Setting& setting = settings[(std::size_t(s) + k) % std::size(settings)];
            SCOPED_TRACE(sheet.texts.front().toStdString());
            click(ctl<QAbstractButton>(WindowId::Form7, u"Option1(%1)"_s.arg(sheet.selector)));
            if (sheet.selector == 2) messages.answer(sheet.answer);
            const QString name = u"analysis-sheet-%1-%2"_s.arg(s).arg(k);
            const QString pdf =
                printShownGraph(out.path(), name, {setting.a3, setting.colour, setting.cycles});
            ASSERT_FALSE(pdf.isEmpty());

            const QString info = RunTool(pdfinfo, {pdf});
            EXPECT_TRUE(info.contains(u"Pages:           1"_s)) << info.toStdString();
            const QString size = setting.a3
                                     ? (sheet.portrait ? u"842 x 1191 pts (A3)"_s : u"1191 x 842 pts (A3)"_s)
                                     : (sheet.portrait ? u"595 x 842 pts (A4)"_s : u"842 x 595 pts (A4)"_s);
            EXPECT_TRUE(info.contains(size)) << info.toStdString();
            const QString text = RunTool(pdftotext, {pdf, u"-"_s});
            for (const QString& expected : sheet.texts)
                EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
            for (const QString& part :
                 {u"弾性変位量が直線的に変化した荷重と変位"_s, u"摩擦損失量(Rv)"_s, u"Rv"_s})
                EXPECT_EQ(text.contains(part), straight) << part.toStdString();
            if (straight) {
                EXPECT_EQ(shell->record().analysis.LoadAxisIntercept, 100.0f);
            }
            const QString hole = platform::Trimmed(shell->record().conditions.AnchorHoleNo);
            EXPECT_TRUE(hole.isEmpty() || text.contains(hole)) << hole.toStdString();

            KeepForLooking(pdf, name, 60);
        }
    }
}

}  // namespace
}  // namespace printing
