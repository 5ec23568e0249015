// The record file: the writer and the reader of the 7,190 CP932 lines.
//
// The writer puts the bytes down directly, passing the texts that are not
// plain ASCII through the one CP932 encoder of the file; the reader converts
// the whole file at once and then walks its items.
// The reader fills a record of its own and hands it over only when every
// item of the file was read, so that a damaged file never leaves a record
// half replaced.
#include "record/record_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "platform/core/codepage.h"
#include "platform/core/files.h"
#include "record/record_fields.h"

namespace record {
namespace {

// ---- Writing -------------------------------------------------------------

// The bytes are put down through a cursor into a buffer that is kept larger
// than what has been written, and the buffer is cut to the written length at
// the end: a field costs a few stores instead of an append per character.
class FieldWriter {
public:
    explicit FieldWriter(std::string& out) : out_(out) {
        out_.resize(192 * 1024);  // a full record of Japanese texts stays below
        cursor_ = out_.data();
        limit_ = cursor_ + out_.size();
    }

    template <std::size_t N>
    void text(const FixedText<N>& field) {
        // The characters are taken into a copy of their own first, so that
        // the bytes stored below cannot be taken for changes to them.
        std::array<char16_t, N> chars;
        std::memcpy(chars.data(), field.view().data(), sizeof chars);
        // Plain ASCII, by far the most common, is copied straight; other
        // texts go through the one CP932 encoder of the file.
        bool plain = true;
        for (const char16_t c : chars) plain &= (c < 0x80) & (c != u'"');
        if (plain) {
            char* at = room(N + 2);
            at[0] = '"';
            for (std::size_t i = 0; i < N; ++i) at[i + 1] = static_cast<char>(chars[i]);
            at[N + 1] = '"';
            cursor_ = at + N + 2;
            return;
        }
        // The format has no escape: a double quote inside the text would end
        // the field early when the file is read, so it is written as a
        // single quote. NULs and blanks are written as they are.
        for (char16_t& c : chars)
            if (c == u'"') c = u'\'';
        encoded_.assign(1, '"');
        ok_ = encoder_.append(std::u16string_view(chars.data(), N), encoded_) && ok_;
        encoded_.push_back('"');
        put(encoded_.data(), encoded_.size());
    }
    void integer(std::int16_t value) {
        char* at = room(8);
        cursor_ = std::to_chars(at, at + 8, value).ptr;
    }
    void single(float value) {
        const std::string notation = platform::SingleNotation(value);
        put(notation.data(), notation.size());
    }
    void comma() {
        *room(1) = ',';
        ++cursor_;
    }
    void lineEnd() {
        char* at = room(2);
        at[0] = '\r';
        at[1] = '\n';
        cursor_ = at + 2;
    }

    // Cuts the buffer to the bytes written; true when every text could be
    // encoded.
    bool finish() {
        out_.resize(static_cast<std::size_t>(cursor_ - out_.data()));
        return ok_;
    }

private:
    // Room for size more bytes at the cursor.
    char* room(std::size_t size) {
        if (static_cast<std::size_t>(limit_ - cursor_) < size) grow(size);
        return cursor_;
    }
    void grow(std::size_t size) {
        const auto used = static_cast<std::size_t>(cursor_ - out_.data());
        out_.resize(std::max(out_.size() * 2, used + size));
        cursor_ = out_.data() + used;
        limit_ = out_.data() + out_.size();
    }
    void put(const char* bytes, std::size_t size) {
        std::memcpy(room(size), bytes, size);
        cursor_ += size;
    }

    std::string& out_;
    char* cursor_ = nullptr;  // the next byte to write
    char* limit_ = nullptr;   // the end of the buffer
    std::string encoded_;
    platform::Cp932Encoder encoder_;
    bool ok_ = true;
};

// ---- Reading -------------------------------------------------------------

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool IsLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}
// Blanks and line ends lie below every character that starts an item, and
// commas and line ends below every character of a number, so that most
// characters are told by one comparison.
bool IsSpace(char16_t c) {
    return c <= u' ' && (IsBlank(c) || IsLineEnd(c));
}
bool IsItemEnd(char16_t c) {
    return c <= u',' && (c == u',' || IsLineEnd(c));
}

// The place of the first double quote at or after from, or npos. The texts
// make up most of a file, so their closing quotes are looked for with
// memchr over the bytes: a quote byte found is a quote only when its
// character is one (the byte may be half of another character).
std::size_t FindQuote(std::u16string_view text, std::size_t from) {
    const char* bytes = reinterpret_cast<const char*>(text.data());
    const std::size_t size = text.size() * sizeof(char16_t);
    for (std::size_t at = from * sizeof(char16_t); at < size;) {
        const void* hit = std::memchr(bytes + at, '"', size - at);
        if (!hit) break;
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
        if (text[offset / sizeof(char16_t)] == u'"') return offset / sizeof(char16_t);
        at = offset + 1;
    }
    return std::u16string_view::npos;
}

class FieldReader {
public:
    explicit FieldReader(std::u16string_view text) : text_(text) {}

