// The initialisation file as the user meets it, through the real windows, on a
// file that holds one line of 60 MB beside the program's own sections:
//   StartUp          the main window and the settings dialog built and their
//                    create handlers run, as start-up does (sections Form and
//                    Setting read, the language index written back)
//   SettingsConfirm  Confirm clicked in the settings dialog after a choice was
//                    changed (section Setting stored)
//   Exit             the main window closed after the baud rate was changed
//                    (port and baud rate stored)
// Each step that stores changes a value first: a store that changes no byte
// does not write the file, and would not measure the write.
// reference_ms is one plain read of the same file in the same run; peak_mb the
// process's peak resident memory so far.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "bench/peak_memory.h"
#include "edition/edition.h"
#include "settings/settings_dialog.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/line_file.h"
#include "toolkit/core/program_path.h"
#include "toolkit/core/safe_save.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongLineBytes = 60u << 20;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "ini_file_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
}

// A program folder with the delivered translation files and an
// initialisation file holding the long line between its two sections.
class ProgramFolder {
 public:
  ProgramFolder() {
    EnsureApplication();
    folder_ = fs::temp_directory_path() / ("velmora-ini-bench-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    for (const char* file : {"Language.cfg", "FileType.cfg", "HELP.txt"})
      fs::copy_file(fs::path(VELMORA_DATA_DIR) / file, folder_ / file, fs::copy_options::overwrite_existing);
    SetProgramPath((folder_ / "velmora").string());
    std::string text = "[Form]\r\nLanguage=1\r\nPort=0\r\nBaudrate=13\r\n[Notes]\r\nText=";
    text.append(kLongLineBytes, 'x');
    text += "\r\n[Setting]\r\nAngleUnit=0\r\nLengthUnit=0\r\nKOption=0\r\nGridScale=1\r\nCoordOrder=0\r\n";
    if (!SaveFileBytes(IniPath(), text)) std::abort();
  }
  ~ProgramFolder() { fs::remove_all(folder_); }

  double ReferenceMilliseconds() const {
    const Clock::time_point start = Clock::now();
    const Expected<std::string, FileFault> bytes = ReadFileBytes(IniPath());
    benchmark::DoNotOptimize(bytes);
    return Milliseconds(Clock::now() - start);
  }

 private:
  fs::path folder_;
};

struct Windows {
  Windows() {
    main = std::make_unique<MainWindow>(kFullEdition);
    main->DoCreate();
    settings = std::make_unique<SettingsDialog>(kFullEdition.settingsDialog);
    main->SetSettingsDialog(*settings);
    settings->DoCreate();
  }
  ~Windows() {
    settings.reset();
    main.reset();
  }

  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> main;
  std::unique_ptr<SettingsDialog> settings;
};

void Report(benchmark::State& state, const ProgramFolder& folder) {
  state.counters["reference_ms"] = folder.ReferenceMilliseconds();
  state.counters["peak_mb"] = bench::PeakMegabytes();
}

void BM_StartUp(benchmark::State& state) {
  ProgramFolder folder;
  for (auto _ : state) {
    Windows windows;
    benchmark::DoNotOptimize(windows.settings.get());
    state.PauseTiming();
    windows.main->Hide();
    state.ResumeTiming();
  }
  Report(state, folder);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SettingsConfirm(benchmark::State& state) {
  ProgramFolder folder;
  Windows windows;
  for (auto _ : state) {
    state.PauseTiming();
    windows.main->SetEnabled(true);
    static_cast<QPushButton*>(windows.main->settingsButton.Widget())->click();
    windows.settings->coordinateOrderSelector->SetItemIndex(1 - windows.settings->coordinateOrderSelector->ItemIndex());
    state.ResumeTiming();
    static_cast<QPushButton*>(windows.settings->confirmButton->Widget())->click();
  }
  if (!windows.dialogs.Notices().empty()) state.SkipWithError(windows.dialogs.Notices().front().c_str());
  Report(state, folder);
}
BENCHMARK(BM_SettingsConfirm)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Exit(benchmark::State& state) {
  ProgramFolder folder;
  for (auto _ : state) {
    state.PauseTiming();
    Windows windows;
    windows.main->Show();
    windows.main->baudSelector.SetItemIndex(windows.main->baudSelector.ItemIndex() == 13 ? 12 : 13);
    state.ResumeTiming();
    windows.main->Close();
    state.PauseTiming();
    if (!windows.dialogs.Notices().empty()) state.SkipWithError(windows.dialogs.Notices().front().c_str());
    state.ResumeTiming();
  }
  Report(state, folder);
}
BENCHMARK(BM_Exit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmora
