// Conversion between the program's text and the Japanese code page (CP932)
// of its files, through iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Encodes UTF-16 text as CP932. A character the code page cannot hold is
// written as one '?'. Empty only when iconv itself is not available.
std::optional<std::string> EncodeCp932(std::u16string_view text);

// Decodes CP932 bytes. Empty when the bytes are not valid CP932.
std::optional<std::u16string> DecodeCp932(std::string_view bytes);

}  // namespace platform
