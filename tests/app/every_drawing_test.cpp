// The recording of every drawing the program makes, checked unchanged: each
// screen graph drawn on the recording surface and each sheet printed on the
// recording printer, over the shipped samples and a test of 1,000 points with
// four head and four reaction gauges. Every drawing call is written out as a
// line of text, numbers exactly, and each case's SHA-1 is compared with the
// one in data/every_drawing.txt (a line "<case> <digest>" each); a mismatch
// names the case.
//
// To see what changed: run the test program with RILVANTO_WRITE_DRAWINGS set
// to a folder, before and after a change, and diff the folders (one
// <case>.txt each). With RILVANTO_WRITE_DRAWINGS_DIGESTS set to a file path
// as well (the data file, to accept a change), the digests of the cases run
// are written there in place of being compared:
//   RILVANTO_WRITE_DRAWINGS=/tmp/before QT_QPA_PLATFORM=offscreen
//     build/test/tests/test_app --gtest_filter='EveryDrawing*'
// and, to write the data file anew, add
//   RILVANTO_WRITE_DRAWINGS_DIGESTS=$PWD/tests/app/data/every_drawing.txt
// (run the program itself, not ctest's cases side by side, which would each
// rewrite the file at once).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <map>

#include "analysis/friction_loss_window.h"
#include "conditions/preview_graph.h"
#include "graphs/graph_scales.h"
#include "graphs/graph_window.h"
#include "graphs/single_curve_graphs.h"
#include "loadplan/plan_diagram.h"
#include "platform/draw/recording_printer.h"
#include "platform/draw/recording_surface.h"
#include "platform/ui/controls.h"
#include "readings/correction_window.h"
#include "record/record_file.h"
#include "tests/app/shell_fixture.h"
#include "tests/readings/averages_fixture.h"
#include "tools/thousand_point_test.h"

namespace app {
namespace {

using namespace Qt::StringLiterals;
using platform::MsgResult;
using platform::draw::DrawCall;
using platform::draw::RecordingPrinter;
using platform::draw::RecordingSurface;

// The graph canvas at its design size, twips.
constexpr double kCanvasWidth = 8595;
constexpr double kCanvasHeight = 6795;

QString Number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return QString::fromLatin1(text);
}

const char* KindName(DrawCall::Kind kind) {
    switch (kind) {
        case DrawCall::Kind::Clear:
            return "clear";
        case DrawCall::Kind::Line:
            return "line";
        case DrawCall::Kind::Rectangle:
            return "rectangle";
        case DrawCall::Kind::FilledRectangle:
            return "filled";
        case DrawCall::Kind::Point:
            return "point";
        case DrawCall::Kind::Circle:
            return "circle";
        case DrawCall::Kind::Text:
            return "text";
        case DrawCall::Kind::Mark:
            return "mark";
    }
    return "?";
}

// One call as a line: its kind and layer, the coordinates it uses, its pen
// (colour as 0xBBGGRR, style, width) and, for texts, the font and the text.
QString CallLine(const DrawCall& c) {
    QString line = QString::fromLatin1(KindName(c.kind));
    if (c.kind == DrawCall::Kind::Mark) return line + u' ' + c.text;
    line += c.layer == platform::draw::Layer::Overlay ? u" overlay"_s : u" persistent"_s;
    const auto coordinates = [&](std::initializer_list<double> values) {
        for (double v : values) line += u' ' + Number(v);
    };
    switch (c.kind) {
        case DrawCall::Kind::Line:
        case DrawCall::Kind::Rectangle:
        case DrawCall::Kind::FilledRectangle:
            coordinates({c.x1, c.y1, c.x2, c.y2});
            break;
        case DrawCall::Kind::Point:
        case DrawCall::Kind::Text:
            coordinates({c.x1, c.y1});
            break;
        case DrawCall::Kind::Circle:
            coordinates({c.x1, c.y1, c.radius});
            break;
        default:
            break;
    }
    line += u" colour "_s + QString::number(c.pen.color, 16).rightJustified(6, u'0');
    if (c.kind != DrawCall::Kind::Text && c.kind != DrawCall::Kind::Point && c.kind != DrawCall::Kind::Clear)
        line += u" style %1 width %2"_s.arg(int(c.pen.style)).arg(c.pen.width);
    if (c.kind == DrawCall::Kind::Text) {
        line += u" font "_s + c.font.name + u' ' + Number(c.font.points) +
                (c.font.bold ? u" bold"_s : u""_s) + (c.font.italic ? u" italic"_s : u""_s) +
                (c.font.underline ? u" underline"_s : u""_s) + u" \""_s + c.text + u'"';
    }
    return line;
}

QString Serialised(const RecordingSurface& surface) {
    QString text;
    for (const DrawCall& call : surface.calls()) text += CallLine(call) + u'\n';
    return text;
}

// A printer's job: the calls with the page, paper and orientation in force
// written before the first call they hold for.
QString Serialised(const RecordingPrinter& printer) {
    QString text;
    QString context;
    for (std::size_t i = 0; i < printer.calls().size(); ++i) {
        const auto& c = printer.contextOf(i);
        const QString now = u"page %1 paper %2 %3"_s.arg(c.page).arg(c.paper).arg(
            c.orientation == platform::draw::Orientation::Portrait ? u"portrait"_s : u"landscape"_s);
        if (now != context) text += (context = now) + u'\n';
        text += CallLine(printer.calls()[i]) + u'\n';
    }
    text += printer.ended() ? u"ended\n"_s : printer.aborted() ? u"aborted\n"_s : u"open\n"_s;
    return text;
}

QString DataFile() {
    return QStringLiteral(RILVANTO_TEST_DATA_DIR "/every_drawing.txt");
}

std::map<QString, QString> ReadDigests(const QString& path) {
    std::map<QString, QString> digests;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return digests;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList parts = QString::fromUtf8(raw).split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2) digests[parts[0]] = parts[1];
    }
    return digests;
}

