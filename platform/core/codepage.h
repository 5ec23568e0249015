// Conversion between the program's text and the Japanese code page (CP932)
// of its files, through iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Encodes text piece by piece onto one byte string through one conversion
// descriptor, for a caller that builds a whole file from many fields.
class Cp932Encoder {
public:
    Cp932Encoder();
    ~Cp932Encoder();
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    // Appends the CP932 bytes of text to out, a character the code page
    // cannot hold as one '?'. False only when iconv itself is not available.
    bool append(std::u16string_view text, std::string& out);

private:
    void* cd_;  // the iconv descriptor, opened on first need
};

// Encodes UTF-16 text as CP932. A character the code page cannot hold is
// written as one '?'. Empty only when iconv itself is not available.
std::optional<std::string> EncodeCp932(std::u16string_view text);

// Decodes CP932 bytes. Empty when the bytes are not valid CP932.
std::optional<std::u16string> DecodeCp932(std::string_view bytes);
// The same into out, whose storage is kept from one call to the next (out is
// unspecified when false is returned).
bool DecodeCp932(std::string_view bytes, std::u16string& out);

}  // namespace platform