    template <std::size_t N>
    void text(FixedText<N>& field) {
        Item item;
        if (!next(item)) return;
        // Blanks and NULs inside the quotes are part of the text; a text of
        // exactly N characters is stored as it stands.
        field.store(item.text);
    }
    void integer(std::int16_t& field) {
        Item item;
        if (!next(item)) return;
        const auto number = numberText(item);
        const auto value = number ? platform::ParseNumber(*number) : std::nullopt;
        const auto whole = value ? platform::ToInt16(*value) : std::nullopt;
        if (!whole) return fail(ReadError::BadItem);
        field = *whole;
    }
    void single(float& field) {
        Item item;
        if (!next(item)) return;
        const auto number = numberText(item);
        const auto value = number ? platform::ParseSingle(*number) : std::nullopt;
        if (!value) return fail(ReadError::BadItem);
        field = *value;
    }
    // Commas and line ends separate items alike.
    void comma() {}
    void lineEnd() {}

    // After the last item only blanks and line ends may follow.
    void finish() {
        if (error_ != ReadError::None) return;
        for (std::size_t i = pos_; i < text_.size(); ++i) {
            if (!IsBlank(text_[i]) && !IsLineEnd(text_[i])) return fail(ReadError::TrailingData);
        }
    }
    ReadError error() const { return error_; }

private:
    struct Item {
        bool quoted = false;
        std::u16string_view text;
    };

    void fail(ReadError error) {
        if (error_ == ReadError::None) error_ = error;
    }

    // Passes over a comma or a line end (CR LF counting as one) at pos_.
    void skipSeparator() {
        if (pos_ >= text_.size()) return;
        const char16_t c = text_[pos_++];
        if (c == u'\r' && pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
    }

    bool next(Item& item) {
        if (error_ != ReadError::None) return false;
        // Blanks before an item and blank lines between items are passed over.
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
        if (pos_ >= text_.size()) {
            fail(ReadError::Truncated);
            return false;
        }
        if (text_[pos_] == u'"') {
            const std::size_t close = FindQuote(text_, pos_ + 1);
            if (close == std::u16string_view::npos) {
                fail(ReadError::Truncated);
                return false;
            }
            item.quoted = true;
            item.text = text_.substr(pos_ + 1, close - pos_ - 1);
            // Whatever follows the closing quote up to the separator is
            // passed over.
            pos_ = close + 1;
            while (pos_ < text_.size() && !IsItemEnd(text_[pos_])) ++pos_;
            skipSeparator();
            return true;
        }
        std::size_t end = pos_;
        while (end < text_.size() && !IsItemEnd(text_[end])) ++end;
        std::u16string_view raw = text_.substr(pos_, end - pos_);
        while (!raw.empty() && IsBlank(raw.back())) raw.remove_suffix(1);
        item.quoted = false;
        item.text = raw;
        pos_ = end;
        skipSeparator();
        return true;
    }

    // The item as ASCII text for a number; a quoted item or one with other
    // characters is not a number.
    std::optional<std::string_view> numberText(const Item& item) {
        if (item.quoted || item.text.size() > sizeof number_) return std::nullopt;
        for (std::size_t i = 0; i < item.text.size(); ++i) {
            if (item.text[i] >= 0x80) return std::nullopt;
            number_[i] = static_cast<char>(item.text[i]);
        }
        return std::string_view(number_, item.text.size());
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
    ReadError error_ = ReadError::None;
    char number_[128] = {};
};

void SetError(ReadError* error, ReadError value) {
    if (error) *error = value;
}

}  // namespace

std::string EncodeTestRecord(const TestRecord& record) {
    std::string bytes;
    if (!EncodeTestRecord(record, bytes)) return {};
    return bytes;
}

bool EncodeTestRecord(const TestRecord& record, std::string& bytes) {
    bytes.clear();
    FieldWriter writer(bytes);
    detail::VisitRecordFields(record, writer);
    return writer.finish();
}

std::unique_ptr<TestRecord> DecodeTestRecord(std::string_view bytes, ReadError* error) {
    auto record = std::make_unique<TestRecord>();
    std::u16string text;
    if (!DecodeTestRecord(bytes, *record, text, error)) return nullptr;
    return record;
}

bool DecodeTestRecord(std::string_view bytes, TestRecord& record, std::u16string& text, ReadError* error) {
    if (bytes.size() > kMaxRecordFileBytes) {
        SetError(error, ReadError::TooLarge);
        return false;
    }
    if (!platform::DecodeCp932(bytes, text)) {
        SetError(error, ReadError::NotCp932);
        return false;
    }
    FieldReader reader(text);
    detail::VisitRecordFields(record, reader);
    reader.finish();
    SetError(error, reader.error());
    return reader.error() == ReadError::None;
}

bool WriteTestRecord(const TestRecord& record, const QString& path) {
    const std::string bytes = EncodeTestRecord(record);
    if (bytes.empty()) return false;
    return platform::WriteFileAtomic(path, bytes);
}

bool ReadTestRecord(TestRecord& record, const QString& path, ReadError* error) {
    const std::optional<std::string> bytes = platform::ReadWholeFile(path, kMaxRecordFileBytes);
    if (!bytes) {
        // Tell a file that is too large from one that cannot be read.
        SetError(error, platform::IsFileLargerThan(path, kMaxRecordFileBytes) ? ReadError::TooLarge
                                                                              : ReadError::CannotOpen);
        return false;
    }
    std::unique_ptr<TestRecord> read = DecodeTestRecord(*bytes, error);
    if (!read) return false;
    // The run's own fields are not in the file and keep their values.
    read->stages.CurrentPoint = record.stages.CurrentPoint;
    read->readings.DataReadingCount = record.readings.DataReadingCount;
    record = *read;
    return true;
}

}  // namespace record
