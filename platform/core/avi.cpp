// Reading and writing silent, uncompressed AVI clips. The reader trusts no
// size in the file: every chunk is checked against the bytes that are there,
// and the frame size against fixed limits before anything is allocated.
#include "platform/core/avi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace platform {

namespace {

// Bounds the recursion of FrameReader::read. The movi list itself is depth 0, so lists nested four
// deep below it are still read and a fifth level makes the whole parse fail.
constexpr int kMaxListDepth = 4;

// Little-endian, at any alignment. The caller must know that at + 4 bytes exist, because the
// view's index is not checked. The step through uint8_t keeps a byte of 0x80 or more from being
// sign-extended over the higher bytes.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

std::int32_t S32(std::string_view b, std::size_t at) {
    const std::uint32_t u = U32(b, at);
    // Rebuilds a negative value without converting an out-of-range unsigned number: 0xffffffff
    // gives -0 - 1 = -1, and 0x80000000 gives -2147483647 - 1, the lowest int32.
    return u <= 0x7fffffffu ? std::int32_t(u) : -std::int32_t(~u) - 1;
}

// Calls f(id, data) for each chunk of a region; false when a chunk does not
// fit the region or f refuses it.
template <class F>
bool ForEachChunk(std::string_view region, F&& f) {
    std::size_t pos = 0;
    while (pos < region.size()) {
        // The comparisons subtract from the region's size instead of adding to pos, so a huge size
        // field cannot wrap round and pass. Fewer than 8 bytes left over cannot hold an id and a
        // size, and count as damage.
        if (region.size() - pos < 8) return false;
        const std::string_view id = region.substr(pos, 4);
        const std::uint32_t size = U32(region, pos + 4);
        if (size > region.size() - pos - 8) return false;
        if (!f(id, region.substr(pos + 8, size))) return false;
        // Chunks start on even offsets, and the pad byte is not counted in the size: 5 bytes of
        // data advance pos by 8 + 5 + 1 = 14. When the pad is missing at the very end, pos just
        // passes the region's end and the loop stops normally.
        pos += 8 + std::size_t(size) + (size & 1u);
    }
    return true;
}

// A LIST chunk's data: the list type and its chunks.
bool IsList(std::string_view id, std::string_view data, std::string_view type) {
    return id == "LIST" && data.size() >= 4 && data.substr(0, 4) == type;
}

// What the headers say about the one stream that is read. stream stays -1 until a video stream is
// found; palette is filled for 8-bit frames only and holds opaque 0xAARRGGBB values.
struct VideoFormat {
    int stream = -1;
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bits = 0;
    std::vector<std::uint32_t> palette;
};

bool ParseBitmapInfo(std::string_view strf, VideoFormat& v) {
    if (strf.size() < 40) return false;
    // The header gives its own length, which may exceed 40; the palette starts after that length,
    // not at a fixed offset.
    const std::uint32_t headerSize = U32(strf, 0);
    if (headerSize < 40 || headerSize > strf.size()) return false;
    const std::int64_t width = S32(strf, 4);
    const std::int64_t height = S32(strf, 8);
    const int bits = U16(strf, 14);
    const std::uint32_t compression = U32(strf, 16);
    const std::uint32_t colours = U32(strf, 32);
    if (compression != 0) return false;
    if (bits != 8 && bits != 24 && bits != 32) return false;
    // The height is signed: negative means the top row is stored first. Both sides are held as
    // int64, so taking the absolute value of the lowest int32 does not overflow.
    if (width < 1 || width > kAviMaxSide || height == 0 || std::abs(height) > kAviMaxSide) return false;
    v.width = int(width);
    v.height = int(std::abs(height));
    v.bottomUp = height > 0;
    v.bits = bits;
    if (bits == 8) {
        if (colours > 256) return false;
        // A colour count of 0 stands for the full 256. The count is then cut to the entries really
        // present, so a short palette is accepted as long as it has one entry.
        const std::size_t wanted = colours == 0 ? 256 : colours;
        const std::size_t present = (strf.size() - headerSize) / 4;
        const std::size_t n = std::min(wanted, present);
        if (n == 0) return false;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = headerSize + 4 * i;
            // Entries are stored as blue, green, red and a fourth byte, which is ignored in favour
            // of full alpha.
            v.palette.push_back(0xff000000u | std::uint32_t(std::uint8_t(strf[at + 2])) << 16 |
                                std::uint32_t(std::uint8_t(strf[at + 1])) << 8 | std::uint8_t(strf[at]));
        }
    }
    return true;
}

