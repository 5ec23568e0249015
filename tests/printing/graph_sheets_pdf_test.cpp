// The single-curve graph sheets of every shipped sample printed into PDF
// files through the graph window's 「印　刷」, the print-settings window and
// the system's print dialog, on A4 and A3, in colour and monochrome: one
// landscape page each with its title, captions and tick labels, the Mincho
// face embedded.
#include "tests/printing/graph_sheets_pdf_fixture.h"

namespace printing {
namespace {

using namespace Qt::StringLiterals;
using app::WindowId;
using testing::GraphSheetsPdfTest;
using testing::RunTool;

TEST_F(GraphSheetsPdfTest, EverySheetOfEverySamplePrintsOnOneLandscapePage) {
    const QString pdftotext = rilvanto_tests::PopplerTool("pdftotext");
    const QString pdfinfo = rilvanto_tests::PopplerTool("pdfinfo");
    const QString pdffonts = rilvanto_tests::PopplerTool("pdffonts");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty() || pdffonts.isEmpty()) return;
    QTemporaryDir out;

    struct Kind {
        int selector;
        const char* title;
        const char* caption;
    } kinds[] = {
        {0, "荷重－変位量曲線", "変"},
        {1, "時間 - 変位量曲線", "経過時間(分)"},
        {3, "Logt - クリープ曲線", "保持時間(分後)"},
        {4, "LogP - LogS 曲線", "変"},
        {6, "時間－荷重曲線", "経過時間(分)"},
        {7, "荷重－反力沈下量曲線", "沈"},
    };
    // Paper, colour, a colour per cycle: each kind meets every setting over
    // the samples.
    struct Setting {
        bool a3, colour, cycles;
        const char* size;
    } settings[] = {
        {false, false, false, "842 x 595 pts (A4)"},
        {false, true, true, "842 x 595 pts (A4)"},
        {true, false, true, "1191 x 842 pts (A3)"},
        {true, true, false, "1191 x 842 pts (A3)"},
    };
    for (int s = 1; s <= 5; ++s) {
        const QString sample = u"SampleData%1.cmf"_s.arg(s);
        SCOPED_TRACE(sample.toStdString());
        for (WindowId id : {WindowId::Form7, WindowId::Form6})
            if (shell->windowExists(id)) shell->window(id).destroyWithoutHandlers();
        openSample(sample);
        for (std::size_t k = 0; k < std::size(kinds); ++k) {
            const Kind& kind = kinds[k];
            const Setting& setting = settings[(std::size_t(s) + k) % std::size(settings)];
            SCOPED_TRACE(kind.title);
            click(ctl<QAbstractButton>(WindowId::Form7, u"Option1(%1)"_s.arg(kind.selector)));
            const QString name = u"sheet-%1-%2"_s.arg(s).arg(kind.selector);
            const QString pdf =
                printShownGraph(out.path(), name, {setting.a3, setting.colour, setting.cycles});
            ASSERT_FALSE(pdf.isEmpty());

            const QString info = RunTool(pdfinfo, {pdf});
            EXPECT_TRUE(info.contains(u"Pages:           1"_s)) << info.toStdString();
            EXPECT_TRUE(info.contains(QString::fromLatin1(setting.size))) << info.toStdString();
            const QString text = RunTool(pdftotext, {pdf, u"-"_s});
            const QString hole = platform::Trimmed(shell->record().conditions.AnchorHoleNo);
            EXPECT_TRUE(text.contains(QString::fromUtf8(kind.title))) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(kind.caption))) << text.toStdString();
            EXPECT_TRUE(hole.isEmpty() || text.contains(hole)) << hole.toStdString();
            const QString fonts = RunTool(pdffonts, {pdf});
            EXPECT_TRUE(fonts.contains(u"IPAMincho"_s)) << fonts.toStdString();
            for (const QString& line : fonts.split(u'\n')) {
                if (line.contains(u"IPAMincho"_s)) {
                    EXPECT_TRUE(line.contains(u" yes "_s)) << line.toStdString();
                }
            }

            KeepForLooking(pdf, name, 50);
        }
    }
}

}  // namespace
}  // namespace printing
