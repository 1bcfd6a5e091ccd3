// Job text of 1,000,000 records (about 2.3 million lines) loaded into and
// written from the working data; reports lines per second.

#include <benchmark/benchmark.h>

#include <string>

#include "records/job_text.h"
#include "bench/bench_jobs.h"

namespace velmora {
namespace {

// The load check compares against this count, so a short or partial load is reported as an error.
constexpr std::size_t kRecords = 1'000'000;

// The job is built once, on first use, and shared by both benchmarks, so building it is never
// timed.
const WorkingData& BenchJob() {
  static const WorkingData job = bench::LargeJob(kRecords);
  return job;
}

// The text is written once from the shared job, so the load benchmark reads exactly what the write
// benchmark produces.
const std::string& BenchText() {
  static const std::string text = [] {
    std::string out;
    WriteJobText(BenchJob(), out);
    return out;
  }();
  return text;
}

void BM_LoadRecordText(benchmark::State& state) {
  const std::string& text = BenchText();
  for (auto _ : state) {
    WorkingData data;
    const bool loaded = LoadRecordText(data, TextLines::OfText(text)).has_value();
    // A load fails when it returns no value or yields a record count other than kRecords.
    if (!loaded || data.Records.size() != kRecords) state.SkipWithError("the job text did not load");
    benchmark::DoNotOptimize(data.Records.data());
  }
  // With kIsIterationInvariantRate the line count is multiplied by the iterations and divided by
  // the elapsed time, which reports lines per second.
  state.counters["lines"] = benchmark::Counter(static_cast<double>(TextLines::OfText(text).Count()),
                                               benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadRecordText)->Unit(benchmark::kMillisecond);

void BM_WriteJobText(benchmark::State& state) {
  const WorkingData& job = BenchJob();
  std::size_t lineCount = 0;
  for (auto _ : state) {
    std::string text;
    WriteJobText(job, text);
    // The line count is taken inside the timed loop, so counting adds to the measured write time.
    lineCount = TextLines::OfText(text).Count();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["lines"] = benchmark::Counter(static_cast<double>(lineCount),
                                               benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteJobText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