// Reads the stream headers: the first video stream and its format.
bool ParseHeaders(std::string_view hdrl, VideoFormat& v, std::uint32_t& avihMicroseconds) {
    // Counts streams of all kinds, since frame chunk ids carry the stream's position among them:
    // with sound first and video second, the video is stream 1 and its frames are "01db" or
    // "01dc".
    int streams = 0;
    return ForEachChunk(hdrl, [&](std::string_view id, std::string_view data) {
        if (id == "avih") {
            if (data.size() >= 4) avihMicroseconds = U32(data, 0);
            return true;
        }
        if (!IsList(id, data, "strl")) return true;
        const int stream = streams++;
        std::string_view strh, strf;
        // Only views into the file are kept here. The two chunks are judged after the walk, so
        // their order within the stream list does not matter.
        if (!ForEachChunk(data.substr(4), [&](std::string_view cid, std::string_view cdata) {
                if (cid == "strh") strh = cdata;
                if (cid == "strf") strf = cdata;
                return true;
            }))
            return false;
        // Later video streams are passed over, but an unusable format in the first one fails the
        // parse; no other stream is tried in its place.
        if (v.stream >= 0 || strh.size() < 4 || strh.substr(0, 4) != "vids") return true;
        v.stream = stream;
        // A shorter stream header leaves scale and rate at 0, and FrameMicroseconds then falls
        // back on the time from avih.
        if (strh.size() >= 28) {
            v.scale = U32(strh, 20);
            v.rate = U32(strh, 24);
        }
        return ParseBitmapInfo(strf, v);
    });
}

class FrameReader {
public:
    // Keeps references, so the format and the clip must outlive the reader. The stream number must
    // be 0 to 99 to fit the two digits of the ids; ParseAvi checks this first.
    FrameReader(const VideoFormat& v, AviClip& clip) : v_(v), clip_(clip) {
        // Stored rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 +
        // 31) / 32 = 3 words, so 12 bytes for 9 bytes of colour.
        stride_ = ((std::size_t(v.width) * std::size_t(v.bits) + 31) / 32) * 4;
        frameBytes_ = stride_ * std::size_t(v.height);
        const int s = v.stream;
        db_ = {char('0' + s / 10), char('0' + s % 10), 'd', 'b'};
        dc_ = {char('0' + s / 10), char('0' + s % 10), 'd', 'c'};
    }

