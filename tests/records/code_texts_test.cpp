/*
 * Checks the two code list readers and the code list writer against small tables of lines.
 * ExpectCases seeds each run with one old code, one coordinate and one record. An accepted list
 * must replace the codes and clear the other two; a refused list must leave all three as they
 * were, so a refusal never half-loads. The write test reads its own output back with the plain
 * reader.
 */
#include "records/code_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/working_data.h"

namespace velmora {
namespace {

std::vector<std::string> CodeTexts(const WorkingData& data) {
  std::vector<std::string> texts;
  for (const FeatureCode& code : data.Codes) texts.emplace_back(FieldText(code.code));
  return texts;
}

struct CodeCase {
  const char* name;
  Lines lines;
  bool accepted;
  std::vector<std::string> codes;
};

void ExpectCases(bool (*reader)(WorkingData&, TextLines), const std::vector<CodeCase>& cases) {
  for (const CodeCase& c : cases) {
    WorkingData data;
    data.Codes.push_back(FeatureCode{"OLD"});
    data.Coords.push_back(CoordinatePoint{});
    data.Records.push_back(ZeroedRecord());
    EXPECT_EQ(reader(data, c.lines), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_EQ(CodeTexts(data), c.codes) << c.name;
      EXPECT_TRUE(data.Coords.empty()) << c.name;
      EXPECT_TRUE(data.Records.empty()) << c.name;
    } else {
      EXPECT_EQ(CodeTexts(data), std::vector<std::string>{"OLD"}) << c.name;
      EXPECT_EQ(data.Coords.size(), 1u) << c.name;
      EXPECT_EQ(data.Records.size(), 1u) << c.name;
    }
  }
}

// Each line becomes one code, with trailing blanks and empty lines kept and anything past 15
// characters cut. One line with a leading or inner blank, a point, a comma or a colon refuses the
// whole list, as does a list with no line.
TEST(CodeTexts, PlainListTakesEachLineAsItStands) {
  ExpectCases(LoadPlainCodeList, {
                                     {"two codes", {"TREE", "POLE"}, true, {"TREE", "POLE"}},
                                     {"trailing blank kept", {"TREE "}, true, {"TREE "}},
                                     {"empty line", {"A", "", "B"}, true, {"A", "", "B"}},
                                     {"cut to 15", {"ABCDEFGHIJKLMNOPQ"}, true, {"ABCDEFGHIJKLMNO"}},
                                     {"no line", {}, false, {}},
                                     {"inner blank", {"TREE", "TREE 1"}, false, {}},
                                     {"leading blank", {" TREE"}, false, {}},
                                     {"point", {"E.1"}, false, {}},
                                     {"comma", {"A,B"}, false, {}},
                                     {"colon", {"A:B"}, false, {}},
                                 });
}

// A line must split into exactly ten colon-separated fields, the last of which may be empty. Nine
// fields, eleven fields or a colon after the tenth refuse the list, and one bad line among good
// ones refuses it all.
TEST(CodeTexts, ColonListTakesTheTextBeforeTheFirstColon) {
  ExpectCases(LoadColonCodeList, {
                                     {"ten fields", {"TREE:1:2:3:4:5:6:7:8:9"}, true, {"TREE"}},
                                     {"last field empty", {"POLE:1:2:3:4:5:6:7:8:"}, true, {"POLE"}},
                                     {"no line", {}, false, {}},
                                     {"nine fields", {"TREE:1:2:3:4:5:6:7:8"}, false, {}},
                                     {"eleven fields", {"TREE:1:2:3:4:5:6:7:8:9:10"}, false, {}},
                                     {"ten and a last colon", {"TREE:1:2:3:4:5:6:7:8:9:"}, false, {}},
                                     {"one bad line", {"A:1:2:3:4:5:6:7:8:9", "B"}, false, {}},
                                 });
}

// Each code is written with CR LF after it, the empty code as a bare CR LF, and a list with no
// code writes nothing at all.
TEST(CodeTexts, WrittenListReadsBack) {
  WorkingData data;
  data.Codes = {FeatureCode{"TREE"}, FeatureCode{""}, FeatureCode{"POLE "}};
  std::string text;
  WriteCodeList(data, text);
  EXPECT_EQ(text, "TREE\r\n\r\nPOLE \r\n");
  WorkingData read;
  ASSERT_TRUE(LoadPlainCodeList(read, TextLines::OfText(text)));
  EXPECT_EQ(CodeTexts(read), CodeTexts(data));

  text.clear();
  WriteCodeList(WorkingData{}, text);
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace velmora
