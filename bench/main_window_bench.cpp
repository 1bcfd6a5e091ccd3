// What the user waits for in the main window, offscreen, with the window's
// events drained and the window painted after each step:
//   WindowOpen/job_text     Open of a 1,000,000-record job text
//   WindowOpen/binary_job   Open of a 1,000,000-record binary job (96 bytes)
//   WindowOpen/dxf          Open of a DXF of 1,000,000 points
//   HeldAfterLeaving        what the process holds after that job text was
//                           opened and the user went on to points and then
//                           codes, against what it held before the open;
//                           without_job: the same window going to codes only
//   GridEdits               1,000 edits (insert, a typed cell, delete, append,
//                           250 rounds) on a row of a point grid of a size,
//                           against the same edits on a 10-row grid
//
// Every case runs in a child process forked from this small process, so its
// CPU time and peak memory are its own. An Open reports the window's CPU
// seconds (`cpu_s`) and peak (`peak_mb`) and, as its floor, those of the
// readers alone opening the same file without a window (`reader_cpu_s`,
// `reader_peak_mb`), each in a child of its own. A ratio is the median of
// kRounds rounds; in each the window and its floor run one after the other,
// the one that goes first alternating, so a machine that gets busier or
// quieter during the run weighs on both alike. `cpu_ratio_min` and
// `cpu_ratio_max` show how far the rounds spread. `kept_mb` and
// `reader_kept_mb` are what each open left resident.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "bench/bench_formats.h"
#include "bench/bench_jobs.h"
#include "bench/peak_memory.h"
#include "edition/edition.h"
#include "records/dxf_points.h"
#include "records/job_text.h"
#include "records/open_binary_data.h"
#include "records/open_text_data.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/safe_save.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCount = 1'000'000;
constexpr int kEditRounds = 250;
// Rounds of each comparison; the median of an odd count is one of them.
constexpr int kRounds = 9;

struct Measured {
  double seconds = -1;  // CPU seconds of the measured part; negative: failed
  double peakMiB = 0;
  double heldMiB = 0;    // resident at the end
  double beforeMiB = 0;  // resident before the measured part
  double trimmedMiB = 0;  // resident at the end once the heap gave back its free pages
  double deleteSeconds = 0;  // of the grid edits, the deletes' part of `seconds`
};