    bool read(std::string_view region, int depth) {
        if (depth > kMaxListDepth) return false;
        return ForEachChunk(region, [&](std::string_view id, std::string_view data) {
            // Frames may be grouped in lists inside movi, so each list is entered after its 4-byte
            // type, whatever that type is. Chunks of other streams are skipped without an error.
            if (id == "LIST") return data.size() >= 4 && read(data.substr(4), depth + 1);
            if (id == std::string_view(db_.data(), 4) || id == std::string_view(dc_.data(), 4))
                return frame(data);
            return true;
        });
    }

private:
    bool frame(std::string_view data) {
        // An empty chunk before the first frame has nothing to repeat and is dropped, so it does
        // not count as a frame.
        if (data.empty() && clip_.frames.empty()) return true;
        // Extra bytes after the last row are tolerated; too few would let the row loop read past
        // the chunk.
        if (!data.empty() && data.size() < frameBytes_) return false;
        const std::int64_t pixels = std::int64_t(v_.width) * v_.height;
        // Tested before the frame is allocated, and for repeats too, since a repeat stores a full
        // copy. At 4096 x 4096 a frame has 2^24 pixels, so two frames reach the limit exactly and
        // a third is refused.
        if (int(clip_.frames.size()) >= kAviMaxFrames ||
            pixels * std::int64_t(clip_.frames.size() + 1) > kAviMaxPixels)
            return false;
        if (data.empty()) {
            clip_.frames.push_back(clip_.frames.back());
            return true;
        }
        std::vector<std::uint32_t> out(static_cast<std::size_t>(pixels));
        for (int y = 0; y < v_.height; ++y) {
            // Turns stored order into top row first: with a bottom-up height of 240, output row 0
            // comes from stored row 239.
            const std::size_t row = std::size_t(v_.bottomUp ? v_.height - 1 - y : y);
            const auto* p = reinterpret_cast<const std::uint8_t*>(data.data()) + row * stride_;
            std::uint32_t* q = out.data() + std::size_t(y) * std::size_t(v_.width);
            for (int x = 0; x < v_.width; ++x) {
                if (v_.bits == 8) {
                    // A pixel may name an index beyond a shortened palette; it becomes opaque
                    // black.
                    q[x] = p[x] < v_.palette.size() ? v_.palette[p[x]] : 0xff000000u;
                } else {
                    const std::uint8_t* px = p + std::size_t(x) * std::size_t(v_.bits / 8);
                    q[x] = 0xff000000u | std::uint32_t(px[2]) << 16 | std::uint32_t(px[1]) << 8 | px[0];
                }
            }
        }
        clip_.frames.push_back(std::move(out));
        return true;
    }

    const VideoFormat& v_;
    AviClip& clip_;
    std::size_t stride_ = 0;
    std::size_t frameBytes_ = 0;
    std::array<char, 4> db_{}, dc_{};
};

int FrameMicroseconds(const VideoFormat& v, std::uint32_t avihMicroseconds) {
    double us = avihMicroseconds;
    // The stream's own time base wins over avih when both parts are set: scale 1001 and rate 30000
    // give 33366.67, rounded to 33367. The result can be 0 if the file gives no time, and Writable
    // refuses such a clip.
    if (v.scale > 0 && v.rate > 0) us = 1e6 * double(v.scale) / double(v.rate);
    return int(std::clamp(std::llround(us), 0ll, (long long)std::numeric_limits<int>::max()));
}

