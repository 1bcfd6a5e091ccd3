#pragma once
// Runs an instrument file reader on bytes written to a fresh folder.

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

namespace velmora::test {

struct ReadOutcome {
  int result;
  std::vector<std::string> lines;
};

using BinaryReader = int (*)(const std::string&, std::vector<std::string>&);

inline ReadOutcome ReadBytes(BinaryReader reader, std::string_view bytes, std::string_view name = "file.bin") {
  TempDir dir;
  ReadOutcome outcome{0, {}};
  outcome.result = reader(dir.Write(name, bytes), outcome.lines);
  return outcome;
}

}  // namespace velmora::test
