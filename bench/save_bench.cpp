// Records per second of each measured-file writer of the save command, on a
// job of 1,000,000 records that mixes every record type.
#include <benchmark/benchmark.h>

#include "bench/bench_formats.h"
#include "records/comma_job.h"
#include "records/gts7_job.h"
#include "records/job_text.h"
#include "tests/records/save_sample_job.h"

namespace velmora {
namespace {

// LargeJob reserves exactly this many records, and the items-processed count multiplies iterations
// by the job's record count.
constexpr std::size_t kRecords = 1'000'000;

const WorkingData& LargeJob() {
  // Built once, on the first call, as a function-local static, so building the job stays outside
  // every timed loop. Records cycle through the sample: with a 7-record sample, i = 7 copies
  // sample record 0 again.
  static const WorkingData job = [] {
    const WorkingData sample = test::SampleJob();
    WorkingData data;
    data.JobName = sample.JobName;
    data.InstName = sample.InstName;
    data.Records.reserve(kRecords);
    for (std::size_t i = 0; i < kRecords; ++i) data.Records.push_back(sample.Records[i % sample.Records.size()]);
    return data;
  }();
  return job;
}

template <class Writer>
void RunWriter(benchmark::State& state, Writer writer) {
  const WorkingData& job = LargeJob();
  for (auto _ : state) {
    // A fresh string each pass, so every iteration measures writing from empty, growth of the
    // buffer included.
    std::string text;
    writer(job, text);
    benchmark::DoNotOptimize(text.data());
  }
  // Iterations times records per pass, so the reported rate is records per second.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * job.Records.size()));
}

void BM_CommaJob(benchmark::State& state) {
  RunWriter(state, [](const WorkingData& job, std::string& text) { WriteCommaJob(job, text, bench::Formats()); });
}

void BM_Gts7Job(benchmark::State& state, int selection, bool reduce) {
  RunWriter(state, [&](const WorkingData& job, std::string& text) {
    // A failed export aborts the run, so a writer that gives up early is never timed as a fast
    // one.
    if (!ExportGts7Job(job, text, "bench.gt7", selection, reduce, bench::Formats())) std::abort();
  });
}

void BM_JobText(benchmark::State& state) { RunWriter(state, WriteJobText); }

BENCHMARK(BM_CommaJob)->Unit(benchmark::kMillisecond);
// The three GTS-7 variants differ only in the selection and reduce arguments passed straight to
// ExportGts7Job.
BENCHMARK_CAPTURE(BM_Gts7Job, with_hd, gsObservations, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gts7Job, with_sd, gsObservations, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Gts7Job, all_data, gsAllData, false)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
