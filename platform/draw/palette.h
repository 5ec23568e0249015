// The colours of the program's windows, graphs, diagrams and sheets, each
// named here once; beside this file, clip_palette.h names the colours of the
// animation clips and icon_palette.h those of the tool buttons' icons and the
// mouse pointer. A window or sheet may give a colour a name for its role (the
// limit lines, the cursor) defined by one of these, once, where every user of
// the role reaches it; the roles of several folders are named at the end.
//
// Colours are numbers with blue in the high byte, green in the middle and red
// in the low byte (0x00BBGGRR).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::draw {

// 0x00BBGGRR.
using ColorValue = std::uint32_t;

constexpr ColorValue Rgb(int red, int green, int blue) {
    return static_cast<ColorValue>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(ColorValue color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(ColorValue color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int BlueOf(ColorValue color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

// The sixteen standard colours, in the order of the load-cycle colour
// indexes 0–15.
constexpr ColorValue kBlack = Rgb(0, 0, 0);
constexpr ColorValue kNavy = Rgb(0, 0, 128);
constexpr ColorValue kGreen = Rgb(0, 128, 0);
constexpr ColorValue kTeal = Rgb(0, 128, 128);
constexpr ColorValue kMaroon = Rgb(128, 0, 0);
constexpr ColorValue kPurple = Rgb(128, 0, 128);
constexpr ColorValue kOlive = Rgb(128, 128, 0);
constexpr ColorValue kSilver = Rgb(192, 192, 192);
constexpr ColorValue kGrey = Rgb(128, 128, 128);
constexpr ColorValue kBlue = Rgb(0, 0, 255);
constexpr ColorValue kLime = Rgb(0, 255, 0);
constexpr ColorValue kCyan = Rgb(0, 255, 255);
constexpr ColorValue kRed = Rgb(255, 0, 0);
constexpr ColorValue kMagenta = Rgb(255, 0, 255);
constexpr ColorValue kYellow = Rgb(255, 255, 0);
constexpr ColorValue kWhite = Rgb(255, 255, 255);

// The other colours of the graphs, diagrams, sheets and windows.
constexpr ColorValue kDarkGrey = Rgb(64, 64, 64);
constexpr ColorValue kMidGrey = Rgb(160, 160, 160);
constexpr ColorValue kLightGrey = Rgb(224, 224, 224);
constexpr ColorValue kButtonFace = Rgb(212, 208, 200);
constexpr ColorValue kDarkBlue = Rgb(0, 0, 160);
constexpr ColorValue kLightBlue = Rgb(128, 128, 255);
constexpr ColorValue kSkyBlue = Rgb(128, 192, 255);
constexpr ColorValue kDarkRed = Rgb(192, 0, 0);
constexpr ColorValue kLightRed = Rgb(255, 128, 128);
constexpr ColorValue kPaleRed = Rgb(255, 192, 192);
constexpr ColorValue kBrightPurple = Rgb(192, 0, 192);
constexpr ColorValue kMediumGreen = Rgb(0, 192, 0);
constexpr ColorValue kLightGreen = Rgb(128, 255, 128);
constexpr ColorValue kPaleGreen = Rgb(192, 255, 192);
constexpr ColorValue kLightCyan = Rgb(128, 255, 255);
constexpr ColorValue kPaleCyan = Rgb(192, 255, 255);

// The pictures of the start and menu windows: the still picture behind the
// splash clip (a gradient from the top colour down), the product emblem and
// the product picture (an anchor set into a slope under the sky).
constexpr ColorValue kStillPictureTop = Rgb(0, 0, 96);
constexpr ColorValue kStillPictureBottom = Rgb(0, 64, 128);
constexpr ColorValue kEmblemBlue = Rgb(0, 48, 160);
constexpr ColorValue kEmblemGround = Rgb(150, 110, 60);
constexpr ColorValue kSkyTop = Rgb(170, 210, 255);
constexpr ColorValue kSkyBottom = Rgb(235, 245, 255);
constexpr ColorValue kSlope = Rgb(160, 120, 70);
constexpr ColorValue kTendon = Rgb(60, 60, 60);
constexpr ColorValue kBondedBody = Rgb(110, 110, 110);
constexpr ColorValue kBearingPlate = Rgb(90, 90, 110);
constexpr ColorValue kJack = Rgb(200, 40, 40);

// The load-cycle colours of the graph curves: the palette of the colour
// indexes (0 black … 15 white; an index outside 0–15 takes the nearest end)
// and the index after an "XWE" point (a return to the initial load): 15
// becomes 1, 7 and 8 become 9, any other index grows by 1.
constexpr std::array<ColorValue, 16> kCycleColours = {
    kBlack, kNavy, kGreen, kTeal, kMaroon, kPurple,  kOlive,  kSilver,
    kGrey,  kBlue, kLime,  kCyan, kRed,    kMagenta, kYellow, kWhite,
};
constexpr ColorValue CyclePaletteColour(int index) {
    return kCycleColours[static_cast<std::size_t>(std::clamp(index, 0, 15))];
}
constexpr int NextCycleColour(int index) {
    if (index == 15) return 1;
    if (index == 7 || index == 8) return 9;
    return index + 1;
}

// The roles that windows of several folders share: the cross-hair over the
// selected reading (the graph window's graphs and the correction window's).
constexpr ColorValue kCrossHairColour = kBlue;

}  // namespace platform::draw
