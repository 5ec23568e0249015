// Fuzz target of the record reader: any bytes must be read or refused
// without a crash or a hang, and a record that was read must write and read
// back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "record/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    record::ReadError error = record::ReadError::None;
    const auto read = record::DecodeTestRecord(bytes, &error);
    if (!read) {
        if (error == record::ReadError::None) std::abort();  // a refusal must say why
        return 0;
    }
    const std::string written = record::EncodeTestRecord(*read);
    const auto again = record::DecodeTestRecord(written);
    if (!again || record::EncodeTestRecord(*again) != written) std::abort();
    return 0;
}
