// The animation clip control, driven by the test clock.
#include "platform/ui/animation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "platform/core/avi.h"
#include "platform/testing/fake_clock.h"

namespace {

using platform::AnimationControl;
using platform::testing::FakeClock;

constexpr int kFrames = 6;
// In milliseconds, as the clock is advanced; the clip itself wants microseconds, so SetUp
// multiplies by 1000.
constexpr int kFrameMs = 50;

// Frame f has its top row in colour 0xff0000f0 + f and its bottom row white.
std::uint32_t TopColour(int f) {
    // The frame number stays within the blue byte for f up to 15; frame 5 is 0xff0000f5.
    return 0xff0000f0u + std::uint32_t(f);
}

// Each test gets its own folder with a fresh clip of kFrames frames. Time passes only through
// clock_.advance, so frame changes can be checked to the millisecond without waiting.
class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(dir_.isValid());
        platform::AviClip clip;
        clip.width = 4;
        clip.height = 2;
        clip.microsecondsPerFrame = kFrameMs * 1000;
        for (int f = 0; f < kFrames; ++f) {
            // Eight pixels are two rows of four, top row first.
            std::vector<std::uint32_t> frame(8, 0xffffffffu);
            std::fill(frame.begin(), frame.begin() + 4, TopColour(f));
            clip.frames.push_back(frame);
        }
        write(clipPath(), platform::WriteAvi(clip));
    }

    QString clipPath() const { return dir_.filePath(QStringLiteral("clip.avi")); }
    void write(const QString& path, const std::string& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The QFile closes as the function returns, so the bytes are on file before the control
        // opens it.
        f.write(bytes.data(), qint64(bytes.size()));
    }
    // The frame shown, read back from the picture.
    int shownFrame() const {
        // The white bottom row shows that the picture is not upside down. The top left pixel less
        // the colour of frame 0 is the frame number, 0xff0000f4 giving 4; -1 means no picture.
        const QImage image = control_.pixmap().toImage();
        if (image.isNull()) return -1;
        EXPECT_EQ(image.pixel(0, 1), 0xffffffffu);
        return int(image.pixel(0, 0) - TopColour(0));
    }

    QTemporaryDir dir_;
    // Declared before control_, which is constructed with it: members are built in this order and
    // destroyed in reverse.
    FakeClock clock_{QDateTime(QDate(2024, 1, 1), QTime(9, 0))};
    AnimationControl control_{clock_, nullptr};
};

TEST_F(AnimationTest, ClipThatCannotBeReadLeavesTheControlEmpty) {
    const QString garbage = dir_.filePath(QStringLiteral("garbage.avi"));
    write(garbage, "RIFF and then no clip");
    for (const QString& path : {dir_.filePath(QStringLiteral("missing.avi")), garbage}) {
        // A good clip is opened and played before each bad one, so anything left over from it
        // would show in the checks below.
        ASSERT_TRUE(control_.open(clipPath()));
        control_.play();
        EXPECT_FALSE(control_.open(path));
        EXPECT_FALSE(control_.hasClip());
        EXPECT_EQ(control_.frameCount(), 0);
        EXPECT_EQ(control_.currentFrame(), -1);
        EXPECT_TRUE(control_.pixmap().isNull());
        EXPECT_FALSE(control_.isPlaying());
        // The name of the file that failed is still reported, though no clip is open.
        EXPECT_EQ(control_.fileName(), path);
        control_.play();
        EXPECT_FALSE(control_.isPlaying());
        EXPECT_TRUE(control_.pixmap().isNull());
    }
}

// The arguments are the number of runs, the first frame and the last. Frame 1 shows at 0 ms, 2 at
// 50, 3 at 100 and 4 at 150, and playing ends as frame 4 appears, not one frame time later.
TEST_F(AnimationTest, PlayingARangeOnceStopsAtItsLastFrame) {
    ASSERT_TRUE(control_.open(clipPath()));
    EXPECT_EQ(control_.frameCount(), kFrames);
    EXPECT_EQ(control_.currentFrame(), -1);
    control_.play(1, 1, 4);
    EXPECT_EQ(control_.currentFrame(), 1);  // at once
    EXPECT_EQ(shownFrame(), 1);
    EXPECT_TRUE(control_.isPlaying());
    clock_.advance(kFrameMs - 1);
    EXPECT_EQ(control_.currentFrame(), 1);
    clock_.advance(1);
    EXPECT_EQ(control_.currentFrame(), 2);
    // One advance over two frame times must take both steps, from frame 2 to 4.
    clock_.advance(2 * kFrameMs);
    EXPECT_EQ(control_.currentFrame(), 4);
    EXPECT_EQ(shownFrame(), 4);
    EXPECT_FALSE(control_.isPlaying());
    clock_.advance(10 * kFrameMs);
    EXPECT_EQ(control_.currentFrame(), 4);
}

// A count of -1 repeats without end, and a range of -1 to -1 covers the whole clip.
TEST_F(AnimationTest, RepeatedPlayLoopsOverItsRange) {
    ASSERT_TRUE(control_.open(clipPath()));
    struct Case {
        int from, to;
        std::vector<int> frames;  // shown at once, then after each frame time
    };
    const Case cases[] = {
        {-1, -1, {0, 1, 2, 3, 4, 5, 0, 1}},
        {2, 3, {2, 3, 2, 3, 2}},
        {4, 99, {4, 5, 4}},  // the end is taken to the last frame
    };
    for (const Case& c : cases) {
        // From the second case on the control is still playing the case before, so play must also
        // restart at the new range.
        control_.play(-1, c.from, c.to);
        for (int expected : c.frames) {
            EXPECT_EQ(control_.currentFrame(), expected) << c.from << ".." << c.to;
            clock_.advance(kFrameMs);
        }
        EXPECT_TRUE(control_.isPlaying());
    }
}

TEST_F(AnimationTest, StopHoldsTheFrameAndANewPlayInterrupts) {
    ASSERT_TRUE(control_.open(clipPath()));
    control_.play();
    clock_.advance(3 * kFrameMs);
    control_.stop();
    EXPECT_FALSE(control_.isPlaying());
    clock_.advance(5 * kFrameMs);
    EXPECT_EQ(control_.currentFrame(), 3);
    EXPECT_EQ(shownFrame(), 3);

    // One frame alone, as the start-up window steps its splash.
    control_.play(1, 0, 5);
    // The run over 0 to 5 is still going when the next play replaces it. A range of one frame is
    // finished as soon as it shows, and the old run must not move the picture on afterwards.
    clock_.advance(kFrameMs);
    control_.play(1, 4, 4);
    EXPECT_EQ(control_.currentFrame(), 4);
    EXPECT_FALSE(control_.isPlaying());
    clock_.advance(5 * kFrameMs);
    EXPECT_EQ(control_.currentFrame(), 4);

    control_.closeClip();
    EXPECT_FALSE(control_.hasClip());
    EXPECT_TRUE(control_.pixmap().isNull());
    EXPECT_EQ(control_.currentFrame(), -1);
    // Closing clears the name as well, unlike a failed open.
    EXPECT_TRUE(control_.fileName().isEmpty());
}

TEST_F(AnimationTest, ClickComesOnRelease) {
    int clicks = 0;
    QObject::connect(&control_, &AnimationControl::Click, [&] { ++clicks; });
    // Makes the control large enough for the point (5, 5) to lie inside it.
    control_.resize(40, 20);
    const QPointF inside(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&control_, &press);
    EXPECT_EQ(clicks, 0);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&control_, &release);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
