#include "toolkit/core/line_file.h"
#include "toolkit/core/safe_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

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

    ASSERT_TRUE(SaveFileBytes(dir.File("text"), text).has_value());
    for (std::size_t pieceSize : {1, 2, 3, 8, 4096}) {
      Lines read;
      const auto take = [&](std::string_view piece) {
        for (std::string_view line : TextLines::OfText(piece)) read.emplace_back(line);
        return true;
      };
      ASSERT_TRUE(ReadFileInLinePieces(dir.File("text"), take, pieceSize).has_value());
      EXPECT_EQ(read, expected) << text << " in pieces of " << pieceSize;
    }
  }
}

TEST(TextLines, PiecesStopWhenAskedAndAMissingFileIsNamed) {
  test::TempDir dir;
  ASSERT_TRUE(SaveFileBytes(dir.File("text"), "a\nb\nc\n").has_value());
  std::size_t pieces = 0;
  EXPECT_TRUE(ReadFileInLinePieces(dir.File("text"), [&](std::string_view) { return ++pieces < 2; }, 2).has_value());
  EXPECT_EQ(pieces, 2u);

  const FileDone read = ReadFileInLinePieces(dir.File("none.txt"), [](std::string_view) { return true; });
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().path, dir.File("none.txt"));
  EXPECT_EQ(read.error().error, ENOENT);
}

TEST(LineFile, SavesWithCrLfAndLoadsBack) {
  test::TempDir dir;
  const Lines lines = {"JOB,demo", "", "PT1\t\xB2\xE2", "tail"};
  ASSERT_TRUE(SaveLines(dir.File("job.txt"), lines).has_value());
  EXPECT_EQ(dir.Read("job.txt"), "JOB,demo\r\n\r\nPT1\t\xB2\xE2\r\ntail\r\n");

  const Expected<Lines, FileFault> loaded = LoadLines(dir.File("job.txt"));
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, lines);
}

// A failure names the path as it was given, UTF-8 included, and the
// system's reason; the command words it (file_failure.h).
TEST(LineFile, AFailureCarriesThePathAndTheReason) {
  test::TempDir dir;
  const std::string path = dir.File("测量/站点.txt");
  const Expected<Lines, FileFault> loaded = LoadLines(path);
  const FileDone saved = SaveLines(path, Lines{"x"});
  ASSERT_FALSE(loaded.has_value());
  ASSERT_FALSE(saved.has_value());
  for (const FileFault& fault : {loaded.error(), saved.error()}) {
    EXPECT_EQ(fault.path, path);
    EXPECT_EQ(fault.error, ENOENT);
  }
}

}  // namespace
}  // namespace velmora
