// Every graph kind drawn on the screen's image surface, with its kept
// painter and the texts shaped once, comes out pixel for pixel as drawn the
// plain way, over a test of several cycles with head and reaction readings.
#include "graphs/graph_scales.h"
#include "tests/graphs/renderer_fixture.h"
#include "tests/support/plain_image_surface.h"

#include "platform/draw/image_surface.h"

namespace graphs {
namespace {

using namespace testing;

// The pixels that are not white.
int Inked(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += platform::draw::FromQColor(image.pixelColor(x, y)) != platform::draw::kWhite;
    return inked;
}

class GraphPixels : public RendererTest {
protected:
    GraphPixels() {
        record().conditions.HeadGaugeCount = 4;
        record().conditions.ReactionGaugeCount = 4;
        record().conditions.MaxTestLoad.store(u"600"_s);
        record().plan.LoadUnitText.store(u"kN"_s);
        record().scales.GraphScaleMode = 1;
        // Cycles up to ever higher loads, with holds of several readings.
        int elapsed = 0;
        for (int cycle = 1; cycle <= 6; ++cycle) {
            const int peak = 100 * cycle;
            for (int step = 0; step <= cycle; ++step) {
                const int load = 50 + step * (peak - 50) / cycle;
                const bool last = step == cycle;
                for (int hold = 0; hold < (last ? 6 : 2); ++hold) {
                    const QString kind = step == 0 ? u"SJS"_s : last && hold == 5 ? u"SJE"_s : u"SJM"_s;
                    point(kind, QString::number(load),
                          QString::number(load * 0.01 + hold * 0.05 + cycle * 0.3, 'f', 2),
                          QString::number(hold), QString::number(elapsed += 1 + hold));
                    state.averages.ReactionAverage[0][std::size_t(record().stages.PointCount)].store(
                        QString::number(load * 0.002 + hold * 0.01, 'f', 2));
                }
            }
            point(u"XWE"_s, u"50"_s, QString::number(cycle * 0.2, 'f', 2), u"0"_s,
                  QString::number(elapsed += 2));
        }
    }
};

TEST_F(GraphPixels, EveryKindAsDrawnThePlainWay) {
    for (int kind = 0; kind < kGraphKinds; ++kind) {
        for (const bool correction : {false, true}) {
            if (correction && kind != int(GraphKind::ReactionLoadDisplacement)) continue;
            AutoScaleGraph(GraphKind(kind), ComputeExtents(record(), state.averages), boxes, record().scales);
            const record::AppState before = state;
            platform::draw::ImageSurface kept(573, 453);
            DrawGraphOfKind(GraphKind(kind), correction, kept, context, FrameGeometry::Screen(W, H));
            state = before;
            platform::testing::PlainImageSurface plain(573, 453);
            DrawGraphOfKind(GraphKind(kind), correction, plain, context, FrameGeometry::Screen(W, H));
            EXPECT_EQ(kept.persistentImage(), plain.persistentImage()) << "kind " << kind;
            EXPECT_EQ(kept.composedImage(), plain.composedImage()) << "kind " << kind;
            EXPECT_GT(Inked(kept.composedImage()), 2000) << "kind " << kind;
        }
    }
}

}  // namespace
}  // namespace graphs
