// The serial sessions of the real main window over a pseudo-terminal, with the
// instrument on a thread of its own at the master end while the window's
// event loop runs:
//   RequestToAnswer  1000 requests of a point send; from the instrument's CR
//                    to the last byte of the answering line (median_ms,
//                    p99_ms)
//   ReceiveEndless   10 MB of CR alone, a line that never ends, then one code
//   ReceiveJob       a 10 MB export of shots with coordinates, taken as lines
//                    and then loaded as known points (load_ms)
// peak_mb is the process's peak resident memory so far (getrusage).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "bench/peak_memory.h"
#include "edition/edition.h"
#include "tests/serial/pty_pair.h"
#include "tests/support/scripted_dialogs.h"
#include "toolkit/core/program_path.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRequests = 1000;
constexpr std::size_t kReceiveBytes = 10u << 20;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "serial_session_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
}

// The window as start-up builds it, in a folder of its own, with the
// pseudo-terminal chosen as its port.
class Session {
 public:
  Session() {
    EnsureApplication();
    folder_ = fs::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    for (const char* file : {"Language.cfg", "FileType.cfg", "HELP.txt"})
      fs::copy_file(fs::path(VELMORA_DATA_DIR) / file, folder_ / file, fs::copy_options::overwrite_existing);
    SetProgramPath((folder_ / "velmora").string());
    setenv("VELMORA_EXTRA_PORTS", pty.SlavePath().c_str(), 1);
    window = std::make_unique<MainWindow>(kFullEdition);
    window->DoCreate();
    unsetenv("VELMORA_EXTRA_PORTS");
    window->portSelector.SetItemIndex(window->portSelector.Items().IndexOf(pty.SlavePath()));
    window->portSelector.ApplySettings();
  }
  ~Session() {
    window.reset();
    fs::remove_all(folder_);
  }

  // Runs the window's event loop while `instrument` runs on its own thread.
  template <class Instrument>
  void RunWith(Instrument instrument) {
    QEventLoop loop;
    std::thread thread([&] {
      instrument();
      QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    thread.join();
  }

  // Runs the event loop until `done`.
  template <class Done>
  void RunUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }

  ScriptedDialogs dialogs;
  test::PtyPair pty;
  std::unique_ptr<MainWindow> window;

 private:
  fs::path folder_;
};

// Reads from the master until the line ending in CR LF is whole.
void ReadLine(test::PtyPair& pty) {
  std::string line;
  while (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) {
    pollfd fd{pty.MasterFd(), POLLIN, 0};
    poll(&fd, 1, 1000);
    line += pty.ReadAvailable();
  }
}

void BM_RequestToAnswer(benchmark::State& state) {
  Session session;
  MainWindow& window = *session.window;
  for (int i = 0; i < kRequests; ++i)
    window.Data.Coords.push_back(MakeCoord("P" + std::to_string(i), "CODE", 1000.0 + i, 2000.0 + i, 50.0));
  window.Data.DataMode = dmCoords;
  window.SetUpDataView();
  window.FillDataView();
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    window.SendButtonClick();
    session.RunWith([&] {
      for (int i = 0; i < kRequests; ++i) {
        const Clock::time_point asked = Clock::now();
        session.pty.Write("\r");
        ReadLine(session.pty);
        times.push_back(Milliseconds(Clock::now() - asked));
      }
    });
    window.StopButtonClick();
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["peak_mb"] = bench::PeakMegabytes();
}

// Receives `bytes` and returns when the window has taken `lines` lines.
double Receive(Session& session, const std::string& bytes, std::size_t lines) {
  MainWindow& window = *session.window;
  window.ReceiveButtonClick();
  const Clock::time_point start = Clock::now();
  session.RunWith([&] { session.pty.Write(bytes); });
  session.RunUntil([&] { return window.Transfer.ReceivedLines().size() >= lines; });
  return Milliseconds(Clock::now() - start);
}

void BM_ReceiveEndless(benchmark::State& state) {
  Session session;
  const std::string bytes = std::string(kReceiveBytes, '\r') + "\nTREE\r\n";
  double receive = 0;
  for (auto _ : state) {
    receive = Receive(session, bytes, 1);
    session.window->StopButtonClick();
  }
  state.counters["receive_ms"] = receive;
  state.counters["peak_mb"] = bench::PeakMegabytes();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ReceiveJob(benchmark::State& state) {
  Session session;
  std::string bytes;
  std::size_t lines = 0;
  for (int i = 0; bytes.size() < kReceiveBytes; ++i, lines += 2) {
    bytes += "SC      P" + std::to_string(i) + ",1.500,KERB\r\n";
    bytes += "ENZ     " + std::to_string(2000 + i) + ".125," + std::to_string(1000 + i) + ".250,50.375\r\n";
  }
  double receive = 0;
  double load = 0;
  for (auto _ : state) {
    receive = Receive(session, bytes, lines);
    const Clock::time_point start = Clock::now();
    session.window->Transfer.TimeOut();
    load = Milliseconds(Clock::now() - start);
    if (session.window->Data.Coords.size() != lines / 2) state.SkipWithError("the points did not load");
  }
  state.counters["receive_ms"] = receive;
  state.counters["load_ms"] = load;
  state.counters["peak_mb"] = bench::PeakMegabytes();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_RequestToAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveEndless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveJob)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
