/*
 * Checks the help window and the version window as reached from the main menu, and the mail
 * template as a plain file. The window tests share the shell fixture, whose clock, opener and
 * message recorder stand in for the outside world. The template test needs no shell: it splits the
 * mail into header and body and decodes both by hand.
 */
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "app/help_window.h"
#include "app/main_menu.h"
#include "app/settings.h"
#include "app/version_window.h"
#include "shell_fixture.h"

namespace app::testing {
namespace {

class HelpWindowTest : public ShellTest {
protected:
    // Goes in through the menu's button instead of showing Form13 directly, so every test starts
    // with the menu already replaced by the help window.
    void SetUp() override {
        shell->showWindow(WindowId::Form1);
        click(control<QPushButton>(WindowId::Form1, QStringLiteral("Command4")));
    }
    QPushButton* button(const char* name) {
        return control<QPushButton>(WindowId::Form13, QString::fromLatin1(name));
    }
};

TEST_F(HelpWindowTest, TakesTheMenusPlaceAndTellsWhereTheManualIs) {
    EXPECT_TRUE(visible(WindowId::Form13));
    EXPECT_FALSE(visible(WindowId::Form1));
    QWidget* help = shell->window(WindowId::Form13).widget();
    EXPECT_EQ(help->windowTitle(), QStringLiteral("ヘルプ"));
    EXPECT_FALSE(help->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QStringList lines;
    // findChildren() returns the labels in child order, so the comparison below covers their
    // sequence as well as their wording.
    for (auto* label :
         control<QWidget>(WindowId::Form13, QStringLiteral("Picture1"))->findChildren<QLabel*>())
        lines << label->text();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("ヘルプはCD-ROMを挿入し、その中の"),
                                  QStringLiteral("チュートリアルを参照してください。"),
                                  QStringLiteral("チュートリアルを参照するには、"),
                                  QStringLiteral("Internet Explorer 4以上が必要です。")}));
}

TEST_F(HelpWindowTest, WebPageOpensEachTimeAndTheMenuIsCreatedUnseen) {
    // Moves the clock on from the menu's first creation in SetUp. The marker can then equal
    // clock.now() below only if it was written again after this point.
    clock.advance(5000);
    click(button("Command2"));
    opener.result = false;  // a failure says nothing
    click(button("Command2"));
    EXPECT_EQ(opener.urls, (QStringList{settings::ProductWebAddress(), settings::ProductWebAddress()}));
    EXPECT_TRUE(visible(WindowId::Form13));
    EXPECT_TRUE(messages.shown.empty());
    // The menu's creation ran (it marks the run) but it is not shown.
    EXPECT_TRUE(shell->window(WindowId::Form1).isLoaded());
    EXPECT_FALSE(visible(WindowId::Form1));
    EXPECT_EQ(shell->state().marker.RunMarkerDate, clock.now());

    // Unlike the web page button, this one shows the menu and unloads the help window.
    click(button("Command1"));
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_FALSE(shell->window(WindowId::Form13).isLoaded());
}