// The process's CPU time, every thread's, in user and system mode.
double CpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs `work` in a forked child and answers what it measured.
Measured InChild(const std::function<Measured()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    Measured result = work();
    result.peakMiB = bench::PeakMegabytes();
    const ssize_t written = ::write(channel[1], &result, sizeof result);
    ::_exit(written == sizeof result ? 0 : 1);
  }
  ::close(channel[1]);
  Measured result;
  if (child < 0 || ::read(channel[0], &result, sizeof result) != sizeof result) result = {};
  ::close(channel[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return result;
}

// The middle value; of an even count, the mean of the two middle ones.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One round of a comparison: the case and the floor it is measured against.
struct Round {
  Measured subject;
  Measured floor;
};

// kRounds rounds of `subject` and `floor`, each run in a child of its own,
// the one that goes first alternating from round to round. Empty when a run
// failed.
std::vector<Round> AlternatedRounds(const std::function<Measured()>& subject, const std::function<Measured()>& floor) {
  std::vector<Round> rounds;
  for (int i = 0; i < kRounds; ++i) {
    Round round;
    if (i % 2 == 0) {
      round.subject = InChild(subject);
      round.floor = InChild(floor);
    } else {
      round.floor = InChild(floor);
      round.subject = InChild(subject);
    }
    if (round.subject.seconds < 0 || round.floor.seconds < 0) return {};
    rounds.push_back(round);
  }
  return rounds;
}

// `value` of each round.
template <class Item, class Value>
std::vector<double> Each(const std::vector<Item>& items, Value value) {
  std::vector<double> values;
  for (const Item& item : items) values.push_back(value(item));
  return values;
}

template <class Item, class Value>
double MedianOf(const std::vector<Item>& items, Value value) {
  return Median(Each(items, value));
}

const fs::path& BenchFolder() {
  static const fs::path folder = [] {
    std::string path = (fs::temp_directory_path() / "velmora-window-bench-XXXXXX").string();
    if (!::mkdtemp(path.data())) std::abort();
    std::atexit([] { fs::remove_all(BenchFolder()); });
    return fs::path(path);
  }();
  return folder;
}

void Store(const std::string& path, const std::string& bytes) {
  if (!SaveFileBytes(path, bytes)) std::abort();
}

// Each file is written once, in a child, by the project's own writers.
std::string JobTextFile() {
  const std::string path = (BenchFolder() / "job.txt").string();
  if (!fs::exists(path)) InChild([&] {
      std::string text;
      WriteJobText(bench::LargeJob(kCount), text);
      Store(path, text);
      return Measured{0};
    });
  return path;
}

std::string DxfFile() {
  const std::string path = (BenchFolder() / "points.dxf").string();
  if (!fs::exists(path)) InChild([&] {
      WorkingData data;
      data.Coords = bench::LargePoints(kCount);
      std::string text;
      WriteDxfPoints(data, text, bench::Formats());
      Store(path, text);
      return Measured{0};
    });
  return path;
}

// A 96-byte job: a header record, then shots with coordinates.
std::string BinaryJobFile() {
  const std::string path = (BenchFolder() / "job.dat").string();
  if (!fs::exists(path)) InChild([&] {
      const std::string record = test::ByteBuilder().U8(6).Text("P1001", 9).Text("TREE", 22).F64(25.25).F64(162000)
                                     .F64(324000).F64(2100.5).F64(1100.25).F64(50.125).F64(1.5).F64(1.75).Str();
      std::string bytes(96, '\0');
      bytes.reserve(bytes.size() + record.size() * kCount);
      for (std::size_t i = 0; i < kCount; ++i) bytes += record;
      Store(path, bytes);
      return Measured{0};
    });
  return path;
}

// The window as start-up builds it, shown, in a folder of its own.
class ShownWindow {
 public:
  ShownWindow() : app_(argc_, argv_) {
    const fs::path folder = BenchFolder() / ("window-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const char* file : {"Language.cfg", "FileType.cfg", "HELP.txt"})
      fs::copy_file(fs::path(VELMORA_DATA_DIR) / file, folder / file, fs::copy_options::overwrite_existing);
    SetProgramPath((folder / "velmora").string());
    window = std::make_unique<MainWindow>(kFullEdition);
    window->DoCreate();
    window->Show();
    Drain();
  }
  ~ShownWindow() {
    window.reset();
  }

  // Runs every pending event and paints the window as a screen would: into
  // its own backing store. A grab would draw it once more into a new picture
  // of the window's size, whose pages the heap then keeps as if the window
  // held them.
  void Drain() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    window->Widget()->repaint();
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  void Open(const std::string& path) {
    dialogs.fileAnswers.push_back({true, path, 1});
    window->OpenButtonClick();
    Drain();
  }

  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> window;

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "main_window_bench";
  static inline char* argv_[] = {name_, nullptr};
  // Before the application object: the window is drawn offscreen.
  bool offscreen_ = ::setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;
  QApplication app_;
};

Measured WindowOpen(const std::string& path, int mode) {
  ShownWindow shown;
  Measured result;
  result.beforeMiB = ResidentMiB();
  const double start = CpuSeconds();
  shown.Open(path);
  if (shown.window->Data.DataMode != mode) return {};
  result.seconds = CpuSeconds() - start;
  result.heldMiB = ResidentMiB();
  return result;
}

Measured ReadersOpen(const std::string& path, int mode) {
  ScriptedDialogs dialogs;
  WorkingData data;
  Measured result;
  result.beforeMiB = ResidentMiB();
  const double start = CpuSeconds();
  const FormatDone read = mode == dmRecords && path.ends_with(".dat")
                              ? OpenBinaryData(data, path)
                              : OpenTextFile(data, path, path, kFullRecordsEdition, bench::Formats());
  if (!read) return {};
  if (data.DataMode != mode) return {};
  result.seconds = CpuSeconds() - start;
  result.heldMiB = ResidentMiB();
  return result;
}

// What an open left resident: the data and, in the window, its view.
double KeptMiB(const Measured& m) { return m.heldMiB - m.beforeMiB; }

void BM_WindowOpen(benchmark::State& state, std::string (*file)(), int mode) {
  const std::string path = file();
  std::vector<Round> rounds;
  for (auto _ : state) {
    rounds = AlternatedRounds([&] { return WindowOpen(path, mode); }, [&] { return ReadersOpen(path, mode); });
    if (rounds.empty()) {
      state.SkipWithError("the open failed");
      return;
    }
    state.SetIterationTime(MedianOf(rounds, [](const Round& r) { return r.subject.seconds; }));
  }
  const std::vector<double> cpuRatios = Each(rounds, [](const Round& r) { return r.subject.seconds / r.floor.seconds; });
  state.counters["cpu_s"] = MedianOf(rounds, [](const Round& r) { return r.subject.seconds; });
  state.counters["peak_mb"] = MedianOf(rounds, [](const Round& r) { return r.subject.peakMiB; });
  state.counters["reader_cpu_s"] = MedianOf(rounds, [](const Round& r) { return r.floor.seconds; });
  state.counters["reader_peak_mb"] = MedianOf(rounds, [](const Round& r) { return r.floor.peakMiB; });
  state.counters["cpu_ratio"] = Median(cpuRatios);
  state.counters["cpu_ratio_min"] = *std::min_element(cpuRatios.begin(), cpuRatios.end());
  state.counters["cpu_ratio_max"] = *std::max_element(cpuRatios.begin(), cpuRatios.end());
  state.counters["peak_ratio"] = MedianOf(rounds, [](const Round& r) { return r.subject.peakMiB / r.floor.peakMiB; });
  state.counters["kept_mb"] = MedianOf(rounds, [](const Round& r) { return KeptMiB(r.subject); });
  state.counters["reader_kept_mb"] = MedianOf(rounds, [](const Round& r) { return KeptMiB(r.floor); });
}
BENCHMARK_CAPTURE(BM_WindowOpen, job_text, JobTextFile, int{dmRecords})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowOpen, binary_job, BinaryJobFile, int{dmRecords})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowOpen, dxf, DxfFile, int{dmCoords})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Opens the job, goes to points (confirming), then to codes (confirming);
// without a job, goes from the help to codes, which shows what showing a
// grid holds by itself.
Measured HeldAfterLeaving(const std::string& path) {
  ShownWindow shown;
  Measured result;
  result.beforeMiB = ResidentMiB();
  if (!path.empty()) {
    shown.Open(path);
    if (shown.window->Data.Records.size() != kCount) return {};
    shown.dialogs.askAnswers.push_back(AnswerConfirm);
    shown.window->PointsButtonClick();
    shown.Drain();
    shown.dialogs.askAnswers.push_back(AnswerConfirm);
  }
  shown.window->CodesButtonClick();
  shown.Drain();
  if (shown.window->Data.DataMode != dmCodes) return {};
  result.seconds = 0;
  result.heldMiB = ResidentMiB();
  ::malloc_trim(0);
  result.trimmedMiB = ResidentMiB();
  return result;
}

