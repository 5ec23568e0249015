// The AVI clip reader and writer: round trips, the layouts other writers
// use, and malformed files.
#include "platform/core/avi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

using platform::AviClip;
using platform::ParseAvi;

// All are opaque. Riff writes this table as the palette of 8-bit clips, so a colour's position
// here is its pixel value there.
constexpr std::uint32_t kColours[16] = {
    0xff000000, 0xff000080, 0xff008000, 0xff008080, 0xff800000, 0xff800080, 0xff808000, 0xffc0c0c0,
    0xff808080, 0xff0000ff, 0xff00ff00, 0xff00ffff, 0xffff0000, 0xffff00ff, 0xffffff00, 0xffffffff,
};

// A clip whose every pixel differs from its neighbours, with a width that
// needs row padding.
AviClip SampleClip(int width = 5, int height = 3, int frames = 3) {
    AviClip clip;
    clip.width = width;
    clip.height = height;
    clip.microsecondsPerFrame = 50000;
    for (int f = 0; f < frames; ++f) {
        std::vector<std::uint32_t> frame;
        // The index moves by 1 to the right, 3 downwards and 7 per frame, so swapped rows, columns
        // or frames do not compare equal. A width of 5 takes 15 bytes at 24 bits and is padded to
        // 16.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) frame.push_back(kColours[(x + 3 * y + 7 * f) % 16]);
        clip.frames.push_back(frame);
    }
    return clip;
}

void ExpectSameClip(const std::optional<AviClip>& got, const AviClip& want) {
    // ASSERT_TRUE leaves only this helper, before the empty optional would be dereferenced; the
    // calling test goes on.
    ASSERT_TRUE(got);
    EXPECT_EQ(got->width, want.width);
    EXPECT_EQ(got->height, want.height);
    EXPECT_EQ(got->microsecondsPerFrame, want.microsecondsPerFrame);
    EXPECT_EQ(got->frames, want.frames);
}

// Lowest byte first, as RIFF files store numbers, whatever the host's own order: 50000 becomes 50
// C3 00 00 in hexadecimal.
std::string U32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[std::size_t(i)] = char((v >> (8 * i)) & 0xff);
    return s;
}
std::string U16(std::uint16_t v) {
    return U32(v).substr(0, 2);
}
std::string Zeros(std::size_t n) {
    return std::string(n, '\0');
}
// The size counts the data without the pad byte that brings an odd chunk to an even length: "pcm"
// is written with size 3 but takes four bytes.
std::string Chunk(const std::string& id, const std::string& data) {
    return id + U32(std::uint32_t(data.size())) + data + (data.size() % 2 ? Zeros(1) : "");
}
// The four letters of the type belong to the data, so they are counted in the size, and the size
// field stands directly before them.
std::string List(const std::string& type, const std::string& body) {
    return Chunk("LIST", type + body);
}

// A clip laid out as other writers do: an audio stream beside the video,
// an 8-, 24- or 32-bit format, top-down or bottom-up rows.
struct Layout {
    int bits = 24;
    bool topDown = false;
    bool audioFirst = false;
    bool records = false;  // frames inside LIST 'rec ', as 'NNdc'
    // When false, the colours are left out of an 8-bit strf, although its header still announces
    // 16 of them.
    bool palette = true;
};

std::string Frame(const Layout& l, const AviClip& clip, int f) {
    // Rows are filled up to whole groups of 32 bits. A width of 5 at 24 bits gives (120 + 31) / 32
    // * 4 = 16 bytes, and at 8 bits (40 + 31) / 32 * 4 = 8.
    const std::size_t stride = (std::size_t(clip.width) * std::size_t(l.bits) + 31) / 32 * 4;
    std::string data;
    for (int r = 0; r < clip.height; ++r) {
        // Bottom-up storage begins with the last row of the picture.
        const int y = l.topDown ? r : clip.height - 1 - r;
        std::string row;
        for (int x = 0; x < clip.width; ++x) {
            const std::uint32_t p = clip.frames[std::size_t(f)][std::size_t(y * clip.width + x)];
            if (l.bits == 8) {
                // The pixel must be one of kColours; another colour would get 16, one past the end
                // of the palette.
                row += char(std::find(std::begin(kColours), std::end(kColours), p) - std::begin(kColours));
            } else {
                row += U32(p).substr(0, std::size_t(l.bits / 8));  // blue, green, red (, alpha)
            }
        }
        data += row + Zeros(stride - row.size());
    }
    return data;
}

