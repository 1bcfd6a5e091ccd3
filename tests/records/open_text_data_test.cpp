/*
 * Checks how a text file's lines are dispatched to a reader. test::OpenTextShown hands lines and a
 * file name straight in, while test::OpenTextFileShown reads a saved file first and returns false
 * when it cannot. The chosen reader shows in DataMode and in the road rows, coordinates, codes or
 * job name it fills. A refused text must raise exactly one notice and leave the earlier set as it
 * was, and UTF-8 input must arrive as code page 936.
 */
#include "records/open_text_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/dxf_points.h"
#include "records/working_data.h"
#include "tests/records/current_formats.h"
#include "tests/support/gbk.h"
#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

class OpenTextDataTest : public ::testing::Test {
 protected:
  test::KeyTexts texts;
  test::SettingsStub settings;
  ScriptedDialogs dialogs;
};

// One name/code string per coordinate, so an empty code shows as a trailing slash, as in P2/.
std::vector<std::string> Names(const WorkingData& data) {
  std::vector<std::string> names;
  for (const CoordinatePoint& p : data.Coords)
    names.push_back(std::string(FieldText(p.name)) + "/" + std::string(FieldText(p.code)));
  return names;
}

std::vector<std::string> Codes(const WorkingData& data) {
  std::vector<std::string> codes;
  for (const FeatureCode& c : data.Codes) codes.emplace_back(FieldText(c.code));
  return codes;
}

// Writes one point D1 with an empty code through the drawing writer, so the drawing case reads the
// program's own output.
Lines DxfOfOnePoint() {
  WorkingData data;
  data.Coords.push_back(MakeCoord("D1", "", 0, 0, 0));
  Lines lines;
  WriteDxfPoints(data, lines, test::CurrentFormats());
  return lines;
}

// A .csv name in any case gives a station list without its first line, and other names fall
// through to the content. A folder named .phi does not count as the extension. When a five-field
// line has a word in its fifth field, that word is the code; with a number there, the second field
// is taken, so P1,100,200,5,12 becomes P1/100.
TEST_F(OpenTextDataTest, DispatchesByExtensionThenByContent) {
  struct Case {
    const char* name;
    Lines lines;
    const char* fileName;
    int mode;
    std::vector<std::string> content;  // station rows, point name/code, codes or the job name
  };
  const Lines codes = {"A", "B", "C"};
  const Lines job = {"JOB     J1", "INST    TS", "STA     P1,1.5000,C", "XYZ     1000.0000,2000.0000,50.0000"};
  const Case cases[] = {
      {"station list", codes, "/data/list.csv", dmStations, {"B", "C"}},
      {"station list, extension in capitals", codes, "LIST.CSV", dmStations, {"B", "C"}},
      {"code list not named .csv", codes, "codes.txt", dmCodes, {"A", "B", "C"}},
      {"code list with an empty line", {"A", "", "B", "C"}, "codes.txt", dmCodes, {"A", "", "B", "C"}},
      {"one code", {"TREE"}, "c.txt", dmCodes, {"TREE"}},
      {"GTS-7 point", {"P1,100,200,5,TREE"}, "p.txt", dmCoords, {"P1/TREE"}},
      {"CASS point", {"P1,100,200,5,12"}, "p.txt", dmCoords, {"P1/100"}},
      {"colon code list", {"TREE:1:2:3:4:5:6:7:8:9"}, "c.txt", dmCodes, {"TREE"}},
      {"job text", job, "j.vqj", dmRecords, {"J1"}},
      {"looks like job text but is GTS-7", {"LONGNAME1,100,200,5,TREE"}, "p.csv", dmCoords, {"LONGNAME1/TREE"}},
      {"looks like job text but is GTS-7, not .csv", {"LONGNAME2,100,200,5,TREE"}, "p.txt", dmCoords, {"LONGNAME2/TREE"}},
      {"DXF", DxfOfOnePoint(), "d.dxf", dmCoords, {"D1/"}},
      {"coord3", {"Q1,1,2,3,4,5,6,POLE"}, "q.txt", dmCoords3, {}},
      {"road table in a folder named .phi", {"TREE"}, "/data/road.phi/list", dmCodes, {"TREE"}},
      {"intersection points", {"JD", "JD1,1,2,3,4,5,6"}, "road.phi", dmPhiRows, {"JD1"}},
      {"elements", {"H", "A", "H", "B"}, "road.SEC", dmSecRows, {"B"}},
      {"grade breaks", {"PVI", "K0,1,2,3,4"}, "/x/road.Pvi", dmPviRows, {"K0"}},
  };
  // Road-table modes show each row's first cell. Modes the switch does not list, such as
  // dmCoords3, show nothing, so that row expects an empty list.
  const auto content = [](const WorkingData& data) {
    std::vector<std::string> shown;
    switch (data.DataMode) {
      case dmStations: case dmPhiRows: case dmSecRows: case dmPviRows:
        for (const auto& row : data.RoadRows) shown.push_back(row[0]);
        break;
      case dmCoords: shown = Names(data); break;
      case dmCodes: shown = Codes(data); break;
      case dmRecords: shown = {data.JobName}; break;
      default: break;
    }
    return shown;
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    WorkingData data;
    test::OpenTextShown(data, c.lines, c.fileName);
    EXPECT_EQ(data.DataMode, c.mode) << c.name;
    EXPECT_EQ(content(data), c.content) << c.name;

    // Each case is also saved and opened from disk, and it must pick the same reader and content
    // with no dialog.
    ASSERT_TRUE(SaveLines(dir.File("text"), c.lines).has_value());
    WorkingData fromFile;
    ASSERT_TRUE(test::OpenTextFileShown(fromFile, dir.File("text"), c.fileName)) << c.name;
    EXPECT_EQ(fromFile.DataMode, c.mode) << c.name << ", read from the file";
    EXPECT_EQ(content(fromFile), c.content) << c.name << ", read from the file";
    EXPECT_TRUE(dialogs.shown.empty()) << c.name;
    dialogs.shown.clear();
  }
}

