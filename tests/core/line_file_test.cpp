#include "toolkit/core/line_file.h"
#include "toolkit/core/safe_save.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/gbk.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/text_lines.h"

namespace velmora {
namespace {

using namespace std::string_literals;

TEST(SplitLines, SplitsAtEveryKindOfLineBreak) {
  const std::pair<std::string, Lines> cases[] = {
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},  // LF then a lone CR: two breaks
      {"\r\n", {""}},
      {"", {}},
      {"x\0y\r\n\xB2\xE2"s, {"x\0y"s, "\xB2\xE2"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines) << text;
}

// Every way the readers get a file's lines cuts them as SplitLines does: the
// text walked in memory, its line count, and the file read in pieces of any
// size (a CR LF split between two reads, a line longer than a piece).
TEST(TextLines, CutAsSplitLinesInMemoryAndInPieces) {
  std::string breaksEverywhere;
  const char* breaks[] = {"\r\n", "\n", "\r"};
  for (std::size_t length = 0; length < 20; ++length)
    breaksEverywhere += std::string(length, static_cast<char>('a' + length)) + breaks[length % 3];
  std::vector<std::string> texts = {
      "a\r\nb\rc\nd", "a\r\n", "a\n\nb", "a\r\r\nb", "a\n\r", "\r\n", "", "x\0y\r\n\xB2\xE2"s, "\r",
      "no break at all", breaksEverywhere, breaksEverywhere + "tail",
  };
  for (std::size_t offset = 0; offset < 17; ++offset) texts.push_back(std::string(offset, 'x') + "\r\n" + std::string(9, 'y') + "\r\r");
  test::TempDir dir;
  for (const std::string& text : texts) {
    const Lines expected = SplitLines(text);
    Lines walked;
    for (std::string_view line : TextLines::OfText(text)) walked.emplace_back(line);
    EXPECT_EQ(walked, expected) << text;
    EXPECT_EQ(TextLines::OfText(text).Count(), expected.size()) << text;

    std::string error;
    ASSERT_TRUE(SaveFileBytes(dir.File("text"), text, error)) << error;
    for (std::size_t pieceSize : {1, 2, 3, 8, 4096}) {
      Lines read;
      const auto take = [&](std::string_view piece) {
        for (std::string_view line : TextLines::OfText(piece)) read.emplace_back(line);
        return true;
      };
      ASSERT_TRUE(ReadFileInLinePieces(dir.File("text"), take, error, pieceSize)) << error;
      EXPECT_EQ(read, expected) << text << " in pieces of " << pieceSize;
    }
  }
}

TEST(TextLines, PiecesStopWhenAskedAndAMissingFileIsNamed) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(SaveFileBytes(dir.File("text"), "a\nb\nc\n", error)) << error;
  std::size_t pieces = 0;
  EXPECT_TRUE(ReadFileInLinePieces(dir.File("text"), [&](std::string_view) { return ++pieces < 2; }, error, 2));
  EXPECT_EQ(pieces, 2u);

  EXPECT_FALSE(ReadFileInLinePieces(dir.File("none.txt"), [](std::string_view) { return true; }, error));
  EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

TEST(LineFile, SavesWithCrLfAndLoadsBack) {
  test::TempDir dir;
  std::string error;
  const Lines lines = {"JOB,demo", "", "PT1\t\xB2\xE2", "tail"};
  ASSERT_TRUE(SaveLines(dir.File("job.txt"), lines, error)) << error;
  EXPECT_EQ(dir.Read("job.txt"), "JOB,demo\r\n\r\nPT1\t\xB2\xE2\r\ntail\r\n");

  Lines loaded;
  ASSERT_TRUE(LoadLines(dir.File("job.txt"), loaded, error)) << error;
  EXPECT_EQ(loaded, lines);
}

TEST(LineFile, ReportsAMissingFile) {
  test::TempDir dir;
  Lines lines = {"old"};
  std::string error;
  EXPECT_FALSE(LoadLines(dir.File("none.txt"), lines, error));
  EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

// Failure texts are shown as code page 936; paths come in UTF-8.
TEST(LineFile, FailureTextsNameANonAsciiPathInCodePage936) {
  test::TempDir dir;
  const std::string path = dir.File("测量/站点.txt");
  Lines lines;
  std::string readError;
  std::string saveError;
  EXPECT_FALSE(LoadLines(path, lines, readError));
  EXPECT_FALSE(SaveLines(path, {"x"}, saveError));
  for (const std::string& error : {readError, saveError})
    EXPECT_NE(error.find("'" + test::Gbk(path) + "'"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora
