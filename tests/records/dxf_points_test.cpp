/*
 * Checks that points written as a DXF drawing read back, and that LoadDxfPoints copes with
 * drawings made by other programs. Written runs WriteDxfPoints with the stub's current unit and
 * coordinate order. LoadDxfPoints then either replaces the coordinates and clears the codes, or
 * refuses and leaves the data untouched. Each point is written as TEXT entities on the layers
 * PNTNO, PNTELEV and PNTDESC plus a POINT, and reading takes the name and code from PNTNO and
 * PNTDESC texts seen before the POINT.
 */
#include "records/dxf_points.h"

#include <gtest/gtest.h>

#include <string>

#include "records/open_text_data.h"
#include "records/units.h"
#include "records/working_data.h"
#include "tests/records/current_formats.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/gbk.h"
#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {


WorkingData WithPoints(std::vector<CoordinatePoint> points) {
  WorkingData data;
  data.Coords = std::move(points);
  return data;
}

// WriteDxfPoints appends to the list, so starting from an empty one yields just the drawing.
Lines Written(const WorkingData& data) {
  Lines lines;
  WriteDxfPoints(data, lines, test::CurrentFormats());
  return lines;
}

// The lines from `first` on, `count` of them.
Lines Slice(const Lines& lines, std::size_t first, std::size_t count) {
  // Needs first + count to be no greater than lines.size().
  return Lines(lines.begin() + first, lines.begin() + first + count);
}

TEST(DxfPoints, WritePointEntitiesBesideTheirTexts) {
  test::SettingsStub settings;
  const Lines lines = Written(WithPoints({MakeCoord("P1", "TREE", 100, 200, 5)}));
  // 26 header lines, then 12 lines for each of the three texts and 12 for the POINT, then 4
  // closing lines: 26 + 48 + 4 = 78.
  ASSERT_EQ(lines.size(), 26u + 48u + 4u);
  EXPECT_EQ(Slice(lines, 0, 26),
            (Lines{"0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "100.0000", "20", "200.0000", "30", "5.0000",
                   "9", "$EXTMAX", "10", "100.0000", "20", "200.0000", "30", "5.0000", "0", "ENDSEC", "0", "SECTION",
                   "2", "ENTITIES"}));
  // The name sits one unit above the point in group 20, the height at it and the description one
  // below, all with text height 0.8.
  EXPECT_EQ(Slice(lines, 26, 48),
            (Lines{"0", "TEXT",  "8",  "PNTNO",   "10", "100.0000", "20", "201.0000", "40", "0.8", "1", "P1",
                   "0", "TEXT",  "8",  "PNTELEV", "10", "100.0000", "20", "200.0000", "40", "0.8", "1", "5.0000",
                   "0", "TEXT",  "8",  "PNTDESC", "10", "100.0000", "20", "199.0000", "40", "0.8", "1", "TREE",
                   "0", "POINT", "8",  "0",       "62", "1",        "10", "100.0000", "20", "200.0000", "30", "5.0000"}));
  EXPECT_EQ(Slice(lines, 74, 4), (Lines{"0", "ENDSEC", "0", "EOF"}));
}

TEST(DxfPoints, WriteExtentsOfEachCoordinateAndZeroWithoutPoints) {
  test::SettingsStub settings;
  // With coEnz, group 10 holds e, so EXTMIN is min(-1, 4) = -1, then min(5, -3) = -3 for n, then
  // min(7, 2) = 2 for z. Each coordinate is taken on its own. A drawing with no point gets zero
  // extents and is 30 lines long.
  settings.coordOrderIndex = coEnz;
  const Lines lines = Written(WithPoints({MakeCoord("A", "", 5, -1, 7), MakeCoord("B", "", -3, 4, 2)}));
  EXPECT_EQ(Slice(lines, 6, 6), (Lines{"10", "-1.0000", "20", "-3.0000", "30", "2.0000"}));
  EXPECT_EQ(Slice(lines, 14, 6), (Lines{"10", "4.0000", "20", "5.0000", "30", "7.0000"}));

  const Lines empty = Written(WorkingData{});
  ASSERT_EQ(empty.size(), 30u);
  EXPECT_EQ(Slice(empty, 6, 6), (Lines{"10", "0.0000", "20", "0.0000", "30", "0.0000"}));
  EXPECT_EQ(Slice(empty, 26, 4), (Lines{"0", "ENDSEC", "0", "EOF"}));
}

