// Fuzz target of the record reader: any bytes must be read or refused
// without a crash or a hang, and a record that was read must write and read
// back to the same bytes.
//
// A run reads some 150 KB into a record of some 200 KB: the record, the
// decoded text and the written bytes are kept from one run to the next, so
// that a run spends its time reading rather than allocating and clearing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "record/record_file.h"

namespace {

struct Buffers {
    std::unique_ptr<record::TestRecord> read = std::make_unique<record::TestRecord>();
    std::unique_ptr<record::TestRecord> again = std::make_unique<record::TestRecord>();
    std::u16string text;
    std::string written;
    std::string rewritten;
};

// Whether the record read back from its own bytes comes out as those bytes
// again. Writing depends on the saved fields alone, so a record read back
// equal in every byte writes the same bytes without writing it; only one
// that differs somewhere (a -0 read as 0, say) is written a second time to
// tell.
bool ComesBack(Buffers& b) {
    if (!record::DecodeTestRecord(b.written, *b.again, b.text)) return false;
    if (std::memcmp(b.read.get(), b.again.get(), sizeof(record::TestRecord)) == 0) return true;
    return record::EncodeTestRecord(*b.again, b.rewritten) && b.rewritten == b.written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Buffers b;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    record::ReadError error = record::ReadError::None;
    if (!record::DecodeTestRecord(bytes, *b.read, b.text, &error)) {
        if (error == record::ReadError::None) std::abort();  // a refusal must say why
        return 0;
    }
    if (!record::EncodeTestRecord(*b.read, b.written)) std::abort();
    // Bytes that are already as the writer writes them read back as the
    // record just read; others are read back once.
    if (b.written != bytes && !ComesBack(b)) std::abort();
    return 0;
}