std::string Riff(const Layout& l, const AviClip& clip, const std::string& movi) {
    std::string palette;
    if (l.bits == 8 && l.palette)
        for (std::uint32_t c : kColours) palette += U32(c & 0xffffff);
    // The fields add up to the 40 bytes given as the header's size, with the palette behind them.
    // A negative height marks top-down rows, and the 16 zero bytes begin with the compression
    // field, where 0 means uncompressed.
    const std::string strf = U32(40) + U32(std::uint32_t(clip.width)) +
                             U32(std::uint32_t(l.topDown ? -clip.height : clip.height)) + U16(1) +
                             U16(std::uint16_t(l.bits)) + Zeros(16) + U32(l.bits == 8 ? 16 : 0) + U32(0) +
                             palette;
    // Rate 20 over scale 1 is 20 frames a second, which agrees with the 50000 microseconds in avih
    // and in SampleClip.
    const std::string video =
        List("strl", Chunk("strh", "vids" + Zeros(16) + U32(1) + U32(20) + Zeros(28)) + Chunk("strf", strf));
    const std::string audio = List("strl", Chunk("strh", "auds" + Zeros(52)) + Chunk("strf", Zeros(18)));
    // The position of a stream's list is its number, so Build must number its chunks in the same
    // order.
    const std::string hdrl =
        List("hdrl", Chunk("avih", U32(50000) + Zeros(52)) + (l.audioFirst ? audio + video : video + audio));
    // The JUNK chunk has an odd length, so the reader must skip its pad byte too or it misses
    // movi. The index holds only zeros and is no help in finding the frames.
    const std::string body =
        "AVI " + hdrl + Chunk("JUNK", "odd") + List("movi", movi) + Chunk("idx1", Zeros(16));
    // The size counts from "AVI " onwards, eight bytes less than the whole file.
    return "RIFF" + U32(std::uint32_t(body.size())) + body;
}

std::string Build(const Layout& l, const AviClip& clip) {
    const std::string v = l.audioFirst ? "01" : "00";
    const std::string a = l.audioFirst ? "00" : "01";
    std::string movi;
    for (int f = 0; f < int(clip.frames.size()); ++f) {
        // An audio chunk of odd length comes before each frame, so the reader has to choose chunks
        // by stream number and step over the padding.
        const std::string part =
            Chunk(a + "wb", "pcm") + Chunk(v + (l.records ? "dc" : "db"), Frame(l, clip, f));
        movi += l.records ? List("rec ", part) : part;
    }
    return Riff(l, clip, movi);
}

TEST(Avi, WrittenClipsReadBackExactly) {
    const AviClip clip = SampleClip();
    // Both writers share one signature, so the same check runs over each.
    for (auto write : {platform::WriteAvi, platform::WriteAviIndexed}) {
        const std::string bytes = write(clip);
        ExpectSameClip(ParseAvi(bytes), clip);
    }
    const std::string bytes = platform::WriteAvi(clip);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_NE(bytes.find("idx1"), std::string::npos);
    EXPECT_LT(platform::WriteAviIndexed(clip).size(), bytes.size());
}

TEST(Avi, WriterRefusesClipsItCannotWrite) {
    // 17 by 16 gives 272 pixels, each with a colour of its own: more than the 256 an 8-bit index
    // can tell apart, but no obstacle to WriteAvi.
    AviClip manyColours = SampleClip(17, 16, 1);
    for (std::size_t i = 0; i < manyColours.frames[0].size(); ++i)
        manyColours.frames[0][i] = 0xff000000u | std::uint32_t(i);
    EXPECT_FALSE(platform::WriteAvi(manyColours).empty());
    EXPECT_TRUE(platform::WriteAviIndexed(manyColours).empty());  // 272 colours

    // Each of these clips breaks one rule only. The widened one has its frame resized to match, so
    // that the width alone is the reason for refusal.
    AviClip noFrames = SampleClip(5, 3, 0);
    AviClip shortFrame = SampleClip();
    shortFrame.frames[1].pop_back();
    AviClip noTime = SampleClip();
    noTime.microsecondsPerFrame = 0;
    AviClip tooWide = SampleClip(1, 1, 1);
    tooWide.width = platform::kAviMaxSide + 1;
    tooWide.frames[0].resize(std::size_t(tooWide.width));
    for (const AviClip& c : {noFrames, shortFrame, noTime, tooWide}) {
        EXPECT_TRUE(platform::WriteAvi(c).empty());
        EXPECT_TRUE(platform::WriteAviIndexed(c).empty());
    }
}

TEST(Avi, ReadsTheLayoutsOfOtherWriters) {
    const AviClip clip = SampleClip();
    for (int bits : {8, 24, 32})
        for (bool topDown : {false, true})
            for (bool audioFirst : {false, true})
                for (bool records : {false, true}) {
                    const Layout l{bits, topDown, audioFirst, records};
                    // A failure inside ExpectSameClip is reported at the helper's line; the trace
                    // adds which of the 24 layouts it was.
                    SCOPED_TRACE(testing::Message()
                                 << bits << " bits, top-down " << topDown << ", audio first " << audioFirst
                                 << ", records " << records);
                    ExpectSameClip(ParseAvi(Build(l, clip)), clip);
                }
}

