#pragma once
// Runs an instrument file reader on bytes written to a fresh folder.

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/reader_result.h"
#include "tests/support/answer_of.h"
#include "tests/support/temp_dir.h"

namespace velmora::test {

struct ReadOutcome {
  int result;
  std::vector<std::string> lines;
};

using BinaryReader = ReaderDone (*)(const std::string&, std::vector<std::string>&);

inline ReadOutcome ReadBytes(BinaryReader reader, std::string_view bytes, std::string_view name = "file.bin") {
  TempDir dir;
  ReadOutcome outcome{kDone, {}};
  outcome.result = AnswerOf(reader(dir.Write(name, bytes), outcome.lines));
  return outcome;
}

// One row of a layout's table: the file's bytes, the result and every line.
struct ReadCase {
  const char* what;
  std::string bytes;
  int result;
  std::vector<std::string> lines;
};

// Reads `prefix` followed by each case's bytes.
inline void ExpectReadCases(BinaryReader reader, const std::vector<ReadCase>& cases, std::string_view prefix = {}) {
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadOutcome outcome = ReadBytes(reader, std::string(prefix) + c.bytes);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_THAT(outcome.lines, ::testing::ElementsAreArray(c.lines));
  }
}

}  // namespace velmora::test