TEST_F(HelpWindowTest, MailTemplateOpensAndAMissingOneIsPassedOver) {
    click(button("Command3"));
    EXPECT_EQ(opener.files, QStringList{file(QStringLiteral("qzvmailto1.eml"))});
    // The assertion makes sure that the template was there for the first click and is gone for the
    // second.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("qzvmailto1.eml"))));
    opener.result = false;
    click(button("Command3"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(visible(WindowId::Form13));
}

TEST_F(HelpWindowTest, ClosedAnyWayItLeadsBackToTheMenu) {
    shell->window(WindowId::Form13).widget()->close();  // should a window system offer it
    QCoreApplication::processEvents();
    EXPECT_FALSE(visible(WindowId::Form13));
    EXPECT_TRUE(visible(WindowId::Form1));
}

// The version window is opened over the menu, which stays visible, so these tests check Form1
// along with Form16.
class VersionWindowTest : public ShellTest {
protected:
    void SetUp() override {
        shell->showWindow(WindowId::Form1);
        shell->windowAs<Form1>(WindowId::Form1).ShowVersion();
        QCoreApplication::processEvents();
    }
    // Fetched anew on each call, because a test closes the window and opens it again; a kept
    // pointer would not outlast that.
    QWidget* version() { return shell->window(WindowId::Form16).widget(); }
    QString text(const char* name) {
        return control<QLabel>(WindowId::Form16, QString::fromLatin1(name))->text();
    }
    // visibleRegion() is empty for a box that lies outside its parent's area, even though
    // isVisible() would still be true for it. That tells whether the history can really be seen at
    // the current window size.
    bool historyShows() {
        return !control<QPlainTextEdit>(WindowId::Form16, QStringLiteral("Text1"))->visibleRegion().isEmpty();
    }
};

TEST_F(VersionWindowTest, ShowsNameVersionAndMakerOverTheMenu) {
    EXPECT_TRUE(visible(WindowId::Form16));
    EXPECT_TRUE(visible(WindowId::Form1));
    EXPECT_EQ(version()->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(text("Label2(0)"), QStringLiteral("Rilvanto"));
    EXPECT_EQ(text("Label2(1)"), QStringLiteral("Version 1.0.2"));
    EXPECT_EQ(text("Label3(0)"), settings::MakerName());
    EXPECT_FALSE(version()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(version()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(VersionWindowTest, OkAndTheCloseBoxCloseItAndLeaveTheMenu) {
    click(control<QPushButton>(WindowId::Form16, QStringLiteral("Command1")));
    EXPECT_FALSE(shell->window(WindowId::Form16).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form1));

    // Opens the window a second time after it was unloaded, to show that its labels are filled
    // again.
    shell->windowAs<Form1>(WindowId::Form1).ShowVersion();
    EXPECT_EQ(text("Label2(1)"), QStringLiteral("Version 1.0.2"));
    version()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shell->window(WindowId::Form16).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form1));
}

TEST_F(VersionWindowTest, WideningShowsTheHistoryOfChanges) {
    EXPECT_FALSE(historyShows());
    const QSize design = version()->size();
    // 4800 twips are 3 1/3 inches, or 320 pixels at 96 dpi. Only the width changes, and going back
    // to the design size must hide the history again.
    version()->resize(design.width() + platform::TwipsToPixels(4800), design.height());
    EXPECT_TRUE(historyShows());
    version()->resize(design);
    EXPECT_FALSE(historyShows());
    // A heading per version, each change under it begins with "・".
    const QStringList lines = Form16::History().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    // The first line has to be a heading, so that no change stands without a version. "β-12版："
    // would match; the anchors rule out further text on the line.
    EXPECT_TRUE(lines.first().contains(QRegularExpression(QStringLiteral("^β-\\d+版：$"))));
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(u'・') ||
                    line.contains(QRegularExpression(QStringLiteral("^β-\\d+版：$"))))
            << line.toStdString();
}

// The shipped question-mail template: an unsent draft to our address.
TEST(MailTemplate, IsAnUnsentDraftToTheQuestionAddress) {
    // Opened without the Text flag, so the CR LF pairs arrive unchanged; the line checks below
    // depend on them.
    QFile mail(QStringLiteral(RILVANTO_BUILD_DATA_DIR) + QStringLiteral("/qzvmailto1.eml"));
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QByteArray bytes = mail.readAll();
    // The first empty line ends the header. Its position must be above 0, or there would be no
    // fields to read.
    const qsizetype split = bytes.indexOf("\r\n\r\n");
    ASSERT_GT(split, 0);
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;  // after the last line break
        EXPECT_TRUE(line.endsWith('\r'));
        // Splitting at LF leaves the CR on each line, so it is taken off the count: 78 characters
        // plus CR give a size of 79 and still pass.
        EXPECT_LE(line.size() - 1, 78);
        for (const char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80);
    }

    // Header fields, folded lines joined; encoded words decoded.
    QMap<QByteArray, QString> fields;
    QByteArray name;
    for (const QByteArray& raw : bytes.left(split).split('\n')) {
        const QByteArray line = raw.trimmed();
        // Looks at raw, since trimming has already removed the leading blank that marks a folded
        // line. Such a line is added to the field named last, so name has to survive from one pass
        // to the next.
        if (raw.startsWith(' ') || raw.startsWith('\t')) {
            fields[name] += QString::fromLatin1(" ") + QString::fromLatin1(line);
            continue;
        }
        // Only the first colon separates name and value: "Subject: a: b" is stored as "a: b" under
        // "subject". Lower-case names let the lookups below ignore the spelling in the file.
        const qsizetype colon = line.indexOf(':');
        name = line.left(colon).toLower();
        fields[name] = QString::fromLatin1(line.mid(colon + 1).trimmed());
    }
    // Each encoded word is decoded by itself and the pieces are joined without the blank between
    // them. A character whose bytes were divided between two words would come out damaged and fail
    // the comparison.
    const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]+)\\?=\\s*"));
    QString subject;
    for (auto match = word.globalMatch(fields.value("subject")); match.hasNext();)
        subject += QString::fromUtf8(QByteArray::fromBase64(match.next().captured(1).toLatin1()));
    EXPECT_EQ(subject, QStringLiteral("Rilvanto についてのお問い合わせ"));
    EXPECT_EQ(fields.value("x-unsent"), QStringLiteral("1"));
    EXPECT_EQ(fields.value("to"), settings::QuestionMailAddress());
    EXPECT_EQ(fields.value("content-type"), QStringLiteral("text/plain; charset=UTF-8"));
    EXPECT_EQ(fields.value("content-transfer-encoding"), QStringLiteral("base64"));

    // Skips the four bytes of the separator, so with split at 300 the body starts at 304. The line
    // breaks go first, leaving one unbroken base64 run.
    const QByteArray body = QByteArray::fromBase64(bytes.mid(split + 4).replace("\r\n", ""));
    const QString text = QString::fromUtf8(body);
    // fromUtf8() puts replacement characters in place of invalid bytes, so encoding the text again
    // gives the same bytes only if the body was valid.
    EXPECT_EQ(text.toUtf8(), body);  // valid UTF-8
    EXPECT_TRUE(text.contains(QStringLiteral("お問い合わせの内容")));
    EXPECT_TRUE(text.contains(QStringLiteral("Version 1.0.2")));
}

}  // namespace
}  // namespace app::testing