// Every distance unit and both orders must give back the same points. An empty name reads back as
// NONAME and a code of blanks as empty. Coordinates are compared as FormatLength renders them,
// because the drawing holds them only to four decimals.
TEST(DxfPoints, WrittenDrawingReadsBackInEveryUnitAndOrder) {
  const WorkingData written = WithPoints({MakeCoord("P1", "TREE", 100.1234, -200.5, 5), MakeCoord("", "", 1, 2, 3),
                                          MakeCoord("P3", "  ", 0, 0, 0), MakeCoord("P4", "POLE", 1e5, 2e5, -10)});
  for (int unit : {0, 1, 2}) {
    for (int order : {coNez, coEnz}) {
      test::SettingsStub settings;
      settings.distUnitIndex = unit;
      settings.coordOrderIndex = order;
      WorkingData read;
      ASSERT_TRUE(LoadDxfPoints(read, Written(written), test::CurrentFormats()));
      ASSERT_EQ(read.Coords.size(), written.Coords.size());
      const char* names[] = {"P1", "NONAME", "P3", "P4"};
      const char* codes[] = {"TREE", "", "", "POLE"};
      for (std::size_t i = 0; i < read.Coords.size(); ++i) {
        const CoordinatePoint& got = read.Coords[i];
        const CoordinatePoint& want = written.Coords[i];
        EXPECT_EQ(FieldText(got.name), names[i]);
        EXPECT_EQ(FieldText(got.code), codes[i]);
        EXPECT_EQ(FormatLength(got.n, unit + 1), FormatLength(want.n, unit + 1));
        EXPECT_EQ(FormatLength(got.e, unit + 1), FormatLength(want.e, unit + 1));
        EXPECT_EQ(FormatLength(got.z, unit + 1), FormatLength(want.z, unit + 1));
      }
    }
  }
}

TEST(DxfPoints, ReadWithTheOtherOrderSwapsNorthAndEast) {
  test::SettingsStub settings;
  const Lines lines = Written(WithPoints({MakeCoord("P1", "", 100, 200, 5)}));
  // Lines written in the default order and read with coEnz put group 10's 100 into e and group
  // 20's 200 into n.
  settings.coordOrderIndex = coEnz;
  WorkingData read;
  ASSERT_TRUE(LoadDxfPoints(read, lines, test::CurrentFormats()));
  EXPECT_EQ(read.Coords[0].n, 200);
  EXPECT_EQ(read.Coords[0].e, 100);
}

// A drawing of another program: a comment, header variables, a table of
// layers, entities of other kinds and layers, group codes with leading blanks,
// a point without texts of its own, and mixed CR LF and LF line ends.
constexpr const char* kForeignDrawing =
    "999\r\nwritten by hand\r\n"
    "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n"
    "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nPNTNO\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n"
    "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
    "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 11\r\n5.0\r\n 21\r\n5.0\r\n"
    "  0\nPOINT\n  8\nSURVEY\n 10\n1.5\n 20\n2.5\n 30\n3.5\n"
    "  0\nTEXT\n  8\nNOTES\n 10\n9\n 20\n9\n  1\nnot a name\n"
    "  0\r\nTEXT\r\n  8\r\nPNTNO\r\n 10\r\n10\r\n 20\r\n21\r\n 40\r\n0.8\r\n  1\r\nB7\r\n"
    "  0\r\nTEXT\r\n  8\r\nPNTDESC\r\n 10\r\n10\r\n 20\r\n19\r\n 40\r\n0.8\r\n  1\r\nFENCE\r\n"
    "  0\nCIRCLE\n  8\n0\n 10\n1\n 20\n1\n 40\n2\n"
    "  0\nPOINT\n  8\n0\n 62\n1\n 10\n10.0\n 20\n20.0\n 30\n1.25\n"
    "  0\nPOINT\n 10\n11\n 20\n22\n"
    "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

