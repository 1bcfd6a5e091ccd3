// Records per second of each instrument file layout, read from a file of
// 1,000,000 records (40 to 136 MB) written once per benchmark. Besides the
// rate each benchmark reports the peak resident memory of its reads
// (`peak_mb`) and, as the reference, the time of a plain read of the same
// file in the same run (`reference_s`).
//
// OpenLayout opens the same files as the user does, from the file to the
// records or known points of the working data, and reports its peak against
// the memory those records or points hold (`records_mb`, `peak_per_records`).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/peak_memory.h"
#include "records/binary_file.h"
#include "records/binary_readers.h"
#include "records/open_binary_data.h"
#include "records/working_data.h"
#include "tests/support/byte_builder.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/safe_save.h"

namespace velmora {
namespace {

using test::ByteBuilder;
using Reader = ReaderDone (*)(const std::string&, std::vector<std::string>&);

constexpr int kRecords = 1'000'000;
constexpr int kReferenceReads = 3;

struct LayoutSample {
  const char* fileName;
  std::string prefix;
  std::string record;
};

LayoutSample Job48() {
  return {"bench.mea", std::string(1, '\1'),
          ByteBuilder().U8(6).Text("P1001", 9).Text("TREE", 10).F32(1.5f).U32(324000).U32(162000).Zeros(8)
              .F32(25.25f).Zeros(4).Str()};
}
LayoutSample Job56() {
  return {"bench56.mea", std::string(1, '\1'),
          ByteBuilder().U8(6).Text("P1001", 9).Text("TREE", 10).F32(1.5f).I32(324000).I32(162000).Zeros(8)
              .F64(25.25).Zeros(8).Str()};
}
LayoutSample Job96() {
  return {"bench.dat", std::string(96, '\0'),
          ByteBuilder().U8(6).Text("P1001", 9).Text("TREE", 22).F64(25.25).F64(162000).F64(324000).F64(2100.5)
              .F64(1100.25).F64(50.125).F64(1.5).F64(1.75).Str()};
}
LayoutSample Job112() {
  return {"bench.job", std::string(112, '\0'),
          ByteBuilder().U8(7).Text("P1001", 30).Text("TREE", 17).F64(2100.5).F64(1100.25).F64(50.125).F64(162000)
              .F64(324000).F64(25.25).F64(1.5).F64(1.75).Str()};
}
LayoutSample Job136() {
  return {"bench.jbf", std::string(48, '\0'),
          ByteBuilder().U8(3).Zeros(15).Text("P1001", 10).Zeros(22).F32(1.75f).Zeros(4).F64(324000).F64(162000)
              .F64(25.25).Zeros(16).F64(2100.5).F64(1100.25).F64(50.125).Zeros(16).Str()};
}
LayoutSample Points56() {
  return {"bench.pts", "",
          ByteBuilder().U8(11).Text("P1001", 15).Text("TREE", 16).F64(2100.5).F64(1100.25).F64(50.125).Str()};
}
LayoutSample Points40() {
  return {"bench.ptf", "", ByteBuilder().Text("P1001", 16).F64(2100.5).F64(1100.25).F64(50.125).Str()};
}

// The sample file for the time of one benchmark.
class SampleFile {
 public:
  explicit SampleFile(const LayoutSample& sample)
      : path_((std::filesystem::temp_directory_path() / ("velmora-" + std::to_string(::getpid()) + "-" +
                                                          sample.fileName)).string()) {
    std::string bytes = sample.prefix;
    bytes.reserve(bytes.size() + sample.record.size() * kRecords);
    for (int i = 0; i < kRecords; ++i) bytes += sample.record;
    if (!SaveFileBytes(path_, bytes)) throw std::runtime_error("cannot write " + path_);
  }
  ~SampleFile() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Seconds of the fastest of a few plain reads of the whole file, in the
// pieces the readers take it in.
double PlainReadSeconds(const std::string& path) {
  double best = 0;
  std::vector<char> piece(1 << 20);
  for (int i = 0; i < kReferenceReads; ++i) {
    const auto start = std::chrono::steady_clock::now();
    BinaryFile file;
    if (!file.Open(path)) throw std::runtime_error("cannot open " + path);
    long read = 0;
    do {
      read = file.ReadFully(piece.data(), piece.size());
      if (read < 0) throw std::runtime_error("cannot read " + path);
      benchmark::DoNotOptimize(piece.data());
    } while (static_cast<std::size_t>(read) == piece.size());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    best = i == 0 ? seconds : std::min(best, seconds);
  }
  return best;
}

// Starts a new peak of the resident memory at what the process holds now,
// so each benchmark's peak is its own (Linux 4.0 on; elsewhere the peak is
// the process's).
void RestartPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

void ReadLayout(benchmark::State& state, Reader reader, LayoutSample (*sample)()) {
  const SampleFile file(sample());
  const double referenceSeconds = PlainReadSeconds(file.Path());
  RestartPeakMemory();
  for (auto _ : state) {
    std::vector<std::string> lines;
    if (!reader(file.Path(), lines)) state.SkipWithError("the reader refused the file");
    benchmark::DoNotOptimize(lines.data());
    // Letting the lines go is their user's work, not the reader's; each read
    // starts as in a process that holds no freed memory.
    state.PauseTiming();
    lines = {};
    malloc_trim(0);
    state.ResumeTiming();
  }
  state.counters["records_per_s"] =
      benchmark::Counter(static_cast<double>(kRecords), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_mb"] = bench::PeakMegabytes();
  state.counters["reference_s"] = referenceSeconds;
}

void OpenLayout(benchmark::State& state, LayoutSample (*sample)()) {
  const SampleFile file(sample());
  RestartPeakMemory();
  double heldBytes = 0;
  for (auto _ : state) {
    WorkingData data;
    const FormatDone read = OpenBinaryData(data, file.Path());
    heldBytes = static_cast<double>(data.Records.size() * sizeof(SurveyRecord) + data.Coords.size() * sizeof(CoordinatePoint));
    if (!read || heldBytes == 0) state.SkipWithError("the file opened without records or points");
    benchmark::DoNotOptimize(data.Records.data());
    state.PauseTiming();
    data = {};
    malloc_trim(0);
    state.ResumeTiming();
  }
  const double heldMb = heldBytes / (1024.0 * 1024.0);
  state.counters["records_per_s"] =
      benchmark::Counter(static_cast<double>(kRecords), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_mb"] = bench::PeakMegabytes();
  state.counters["records_mb"] = heldMb;
  state.counters["peak_per_records"] = heldMb > 0 ? bench::PeakMegabytes() / heldMb : 0;
}

#define VELMORA_OPEN_BENCHMARK(name, sample) \
  BENCHMARK_CAPTURE(OpenLayout, name, sample)->Unit(benchmark::kMillisecond)->Iterations(3)

VELMORA_OPEN_BENCHMARK(Job48, Job48);
VELMORA_OPEN_BENCHMARK(Job56, Job56);
VELMORA_OPEN_BENCHMARK(Job96, Job96);
VELMORA_OPEN_BENCHMARK(Job112, Job112);
VELMORA_OPEN_BENCHMARK(Job136, Job136);
VELMORA_OPEN_BENCHMARK(Points56, Points56);
VELMORA_OPEN_BENCHMARK(Points40, Points40);

#define VELMORA_LAYOUT_BENCHMARK(name, reader, sample) \
  BENCHMARK_CAPTURE(ReadLayout, name, reader, sample)->Unit(benchmark::kMillisecond)->Iterations(3)

VELMORA_LAYOUT_BENCHMARK(Job48_mea_rule, ReadMeasurementFile, Job48);
VELMORA_LAYOUT_BENCHMARK(Job56_mea_rule, ReadMeasurementFile, Job56);
VELMORA_LAYOUT_BENCHMARK(Job96, ReadBinaryJob96, Job96);
VELMORA_LAYOUT_BENCHMARK(Job112, ReadBinaryJob112, Job112);
VELMORA_LAYOUT_BENCHMARK(Job136, ReadBinaryJob136, Job136);
VELMORA_LAYOUT_BENCHMARK(Points56, ReadBinaryPoints56, Points56);
VELMORA_LAYOUT_BENCHMARK(Points40, ReadBinaryPoints40, Points40);

}  // namespace
}  // namespace velmora