// The writer's byte buffer, with chunks whose sizes are filled in at their end.
class RiffWriter {
public:
    void fourcc(const char* id) { out_.append(id, 4); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(char((v >> (8 * i)) & 0xff));
    }
    void u16(std::uint16_t v) {
        out_.push_back(char(v & 0xff));
        out_.push_back(char(v >> 8));
    }
    void bytes(const std::string& b) { out_ += b; }
    // Returns the position of the size field, left at 0 until end() receives that position. Nested
    // chunks must be ended innermost first, so that the outer size includes the inner chunks and
    // their padding.
    std::size_t begin(const char* id, const char* listType = nullptr) {
        fourcc(id);
        const std::size_t at = out_.size();
        u32(0);
        if (listType) fourcc(listType);
        return at;
    }
    void end(std::size_t at) {
        // The size covers everything after the size field, including a list's type, but not the
        // pad byte added below.
        const std::size_t size = out_.size() - at - 4;
        for (int i = 0; i < 4; ++i) out_[at + std::size_t(i)] = char((size >> (8 * i)) & 0xff);
        if (size & 1) out_.push_back('\0');
    }
    std::size_t size() const { return out_.size(); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Holds written clips to the reader's limits. These also keep the file far below 4 GiB, so the
// 32-bit sizes and offsets in Write are exact, and the check of each frame's length lets Write
// index pixels without further tests.
bool Writable(const AviClip& clip) {
    if (clip.width < 1 || clip.width > kAviMaxSide || clip.height < 1 || clip.height > kAviMaxSide)
        return false;
    if (clip.microsecondsPerFrame <= 0 || clip.frames.empty() || int(clip.frames.size()) > kAviMaxFrames)
        return false;
    const std::size_t pixels = std::size_t(clip.width) * std::size_t(clip.height);
    if (std::int64_t(pixels) * std::int64_t(clip.frames.size()) > kAviMaxPixels) return false;
    return std::all_of(clip.frames.begin(), clip.frames.end(),
                       [&](const auto& f) { return f.size() == pixels; });
}

// Writes the clip with frames of 8 bits (through the palette) or 24 bits.
std::string Write(const AviClip& clip, int bits, const std::map<std::uint32_t, int>& palette) {
    const std::size_t stride = ((std::size_t(clip.width) * std::size_t(bits) + 31) / 32) * 4;
    const std::uint32_t frameBytes = std::uint32_t(stride * std::size_t(clip.height));
    const std::uint32_t frames = std::uint32_t(clip.frames.size());
    const auto us = std::uint32_t(clip.microsecondsPerFrame);

    RiffWriter w;
    const std::size_t riff = w.begin("RIFF", "AVI ");
    const std::size_t hdrl = w.begin("LIST", "hdrl");
    const std::size_t avih = w.begin("avih");
    w.u32(us);
    // Bytes per second, computed in 64 bits and capped at the field's maximum: 230400 bytes per
    // frame at 100000 microseconds give 2304000.
    w.u32(std::uint32_t(std::min<std::uint64_t>(std::uint64_t(frameBytes) * 1000000u / us, 0xffffffffu)));
    w.u32(0);       // padding granularity
    w.u32(0x10);    // has an index
    w.u32(frames);  // total frames
    w.u32(0);       // initial frames
    w.u32(1);       // streams
    w.u32(frameBytes);
    w.u32(std::uint32_t(clip.width));
    w.u32(std::uint32_t(clip.height));
    for (int i = 0; i < 4; ++i) w.u32(0);
    w.end(avih);
    const std::size_t strl = w.begin("LIST", "strl");
    const std::size_t strh = w.begin("strh");
    w.fourcc("vids");
    w.fourcc("DIB ");
    w.u32(0);  // flags
    w.u16(0);  // priority
    w.u16(0);  // language
    w.u32(0);  // initial frames
    // Scale over rate is the frame time in seconds, so with a rate of one million the reader gets
    // back exactly the same microseconds.
    w.u32(us);
    w.u32(1000000);
    w.u32(0);  // start
    w.u32(frames);
    w.u32(frameBytes);
    w.u32(0xffffffffu);  // quality
    w.u32(0);            // sample size
    w.u16(0);
    w.u16(0);
    w.u16(std::uint16_t(clip.width));
    w.u16(std::uint16_t(clip.height));
    w.end(strh);
    const std::size_t strf = w.begin("strf");
    w.u32(40);
    w.u32(std::uint32_t(clip.width));
    w.u32(std::uint32_t(clip.height));  // positive: bottom row first
    w.u16(1);
    w.u16(std::uint16_t(bits));
    w.u32(0);  // uncompressed
    w.u32(frameBytes);
    w.u32(0);
    w.u32(0);
    w.u32(std::uint32_t(palette.size()));
    w.u32(0);
    // The map leads from colour to index; the file needs the colours in index order. For 24-bit
    // frames the map is empty and no palette is written.
    std::vector<std::uint32_t> colours(palette.size());
    for (const auto& [rgb, index] : palette) colours[std::size_t(index)] = rgb;
    for (std::uint32_t rgb : colours) w.u32(rgb);  // blue, green, red, 0
    w.end(strf);
    w.end(strl);
    w.end(hdrl);

    const std::size_t movi = w.begin("LIST", "movi");
    std::vector<std::uint32_t> offsets;
    // Reused for each row. Only the pixel bytes are overwritten, so the padding at the end stays
    // zero.
    std::string row(stride, '\0');
    for (const auto& frame : clip.frames) {
        // Index offsets count from the list type "movi", which follows the size field at movi, so
        // the first frame has offset 4. Taken before begin(), the offset points at the chunk's id.
        offsets.push_back(std::uint32_t(w.size() - (movi + 4)));
        const std::size_t chunk = w.begin("00db");
        for (int y = clip.height - 1; y >= 0; --y) {
            const std::uint32_t* p = frame.data() + std::size_t(y) * std::size_t(clip.width);
            for (int x = 0; x < clip.width; ++x) {
                const std::uint32_t rgb = p[x] & 0xffffffu;
                if (bits == 8) {
                    // at() throws for an unknown colour, so the palette must hold each colour of
                    // the clip with alpha removed, as WriteAviIndexed builds it.
                    row[std::size_t(x)] = char(palette.at(rgb));
                } else {
                    row[3 * std::size_t(x)] = char(rgb & 0xff);
                    row[3 * std::size_t(x) + 1] = char((rgb >> 8) & 0xff);
                    row[3 * std::size_t(x) + 2] = char(rgb >> 16);
                }
            }
            w.bytes(row);
        }
        w.end(chunk);
    }
    w.end(movi);

    const std::size_t idx1 = w.begin("idx1");
    for (std::uint32_t offset : offsets) {
        w.fourcc("00db");
        w.u32(0x10);  // key frame
        w.u32(offset);
        w.u32(frameBytes);
    }
    w.end(idx1);
    w.end(riff);
    return w.take();
}

}  // namespace

std::optional<AviClip> ParseAvi(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "AVI ")
        return std::nullopt;
    const std::uint32_t riffSize = U32(bytes, 4);
    // The RIFF size counts from byte 8 and includes the "AVI " type. A file cut short is refused,
    // while bytes after the declared end are ignored: a size of 992 leaves 988 bytes of content
    // from byte 12.
    if (riffSize < 4 || riffSize > bytes.size() - 8) return std::nullopt;
    const std::string_view content = bytes.substr(12, riffSize - 4);