TEST(DxfPoints, ReadThePointsOfAnotherProgramsDrawing) {
  test::SettingsStub settings;
  test::TempDir dir;
  // Only POINT entities make points. The first POINT comes before any PNTNO or PNTDESC text, so it
  // has no name or code. Those texts then name both later points, because they carry over until
  // replaced, while the NOTES text, the LINE and the CIRCLE are passed over. The old point and the
  // code list are gone after the read.
  const Expected<Lines, FileFault> loaded = LoadLines(dir.Write("drawing.dxf", kForeignDrawing));
  ASSERT_TRUE(loaded.has_value());
  const Lines& lines = *loaded;
  WorkingData data;
  data.Coords.push_back(MakeCoord("OLD", "", 0, 0, 0));
  data.Codes.push_back(FeatureCode{"C"});
  ASSERT_TRUE(LoadDxfPoints(data, lines, test::CurrentFormats()));
  ASSERT_EQ(data.Coords.size(), 3u);
  struct Want {
    const char* name;
    const char* code;
    double n, e, z;
  };
  // Each entity starts from zero: the last point has no height of its own.
  const Want want[] = {{"", "", 1.5, 2.5, 3.5}, {"B7", "FENCE", 10, 20, 1.25}, {"B7", "FENCE", 11, 22, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(FieldText(data.Coords[i].name), want[i].name) << i;
    EXPECT_EQ(FieldText(data.Coords[i].code), want[i].code) << i;
    EXPECT_EQ(data.Coords[i].n, want[i].n) << i;
    EXPECT_EQ(data.Coords[i].e, want[i].e) << i;
    EXPECT_EQ(data.Coords[i].z, want[i].z) << i;
  }
  EXPECT_TRUE(data.Codes.empty());
}

// A drawing saved by a program that ends it with "0", "EOF" and one more "0".
TEST(DxfPoints, OpenADrawingWithOneLineAfterItsLastPair) {
  test::SettingsStub settings;
  test::KeyTexts texts;
  ScriptedDialogs dialogs;
  test::TempDir dir;
  WorkingData source;
  source.Coords.push_back(MakeCoord("P1", "TREE", 100, 200, 5));
  Lines drawing = Written(source);
  // The extra "0" leaves a group code with no value after EOF. Opening through the open command
  // still succeeds with no dialog shown, and the data mode switches from records to coordinates.
  drawing.push_back("0");
  ASSERT_TRUE(SaveLines(dir.File("points.dxf"), drawing).has_value());

  const Expected<std::string, FileFault> read = ReadFileBytes(dir.File("points.dxf"));
  ASSERT_TRUE(read.has_value());
  const std::string& text = *read;
  WorkingData data;
  data.DataMode = dmRecords;
  test::OpenTextShown(data, TextLines::OfText(text), dir.File("points.dxf"));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(data.DataMode, dmCoords);
  ASSERT_EQ(data.Coords.size(), 1u);
  EXPECT_EQ(FieldText(data.Coords[0].name), "P1");
  EXPECT_EQ(data.Coords[0].e, 200);
}

// "\U+" and four hexadecimal digits stand for a character the drawing's code
// page lacks; anything else that starts with a backslash is text.
TEST(DxfPoints, ReadEscapedCharactersOfTextsInCodePage936) {
  // Decoded characters are stored in code page 936, two bytes for each Chinese character here. A
  // surrogate pair, a lone surrogate or a character the code page lacks becomes one _. Eight
  // characters of two bytes make 16, so the 15-byte cut keeps 7 and never half of one. After the
  // byte 0x81 a backslash is the second byte of a double-byte character, so no escape starts
  // there.
  const struct {
    const char* what;
    std::string label;
    std::string name;
  } cases[] = {
      {"Chinese", "\\U+6D4B\\U+70B92", test::Gbk("测点2")},
      {"small hexadecimal letters", "\\U+6d4b", test::Gbk("测")},
      {"ASCII", "P\\U+0031", "P1"},
      {"beyond the basic plane, as a surrogate pair", "\\U+D83D\\U+DE00X", "_X"},
      {"a surrogate alone", "\\U+D83DX", "_X"},
      {"a character code page 936 lacks", "\\U+0E01", "_"},
      {"cut to 15 bytes after decoding", "\\U+6D4B\\U+6D4B\\U+6D4B\\U+6D4B\\U+6D4B\\U+6D4B\\U+6D4B\\U+6D4B",
       test::Gbk("测测测测测测测")},
      {"three digits", "\\U+6D4", "\\U+6D4"},
      {"not hexadecimal", "\\U+6D4G", "\\U+6D4G"},
      {"a sign in the digits", "\\U+-D4B", "\\U+-D4B"},
      {"small u", "\\u+6D4B", "\\u+6D4B"},
      {"a backslash that ends a double-byte character", "\x81\\U+0041", "\x81\\U+0041"},
  };
  test::SettingsStub settings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same label goes on both texts, so name and code must come out alike.
    const Lines drawing = {"0", "SECTION", "2", "ENTITIES", "0", "TEXT", "8", "PNTNO", "1", c.label,
                           "0", "TEXT", "8", "PNTDESC", "1", c.label, "0", "POINT", "10", "1", "0", "ENDSEC"};
    WorkingData data;
    ASSERT_TRUE(LoadDxfPoints(data, drawing, test::CurrentFormats()));
    ASSERT_EQ(data.Coords.size(), 1u);
    EXPECT_EQ(FieldText(data.Coords[0].name), c.name);
    EXPECT_EQ(FieldText(data.Coords[0].code), c.name);
  }
}