void BM_HeldAfterLeaving(benchmark::State& state, bool withJob) {
  const std::string path = withJob ? JobTextFile() : std::string();
  std::vector<Measured> rounds;
  for (auto _ : state) {
    rounds.clear();
    for (int round = 0; round < kRounds; ++round) {
      rounds.push_back(InChild([&] { return HeldAfterLeaving(path); }));
      if (rounds.back().seconds < 0) {
        state.SkipWithError("the steps failed");
        return;
      }
    }
  }
  state.counters["before_mb"] = MedianOf(rounds, [](const Measured& m) { return m.beforeMiB; });
  state.counters["held_mb"] = MedianOf(rounds, [](const Measured& m) { return m.heldMiB; });
  state.counters["held_ratio"] = MedianOf(rounds, [](const Measured& m) { return m.heldMiB / m.beforeMiB; });
  state.counters["trimmed_mb"] = MedianOf(rounds, [](const Measured& m) { return m.trimmedMiB; });
  state.counters["peak_mb"] = MedianOf(rounds, [](const Measured& m) { return m.peakMiB; });
}
BENCHMARK_CAPTURE(BM_HeldAfterLeaving, job_text, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeldAfterLeaving, without_job, false)->Iterations(1)->Unit(benchmark::kMillisecond);

// A point grid of `rows` data rows in editing; the edits go to data row 10,
// or to the last row for `atBottom`, each followed by the drained events.
// Answers the CPU seconds of the edits and, of those, of the deletes.
Measured GridEdits(int rows, bool atBottom) {
  ShownWindow shown;
  MainWindow& window = *shown.window;
  window.Data.Coords = bench::LargePoints(static_cast<std::size_t>(rows));
  window.Data.DataMode = dmCoords;
  window.SetUpDataView();
  window.FillDataView();
  window.PointsButtonClick();  // editing
  shown.Drain();
  auto* view = static_cast<QTableView*>(window.dataGrid.Widget());
  Measured edits{0};
  auto timed = [&](const std::function<void()>& edit) {
    const double start = CpuSeconds();
    edit();
    shown.Drain();
    const double seconds = CpuSeconds() - start;
    edits.seconds += seconds;
    return seconds;
  };
  for (int round = 0; round < kEditRounds; ++round) {
    const int row = atBottom ? window.dataGrid.RowCount() - 1 : 10;
    window.dataGrid.SetRow(row);
    timed([&] { window.InsertButtonClick(); });
    // A typed name: the view's editor commits through the model.
    timed([&] { view->model()->setData(view->model()->index(row - 1, 0), QString("N%1").arg(round)); });
    shown.dialogs.boxAnswers.push_back(MessageResult::Yes);
    edits.deleteSeconds += timed([&] { window.DeleteButtonClick(); });
    timed([&] { window.AppendButtonClick(); });
  }
  if (window.dataGrid.RowCount() != rows + 1 + kEditRounds) return {};
  return edits;
}

