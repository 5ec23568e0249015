// The friction-loss window as the engineer uses it over the elastic and
// plastic graph: the captions restored at activation, the cursors along the
// elastic curve with their marks, the decisions with the intercept, friction
// loss and free length, the clearing, the hold buttons and the finish.
#include <QTest>

#include "analysis/friction_loss_window.h"
#include "graphs/analysis_graphs.h"
#include "platform/draw/recording_surface.h"
#include "platform/ui/controls.h"
#include "platform/ui/up_down.h"
#include "tests/analysis/analysis_fixture.h"

#include <QTimer>
#include <QToolButton>

namespace analysis {
namespace {

using namespace testing;
using platform::draw::DrawCall;
using platform::draw::Layer;

constexpr double W = 8595;
constexpr double H = 6795;
using platform::draw::kBlue;
using platform::draw::kRed;

// The graph window as the friction-loss window sees it: a recording canvas
// on which the elastic and plastic graph is drawn from the record.
class FakeGraphWindow : public platform::Window, public app::GraphWindowLink {
public:
    explicit FakeGraphWindow(app::Shell& shell)
        : platform::Window(shell.windowManager(), u"Form7"_s), shell_(shell) {
        boxes.setText(13, u"300"_s);
        boxes.setText(15, u"10"_s);
    }
    void RedrawGraph() override {}
    void CloseGraphWindow() override {}
    int GraphSelector() const override { return selector; }
    void SelectGraph(int) override {}
    QString ScaleBoxText(int index) const override { return boxes.text(index); }
    void setScaleBoxText(int index, const QString& text) override { boxes.setText(index, text); }
    platform::draw::Surface& GraphCanvas() override { return canvas; }
    void DrawGraph(int kind, bool) override {
        ++draws;
        graphs::GraphContext context(shell_.state(), boxes);
        if (kind == 2) graphs::DXGraph(canvas, context, graphs::FrameGeometry::Screen(W, H));
    }
    int CanvasCheckValue(int) const override { return 0; }

