/*
 * Checks the byte-level text helpers: trimming, case changes and comparison that touch ASCII
 * letters only, and splitting at a separator.
 */
#include "toolkit/core/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using namespace std::string_literals;

TEST(Trim, RemovesControlBytesAndBlanksButKeepsDoubleByteText) {
  const std::string chinese = "\xB2\xE2\xD5\xBE";  // two characters of code page 936
  const std::pair<std::string, std::string> cases[] = {
      {"  a b  ", "a b"},
      {"\t\r\n x \x1F", "x"},
      {"\0a\0"s, "a"},
      {"", ""},
      {" \x01\x20 ", ""},
      {" " + chinese + " ", chinese},
      {"\xA0", "\xA0"},  // bytes above 0x7F are text, never blanks
  };
  // The cases show that control bytes, NUL and blanks go from both ends, while bytes above 0x7F
  // stay, so a double-byte character at the edge is never cut.
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trim(text), trimmed) << text;
  EXPECT_EQ(TrimLeft("  a  "), "a  ");
  EXPECT_EQ(TrimRight("  a  "), "  a");
}

TEST(Case, ChangesAsciiLettersOnly) {
  // Letters are changed only in the ASCII range; \xE0, \xB0 and \xC0 stay as they are.
  EXPECT_EQ(UpperCase("abc-Z\xE0\xB0"), "ABC-Z\xE0\xB0");
  EXPECT_EQ(LowerCase("AbC\xC0"), "abc\xC0");
  EXPECT_TRUE(SameText("App_Title", "APP_TITLE"));
  EXPECT_FALSE(SameText("abc", "abcd"));
  // \xC1 and \xE1 are not taken as one letter in two cases, since only ASCII letters are folded.
  EXPECT_FALSE(SameText("\xC1", "\xE1"));
}

TEST(SplitAt, KeepsEmptyPiecesAtEveryPosition) {
  using Pieces = std::vector<std::string_view>;
  const std::pair<std::string_view, Pieces> cases[] = {
      {"a|b c|d", {"a", "b c", "d"}},
      {"", {""}},
      {"|", {"", ""}},
      {"a||b|", {"a", "", "b", ""}},
  };
  // A text with n separators gives n+1 pieces, so "" gives one empty piece and "|" gives two.
  for (const auto& [text, pieces] : cases) EXPECT_EQ(SplitAt(text, '|'), pieces) << text;
}

}  // namespace
}  // namespace velmora
