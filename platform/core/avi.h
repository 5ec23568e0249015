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

// Empty when the bytes are not a clip this reader understands.
std::optional<AviClip> ParseAvi(std::string_view bytes);
// Writes a clip as 24-bit uncompressed frames.
std::string WriteAvi(const AviClip& clip);

}  // namespace platform
