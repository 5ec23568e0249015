// The load-cycle colours: the sixteen colours of the colour indexes, the ends
// taken outside 0–15, and the step to the next index at an "XWE" point.
#include <gtest/gtest.h>

#include "platform/draw/palette.h"

namespace platform::draw {
namespace {

TEST(CyclePalette, IndexesTakeTheSixteenStandardColours) {
    const int rgb[16][3] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                            {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                            {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                            {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(CyclePaletteColour(i), Rgb(rgb[i][0], rgb[i][1], rgb[i][2])) << i;
    EXPECT_EQ(CyclePaletteColour(-1), kBlack);
    EXPECT_EQ(CyclePaletteColour(16), kWhite);
}

TEST(CyclePalette, ReturnToTheInitialLoadStepsTheIndex) {
    const int cases[][2] = {{0, 1}, {1, 2}, {6, 7}, {7, 9}, {8, 9}, {9, 10}, {14, 15}, {15, 1}};
    for (const auto& [index, next] : cases) EXPECT_EQ(NextCycleColour(index), next) << index;
}

}  // namespace
}  // namespace platform::draw