// Up to four blank lines may come before the first group code, and blank lines are passed over
// where a group code is due. A lone line after the last pair is tolerated, and points from every
// ENTITIES section are added. The one point seeded beforehand is replaced even when the drawing
// has none.
TEST(DxfPoints, AcceptOddButWholeDrawings) {
  struct Case {
    const char* name;
    Lines lines;
    std::size_t points;
  };
  const Case cases[] = {
      {"no entity section", {"0", "SECTION", "2", "HEADER", "0", "ENDSEC", "0", "EOF"}, 0},
      {"blank lines where group codes stand",
       {"", "0", "SECTION", "2", "ENTITIES", "", "0", "POINT", "", "10", "1", "", "", "20", "2", "0", "ENDSEC", ""},
       1},
      {"four blank lines then a comment", {"", "", "", "", "999", "c", "0", "EOF"}, 0},
      {"one line after the last pair", {"0", "SECTION", "2", "HEADER", "9"}, 0},
      {"two entity sections",
       {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "1", "0", "ENDSEC",
        "0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "2", "0", "ENDSEC", "0", "EOF"},
       2},
  };
  test::SettingsStub settings;
  for (const Case& c : cases) {
    WorkingData data;
    data.Coords.push_back(CoordinatePoint{});
    ASSERT_TRUE(LoadDxfPoints(data, c.lines, test::CurrentFormats())) << c.name;
    EXPECT_EQ(data.Coords.size(), c.points) << c.name;
  }
}

// The read is refused for an empty list, a first line that is not a group code, five leading blank
// lines, a group code or coordinate that is not a number, or a drawing that ends before its entity
// section closes. In every such case the old coordinate, record and code all stay.
TEST(DxfPoints, RefuseADamagedDrawingWithoutChangingAnything) {
  struct Case {
    const char* name;
    Lines lines;
  };
  const Case cases[] = {
      {"no line", {}},
      {"starts with SECTION", {"SECTION", "2", "ENTITIES"}},
      {"five blank lines first", {"", "", "", "", "", "0", "EOF"}},
      {"group code A1", {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "A1", "1", "0", "ENDSEC"}},
      {"coordinate not a number", {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "x", "0", "ENDSEC"}},
      {"ends inside an entity", {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "1", "20"}},
      {"entity section never ends", {"0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "1"}},
  };
  test::SettingsStub settings;
  for (const Case& c : cases) {
    WorkingData data;
    data.Coords.push_back(MakeCoord("OLD", "", 0, 0, 0));
    data.Records.push_back(ZeroedRecord());
    data.Codes.push_back(FeatureCode{"C"});
    EXPECT_FALSE(LoadDxfPoints(data, c.lines, test::CurrentFormats())) << c.name;
    ASSERT_EQ(data.Coords.size(), 1u) << c.name;
    EXPECT_EQ(FieldText(data.Coords[0].name), "OLD") << c.name;
    EXPECT_EQ(data.Records.size(), 1u) << c.name;
    EXPECT_EQ(data.Codes.size(), 1u) << c.name;
  }
}

}  // namespace
}  // namespace velmora