class EveryDrawing : public testing::ShellTest {
protected:
    void TearDown() override {
        const QString digestsPath = qEnvironmentVariable("RILVANTO_WRITE_DRAWINGS_DIGESTS");
        if (digestsPath.isEmpty() || produced_.empty()) return;
        // The cases of this test replace theirs; the others stay.
        auto digests = ReadDigests(digestsPath);
        for (const auto& [name, digest] : produced_) digests[name] = digest;
        QFile file(digestsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const auto& [name, digest] : digests) file.write((name + u' ' + digest + u'\n').toUtf8());
    }

    // Compares the case's digest with the data file's (or keeps it to be
    // written), writing the serialisation out when asked.
    void check(const QString& name, const QString& serialised) {
        const QByteArray bytes = serialised.toUtf8();
        const QString digest =
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        EXPECT_FALSE(produced_.contains(name)) << "two cases named " << name.toStdString();
        produced_[name] = digest;
        const QString folder = qEnvironmentVariable("RILVANTO_WRITE_DRAWINGS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QFile file(folder + u'/' + name + u".txt"_s);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        if (!qEnvironmentVariableIsEmpty("RILVANTO_WRITE_DRAWINGS_DIGESTS")) return;
        static const std::map<QString, QString> expected = ReadDigests(DataFile());
        const auto found = expected.find(name);
        if (found == expected.end())
            ADD_FAILURE() << "no digest for the drawing " << name.toStdString();
        else if (found->second != digest)
            ADD_FAILURE() << "the drawing " << name.toStdString() << " changed: its digest is "
                          << digest.toStdString() << ", recorded " << found->second.toStdString()
                          << " (RILVANTO_WRITE_DRAWINGS writes the drawings out to compare)";
    }

    std::map<QString, QString> produced_;

    // The tests drawn: the five shipped samples, then the test of 1,000
    // points (on the first sample's conditions and plan inputs).
    static constexpr int kTests = 6;
    QString loadTest(int test) {
        for (WindowId id : {WindowId::Form3, WindowId::Form4, WindowId::Form6, WindowId::Form7,
                            WindowId::Form8, WindowId::Form11, WindowId::Form12})
            if (shell->windowExists(id)) shell->window(id).destroyWithoutHandlers();
        shell->state() = record::AppState{};
        EXPECT_TRUE(
            record::ReadTestRecord(shell->record(), file(u"SampleData%1.cmf"_s.arg(test < 6 ? test : 1))));
        if (test < 6) return u"sample%1"_s.arg(test);
        samples::MakeThousandPointTest(shell->record());
        return u"thousand"_s;
    }

    graphs::Form7& graphWindow() { return shell->windowAs<graphs::Form7>(WindowId::Form7); }

    // The test in the record opened as a new user meets it: its readings
    // window, then the graph window from 「グラフ表示」, with every kind's
    // automatic scales in the boxes so that choosing a kind asks nothing.
    void openGraph() {
        shell->record().scales.GraphScaleMode = 1;
        shell->showWindow(WindowId::Form6);
        QCoreApplication::processEvents();
        click(control<QPushButton>(WindowId::Form6, u"Command5"_s));  // 「グラフ表示」
        ASSERT_TRUE(visible(WindowId::Form7));
        graphs::MemoryScaleBoxes automatic;
        record::GraphScales scratch;
        const auto extents = graphs::ComputeExtents(shell->record(), shell->state().averages);
        for (int kind = 0; kind < graphs::kGraphKinds; ++kind)
            graphs::AutoScaleGraph(graphs::GraphKind(kind), extents, automatic, scratch);
        for (int box = 1; box <= graphs::kScaleBoxes; ++box)
            graphWindow().setScaleBoxText(box, automatic.text(box));
    }

    // The graph of the kind chosen in the window, then drawn again, as the
    // window draws it, on the recording surface of the canvas's size.
    QString screenGraph(int kind, bool reactionCorrection) {
        click(control<QAbstractButton>(WindowId::Form7, u"Option1(%1)"_s.arg(kind)));
        graphs::MemoryScaleBoxes boxes;
        for (int box = 1; box <= graphs::kScaleBoxes; ++box)
            boxes.setText(box, graphWindow().ScaleBoxText(box));
        graphs::GraphContext context{shell->state(), boxes};
        context.switches.creepCoefficient = graphWindow().CanvasCheckValue(2);
        context.switches.pointLoads = graphWindow().CanvasCheckValue(3);
        context.switches.lastElastic = graphWindow().CanvasCheckValue(4);
        RecordingSurface surface{kCanvasWidth, kCanvasHeight};
        graphs::DrawGraphOfKind(graphs::GraphKind(kind), reactionCorrection, surface, context,
                                graphs::FrameGeometry::Screen(kCanvasWidth, kCanvasHeight));
        return Serialised(surface);
    }

public:
    struct PrintChoice {
        bool a3 = false;
        bool colour = false;
        bool cycles = false;
        int valueWidth = 1;  // 1–4
        int scaleWidth = 1;
        QString name() const {
            return u"%1-%2%3-v%4s%5"_s
                .arg(a3 ? u"a3"_s : u"a4"_s, colour ? u"colour"_s : u"mono"_s, cycles ? u"-cycles"_s : u""_s)
                .arg(valueWidth)
                .arg(scaleWidth);
        }
    };

protected:
    // The graph shown, printed through 「印　刷」 and the print-settings
    // window with these choices on the recording printer; `answer` to the
    // question of the elastic-plastic sheet's load–displacement half page.
    QString printedGraph(const PrintChoice& choice, std::optional<MsgResult> answer) {
        if (answer) messages.answer(*answer);
        click(control<QAbstractButton>(WindowId::Form7, u"Command6"_s));  // 「印　刷」
        if (!visible(WindowId::LPrintsForm)) {
            ADD_FAILURE() << "no print-settings window";
            return {};
        }
        const auto option = [this](const QString& name) {
            click(control<QAbstractButton>(WindowId::LPrintsForm, name));
        };
        option(u"Option1(%1)"_s.arg(int(choice.colour)));
        option(u"Option3(%1)"_s.arg(int(choice.cycles)));
        option(u"Option5(%1)"_s.arg(int(choice.a3)));
        option(u"Option2(%1)"_s.arg(choice.valueWidth - 1));
        option(u"Option4(%1)"_s.arg(choice.scaleWidth - 1));
        const std::size_t before = printers.printers.size();
        option(u"Command1"_s);  // 「次へ」
        EXPECT_EQ(messages.unanswered, 0);
        if (printers.printers.size() != before + 1) {
            ADD_FAILURE() << "nothing printed";
            return {};
        }
        return Serialised(*printers.last());
    }

    // Every kind on the screen (kind 7 also in its correction view), then
    // every kind's sheet with each of its print choices (kind 2 with both
    // answers to the question of its half page).
    void everyGraph(const QString& testName, const std::function<std::vector<PrintChoice>(int)>& choicesOf) {
        for (int kind = 0; kind < graphs::kGraphKinds; ++kind) {
            check(u"screen-%1-kind%2"_s.arg(testName).arg(kind), screenGraph(kind, false));
            if (kind == int(graphs::GraphKind::ReactionLoadDisplacement))
                check(u"screen-%1-kind%2-correction"_s.arg(testName).arg(kind), screenGraph(kind, true));
        }
        for (int kind = 0; kind < graphs::kGraphKinds; ++kind) {
            for (const PrintChoice& choice : choicesOf(kind)) {
                std::vector<std::pair<QString, std::optional<MsgResult>>> answers = {{u""_s, std::nullopt}};
                if (kind == 2) answers = {{u"-landscape"_s, MsgResult::No}, {u"-portrait"_s, MsgResult::Yes}};
                for (const auto& [suffix, answer] : answers) {
                    click(control<QAbstractButton>(WindowId::Form7, u"Option1(%1)"_s.arg(kind)));
                    check(u"sheet-%1-kind%2%3-%4"_s.arg(testName).arg(kind).arg(suffix, choice.name()),
                          printedGraph(choice, answer));
                }
            }
        }
    }
};

// Each kind meets every paper, colour and line width over the tests.
const EveryDrawing::PrintChoice kChoices[] = {
    {false, false, false, 1, 1},
    {false, true, true, 2, 3},
    {true, false, true, 3, 2},
    {true, true, false, 4, 4},
};

TEST_F(EveryDrawing, EveryGraphOnTheScreenAndOnPaper) {
    for (int test = 1; test <= kTests; ++test) {
        const QString testName = loadTest(test);
        SCOPED_TRACE(testName.toStdString());
        openGraph();
        everyGraph(testName, [test](int kind) {
            return std::vector<PrintChoice>{kChoices[std::size_t(test + kind) % std::size(kChoices)],
                                            kChoices[std::size_t(test + kind + 1) % std::size(kChoices)]};
        });
    }
}

// The graph window's switches, its reversed Y axis and a straight part chosen
// in the friction-loss window, over a sample and the test of 1,000 points.
TEST_F(EveryDrawing, EveryGraphWithTheWindowsSwitches) {
    const std::pair<const char*, std::function<void()>> variants[] = {
        {"creep-coefficient", [this] { control<QAbstractButton>(WindowId::Form7, u"Check2"_s)->click(); }},
        {"no-point-loads", [this] { control<QAbstractButton>(WindowId::Form7, u"Check3"_s)->click(); }},
        {"last-elastic-left-out",
         [this] { control<QAbstractButton>(WindowId::Form7, u"Check4"_s)->click(); }},
        {"y-reversed", [this] { click(control<QAbstractButton>(WindowId::Form7, u"Command2"_s)); }},
        {"straight-part",
         [this] {
             auto& results = shell->record().analysis;
             results.LinearPartStartLoad = 200;
             results.LinearPartStartDisplacement = 10;
             results.LinearPartEndLoad = 400;
             results.LinearPartEndDisplacement = 30;
             results.ShowCalculatedFreeLength = 1;
         }},
    };
    for (const int test : {2, kTests}) {
        for (const auto& [variant, apply] : variants) {
            const QString testName = loadTest(test) + u'-' + QString::fromLatin1(variant);
            SCOPED_TRACE(testName.toStdString());
            openGraph();
            apply();
            QCoreApplication::processEvents();
            everyGraph(testName, [](int) { return std::vector<PrintChoice>{kChoices[1]}; });
        }
    }
}

TEST_F(EveryDrawing, ThePlanTheConditionsAndTheReadingsOnTheScreenAndOnPaper) {
    for (int test = 1; test <= kTests; ++test) {
        const QString testName = loadTest(test);
        SCOPED_TRACE(testName.toStdString());

        // The plan window's diagram, with the cursor at its first point and
        // then at a point in the middle of the plan (as the editors move it);
        // the cycle chart from 「簡易印刷する」 with its title and without.
        shell->showWindow(WindowId::Form3);
        QCoreApplication::processEvents();
        auto& stages = shell->record().stages;
        for (const int current : {0, stages.PointCount / 2}) {
            stages.CurrentPoint = std::int16_t(current);
            RecordingSurface plan{8055, 3195};
            loadplan::DrawScheduleDiagram(plan, stages, loadplan::FrameForPicture(8055, 3195));
            check(u"screen-%1-plan%2"_s.arg(testName, current ? u"-cursor"_s : u""_s), Serialised(plan));
        }
        stages.CurrentPoint = 0;
        for (const bool titled : {true, false}) {
            click(control<QAbstractButton>(WindowId::Form3, u"Command10"_s));
            if (!titled) control<QAbstractButton>(WindowId::Form14, u"Check1"_s)->click();
            click(control<QAbstractButton>(WindowId::Form14, u"Command1"_s));  // 「次へ」
            ASSERT_NE(printers.last(), nullptr);
            check(u"sheet-%1-cycle-chart%2"_s.arg(testName, titled ? u""_s : u"-untitled"_s),
                  Serialised(*printers.last()));
        }
        shell->window(WindowId::Form3).destroyWithoutHandlers();

        // The conditions window's preview, drawn from its boxes as they show,
        // with both its tick boxes turned over, and in gravity units; the
        // conditions sheet from its 「印刷」 without the creep coefficient,
        // with it and the supervisor's name, and in gravity units.
        shell->showWindow(WindowId::Form4);
        QApplication::setActiveWindow(shell->window(WindowId::Form4).widget());
        QCoreApplication::processEvents();
        const auto text = [this](const QString& name) {
            auto* box = control<QLineEdit>(WindowId::Form4, name);
            EXPECT_NE(box, nullptr) << name.toStdString();
            return box ? box->text() : QString();
        };
        const auto preview = [&](const QString& variant) {
            conditions::PreviewInputs in;
            in.xMax = text(u"Text18(0)"_s);
            in.xInterval = text(u"Text18(1)"_s);
            in.yMax = text(u"Text19(0)"_s);
            in.yInterval = text(u"Text19(1)"_s);
            in.initialLoad = text(u"Text14"_s);
            in.maxLoad = text(u"Text15"_s);
            for (int i = 0; i < 5; ++i)
                in.results[std::size_t(i)] = control<QLabel>(WindowId::Form4, u"Label3(%1)"_s.arg(i))->text();
            in.loadTS = shell->record().theoretical.LoadTS;
            in.noLimitCurves = control<platform::CheckBox>(WindowId::Form4, u"Check1(0)"_s)->value() == 1;
            in.noTrTsPoints = control<platform::CheckBox>(WindowId::Form4, u"Check1(2)"_s)->value() == 1;
            RecordingSurface surface{conditions::preview::kWidth, conditions::preview::kHeight};
            surface.setBackColor(conditions::preview::kBackground);
            conditions::PreviewScale scale;
            conditions::DrawPreview(surface, in, scale);
            check(u"screen-%1-preview%2"_s.arg(testName, variant), Serialised(surface));
        };
        const auto turnTickBoxes = [this] {
            for (const QString& name : {u"Check1(0)"_s, u"Check1(2)"_s})
                control<QAbstractButton>(WindowId::Form4, name)->click();
        };
        const auto sheet = [&](const QString& variant, bool full) {
            click(control<QAbstractButton>(WindowId::Form4, u"Command5"_s));
            ASSERT_TRUE(visible(WindowId::Form15));
            shell->record().analysis.CreepCoefficient.store(full ? u"0.5678"_s : u"0.000"_s);
            if (full) {
                control<QCheckBox>(WindowId::Form15, u"Check1"_s)->setChecked(true);
                control<QLineEdit>(WindowId::Form15, u"Text1"_s)->setText(u"山田 太郎"_s);
                messages.answer(MsgResult::Yes);
            }
            click(control<QAbstractButton>(WindowId::Form15, u"Command1"_s));  // 「次へ」
            EXPECT_EQ(messages.unanswered, 0);
            ASSERT_NE(printers.last(), nullptr);
            check(u"sheet-%1-conditions%2"_s.arg(testName, variant), Serialised(*printers.last()));
        };
        preview(u""_s);
        turnTickBoxes();
        preview(u"-switched"_s);
        turnTickBoxes();
        sheet(u""_s, false);
        sheet(u"-creep-supervisor"_s, true);
        click(control<QAbstractButton>(WindowId::Form4, u"Option3(1)"_s));  // gravity units
        preview(u"-gravity"_s);
        sheet(u"-gravity"_s, false);
        shell->window(WindowId::Form4).destroyWithoutHandlers();

        // The readings window's 「データ印刷」.
        shell->showWindow(WindowId::Form6);
        QCoreApplication::processEvents();
        const std::size_t before = printers.printers.size();
        click(control<QAbstractButton>(WindowId::Form6, u"Command19"_s));
        ASSERT_EQ(printers.printers.size(), before + 1);
        check(u"sheet-%1-data"_s.arg(testName), Serialised(*printers.last()));
    }
}

// The graph window as the correction and friction-loss windows see it: a
// recording canvas on which every kind is drawn from the records and the
// boxes as the graph window draws it.
class RecordingGraphWindow : public readings::averages_testing::FakeGraphWindow {
public:
    explicit RecordingGraphWindow(Shell& shell) : FakeGraphWindow(shell), shell_(shell) {}
    void RedrawGraph() override {
        FakeGraphWindow::RedrawGraph();
        DrawGraph(selector, false);
    }
    void DrawGraph(int kind, bool reactionCorrection) override {
        graphs::MemoryScaleBoxes scales;
        for (int box = 1; box <= graphs::kScaleBoxes; ++box) scales.setText(box, boxes[std::size_t(box)]);
        graphs::GraphContext context{shell_.state(), scales};
        graphs::DrawGraphOfKind(graphs::GraphKind(kind), reactionCorrection, canvas, context,
                                graphs::FrameGeometry::Screen(kCanvasWidth, kCanvasHeight));
        for (int box = 1; box <= graphs::kScaleBoxes; ++box) boxes[std::size_t(box)] = scales.text(box);
    }
    int CanvasCheckValue(int check) const override { return check == 3 ? 1 : 0; }

private:
    Shell& shell_;
};

class EveryDrawingOnTheGraphCanvas : public EveryDrawing {
protected:
    EveryDrawingOnTheGraphCanvas() {
        shell->registerWindow(WindowId::Form7,
                              [](Shell& s) { return std::make_unique<RecordingGraphWindow>(s); });
    }
    RecordingGraphWindow& graph() { return shell->windowAs<RecordingGraphWindow>(WindowId::Form7); }

