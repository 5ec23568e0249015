// The record file: 7,190 CP932 text lines carrying the 97 fields of the test
// record in a fixed order. One writer and one reader serve every data file,
// the automatic backup, the new-test record and the samples.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QString>

#include "record/test_record.h"

namespace record {

constexpr int kRecordLines = 7190;
// Larger files are refused unread: a full record of long numbers and
// Japanese text stays far below this.
constexpr std::size_t kMaxRecordFileBytes = 4 * 1024 * 1024;

// The bytes of the record file for the record as it is. A double quote
// inside a text is written as a single quote, so that the fields after it
// keep their places. Empty only when the code page conversion is not
// available.
std::string EncodeTestRecord(const TestRecord& record);
// The same into bytes, whose storage is kept from one call to the next;
// false when the code page conversion is not available.
bool EncodeTestRecord(const TestRecord& record, std::string& bytes);

enum class ReadError { None, CannotOpen, TooLarge, NotCp932, Truncated, BadItem, TrailingData };

// Parses bytes into a fresh record, held on the heap (a record is some
// 200 KB). On failure nothing is returned, and the error says why; a record is
// returned only when every item was read and nothing but blank lines follows.
// CurrentPoint and DataReadingCount of the result are 0.
std::unique_ptr<TestRecord> DecodeTestRecord(std::string_view bytes, ReadError* error = nullptr);
// The same into a record and a text buffer that the caller keeps from one
// file to the next, for reading many files in a row without allocating and
// clearing either each time. On success every saved field of the record is
// the file's and the others are untouched; on failure the record is
// unspecified.
bool DecodeTestRecord(std::string_view bytes, TestRecord& record, std::u16string& text,
                      ReadError* error = nullptr);

// Writes the record to path, replacing the file whole and at once; false when
// the file could not be written (the previous file is then unchanged).
bool WriteTestRecord(const TestRecord& record, const QString& path);

// Reads the file at path into the record. Only a file read whole and without
// fault replaces the saved fields of the record (CurrentPoint and
// DataReadingCount keep their values); otherwise the record is unchanged and
// false is returned.
bool ReadTestRecord(TestRecord& record, const QString& path, ReadError* error = nullptr);

}  // namespace record
