// Job text of 1,000,000 records (about 2.3 million lines) loaded into and
// written from the working data; reports lines per second.

#include <benchmark/benchmark.h>

#include <string>

#include "records/job_text.h"
#include "toolkit/core/format.h"

namespace velmora {
namespace {

constexpr std::size_t kRecords = 1'000'000;

// Ten records in every ten: 5 SD, 3 SC with observation, 1 STA, 1 BS.
record_item BenchRecord(std::size_t i) {
  record_item r = ZeroedRecord();
  const std::string name = Sprintf("P%zu", i);
  const double value = static_cast<double>(i % 1000) * 0.125;
  switch (i % 10) {
    case 0:
      r.type = rtSta;
      StoreFieldText(r.sta.name, name);
      StoreFieldText(r.sta.code, "STN");
      r.sta.inst_height = 1.5;
      r.sta.x = 1000 + value;
      r.sta.y = 2000 + value;
      r.sta.z = 50;
      break;
    case 1:
      r.type = rtBs;
      StoreFieldText(r.bs.name, name);
      r.bs.target_height = 1.6;
      r.bs.h = value;
      r.bs.v = 90;
      r.bs.slope_dist = 100 + value;
      break;
    case 2:
    case 3:
    case 4:
      r.type = rtSc;
      StoreFieldText(r.sc.name, name);
      StoreFieldText(r.sc.code, "TREE");
      r.sc.target_height = 1.2;
      r.sc.n = 5000 + value;
      r.sc.e = 6000 - value;
      r.sc.z = 12.5;
      r.sc.has_hvd = 1;
      r.sc.h = value;
      r.sc.v = 88.25;
      r.sc.slope_dist = 30 + value;
      break;
    default:
      r.type = rtSd;
      StoreFieldText(r.sd.name, name);
      StoreFieldText(r.sd.code, "EDGE");
      r.sd.target_height = 1.3;
      r.sd.h = value;
      r.sd.v = 91.5;
      r.sd.slope_dist = 45 + value;
      break;
  }
  return r;
}

const WorkingData& BenchJob() {
  static const WorkingData job = [] {
    WorkingData data;
    data.JobName = "BENCH";
    data.InstName = "TS";
    data.Records.reserve(kRecords);
    for (std::size_t i = 0; i < kRecords; ++i) data.Records.push_back(BenchRecord(i));
    return data;
  }();
  return job;
}

const Lines& BenchLines() {
  static const Lines lines = [] {
    Lines out;
    WriteJobText(BenchJob(), out);
    return out;
  }();
  return lines;
}

void BM_LoadRecordText(benchmark::State& state) {
  const Lines& lines = BenchLines();
  for (auto _ : state) {
    WorkingData data;
    const std::string answer = LoadRecordText(data, lines);
    if (answer != "OK" || data.Records.size() != kRecords) state.SkipWithError(answer.c_str());
    benchmark::DoNotOptimize(data.Records.data());
  }
  state.counters["lines"] = benchmark::Counter(static_cast<double>(lines.size()),
                                               benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadRecordText)->Unit(benchmark::kMillisecond);

void BM_WriteJobText(benchmark::State& state) {
  const WorkingData& job = BenchJob();
  std::size_t lineCount = 0;
  for (auto _ : state) {
    Lines lines;
    WriteJobText(job, lines);
    lineCount = lines.size();
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = benchmark::Counter(static_cast<double>(lineCount),
                                               benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteJobText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