TEST(Avi, EmptyFrameChunkRepeatsTheFrameBefore) {
    const Layout l;
    AviClip clip = SampleClip(5, 3, 1);
    const std::string frame = Chunk("00db", Frame(l, clip, 0));
    // Three chunks give two frames: the empty one at the start has no frame before it to repeat
    // and is dropped, while the one at the end repeats the picture.
    const auto got = ParseAvi(Riff(l, clip, Chunk("00db", "") + frame + Chunk("00db", "")));
    ASSERT_TRUE(got);
    ASSERT_EQ(got->frames.size(), 2u);
    EXPECT_EQ(got->frames[1], clip.frames[0]);
}

TEST(Avi, FrameCountIsCapped) {
    const Layout l;
    const AviClip clip = SampleClip(1, 1, 1);
    std::string movi = Chunk("00db", Frame(l, clip, 0));
    // One real frame and kAviMaxFrames - 1 empty ones make exactly the limit. One chunk more and
    // the whole file is refused, not cut short.
    for (int i = 1; i < platform::kAviMaxFrames; ++i) movi += Chunk("00db", "");
    const auto atLimit = ParseAvi(Riff(l, clip, movi));
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(int(atLimit->frames.size()), platform::kAviMaxFrames);
    EXPECT_FALSE(ParseAvi(Riff(l, clip, movi + Chunk("00db", ""))));
}

// Overwrites four bytes at the given distance from the first occurrence of a
// chunk id.
std::string Patch(std::string bytes, const char* id, std::ptrdiff_t at, std::uint32_t value) {
    const std::size_t pos = bytes.find(id);
    EXPECT_NE(pos, std::string::npos);
    // The distance is signed because a list's size stands four bytes before its type. Bytes are
    // replaced, not inserted, so everything else keeps its place.
    bytes.replace(std::size_t(std::ptrdiff_t(pos) + at), 4, U32(value));
    return bytes;
}

TEST(Avi, MalformedFilesGiveNoClip) {
    const std::string good = platform::WriteAvi(SampleClip());
    // Without this check every case below could pass merely because the base file is unreadable.
    ASSERT_TRUE(ParseAvi(good));
    const AviClip one = SampleClip(5, 3, 1);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Distances count from the chunk id: the size is at 4 and the data at 8. In strf that puts the
    // header size at 8, width at 12, height at 16, planes with bits at 20 and compression at 24;
    // 0x00100001 is one plane of 16 bits. The height 0x80000000 is the lowest 32-bit integer,
    // whose negation does not fit an int.
    const Case cases[] = {
        {"empty", ""},
        {"RIFF alone", "RIFF"},
        {"not AVI", Patch(good, "AVI ", 0, 0x20564157)},
        {"RIFF larger than the file", Patch(good, "RIFF", 4, 0xffffffff)},
        {"movi larger than its parent", Patch(good, "movi", -4, 0x7ffffff0)},
        {"frame chunk short", Patch(good, "00db", 4, 8)},
        {"huge width", Patch(good, "strf", 12, 100000)},
        {"huge height", Patch(good, "strf", 16, 0x7fffffff)},
        {"most negative height", Patch(good, "strf", 16, 0x80000000)},
        {"zero width", Patch(good, "strf", 12, 0)},
        {"zero height", Patch(good, "strf", 16, 0)},
        {"16 bits", Patch(good, "strf", 20, 0x00100001)},
        {"compressed", Patch(good, "strf", 24, 1)},
        {"header size past strf", Patch(good, "strf", 8, 1000)},
        {"8 bits without palette", Build({8, false, false, false, false}, one)},
        {"no frames", Riff({}, one, Chunk("01wb", "pcm"))},
        {"no video stream", Patch(good, "vids", 0, 0x73647561)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ParseAvi(c.bytes));
    }

    // Every shorter beginning of the good file, the empty one included, must be refused.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ParseAvi(std::string_view(good).substr(0, n))) << n;
}

// Whatever single byte is damaged, the reader neither crashes nor returns a
// clip that breaks its own promises.
TEST(Avi, DamagedBytesNeverBreakTheReader) {
    // This layout takes the reader through the palette, the 'rec ' lists and a video stream that
    // is not the first.
    const std::string good = Build({8, false, true, true}, SampleClip());
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (char value : {'\0', '\x01', '\x7f', '\x80', '\xff'}) {
            std::string bad = good;
            bad[i] = value;
            const auto clip = ParseAvi(bad);
            // Damage to pixels or skipped chunks may well leave a readable clip, so the contents
            // are not compared, only the limits on sides and the pixel count of each frame.
            if (!clip) continue;
            ASSERT_GE(clip->width, 1);
            ASSERT_LE(clip->width, platform::kAviMaxSide);
            ASSERT_GE(clip->height, 1);
            ASSERT_LE(clip->height, platform::kAviMaxSide);
            ASSERT_FALSE(clip->frames.empty());
            for (const auto& f : clip->frames) ASSERT_EQ(f.size(), std::size_t(clip->width * clip->height));
        }
    }
}

}  // namespace