TEST_F(OpenTextDataTest, RefusedTextTellsWhyAndChangesNothing) {
  struct Case {
    const char* name;
    Lines lines;
    const char* fileName;
    const char* notice;
  };
  // Empty and blank-only texts get open_empty_file and every other refusal gets wrong_format. A
  // name ending in .DXF is held to the drawing reader even when the lines would pass as codes.
  const Case cases[] = {
      {"three blank lines", {"", "  ", "\t"}, "a.txt", "open_empty_file"},
      {"no line", {}, "a.txt", "open_empty_file"},
      {"no reader accepts", {"P 1,a.b,c"}, "a.txt", "wrong_format"},
      {"broken intersection table", {"JD", "JD1,1,2,3,4,5,6", "JD2,1,2,3,4,5"}, "road.PHI", "wrong_format"},
      {"elements of three lines", {"H", "A", "H"}, "road.sec", "wrong_format"},
      // A drawing cut short would otherwise pass for a code list.
      {"drawing cut short", {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "8", "0", "10", "100", "20"}, "a.txt",
       "wrong_format"},
      {"drawing named so", {"TREE", "WALL"}, "a.DXF", "wrong_format"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    ASSERT_TRUE(SaveLines(dir.File("text"), c.lines).has_value());
    // Each case runs once from lines and once from the saved file. Both start from the code KEEP,
    // the road row OLD and dmCodes, which the refusal must leave in place.
    for (const bool fromFile : {false, true}) {
      WorkingData data;
      data.DataMode = dmCodes;
      data.Codes.push_back(FeatureCode{"KEEP"});
      data.RoadRows = {{"OLD"}};
      if (fromFile) {
        ASSERT_TRUE(test::OpenTextFileShown(data, dir.File("text"), c.fileName)) << c.name;
      } else {
        test::OpenTextShown(data, c.lines, c.fileName);
      }
      EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{c.notice}) << c.name << fromFile;
      dialogs.shown.clear();
      EXPECT_EQ(data.DataMode, dmCodes) << c.name;
      EXPECT_EQ(Codes(data), std::vector<std::string>{"KEEP"}) << c.name;
      EXPECT_EQ(data.RoadRows, (std::vector<std::vector<std::string>>{{"OLD"}})) << c.name;
    }
  }
}

// UTF-8 files become code page 936 data once, whichever reader takes them.
TEST_F(OpenTextDataTest, AUtf8FileIsReadAsUtf8) {
  // With or without a byte order mark, UTF-8 text is converted once to code page 936, and a
  // character that code page 936 lacks becomes _. Text already in code page 936 comes through
  // unchanged.
  const struct {
    const char* name;
    std::string text;
    std::string (*content)(const WorkingData&);
    std::string expected;
  } cases[] = {
      {"CASS points", "\xEF\xBB\xBF测点1,编码,1,2,3\r\nP2,,4,5,6\r\n",
       [](const WorkingData& d) { return Names(d)[0] + " " + Names(d)[1]; }, test::Gbk("测点1/编码") + " P2/"},
      {"code list", "\xEF\xBB\xBF树木\n😀\n", [](const WorkingData& d) { return Codes(d)[0] + " " + Codes(d)[1]; },
       test::Gbk("树木") + " _"},
      {"job text", "JOB     测量\r\nINST    I\r\nSTA     测站,1.5,C\r\nXYZ     1,2,3\r\n",
       [](const WorkingData& d) { return d.JobName + " " + std::string(FieldText(d.Records[0].sta.name)); },
       test::Gbk("测量 测站")},
      {"code page 936 stays", test::Gbk("测点1,编码,1,2,3\r\n"), [](const WorkingData& d) { return Names(d)[0]; },
       test::Gbk("测点1/编码")},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    WorkingData data;
    ASSERT_TRUE(test::OpenTextFileShown(data, dir.Write("text.txt", c.text), "text.txt")) << c.name;
    EXPECT_TRUE(dialogs.shown.empty()) << c.name;
    dialogs.shown.clear();
    EXPECT_EQ(c.content(data), c.expected) << c.name;
  }
}

// A path that does not exist makes the file open return false without any dialog and without
// touching the mode.
TEST_F(OpenTextDataTest, AFileThatCannotBeReadChangesNothing) {
  test::TempDir dir;
  WorkingData data;
  data.DataMode = dmCodes;
  EXPECT_FALSE(test::OpenTextFileShown(data, dir.File("gone.txt"), "gone.txt"));
  EXPECT_EQ(data.DataMode, dmCodes);
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace velmora
