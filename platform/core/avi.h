// A small reader and writer of silent, uncompressed AVI clips (8-bit
// palette, 24- or 32-bit frames), for the animation clips of the windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AviClip {
    int width = 0;
    int height = 0;
    int microsecondsPerFrame = 0;
    // Each frame as width * height pixels 0xAARRGGBB, top row first.
    std::vector<std::vector<std::uint32_t>> frames;
};

// The largest clip the reader takes: frames of at most 4096 x 4096 pixels,
// at most 10,000 frames, and at most 32 Mi pixels over all frames together.
inline constexpr int kAviMaxSide = 4096;
inline constexpr int kAviMaxFrames = 10000;
inline constexpr std::int64_t kAviMaxPixels = std::int64_t{1} << 25;

// Empty when the bytes are not a clip this reader understands, or hold no
// frame. A frame chunk of size zero repeats the frame before it. Pixels are
// read with full alpha.
std::optional<AviClip> ParseAvi(std::string_view bytes);
// Writes a clip as 24-bit uncompressed frames, with an index. Empty when the
// clip is outside the reader's limits, has no frames, a frame of the wrong
// size or a frame time that is not positive.
std::string WriteAvi(const AviClip& clip);
// The same with 8-bit frames and a palette of the clip's colours (alpha is
// dropped); also empty when the clip has more than 256 colours.
std::string WriteAviIndexed(const AviClip& clip);

}  // namespace platform
