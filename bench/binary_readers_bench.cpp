// Records per second of each instrument file layout, read from a file of
// 1,000,000 records (48 to 136 MB) written once per benchmark.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "records/binary_readers.h"
#include "tests/support/byte_builder.h"
#include "toolkit/core/line_file.h"

namespace velmora {
namespace {

using test::ByteBuilder;
using Reader = int (*)(const std::string&, std::vector<std::string>&);

constexpr int kRecords = 1'000'000;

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
    std::string error;
    if (!SaveFileBytes(path_, bytes, error)) throw std::runtime_error(error);
  }
  ~SampleFile() { std::filesystem::remove(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void ReadLayout(benchmark::State& state, Reader reader, LayoutSample (*sample)()) {
  const SampleFile file(sample());
  for (auto _ : state) {
    std::vector<std::string> lines;
    const int result = reader(file.Path(), lines);
    if (result != rrOk) state.SkipWithError("the reader refused the file");
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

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
