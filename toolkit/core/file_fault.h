#pragma once
// What kept a file from being read or stored, as facts: the path as the
// caller gave it and the system's error number. The command that read or
// stored the file words it (file_failure.h).

#include <string>

#include "toolkit/core/expected.h"

namespace velmora {

struct FileFault {
  std::string path;
  int error = 0;  // errno
};

// Done, or the fault of the file.
using FileDone = Expected<void, FileFault>;

}  // namespace velmora
