// The program's own clips, as the build writes them beside the program.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "platform/core/avi.h"

namespace {

// Builds each path from the data folder fixed at compile time and reads the file whole. An ASSERT
// ends the test at the first clip that doesn't open or parse, so an empty result is not
// dereferenced; an EXPECT lets the loop go on.
TEST(ShippedClips, EveryClipReadsAndStaysSmall) {
    struct Clip {
        const char* name;
        int minFrames;
    };
    const Clip clips[] = {
        {"StartUp.avi", 31},  {"HelpFil.avi", 2},   {"VEDerode.avi", 2},
        {"ReadDatas.avi", 2}, {"LoadCycle.avi", 2}, {"Jyoukenn.avi", 2},
        {"DataInpt.avi", 2},  {"scrollval.avi", 2}, {"scrollnon.avi", 2},
    };
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.name);
        QFile file(QStringLiteral(RILVANTO_BUILD_DATA_DIR "/") + QString::fromLatin1(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_LT(bytes.size(), 1 << 20);
        const auto clip = platform::ParseAvi(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        ASSERT_TRUE(clip);
        EXPECT_GE(int(clip->frames.size()), c.minFrames);
        EXPECT_GT(clip->microsecondsPerFrame, 0);
        // Compares two different frames as long as there are at least 2, the lowest minimum in the
        // table.
        EXPECT_NE(clip->frames.front(), clip->frames.back());  // it moves
    }
}

}  // namespace
