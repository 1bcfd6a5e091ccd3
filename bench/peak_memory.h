#pragma once
// The process's peak resident memory, for the benchmarks' `peak_mb` counter.
#include <sys/resource.h>

namespace velmora::bench {

// In MiB (getrusage's ru_maxrss is in KiB on Linux).
inline double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace velmora::bench