    // The readings and averages windows open, the graph window beside them
    // with every kind's automatic scales and its averages computed.
    void openWindows() {
        shell->showWindow(WindowId::Form6);
        QCoreApplication::processEvents();
        click(control<QPushButton>(WindowId::Form6, u"Command4"_s));  // 「平均値で編集する」
        shell->showWindow(WindowId::Form7);
        graphs::MemoryScaleBoxes automatic;
        record::GraphScales scratch;
        graph().FakeGraphWindow::RedrawGraph();
        const auto extents = graphs::ComputeExtents(shell->record(), shell->state().averages);
        for (int kind = 0; kind < graphs::kGraphKinds; ++kind)
            graphs::AutoScaleGraph(graphs::GraphKind(kind), extents, automatic, scratch);
        for (int box = 1; box <= graphs::kScaleBoxes; ++box)
            graph().boxes[std::size_t(box)] = automatic.text(box);
    }
};

TEST_F(EveryDrawingOnTheGraphCanvas, TheFrictionLossAndCorrectionWindowsOverTheGraph) {
    for (int test = 1; test <= kTests; ++test) {
        const QString testName = loadTest(test);
        SCOPED_TRACE(testName.toStdString());
        openWindows();

        // The friction-loss window over the elastic and plastic graph: its
        // cursors stepped, the start and the end decided.
        graph().selector = 2;
        graph().DrawGraph(2, false);
        graph().canvas.forget();
        shell->showWindow(WindowId::Form12);
        QCoreApplication::processEvents();
        auto& friction = shell->windowAs<analysis::Form12>(WindowId::Form12);
        for (int step = 0; step < 3; ++step) friction.UpDown1_UpClick();
        friction.Command2_Click();
        for (int step = 0; step < 3; ++step) friction.UpDown2_DownClick();
        friction.Command1_Click();
        check(u"canvas-%1-friction-loss"_s.arg(testName), Serialised(graph().canvas));
        shell->window(WindowId::Form12).destroyWithoutHandlers();

        // The correction window over each graph it corrects: its view, a step
        // of the selected reading and a move to the next.
        for (const int kind : {0, 1, 7}) {
            graph().selector = kind;
            graph().canvas.forget();
            shell->state().graph.SelectedReading = 2;
            shell->showWindow(WindowId::Form11);
            QCoreApplication::processEvents();
            auto& correction = shell->windowAs<readings::Form11>(WindowId::Form11);
            correction.UpDown1_DownClick();
            correction.UpDown2_UpClick();
            EXPECT_EQ(messages.unanswered, 0);
            check(u"canvas-%1-correction-kind%2"_s.arg(testName).arg(kind), Serialised(graph().canvas));
            shell->window(WindowId::Form11).destroyWithoutHandlers();
        }
    }
}

}  // namespace
}  // namespace app
