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
//                           250 rounds) on a row of a point grid of a size
//
// Every case runs in a child process forked from this small process, so its
// CPU time and peak memory are its own. An Open reports the window's CPU
// seconds (`cpu_s`) and peak (`peak_mb`) and, as its floor, those of the
// readers alone opening the same file without a window (`reader_cpu_s`,
// `reader_peak_mb`), each in a child of its own, and the ratios of the two.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

struct Measured {
  double seconds = -1;  // CPU or wall seconds of the measured part; negative: failed
  double peakMiB = 0;
  double heldMiB = 0;    // resident at the end
  double beforeMiB = 0;  // resident before the measured part
  double trimmedMiB = 0;  // resident at the end once the heap gave back its free pages
};

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
  std::string error;
  if (!SaveFileBytes(path, bytes, error)) std::abort();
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
  const double start = CpuSeconds();
  shown.Open(path);
  if (shown.window->Data.DataMode != mode) return {};
  return {CpuSeconds() - start};
}

Measured ReadersOpen(const std::string& path, int mode) {
  ScriptedDialogs dialogs;
  WorkingData data;
  const double start = CpuSeconds();
  if (mode == dmRecords && path.ends_with(".dat"))
    OpenBinaryData(data, path);
  else if (!OpenTextFile(data, path, path, kFullRecordsEdition, bench::Formats()))
    return {};
  if (data.DataMode != mode) return {};
  return {CpuSeconds() - start};
}

void BM_WindowOpen(benchmark::State& state, std::string (*file)(), int mode) {
  const std::string path = file();
  Measured window;
  for (auto _ : state) {
    window = InChild([&] { return WindowOpen(path, mode); });
    if (window.seconds < 0) {
      state.SkipWithError("the open failed");
      return;
    }
    state.SetIterationTime(window.seconds);
  }
  const Measured readers = InChild([&] { return ReadersOpen(path, mode); });
  state.counters["cpu_s"] = window.seconds;
  state.counters["peak_mb"] = window.peakMiB;
  state.counters["reader_cpu_s"] = readers.seconds;
  state.counters["reader_peak_mb"] = readers.peakMiB;
  state.counters["cpu_ratio"] = window.seconds / readers.seconds;
  state.counters["peak_ratio"] = window.peakMiB / readers.peakMiB;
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
  Measured held;
  for (auto _ : state) {
    held = InChild([&] { return HeldAfterLeaving(path); });
    if (held.seconds < 0) {
      state.SkipWithError("the steps failed");
      return;
    }
  }
  state.counters["before_mb"] = held.beforeMiB;
  state.counters["held_mb"] = held.heldMiB;
  state.counters["held_ratio"] = held.heldMiB / held.beforeMiB;
  state.counters["trimmed_mb"] = held.trimmedMiB;
  state.counters["peak_mb"] = held.peakMiB;
}
BENCHMARK_CAPTURE(BM_HeldAfterLeaving, job_text, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeldAfterLeaving, without_job, false)->Iterations(1)->Unit(benchmark::kMillisecond);

// A point grid of `rows` data rows in editing; the edits go to data row 10,
// or to the last row for `atBottom`. Answers the wall seconds of the edits.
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
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kEditRounds; ++round) {
    const int row = atBottom ? window.dataGrid.RowCount() - 1 : 10;
    window.dataGrid.SetRow(row);
    window.InsertButtonClick();
    // A typed name: the view's editor commits through the model.
    view->model()->setData(view->model()->index(row - 1, 0), QString("N%1").arg(round));
    shown.dialogs.boxAnswers.push_back(MessageResult::Yes);
    window.DeleteButtonClick();
    window.AppendButtonClick();
    shown.Drain();
  }
  if (window.dataGrid.RowCount() != rows + 1 + kEditRounds) return {};
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

void BM_GridEdits(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool atBottom = state.range(1) != 0;
  for (auto _ : state) {
    const Measured edits = InChild([&] { return GridEdits(rows, atBottom); });
    if (edits.seconds < 0) {
      state.SkipWithError("the edits failed");
      return;
    }
    state.SetIterationTime(edits.seconds);
    state.counters["per_edit_ms"] = edits.seconds * 1000.0 / (4 * kEditRounds);
  }
}
BENCHMARK(BM_GridEdits)
    ->ArgNames({"rows", "bottom"})
    ->Args({10, 0})
    ->Args({400'000, 0})
    ->Args({400'000, 1})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
