// The conditions sheet of every shipped sample printed through the system's
// print dialog into a PDF file, from the conditions window's "印刷": one A4
// portrait page with the anchor and tendon items, the formulas, the unit notes and the
// supervisor line where the sheet places them.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/print/print_dialog.h"
#include "tests/printing/print_dialog_fixture.h"
#include "tests/support/tools.h"

namespace printing {
namespace {

using app::WindowId;
using platform::MsgResult;

QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The top of the first word that is exactly `word`, in points from the top
// of the page, or -1.
double TopOf(const QString& boxes, const QString& word) {
    const QRegularExpression pattern(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>") +
                                     QRegularExpression::escape(word) + QStringLiteral("<"));
    const QRegularExpressionMatch match = pattern.match(boxes);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

class ConditionsSheetPdfTest : protected app::testing::SystemPrintDialog, public ConditionsPrintTest {
protected:
    ConditionsSheetPdfTest() : ConditionsPrintTest({.printers = &system}) {}
};

TEST_F(ConditionsSheetPdfTest, EverySampleSheetPrintsOnOneA4PortraitPage) {
    const QString pdftotext = rilvanto_tests::PopplerTool("pdftotext");
    const QString pdfinfo = rilvanto_tests::PopplerTool("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) return;
    QTemporaryDir out;

    struct Case {
        const char* sample;
        bool supervisor;
        MsgResult creep;       // the answer to the creep question
        const char* expected;  // a text of this sample's sheet
    };
    const Case cases[] = {
        {"SampleData1.cmf", true, MsgResult::Yes, "No.3"},   // SI, every result and formula
        {"SampleData2.cmf", false, MsgResult::No, "B-12"},   // half the body length in δet″
        {"SampleData3.cmf", true, MsgResult::No, "kgf/cm"},  // gravity units
        {"SampleData4.cmf", true, MsgResult::Yes, "※"},      // no control-limit curves
        {"SampleData5.cmf", false, MsgResult::Yes, "※"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        if (shell->windowExists(WindowId::Form4)) shell->window(WindowId::Form4).destroyWithoutHandlers();
        openFromConditions(QString::fromLatin1(c.sample));
        const bool asked = shell->record().analysis.CreepCoefficient.number() != 0;
        if (asked) messages.answer(c.creep);
        const QString pdf =
            out.path() + QStringLiteral("/") + QString::fromLatin1(c.sample) + QStringLiteral(".pdf");
        system.setOutputFile(pdf);
        ctl<QCheckBox>(QStringLiteral("Check1"))->setChecked(c.supervisor);
        ctl<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("試験 責任者"));
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->accept();
        });
        click(ctl<QAbstractButton>(QStringLiteral("Command1")));
        EXPECT_FALSE(shell->window(WindowId::Form15).isLoaded());
        EXPECT_FALSE(system.printing());
        EXPECT_EQ(messages.unanswered, 0);
        ASSERT_TRUE(QFileInfo::exists(pdf));

        const QString info = RunTool(pdfinfo, {pdf});
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
        const QString text = RunTool(pdftotext, {pdf, QStringLiteral("-")});
        for (const QString& expected :
             {QStringLiteral("【 仕 様 】"), QStringLiteral("【 計算結果 】"), QStringLiteral("【 計算式 】"),
              QStringLiteral("テンドン種別："), QString::fromUtf8(c.expected), QStringLiteral("=0.09807")}) {
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        }
        EXPECT_EQ(text.contains(QStringLiteral("クリープ係数：")), asked && c.creep == MsgResult::Yes);

        // A line that ends moves down by the font's height: 8 points between
        // the notes, and the last of them and the supervisor line end on
        // the page.
        const QString boxes = RunTool(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const double mpa = TopOf(boxes, QStringLiteral("=10.1972"));
        const double knmm = TopOf(boxes, QStringLiteral("=10197.16"));
        const double lastNote = TopOf(boxes, QStringLiteral("=0.09807"));
        ASSERT_GT(mpa, 0);
        EXPECT_NEAR(knmm - mpa, 8, 0.5);
        EXPECT_NEAR(lastNote - knmm, 16, 1);
        EXPECT_LT(lastNote, 842 - 18 - 8);
        const double supervisor = TopOf(boxes, QStringLiteral("試験責任者："));
        if (c.supervisor) {
            // Three empty lines of 11 points and the line itself after the notes.
            EXPECT_NEAR(supervisor - lastNote, 8 + 8 + 3 * 11, 2);
            EXPECT_LT(supervisor + 11, 842 - 18);
        } else {
            EXPECT_LT(supervisor, 0);
        }

        const QByteArray folder = qgetenv("RILVANTO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QFile::copy(pdf,
                        QString::fromLocal8Bit(folder) + QStringLiteral("/") + QFileInfo(pdf).fileName());
    }
}

}  // namespace
}  // namespace printing