    platform::draw::RecordingSurface canvas{W, H};
    graphs::MemoryScaleBoxes boxes;
    int draws = 0;
    int selector = 2;

protected:
    void build(QWidget&) override {}

private:
    app::Shell& shell_;
};

class FrictionLossWindow : public AnalysisWindowTest {
protected:
    FrictionLossWindow() {
        shell->registerWindow(WindowId::Form7,
                              [](app::Shell& s) { return std::make_unique<FakeGraphWindow>(s); });
        auto& r = shell->record();
        StoreFrictionLossTest(r);
        // The elastic curve: (50, 0), (100, 1.00), (200, 4.00), (300, 5.00).
        const QString peaks[3][3] = {{u"100"_s, u"1.00"_s, u"0.00"_s},
                                     {u"200"_s, u"4.50"_s, u"0.50"_s},
                                     {u"300"_s, u"5.50"_s, u"0.50"_s}};
        for (const auto& peak : peaks) {
            point(u"SJS"_s, u"50"_s, u"0"_s, u"0.00"_s);
            point(u"SJE"_s, peak[0], u"0"_s, peak[1]);
            point(u"XWE"_s, u"50"_s, u"0"_s, peak[2]);
        }
        graph().show();
        graph().DrawGraph(2, false);
    }
    FakeGraphWindow& graph() { return shell->windowAs<FakeGraphWindow>(WindowId::Form7); }
    Form12& form() { return shell->windowAs<Form12>(WindowId::Form12); }
    void open() {
        shell->showWindow(WindowId::Form12);
        QCoreApplication::processEvents();
    }
    QString label(const QString& name) { return labelText(WindowId::Form12, name); }
    QPushButton* button(const QString& name) { return in<QPushButton>(WindowId::Form12, name); }
    void spin(const QString& name, bool up) {
        auto* spinner = in<platform::UpDown>(WindowId::Form12, name);
        ASSERT_NE(spinner, nullptr);
        click(up ? static_cast<QAbstractButton*>(spinner->upButton()) : spinner->downButton());
    }
    // Presses a hold button and holds it while the test clock runs, until
    // `done` holds at one of its looks every 10 ms; then releases it (or
    // runs `release` instead). Returns how long it was held.
    std::int64_t hold(const QString& name, std::function<bool()> done, std::function<void()> release = {}) {
        auto* target = button(name);
        EXPECT_NE(target, nullptr);
        if (!target) return 0;
        const std::int64_t start = clock.monotonicMs();
        QTest::mousePress(target, Qt::LeftButton);
        for (int look = 0; look < 1000000 && !done(); ++look) clock.advance(10);
        const std::int64_t held = clock.monotonicMs() - start;
        if (release)
            release();
        else
            QTest::mouseRelease(target, Qt::LeftButton);
        return held;
    }
    std::function<bool()> shows(const QString& name, const QString& text) {
        return [this, name, text] { return label(name) == text; };
    }
    // The overlay drawn since the last clear of the overlay.
    std::vector<DrawCall> overlay() {
        std::vector<DrawCall> calls;
        for (const auto& call : graph().canvas.calls()) {
            if (call.layer != Layer::Overlay) continue;
            if (call.kind == DrawCall::Kind::Clear)
                calls.clear();
            else
                calls.push_back(call);
        }
        return calls;
    }
    // A decided straight part: start (P1, S1), end (P2, S2).
    void decided(float p1, float s1, float p2, float s2) {
        auto& a = shell->record().analysis;
        a.LinearPartStartLoad = p1;
        a.LinearPartStartDisplacement = s1;
        a.LinearPartEndLoad = p2;
        a.LinearPartEndDisplacement = s2;
    }
    double x(double load) const { return 400 + load * (W - 660) / 300; }
    double y(double s) const { return H - s * (H - 395) / 10 - 255; }
    const record::AnalysisResults& results() { return shell->record().analysis; }
};

TEST_F(FrictionLossWindow, ActivationShowsTheDecidedValues) {
    decided(150, 12.35f, 0, 0);
    auto& a = shell->record().analysis;
    a.LoadAxisIntercept = 55.2f;
    a.ShowCalculatedFreeLength = 0;
    open();
    EXPECT_EQ(label(u"Label1(0)"_s), u"150"_s);
    EXPECT_EQ(label(u"Label3"_s), u"12.35"_s);
    EXPECT_EQ(label(u"Label1(1)"_s), u"0"_s);
    EXPECT_EQ(label(u"Label7(0)"_s), u"35.2 kN"_s);
    EXPECT_EQ(label(u"Label7(1)"_s), QString());
    EXPECT_EQ(in<platform::CheckBox>(WindowId::Form12, u"Check1"_s)->value(), 0);
    EXPECT_FLOAT_EQ(form().cursor().LoadCursorStep, 0.1f);
}

TEST_F(FrictionLossWindow, EndCursorWithoutAStartDecidesItAtTheCursorFirst) {
    open();
    spin(u"UpDown2"_s, false);
    // The start at the cursor's 0; the end cursor wraps from −0.1 to 300.
    EXPECT_EQ(label(u"Label1(0)"_s), u"0.0"_s);
    EXPECT_EQ(results().LinearPartStartLoad, 0);
    EXPECT_EQ(label(u"Label1(1)"_s), u"300.0"_s);
    EXPECT_EQ(label(u"Label4"_s), u"5.00"_s);
    EXPECT_EQ(results().LoadAxisIntercept, 0.0f);
    EXPECT_EQ(label(u"Label7(0)"_s), u"-20.0 kN"_s);
    // 5 × 200 × 98.7 / 300 / 1000 × 4, the SI text with its leading blank.
    EXPECT_EQ(label(u"Label7(1)"_s), u" 1.32 ｍ"_s);
    const auto marks = overlay();
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks[0].pen.color, kRed);
    EXPECT_NEAR(marks[0].x1, x(300), 1e-6);
    EXPECT_NEAR(marks[0].y1, y(5) + 300, 1e-6);
    EXPECT_EQ(graph().canvas.layer(), Layer::Overlay);
}

TEST_F(FrictionLossWindow, StraightPartChosenWithTheCursorsAndDecided) {
    open();
    // Hold 「>>」 of the start: steps of 0.1 from 0.
    hold(u"Command5(1)"_s, shows(u"Label1(0)"_s, u"100.0"_s));
    EXPECT_EQ(label(u"Label1(0)"_s), u"100.0"_s);
    EXPECT_EQ(label(u"Label3"_s), u"1.00"_s);
    const auto startMark = overlay();
    ASSERT_EQ(startMark.size(), 3u);
    EXPECT_EQ(startMark[2].pen.color, kBlue);
    EXPECT_EQ(startMark[2].radius, 100);
    click(button(u"Command2"_s));
    EXPECT_EQ(results().LinearPartStartLoad, 100.0f);
    EXPECT_EQ(results().LinearPartStartDisplacement, 1.0f);
    EXPECT_EQ(graph().canvas.layer(), Layer::Persistent);

    // The cursor down past To wraps to 300; coming back to the window puts
    // the decided start back into its captions.
    hold(u"Command5(0)"_s, shows(u"Label1(0)"_s, u"300.0"_s));
    graph().activate();
    form().activate();
    EXPECT_EQ(label(u"Label1(0)"_s), u"100"_s);
    EXPECT_EQ(label(u"Label3"_s), u"1"_s);
    spin(u"UpDown2"_s, false);
    spin(u"UpDown2"_s, true);
    EXPECT_EQ(label(u"Label1(1)"_s), u"300.0"_s);
    EXPECT_EQ(label(u"Label4"_s), u"5.00"_s);
    EXPECT_EQ(results().LoadAxisIntercept, 50.0f);
    EXPECT_EQ(label(u"Label7(0)"_s), u"30.0 kN"_s);
    EXPECT_EQ(label(u"Label7(1)"_s), u" 1.58 ｍ"_s);

    click(button(u"Command1"_s));
    EXPECT_EQ(results().LinearPartEndLoad, 300.0f);
    EXPECT_EQ(results().LinearPartEndDisplacement, 5.0f);
    EXPECT_EQ(results().LoadAxisIntercept, 50.0f);
    EXPECT_EQ(results().FrictionLoss, 30.0f);
    EXPECT_EQ(label(u"Label7(1)"_s), u"1.58 ｍ"_s);
    const auto image = graph().canvas.persistentImage();
    const auto rv =
        std::find_if(image.begin(), image.end(), [](const DrawCall& c) { return c.text == u"Rv"_s; });
    ASSERT_NE(rv, image.end());
    EXPECT_NEAR(rv->x1, (x(20) + x(50)) / 2 - 80, 1e-6);

    // The next drawing of the graph carries the annotation from the record.
    graph().DrawGraph(2, false);
    EXPECT_NE(graph().canvas.findText(u"摩擦損失量 : 30.0 kN"_s), nullptr);
}

TEST_F(FrictionLossWindow, EqualDisplacementsKeepTheInterceptAndItsText) {
    decided(250, 5.0f, 0, 0);
    auto& a = shell->record().analysis;
    a.LoadAxisIntercept = 77;
    open();
    // From 0 down: the end wraps to 300, where the curve reads 5.00 too.
    spin(u"UpDown2"_s, false);
    EXPECT_EQ(results().LoadAxisIntercept, 77.0f);
    EXPECT_EQ(label(u"Label7(0)"_s), u"57.0 kN"_s);
    click(button(u"Command1"_s));
    EXPECT_EQ(results().LoadAxisIntercept, 77.0f);
    EXPECT_EQ(results().FrictionLoss, 57.0f);
}

TEST_F(FrictionLossWindow, FreeLengthGoesWhenTheStraightPartHasNone) {
    decided(100, 1, 300, 5);
    open();
    EXPECT_EQ(label(u"Label7(1)"_s), u"1.58 ｍ"_s);
    // The start moved onto the end's load: no free length any more.
    spin(u"UpDown1"_s, false);
    click(button(u"Command2"_s));
    click(button(u"Command1"_s));
    EXPECT_EQ(results().LinearPartStartLoad, 300.0f);
    EXPECT_EQ(results().LinearPartEndLoad, 300.0f);
    EXPECT_EQ(label(u"Label7(1)"_s), QString());
}

TEST_F(FrictionLossWindow, ClearingAndFinishing) {
    decided(100, 1, 300, 5);
    shell->record().analysis.LoadAxisIntercept = 50;
    open();
    EXPECT_EQ(label(u"Label7(1)"_s), u"1.58 ｍ"_s);
    const int draws = graph().draws;
    click(button(u"Command3"_s));
    EXPECT_EQ(results().LinearPartStartLoad, 0);
    EXPECT_EQ(results().LinearPartEndLoad, 0);
    EXPECT_EQ(results().LinearPartEndDisplacement, 5.0f);
    EXPECT_EQ(label(u"Label7(0)"_s), QString());
    EXPECT_EQ(label(u"Label7(1)"_s), QString());
    EXPECT_EQ(graph().draws, draws + 1);
    EXPECT_EQ(graph().canvas.findText(u"Rv"_s), nullptr);

    click(in<platform::CheckBox>(WindowId::Form12, u"Check1"_s));
    EXPECT_EQ(results().ShowCalculatedFreeLength, 0);
    click(button(u"Command4"_s));
    EXPECT_FALSE(shell->window(WindowId::Form12).isLoaded());
    EXPECT_TRUE(visible(WindowId::Form7));
}

TEST_F(FrictionLossWindow, HoldButtonsStepOncePerClickAndRepeatAtAFixedRate) {
    open();
    // Clicks of the start buttons, the last a quick one on a busy program:
    // one step of 0.1 each (the first down from 0 wraps to 300).
    click(button(u"Command5(1)"_s));
    EXPECT_EQ(label(u"Label1(0)"_s), u"0.1"_s);
    click(button(u"Command5(0)"_s));
    EXPECT_EQ(label(u"Label1(0)"_s), u"300.0"_s);
    quickClick(button(u"Command5(0)"_s));
    EXPECT_EQ(label(u"Label1(0)"_s), u"299.9"_s);
    // Held one second: 20 steps a second after the first 400 ms.
    EXPECT_EQ(hold(u"Command5(0)"_s, shows(u"Label1(0)"_s, u"298.5"_s)), 1000);  // (1 + 13) × 0.1
    clock.advance(1000);
    EXPECT_EQ(label(u"Label1(0)"_s), u"298.5"_s);

    // The end 「>>」: a click steps 0.2; held, 4 steps a second.
    click(button(u"Command6(1)"_s));
    EXPECT_EQ(label(u"Label1(1)"_s), u"298.7"_s);
    EXPECT_FLOAT_EQ(form().cursor().LoadCursorStep, 0.1f);
    EXPECT_EQ(hold(u"Command6(1)"_s, shows(u"Label1(1)"_s, u"299.3"_s)), 650);  // at 0, 400 and 650 ms
    clock.advance(1000);
    EXPECT_EQ(label(u"Label1(1)"_s), u"299.3"_s);
    EXPECT_FLOAT_EQ(form().cursor().LoadCursorStep, 0.1f);

    // The window closed while a start button is held: no further step.
    hold(
        u"Command5(1)"_s, [this] { return clock.monotonicMs() % 1000 == 500; },
        [this] { click(button(u"Command4"_s)); });
    EXPECT_FALSE(shell->window(WindowId::Form12).isLoaded());
    const float cursor = form().cursor().LoadCursor;
    clock.advance(1000);
    EXPECT_EQ(form().cursor().LoadCursor, cursor);
}

TEST_F(FrictionLossWindow, OverAnotherGraphKindTheCursorsAndDecisionsLeaveTheCanvasAlone) {
    open();
    // The graph window now shows the load–displacement graph.
    graph().selector = 0;
    const auto calls = graph().canvas.calls().size();
    const int draws = graph().draws;
    spin(u"UpDown1"_s, true);
    EXPECT_EQ(label(u"Label1(0)"_s), u"0.1"_s);
    click(button(u"Command2"_s));
    spin(u"UpDown2"_s, false);
    click(button(u"Command1"_s));
    EXPECT_EQ(graph().canvas.calls().size(), calls);
    EXPECT_EQ(graph().draws, draws);
    EXPECT_EQ(results().LinearPartStartLoad, 0.1f);
    EXPECT_NE(results().LinearPartEndLoad, 0.0f);
}

TEST_F(FrictionLossWindow, AGraphChosenDuringAStepKeepsTheCanvasToItself) {
    open();
    // The events a step lets through choose the load–displacement graph,
    // which is drawn at once: no mark of the step comes after it.
    auto chooseAnother = [this] {
        QTimer::singleShot(0, [this] {
            graph().selector = 0;
            graph().canvas.forget();
        });
    };
    chooseAnother();
    spin(u"UpDown1"_s, true);
    EXPECT_EQ(label(u"Label1(0)"_s), u"0.1"_s);
    EXPECT_TRUE(graph().canvas.calls().empty());
    graph().selector = 2;
    chooseAnother();
    spin(u"UpDown2"_s, true);
    EXPECT_EQ(label(u"Label1(1)"_s), u"0.2"_s);
    EXPECT_TRUE(graph().canvas.calls().empty());
}

TEST_F(FrictionLossWindow, StartHoldSharesItsFlagsWithTheCorrectionWindow) {
    open();
    // Held 「>>」 shows in the run's shared flags; the correction window's
    // release of its spin button (both flags to 0) ends this hold as well.
    auto& flags = shell->state().holdRepeat;
    std::int16_t seen = 0;
    hold(u"Command5(1)"_s, shows(u"Label1(0)"_s, u"10.0"_s), [&] {
        seen = flags.AutoRepeatUp;
        flags.AutoRepeatUp = 0;
        flags.AutoRepeatDown = 0;
    });
    EXPECT_EQ(seen, -1);
    EXPECT_EQ(label(u"Label1(0)"_s), u"10.0"_s);

    // Closing the window while an end button is held releases every flag.
    int turns = 0;
    hold(
        u"Command6(1)"_s, [&] { return ++turns == 5; },
        [&] {
            EXPECT_EQ(flags.EndCursorRepeatUp, -1);
            click(button(u"Command4"_s));
        });
    EXPECT_EQ(flags.EndCursorRepeatUp, 0);
}

}  // namespace
}  // namespace analysis
