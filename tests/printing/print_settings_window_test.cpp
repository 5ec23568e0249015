// The print-settings window opened from the graph window and driven as a
// user does: its design state, 「次へ」 with the settings, the print dialog
// and the dispatch to the sheet of the graph shown, a cancel, a printer that
// refuses the paper, the elastic-plastic and four-quadrant sheets, and a
// second print while a sheet's job is open.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "platform/ui/frame.h"
#include "tests/printing/graph_print_fixture.h"

namespace printing {
namespace {

using namespace Qt::StringLiterals;
using app::WindowId;
using platform::MsgButtons;
using platform::MsgIcon;

class PrintSettingsWindowTest : public GraphPrintTest {};

TEST_F(PrintSettingsWindowTest, OpensWithItsDesignChoicesAndNextIsTheOnlyWayOut) {
    openGraph();
    pressPrint();
    QWidget* window = shell->window(WindowId::LPrintsForm).widget();
    EXPECT_EQ(window->windowTitle(), u"印刷設定"_s);
    EXPECT_EQ(shell->window(WindowId::LPrintsForm).widthTwips(), 3210);
    EXPECT_EQ(shell->window(WindowId::LPrintsForm).heightTwips(), 4185);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const std::pair<const char*, const char*> frames[] = {
        {"Frame1", "印刷色"},     {"Frame3", "色分け（カラー印刷時）"},
        {"Frame2", "値線幅"},     {"Frame4", "スケール線幅"},
        {"Frame5", "用紙サイズ"},
    };
    for (const auto& [name, caption] : frames)
        EXPECT_EQ(setting<platform::Frame>(QString::fromLatin1(name))->title(), QString::fromUtf8(caption));
    const std::tuple<const char*, const char*, bool> options[] = {
        {"Option1(0)", "モノクロ印刷", true}, {"Option1(1)", "カラー印刷", false},
        {"Option3(0)", "単一色", true},       {"Option3(1)", "各サイクル毎、色を変更", false},
        {"Option2(0)", "普通", true},         {"Option2(3)", "３太", false},
        {"Option4(0)", "普通", true},         {"Option4(2)", "２太", false},
        {"Option5(0)", "A4", true},           {"Option5(1)", "A3", false},
    };
    for (const auto& [name, caption, on] : options) {
        auto* option = setting<QRadioButton>(QString::fromLatin1(name));
        ASSERT_NE(option, nullptr) << name;
        EXPECT_EQ(option->text(), QString::fromUtf8(caption));
        EXPECT_EQ(option->isChecked(), on) << name;
    }
    EXPECT_EQ(setting<QLabel>(u"Label1"_s)->text(), u"プリンターの設定へ移動します。次へを押して下さい。"_s);
    EXPECT_EQ(setting<QLabel>(u"Label2"_s)->text(),
              u"カラープリンターの場合プリンターの設定に依存します。"_s);
    EXPECT_EQ(setting<QAbstractButton>(u"Command1"_s)->text(), u"次へ"_s);
    const QByteArray folder = qgetenv("RILVANTO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) window->grab().save(QString::fromLocal8Bit(folder) + u"/lprintsform.png"_s);
    // The close box is not there to leave by; the graph window stays usable,
    // and its 「印　刷」 shows the same window with the choices made so far.
    window->close();
    EXPECT_TRUE(visible(WindowId::LPrintsForm));
    choose(u"Option5(1)"_s);
    pressPrint();
    EXPECT_TRUE(setting<QRadioButton>(u"Option5(1)"_s)->isChecked());
    EXPECT_EQ(printers.dialogs, 0);
}

TEST_F(PrintSettingsWindowTest, NextStoresTheSettingsPrintsTheGraphShownAndStartsAfreshNextTime) {
    openGraph();
    pressPrint();
    for (const char* name : {"Option1(1)", "Option3(1)", "Option2(3)", "Option4(1)", "Option5(1)"})
        choose(QString::fromLatin1(name));
    // The graph shown at the moment of 「次へ」 decides the sheet.
    click(option(6));
    next();
    EXPECT_FALSE(shell->window(WindowId::LPrintsForm).isLoaded());
    const auto& print = shell->state().print;
    EXPECT_EQ(print.PrintColourMode, 1);
    EXPECT_EQ(print.PrintCycleColours, 1);
    EXPECT_EQ(print.PrintValueLineWidth, 4);
    EXPECT_EQ(print.PrintScaleLineWidth, 2);
    EXPECT_EQ(print.PrintPaperSize, 8);
    ASSERT_EQ(printers.dialogs, 1);
    auto* job = printers.last();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->ended());
    EXPECT_EQ(job->marks(), (QStringList{u"Paper 8"_s, u"Orientation Landscape"_s, u"EndDoc"_s}));
    EXPECT_TRUE(job->findText(u"時間－荷重曲線　　　　　"_s));
    EXPECT_FALSE(printers.printing());

    // The next print starts from the design choices: monochrome, A4, width 1.
    pressPrint();
    click(option(0));
    next();
    ASSERT_EQ(printers.printers.size(), 2u);
    job = printers.last();
    EXPECT_EQ(job->marks().front(), u"Paper 9"_s);
    ASSERT_TRUE(job->findText(u"荷重(kN)"_s) || job->findText(u"荷重()"_s));
    for (const auto& circle : job->circles()) EXPECT_EQ(circle.pen.width, 1);
    EXPECT_EQ(shell->state().print.PrintPaperSize, 9);
}

TEST_F(PrintSettingsWindowTest, ACancelPrintsNothingSaysNothingAndClosesTheWindow) {
    openGraph();
    pressPrint();
    choose(u"Option5(1)"_s);
    printers.cancel = true;
    next();
    EXPECT_EQ(printers.dialogs, 1);
    EXPECT_TRUE(printers.printers.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(shell->window(WindowId::LPrintsForm).isLoaded());
    EXPECT_EQ(shell->state().print.PrintPaperSize, 8);
}

TEST_F(PrintSettingsWindowTest, APrinterWithoutThePaperIsReportedAndGetsNothing) {
    openGraph();
    using platform::MsgResult;
    // The elastic-plastic kind first asks whether the load–displacement
    // graph goes with it.
    const std::pair<int, MsgResult> cases[] = {{0, MsgResult::OK},  {1, MsgResult::OK}, {2, MsgResult::No},
                                               {2, MsgResult::Yes}, {3, MsgResult::OK}, {4, MsgResult::OK},
                                               {5, MsgResult::OK},  {6, MsgResult::OK}, {7, MsgResult::OK}};
    for (const auto& [kind, answer] : cases) {
        SCOPED_TRACE(kind);
        click(option(kind));
        messages.shown.clear();
        if (kind == 2) messages.answer(answer);
        pressPrint();
        choose(u"Option5(1)"_s);
        printers.setUp = [](platform::draw::RecordingPrinter& p) {
            p.refusedPapers = {platform::draw::kPaperA3};
        };
        messages.answer(platform::MsgResult::OK);
        next();
        ASSERT_EQ(messages.shown.size(), kind == 2 ? 2u : 1u);
        const platform::MessageSpec& error = messages.shown.back();
        EXPECT_EQ(error.text, u"指定した用紙のサイズがこのプリンターに見当たりません。"_s);
        EXPECT_EQ(error.title, u"用紙サイズを確認して下さい。"_s);
        EXPECT_EQ(error.buttons, MsgButtons::OK);
        EXPECT_EQ(error.icon, MsgIcon::Critical);
        auto* job = printers.last();
        ASSERT_NE(job, nullptr);
        EXPECT_TRUE(job->aborted());
        EXPECT_EQ(job->marks(), QStringList{u"Abort"_s});
        EXPECT_FALSE(shell->window(WindowId::LPrintsForm).isLoaded());
        EXPECT_FALSE(printers.printing());
    }
}

TEST_F(PrintSettingsWindowTest, TheElasticAndFourQuadrantSheetsPrintByTheAnswerAndTheKind) {
    using platform::draw::Orientation;
    openGraph();
    struct Case {
        int kind;
        platform::MsgResult answer;  // to "P-Sグラフをつけますか？"
        Orientation orientation;
        const char* text;  // a text of that sheet alone
    };
    for (const Case c : {Case{2, platform::MsgResult::Yes, Orientation::Portrait, "荷重 - 変位量曲線"},
                         Case{2, platform::MsgResult::No, Orientation::Landscape, "荷重－弾性変位量曲線"},
                         Case{5, platform::MsgResult::OK, Orientation::Landscape, "時間 - 荷重曲線"}}) {
        SCOPED_TRACE(c.text);
        click(option(c.kind));
        // The window stores the elastic curve the sheet computed, as the
        // screen graph left it.
        const record::CycleElasticCurve shown = shell->state().elasticCurve;
        shell->state().elasticCurve = {};
        if (c.kind == 2) messages.answer(c.answer);
        pressPrint();
        next();
        const auto* job = printers.last();
        ASSERT_NE(job, nullptr);
        EXPECT_TRUE(job->ended());
        EXPECT_EQ(job->marks().count(u"EndDoc"_s), 1);
        EXPECT_EQ(job->orientation(), c.orientation);
        EXPECT_NE(job->findText(QString::fromUtf8(c.text)), nullptr);
        EXPECT_EQ(shell->state().elasticCurve.CyclePeakLoads, shown.CyclePeakLoads);
        EXPECT_EQ(shell->state().elasticCurve.CycleElasticDisplacements, shown.CycleElasticDisplacements);
        EXPECT_EQ(messages.unanswered, 0);
        EXPECT_FALSE(shell->window(WindowId::LPrintsForm).isLoaded());
    }
}

TEST_F(PrintSettingsWindowTest, NoSecondPrintStartsWhileASheetsJobIsOpen) {
    openGraph();
    click(option(1));  // the time–displacement sheet lets events run once
    pressPrint();
    bool triedDuringJob = false;
    QTimer::singleShot(0, [&] {
        triedDuringJob = printers.printing();
        click(button(u"Command6"_s));  // 「印　刷」 again: the window shows
        next();                        // 「次へ」 again: nothing
    });
    next();
    EXPECT_TRUE(triedDuringJob);
    EXPECT_EQ(printers.dialogs, 1);
    ASSERT_EQ(printers.printers.size(), 1u);
    EXPECT_EQ(printers.last()->marks().back(), u"EndDoc"_s);
    EXPECT_EQ(printers.last()->marks().size(), 3);
}

}  // namespace
}  // namespace printing
