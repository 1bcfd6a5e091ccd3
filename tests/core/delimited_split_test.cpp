#include "toolkit/core/delimited_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace std::string_literals;
using Fields = std::vector<std::string>;

struct SplitCase {
  std::string text;
  Fields fields;
};

TEST(DelimitedSplit, SplitsAsTheDelimitedTextRuleSays) {
  const SplitCase cases[] = {
      {"a b,c", {"a", "b", "c"}},
      {"a , b", {"a", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {"a, ", {"a"}},
      {"\"a\"\"b\",c", {"a\"b", "c"}},
      {"\"a\"b,c", {"a", "b", "c"}},
      {"\"a, b\",c", {"a, b", "c"}},
      {"\"\",x", {"", "x"}},
      {"\"open, to the end", {"open, to the end"}},
      {"\"open\"\"quote", {"open\"quote"}},
      {"", {}},
      {" \t\r ", {}},
      {",", {"", ""}},
      {"  1 ,  2.5 ,PT1  ", {"1", "2.5", "PT1"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(DelimitedSplit(c.text, ','), c.fields) << c.text;
}

// A reader that refuses lines of more fields than it takes reads no further:
// the first fields are those of the whole split.
TEST(DelimitedSplit, StopsAfterTheFieldsAskedFor) {
  const struct {
    std::string text;
    std::size_t maxFields;
    Fields fields;
  } cases[] = {
      {"a,b,c", 2, {"a", "b"}},
      {"a,b", 2, {"a", "b"}},
      {"a,", 1, {"a"}},
      {"a,", 2, {"a", ""}},
      {"\"x,y\",z,w", 1, {"x,y"}},
      {"a,b", 0, {}},
  };
  Fields fields = {"kept?"};
  for (const auto& c : cases) {
    DelimitedSplit(c.text, ',', fields, c.maxFields);
    EXPECT_EQ(fields, c.fields) << c.text << " " << c.maxFields;
  }
}

TEST(DelimitedSplit, StepsOverDoubleByteCharactersOnlyWithAValidTrailByte) {
  // 0x81 0x7C is one character, so its second byte is not the delimiter "|";
  // 0x81 followed by "," is no character, and the "," still ends the field.
  EXPECT_EQ(DelimitedSplit("\x81|x|y", '|'), (Fields{"\x81|x", "y"}));
  EXPECT_EQ(DelimitedSplit("\x81,x", ','), (Fields{"\x81", "x"}));
  EXPECT_EQ(DelimitedSplit("\xB5\xE3 \xC3\xFB", ','), (Fields{"\xB5\xE3", "\xC3\xFB"}));
}

// Written as a field of a line, each reads back whole and alone.
TEST(DelimitedFieldText, QuotesWhatTheSplitWouldBreakAndNothingElse) {
  const struct {
    std::string field;
    std::string written;
  } cases[] = {
      {"P1", "P1"},
      {"", ""},
      {"\xB2\xE2\xB5\xE3", "\xB2\xE2\xB5\xE3"},
      {"\x81|", "\x81|"},
      {"A B", "\"A B\""},
      {"A,B", "\"A,B\""},
      {"A\"B", "\"A\"\"B\""},
      {"\"", "\"\"\"\""},
      {"\tA", "\"\tA\""},
      {" A ", "\" A \""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    const char delimiter = c.field == "\x81|" ? '|' : ',';
    EXPECT_EQ(DelimitedFieldText(c.field, delimiter), c.written);
    const std::string line = "X" + std::string(1, delimiter) + c.written + std::string(1, delimiter) + "Y";
    EXPECT_EQ(DelimitedSplit(line, delimiter), (Fields{"X", c.field, "Y"}));
  }
}

TEST(DelimitedSplit, EndsTheTextAtANulByte) {
  EXPECT_EQ(DelimitedSplit("a,b\0c,d"s, ','), (Fields{"a", "b"}));
  EXPECT_EQ(DelimitedSplit("a,\0"s, ','), (Fields{"a", ""}));
}

}  // namespace
}  // namespace velmora
