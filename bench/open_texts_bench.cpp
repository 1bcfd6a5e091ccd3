// 1,000,000 known points opened as CASS, GTS-7 and DXF text through the open
// dispatch, 1,000,000 codes as a plain code list, and the DXF writer at that
// size; reports lines per second.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_formats.h"
#include "records/dxf_points.h"
#include "records/open_text_data.h"
#include "records/point_texts.h"
#include "toolkit/core/format.h"

namespace velmora {
namespace {

constexpr std::size_t kPoints = 1'000'000;

// Builds the 1,000,000 points once, on first call, and every benchmark here shares them. Names run
// P0 to P999999, and each third point (i % 3 == 0) has an empty code while the others get TREE.
// The offsets repeat every 10,000 points: i = 10,003 gives 3 × 0.125 = 0.375, so north
// 2500000.375, east 499999.625 and elevation 12.875.
const WorkingData& BenchPoints() {
  static const WorkingData points = [] {
    WorkingData data;
    data.Coords.reserve(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) {
      const double value = static_cast<double>(i % 10000) * 0.125;
      data.Coords.push_back(MakeCoord(Sprintf("P%zu", i), i % 3 == 0 ? "" : "TREE", 2500000 + value,
                                      500000 - value, 12.5 + value));
    }
    return data;
  }();
  return points;
}

// Writes the points in `layout` and splits the text into lines, so the timed open parses ready
// lines and neither the writing nor the splitting is measured.
Lines CoordText(int layout) {
  std::string text;
  WriteCoordText(BenchPoints(), text, layout, bench::Formats());
  return SplitLines(text);
}

Lines DxfText() {
  Lines lines;
  WriteDxfPoints(BenchPoints(), lines, bench::Formats());
  return lines;
}

// One code per line, C0 to C999999, so the count opened must equal kPoints.
Lines CodeList() {
  Lines lines;
  lines.reserve(kPoints);
  for (std::size_t i = 0; i < kPoints; ++i) lines.push_back(Sprintf("C%zu", i));
  return lines;
}

// Each iteration opens into a fresh WorkingData, so nothing carries over between iterations. It
// fails the case when the read reports failure, the mode differs or the count is off. The count is
// of Codes for dmCodes and of Coords otherwise.
void OpenText(benchmark::State& state, const Lines& lines, int mode, std::size_t count) {
  for (auto _ : state) {
    WorkingData data;
    const FormatDone read = OpenTextData(data, lines, "bench.txt", kFullRecordsEdition, bench::Formats());
    const std::size_t opened = mode == dmCodes ? data.Codes.size() : data.Coords.size();
    if (!read || data.DataMode != mode || opened != count) state.SkipWithError("not opened as expected");
    benchmark::DoNotOptimize(data.Coords.data());
  }
  // An iteration-invariant rate is the line count times the iterations over the time, which gives
  // lines per second.
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(lines.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_OpenCassText(benchmark::State& state) {
  // Static, so the text is built on the first run only and outside the timed loop.
  static const Lines lines = CoordText(CassCoordText);
  OpenText(state, lines, dmCoords, kPoints);
}
BENCHMARK(BM_OpenCassText)->Unit(benchmark::kMillisecond);

void BM_OpenGts7Text(benchmark::State& state) {
  static const Lines lines = CoordText(Gts7CoordText);
  OpenText(state, lines, dmCoords, kPoints);
}
BENCHMARK(BM_OpenGts7Text)->Unit(benchmark::kMillisecond);

void BM_OpenDxfText(benchmark::State& state) {
  static const Lines lines = DxfText();
  OpenText(state, lines, dmCoords, kPoints);
}
BENCHMARK(BM_OpenDxfText)->Unit(benchmark::kMillisecond);

void BM_OpenPlainCodeList(benchmark::State& state) {
  static const Lines lines = CodeList();
  OpenText(state, lines, dmCodes, kPoints);
}
BENCHMARK(BM_OpenPlainCodeList)->Unit(benchmark::kMillisecond);

void BM_WriteDxfPoints(benchmark::State& state) {
  std::size_t lineCount = 0;
  for (auto _ : state) {
    std::string text;
    WriteDxfPoints(BenchPoints(), text, bench::Formats());
    // Counting lines happens inside the timed loop, so the writer's rate includes it; the count
    // kept is the last iteration's.
    lineCount = TextLines::OfText(text).Count();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(lineCount), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteDxfPoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
