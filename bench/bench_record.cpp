// The record file on a full record (1,001 points, 4 + 4 gauges, Japanese
// texts): encoding, decoding, and writing and reading through a file. The
// files go to a temporary folder (TMPDIR); a write is flushed to disk.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "record/record_file.h"
#include "tests/record/full_record.h"

namespace {

// Times the conversion of a full record to and from bytes, alone and through a file. The record,
// and for decoding and reading also its encoded form, is prepared before the loop. The two
// in-memory benchmarks also report bytes per second; a failed decode, write or read marks the run
// as an error.
void BM_EncodeTestRecord(benchmark::State& state) {
    const auto full = record::testing::MakeFullRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = record::EncodeTestRecord(*full);
        bytes = file.size();
        // Keeps the compiler from dropping an encoding whose result is not otherwise used.
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeTestRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeTestRecord(benchmark::State& state) {
    const std::string file = record::EncodeTestRecord(*record::testing::MakeFullRecord());
    for (auto _ : state) {
        auto read = record::DecodeTestRecord(file);
        if (!read) state.SkipWithError("the full record did not read back");
        benchmark::DoNotOptimize(read.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_DecodeTestRecord)->Unit(benchmark::kMicrosecond);

void BM_WriteTestRecord(benchmark::State& state) {
    const auto full = record::testing::MakeFullRecord();
    QTemporaryDir dir;
    // One path for all passes, so from the second on the write replaces an existing file.
    const QString path = dir.filePath(QStringLiteral("full.gaf"));
    for (auto _ : state) {
        if (!record::WriteTestRecord(*full, path)) state.SkipWithError("the record could not be written");
    }
}
BENCHMARK(BM_WriteTestRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadTestRecord(benchmark::State& state) {
    // Both the source of the file and the record read into, so no pass pays for making a new
    // record.
    auto target = record::testing::MakeFullRecord();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.gaf"));
    if (!record::WriteTestRecord(*target, path)) state.SkipWithError("the record could not be written");
    for (auto _ : state) {
        if (!record::ReadTestRecord(*target, path)) state.SkipWithError("the record did not read back");
    }
}
BENCHMARK(BM_ReadTestRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

// The library's main is enough here: no widgets are used, so no QApplication is needed.
BENCHMARK_MAIN();
