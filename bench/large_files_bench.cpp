// The large-file rows: a job text of 1,000,000 records opened into records,
// a DXF of 1,000,000 points opened into known points and written. The files
// are written by the project's own writers into a temporary folder.
//
// Every case runs in a child process forked from this small process, so its
// peak memory (`peak_mb`: getrusage ru_maxrss of the child, in MiB) is its
// own: the data are built, written and read inside the children only. Each
// case also reports `reference_s`, the time of a plain read of the same file
// (ReadFileBytes, in its own child) measured in the same run, and `file_mb`.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bench/bench_formats.h"
#include "bench/bench_jobs.h"
#include "bench/peak_memory.h"
#include "records/dxf_points.h"
#include "records/job_text.h"
#include "records/open_file_kind.h"
#include "records/open_text_data.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/safe_save.h"

namespace velmora {
namespace {

constexpr std::size_t kCount = 1'000'000;

struct ChildResult {
  double seconds = -1;
  double peakMiB = 0;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `work` (which answers the seconds of its measured part, or a negative
// number when it failed) in a forked child.
ChildResult InChild(const std::function<double()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ChildResult result;
    result.seconds = work();
    result.peakMiB = bench::PeakMegabytes();
    const ssize_t written = ::write(channel[1], &result, sizeof result);
    ::_exit(written == sizeof result ? 0 : 1);
  }
  ::close(channel[1]);
  ChildResult result;
  if (child < 0 || ::read(channel[0], &result, sizeof result) != sizeof result) result = {};
  ::close(channel[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return result;
}

std::string BenchFolder() {
  static const std::string folder = [] {
    std::string path = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!::mkdtemp(path.data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(BenchFolder()); });
    return path;
  }();
  return folder;
}

// Writes the file once, in a child, and answers its path.
std::string GeneratedFile(const char* name, void (*build)(WorkingData&), void (*write)(const WorkingData&, const std::string&)) {
  const std::string path = BenchFolder() + "/" + name;
  if (!std::filesystem::exists(path)) {
    InChild([&] {
      WorkingData data;
      build(data);
      write(data, path);
      return 0.0;
    });
  }
  return path;
}

void BuildJob(WorkingData& data) { data = bench::LargeJob(kCount); }
void BuildPoints(WorkingData& data) { data.Coords = bench::LargePoints(kCount); }

void StoreJobText(const WorkingData& data, const std::string& path) {
  std::string text;
  WriteJobText(data, text);
  if (!SaveFileBytes(path, text)) std::abort();
}

// As the save command stores it: one buffer, one safe write.
void StoreDxf(const WorkingData& data, const std::string& path) {
  std::string text;
  WriteDxfPoints(data, text, bench::Formats());
  if (!SaveFileBytes(path, text)) std::abort();
}

// What the open command does with a text file.
double TimedOpen(const std::string& path, int mode, std::size_t expected) {
  ScriptedDialogs dialogs;
  WorkingData data;
  const auto start = std::chrono::steady_clock::now();
  const Expected<FileKind, SniffFault> kind = SniffFileKind(path);
  if (!kind || *kind != fkText) return -1;
  const FormatDone read = OpenTextFile(data, path, path, kFullRecordsEdition, bench::Formats());
  if (!read && read.error().kind == FormatFault::Kind::Unreadable) return -1;
  const double seconds = SecondsSince(start);
  const std::size_t opened = mode == dmRecords ? data.Records.size() : data.Coords.size();
  return data.DataMode == mode && opened == expected ? seconds : -1;
}

double TimedRead(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  const Expected<std::string, FileFault> text = ReadFileBytes(path);
  if (!text) return -1;
  benchmark::DoNotOptimize(text->data());
  return SecondsSince(start);
}

void Report(benchmark::State& state, const std::string& path, const std::function<double()>& work) {
  double peak = 0;
  for (auto _ : state) {
    const ChildResult result = InChild(work);
    if (result.seconds < 0) {
      state.SkipWithError("the case failed");
      return;
    }
    state.SetIterationTime(result.seconds);
    peak = std::max(peak, result.peakMiB);
  }
  const double fileMiB = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
  state.counters["peak_mb"] = peak;
  state.counters["file_mb"] = fileMiB;
  state.counters["peak_per_file"] = peak / fileMiB;
  state.counters["reference_s"] = InChild([&] { return TimedRead(path); }).seconds;
}

void BM_OpenJobText(benchmark::State& state) {
  const std::string path = GeneratedFile("job.txt", BuildJob, StoreJobText);
  Report(state, path, [&] { return TimedOpen(path, dmRecords, kCount); });
}
BENCHMARK(BM_OpenJobText)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OpenDxf(benchmark::State& state) {
  const std::string path = GeneratedFile("points.dxf", BuildPoints, StoreDxf);
  Report(state, path, [&] { return TimedOpen(path, dmCoords, kCount); });
}
BENCHMARK(BM_OpenDxf)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WriteDxf(benchmark::State& state) {
  const std::string path = GeneratedFile("points.dxf", BuildPoints, StoreDxf);
  const std::string target = BenchFolder() + "/written.dxf";
  Report(state, path, [&] {
    WorkingData data;
    BuildPoints(data);
    const auto start = std::chrono::steady_clock::now();
    StoreDxf(data, target);
    return SecondsSince(start);
  });
}
BENCHMARK(BM_WriteDxf)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
