// CP932 conversion through iconv. ASCII (which CP932 keeps unchanged, the
// backslash and the tilde included) is copied directly; each run of other
// characters goes through one conversion descriptor opened once per call.
#include "platform/core/codepage.h"

#include <iconv.h>

#include <bit>
#include <cerrno>

namespace platform {
namespace {

constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// A conversion descriptor, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : to_(to), from_(from) {}
    ~Converter() {
        if (cd_ != kClosed) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Opens the descriptor if needed; false when iconv cannot convert.
    bool open() {
        if (cd_ == kClosed) cd_ = iconv_open(to_, from_);
        return cd_ != kClosed;
    }
    iconv_t get() const { return cd_; }

private:
    static inline const iconv_t kClosed = reinterpret_cast<iconv_t>(-1);
    const char* to_;
    const char* from_;
    iconv_t cd_ = kClosed;
};

constexpr std::size_t kBlock = 16;

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
// First byte of a two-byte CP932 character.
bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace

Cp932Encoder::Cp932Encoder() : cd_(reinterpret_cast<void*>(-1)) {}

Cp932Encoder::~Cp932Encoder() {
    if (cd_ != reinterpret_cast<void*>(-1)) iconv_close(static_cast<iconv_t>(cd_));
}

bool Cp932Encoder::append(std::u16string_view text, std::string& out) {
    const char16_t* t = text.data();
    const std::size_t n = text.size();
    // Every UTF-16 unit gives at most two bytes.
    const std::size_t start = out.size();
    out.resize(start + 2 * n);
    char* o = out.data() + start;
    std::size_t i = 0;
    while (i < n) {
        // ASCII in blocks the compiler can vectorise, then unit by unit.
        while (i + kBlock <= n) {
            char16_t any = 0;
            for (std::size_t k = 0; k < kBlock; ++k) any |= t[i + k];
            if (any >= 0x80) break;
            for (std::size_t k = 0; k < kBlock; ++k) o[k] = static_cast<char>(t[i + k]);
            i += kBlock;
            o += kBlock;
        }
        while (i < n && t[i] < 0x80) *o++ = static_cast<char>(t[i++]);
        if (i == n) break;

        std::size_t end = i;
        while (end < n && t[end] >= 0x80) ++end;
        if (cd_ == reinterpret_cast<void*>(-1)) cd_ = iconv_open("CP932", kUtf16);
        if (cd_ == reinterpret_cast<void*>(-1)) {
            out.resize(start);
            return false;
        }
        char* in = reinterpret_cast<char*>(const_cast<char16_t*>(t + i));
        std::size_t inLeft = 2 * (end - i);
        std::size_t outLeft = out.size() - static_cast<std::size_t>(o - out.data());
        while (inLeft > 0) {
            if (iconv(static_cast<iconv_t>(cd_), &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1))
                break;
            if (errno != EILSEQ && errno != EINVAL) {
                out.resize(start);
                return false;
            }
            // A character that CP932 cannot hold (a lone surrogate too)
            // becomes one '?'.
            const std::size_t at = end - inLeft / 2;
            const std::size_t skip =
                IsHighSurrogate(t[at]) && at + 1 < end && IsLowSurrogate(t[at + 1]) ? 2 : 1;
            *o++ = '?';
            --outLeft;
            in += 2 * skip;
            inLeft -= 2 * skip;
        }
        i = end;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return true;
}

std::optional<std::string> EncodeCp932(std::u16string_view text) {
    Cp932Encoder encoder;
    std::string out;
    if (!encoder.append(text, out)) return std::nullopt;
    return out;
}

std::optional<std::u16string> DecodeCp932(std::string_view bytes) {
    std::u16string out;
    if (!DecodeCp932(bytes, out)) return std::nullopt;
    return out;
}

bool DecodeCp932(std::string_view bytes, std::u16string& out) {
    // Every byte gives at most one UTF-16 unit; only the part beyond the
    // text of the previous call is cleared.
    out.resize(bytes.size());
    Converter converter(kUtf16, "CP932");
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    char16_t* o = out.data();
    std::size_t i = 0;
    while (i < n) {
        while (i + kBlock <= n) {
            unsigned char any = 0;
            for (std::size_t k = 0; k < kBlock; ++k) any |= b[i + k];
            if (any >= 0x80) break;
            for (std::size_t k = 0; k < kBlock; ++k) o[k] = b[i + k];
            i += kBlock;
            o += kBlock;
        }
        while (i < n && b[i] < 0x80) *o++ = static_cast<char16_t>(b[i++]);
        if (i == n) break;
        // A run of characters that do not start with an ASCII byte; the
        // trail byte of a two-byte character may be one.
        std::size_t end = i;
        while (end < n && b[end] >= 0x80) end += IsLeadByte(b[end]) ? 2 : 1;
        if (end > n) return false;  // cut after a lead byte
        if (!converter.open()) return false;
        char* in = const_cast<char*>(bytes.data() + i);
        std::size_t inLeft = end - i;
        char* oBytes = reinterpret_cast<char*>(o);
        std::size_t outLeft = 2 * (end - i);
        if (iconv(converter.get(), &in, &inLeft, &oBytes, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0)
            return false;
        o = reinterpret_cast<char16_t*>(oBytes);
        i = end;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return true;
}

}  // namespace platform
