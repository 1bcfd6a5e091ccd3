// The transfer-only edition's text formats: no road tables, station lists,
// DXF reading or coord3 points; known points always east first; DXF in metres.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/dxf_points.h"
#include "records/open_text_data.h"
#include "records/point_texts.h"
#include "records/working_data.h"
#include "tests/records/current_formats.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

// Index 2 of the distance unit list: international feet.
constexpr int kIntlFoot = 2;


// Each case is opened both as lines and from a saved file, and the two paths must agree. An
// accepted text sets DataMode to the kind it was read as, with no dialog. A refused text shows one
// wrong_format notice and leaves the mode, the code list and the coord3 set untouched.
TEST(TransferOpenTextData, TriesJobTextPointsAndCodeListsOnly) {
  struct Case {
    const char* name;
    Lines lines;
    int mode;  // 0: refused with `wrong_format`
  };
  // Three one-field lines are read as a code list here, and a coord3 line or any DXF content is
  // refused.
  const Case cases[] = {
      {"job text", {"JOB     J1", "INST    TS", "SC      P1,0.0000,", "ENZ     1.0000,2.0000,3.0000"}, dmRecords},
      {"CASS point", {"P1,100,200,5,12"}, dmCoords},
      {"GTS-7 point", {"P1,100,200,5,TREE"}, dmCoords},
      {"code list that would be stations", {"A", "B", "C"}, dmCodes},
      {"colon code list", {"TREE:1:2:3:4:5:6:7:8:9"}, dmCodes},
      {"coord3 point", {"Q1,1,2,3,4,5,6,POLE"}, 0},
      {"DXF", {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "1.5", "0", "ENDSEC", "0", "EOF"}, 0},
      // Lines that a code list would take.
      {"DXF cut short", {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "8", "0", "10", "100", "20"}, 0},
  };
  test::KeyTexts texts;
  test::SettingsStub settings;
  test::TempDir dir;
  for (const Case& c : cases) {
    ASSERT_TRUE(SaveLines(dir.File("text"), c.lines).has_value());
    for (const bool fromFile : {false, true}) {
      ScriptedDialogs dialogs;
      WorkingData data;
      // The mode and a KEEP code are set beforehand, so a refusal can be seen to keep them.
      data.DataMode = dmCodes;
      data.Codes.push_back(FeatureCode{"KEEP"});
      if (fromFile) {
        ASSERT_TRUE(test::OpenTextFileShown(data, dir.File("text"), "text", kTransferOnlyRecordsEdition)) << c.name;
      } else {
        test::OpenTextShown(data, c.lines, "text", kTransferOnlyRecordsEdition);
      }
      if (c.mode == 0) {
        EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{"wrong_format"}) << c.name << fromFile;
        EXPECT_EQ(data.DataMode, dmCodes) << c.name;
        EXPECT_EQ(FieldText(data.Codes.at(0).code), "KEEP") << c.name;
        EXPECT_TRUE(data.Coords3.empty()) << c.name;
      } else {
        EXPECT_TRUE(dialogs.shown.empty()) << c.name << fromFile;
        EXPECT_EQ(data.DataMode, c.mode) << c.name << fromFile;
      }
    }
  }
  ScriptedDialogs dialogs;
  WorkingData data;
  // A blank line and an empty line count as an empty file, which gets its own notice instead of
  // wrong_format.
  test::OpenTextShown(data, Lines{" ", ""}, "text", kTransferOnlyRecordsEdition);
  EXPECT_EQ(dialogs.Notices(), std::vector<std::string>{"open_empty_file"});
}

TEST(TransferPointTexts, PutEastFirstWhateverTheOrderSetting) {
  test::SettingsStub settings;
  settings.coordOrderIndex = coNez;
  settings.distUnitIndex = kIntlFoot;
  // coNez is set, yet this edition reads the first coordinate as east; feet are still converted,
  // so 328.0840 gives e 100 m.
  const FormatSettings formats = test::CurrentFormats(kTransferOnlyRecordsEdition);
  WorkingData data;
  ASSERT_TRUE(LoadCassCoords(data, Lines{"P1,TREE,328.0840,656.1680,16.4042"}, formats));
  EXPECT_NEAR(data.Coords[0].e, 100, 1e-4);
  EXPECT_NEAR(data.Coords[0].n, 200, 1e-4);
  // The second load replaces Coords, so Coords[0] is now the GTS-7 point.
  ASSERT_TRUE(LoadGts7Coords(data, Lines{"P1,328.0840,656.1680,16.4042,TREE"}, formats));
  EXPECT_NEAR(data.Coords[0].e, 100, 1e-4);
  // Both writes append to text, each line ends in CRLF, and the feet come back as the same digits
  // that were read.
  std::string text;
  WriteCoordText(data, text, Gts7CoordText, formats);
  WriteCoordText(data, text, CassCoordText, formats);
  EXPECT_EQ(text, "P1,328.0840,656.1680,16.4042,TREE\r\nP1,TREE,328.0840,656.1680,16.4042\r\n");
  // MakeCoord takes north 1 and east 2, so east-first writes 6.5617 (2 m) before 3.2808 (1 m), and
  // z 3 m becomes 9.8425.
  EXPECT_EQ(FormatCoordLine(MakeCoord("", "", 1, 2, 3), CassCoordText, formats), "NONAME,,6.5617,3.2808,9.8425");
}

TEST(TransferDxfPoints, WritesMetresNorthFirstWithTextsBelowThePoint) {
  test::SettingsStub settings;
  settings.coordOrderIndex = coEnz;
  settings.distUnitIndex = kIntlFoot;
  WorkingData data;
  data.Coords.push_back(MakeCoord("P1", "", 100, 200, 5));
  Lines lines;
  WriteDxfPoints(data, lines, test::CurrentFormats(kTransferOnlyRecordsEdition));
  // 26 header lines, then 48 entity lines for one point (three TEXT entities and one POINT of 12
  // lines each), then 4 closing lines.
  ASSERT_EQ(lines.size(), 26u + 48u + 4u);
  EXPECT_EQ(Lines(lines.begin() + 4, lines.begin() + 12),
            (Lines{"9", "$EXTMIN", "10", "100.0000", "20", "200.0000", "30", "5.0000"}));
  // Each label sits at the point's group 10 value plus 1 and its group 20 value minus 1, 2 and 3
  // for the name, elevation and code, at height 0.8. An empty code is written as a single blank,
  // and the POINT comes last.
  EXPECT_EQ(Lines(lines.begin() + 26, lines.begin() + 74),
            (Lines{"0", "TEXT",  "8",  "PNTNO",   "10", "101.0000", "20", "199.0000", "40", "0.8", "1", "P1",
                   "0", "TEXT",  "8",  "PNTELEV", "10", "101.0000", "20", "198.0000", "40", "0.8", "1", "5.0000",
                   "0", "TEXT",  "8",  "PNTDESC", "10", "101.0000", "20", "197.0000", "40", "0.8", "1", " ",
                   "0", "POINT", "8",  "0",       "62", "1",        "10", "100.0000", "20", "200.0000", "30", "5.0000"}));
}

}  // namespace
}  // namespace velmora