    std::string_view hdrl, movi;
    if (!ForEachChunk(content, [&](std::string_view id, std::string_view data) {
            // A null data pointer marks a list as not found yet, so the first of each kind counts.
            // A list with nothing after its type gives an empty view whose pointer is not null,
            // and still counts as found.
            if (IsList(id, data, "hdrl") && hdrl.data() == nullptr) hdrl = data.substr(4);
            if (IsList(id, data, "movi") && movi.data() == nullptr) movi = data.substr(4);
            return true;
        }))
        return std::nullopt;
    if (hdrl.data() == nullptr || movi.data() == nullptr) return std::nullopt;

    VideoFormat video;
    std::uint32_t avihMicroseconds = 0;
    // Done after both lists are located, because the frames cannot be decoded without the format,
    // whichever list comes first.
    if (!ParseHeaders(hdrl, video, avihMicroseconds) || video.stream < 0 || video.stream > 99)
        return std::nullopt;

    AviClip clip;
    clip.width = video.width;
    clip.height = video.height;
    clip.microsecondsPerFrame = FrameMicroseconds(video, avihMicroseconds);
    FrameReader reader(video, clip);
    if (!reader.read(movi, 0) || clip.frames.empty()) return std::nullopt;
    return clip;
}

std::string WriteAvi(const AviClip& clip) {
    if (!Writable(clip)) return {};
    return Write(clip, 24, {});
}

std::string WriteAviIndexed(const AviClip& clip) {
    if (!Writable(clip)) return {};
    std::map<std::uint32_t, int> palette;
    for (const auto& frame : clip.frames) {
        for (std::uint32_t p : frame) {
            // The count is tested only when a colour is new, so the 257th distinct colour ends the
            // scan at once. Colours that differ only in alpha share one entry.
            if (palette.emplace(p & 0xffffffu, 0).second && palette.size() > 256) return {};
        }
    }
    // Indices are given once the set is complete, in ascending colour order: 0x0000ff before
    // 0xff0000. The same colours therefore give the same palette, wherever they first appear in
    // the clip.
    int index = 0;
    for (auto& entry : palette) entry.second = index++;
    return Write(clip, 8, palette);
}

}  // namespace platform
