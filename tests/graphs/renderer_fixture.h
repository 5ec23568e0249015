// A renderer drawn on the recording surface of the canvas's design size
// (8595 × 6795 twips) from a record built in the test, with scale boxes in
// memory and the canvas switches at hand.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>

#include "graphs/analysis_graphs.h"
#include "graphs/single_curve_graphs.h"
#include "platform/draw/recording_surface.h"
#include "record/test_record.h"

namespace graphs::testing {

using namespace Qt::StringLiterals;
using platform::draw::DrawCall;

class RendererTest : public ::testing::Test {
public:
    static constexpr double W = 8595;
    static constexpr double H = 6795;

protected:
    record::AppState state;
    MemoryScaleBoxes boxes;
    GraphContext context{state, boxes};
    platform::draw::RecordingSurface surface{W, H};
    int pumps = 0;
    // The number of drawing calls made when the renderer last let events run.
    std::size_t callsAtPump = 0;

    RendererTest() {
        context.pumpEvents = [this] {
            ++pumps;
            callsAtPump = surface.calls().size();
        };
    }

    record::TestRecord& record() { return state.record; }
    void setBox(int box, const QString& text) { boxes.setText(box, text); }

    // Appends a measurement point with its kind, load, holding and elapsed
    // time and head average.
    void point(const QString& kind, const QString& load, const QString& head, const QString& hold = u"0"_s,
               const QString& elapsed = u"0"_s) {
        auto& stages = record().stages;
        const auto p = std::size_t(stages.PointCount++);
        stages.PointKind[p].store(kind);
        stages.PointLoad[p].store(load);
        stages.PointHoldTime[p].store(hold);
        stages.PointElapsedTime[p].store(elapsed);
        state.averages.HeadAverage[0][p + 1].store(head);
    }
    // Sets measurement point p (load, elapsed time, kind) and the head and
    // reaction averages of its reading row p + 1; the plan reaches p at least.
    void pointAt(int p, const QString& load, const QString& time, const QString& head,
                 const QString& reaction, const QString& kind = u"SJE"_s) {
        auto& stages = record().stages;
        stages.PointLoad[std::size_t(p)].store(load);
        stages.PointElapsedTime[std::size_t(p)].store(time);
        stages.PointKind[std::size_t(p)].store(kind);
        state.averages.HeadAverage[0][std::size_t(p + 1)].store(head);
        state.averages.ReactionAverage[0][std::size_t(p + 1)].store(reaction);
        stages.PointCount = std::max<std::int16_t>(stages.PointCount, std::int16_t(p + 1));
    }
    void cycle(const QString& peakLoad, const QString& peak, const QString& residual) {
        point(u"SJS"_s, u"30"_s, u"0"_s);
        point(u"SJE"_s, peakLoad, peak);
        point(u"XWE"_s, u"30"_s, residual);
    }

    void draw(Renderer renderer) { renderer(surface, context, FrameGeometry::Screen(W, H)); }

    std::vector<DrawCall> linesIn(platform::draw::ColorValue colour) const { return surface.linesIn(colour); }
    std::vector<DrawCall> circlesIn(platform::draw::ColorValue colour) const {
        std::vector<DrawCall> result;
        for (const auto& c : surface.circles())
            if (c.pen.color == colour) result.push_back(c);
        return result;
    }
    std::vector<DrawCall> circlesOn(platform::draw::Layer layer) const {
        std::vector<DrawCall> found;
        for (const auto& c : surface.circles())
            if (c.layer == layer) found.push_back(c);
        return found;
    }
    std::vector<DrawCall> crossHair() const { return surface.linesIn(platform::draw::kCrossHairColour); }
    const DrawCall& text(const QString& t) const {
        const DrawCall* call = surface.findText(t);
        if (!call) ADD_FAILURE() << "no text " << t.toStdString();
        static const DrawCall none;
        return call ? *call : none;
    }
    std::vector<DrawCall> textsNamed(const QString& t) const {
        std::vector<DrawCall> v;
        for (const auto& c : surface.texts())
            if (c.text == t) v.push_back(c);
        return v;
    }
    bool hasText(const QString& t) const { return surface.findText(t) != nullptr; }
    bool hasTextStarting(const QString& prefix) const {
        const auto texts = surface.texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const DrawCall& c) { return c.text.startsWith(prefix); });
    }
};

// The theoretical values the elastic-plastic tests draw against: To 30,
// Tt 300, δet 12.3, δet″ 14, δet′ 9, TR 60 and TS as given.
inline void SetTheoreticalValues(record::TestRecord& record, float ts) {
    record.conditions.InitialTestLoad.store(u"30"_s);
    record.conditions.MaxTestLoad.store(u"300"_s);
    auto& t = record.theoretical;
    t.DeltaEt = 12.3f;
    t.DeltaEtUpper = 14;
    t.DeltaEtLower = 9;
    t.LoadTR = 60;
    t.LoadTS = ts;
}

inline void ExpectAt(const DrawCall& call, double x, double y, double within = 1e-6) {
    EXPECT_NEAR(call.x1, x, within) << call.text.toStdString();
    EXPECT_NEAR(call.y1, y, within) << call.text.toStdString();
}

inline void ExpectLine(const DrawCall& call, double x1, double y1, double x2, double y2,
                       double within = 1e-6) {
    EXPECT_NEAR(call.x1, x1, within);
    EXPECT_NEAR(call.y1, y1, within);
    EXPECT_NEAR(call.x2, x2, within);
    EXPECT_NEAR(call.y2, y2, within);
}

}  // namespace graphs::testing