// The edits on a grid of `rows`, against the same edits on row 10 of a grid
// of 10 rows, which is also its last.
void BM_GridEdits(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool atBottom = state.range(1) != 0;
  std::vector<Round> rounds;
  for (auto _ : state) {
    rounds = AlternatedRounds([&] { return GridEdits(rows, atBottom); }, [] { return GridEdits(10, false); });
    if (rounds.empty()) {
      state.SkipWithError("the edits failed");
      return;
    }
    state.SetIterationTime(MedianOf(rounds, [](const Round& r) { return r.subject.seconds; }));
  }
  const auto perEditMs = [](const Measured& m) { return m.seconds * 1000.0 / (4 * kEditRounds); };
  const auto perDeleteMs = [](const Measured& m) { return m.deleteSeconds * 1000.0 / kEditRounds; };
  state.counters["per_edit_ms"] = MedianOf(rounds, [&](const Round& r) { return perEditMs(r.subject); });
  state.counters["small_per_edit_ms"] = MedianOf(rounds, [&](const Round& r) { return perEditMs(r.floor); });
  state.counters["edit_ratio"] = MedianOf(rounds, [](const Round& r) { return r.subject.seconds / r.floor.seconds; });
  state.counters["delete_ms"] = MedianOf(rounds, [&](const Round& r) { return perDeleteMs(r.subject); });
  state.counters["small_delete_ms"] = MedianOf(rounds, [&](const Round& r) { return perDeleteMs(r.floor); });
  state.counters["delete_ratio"] =
      MedianOf(rounds, [](const Round& r) { return r.subject.deleteSeconds / r.floor.deleteSeconds; });
}
BENCHMARK(BM_GridEdits)
    ->ArgNames({"rows", "bottom"})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
