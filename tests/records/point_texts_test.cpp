/*
 * Checks the CASS and GTS-7 point text readers and writer and the coord3 reader. The coordinate
 * order and distance unit set on the settings stub decide which column is north or east and how
 * feet become metres. A refused text leaves every set of the working data as it was, while an
 * accepted one replaces its own set and empties some others. The order and unit reach the readers
 * only through the stub, so each test sets them before it calls test::CurrentFormats().
 */
#include "records/point_texts.h"

#include <gtest/gtest.h>

#include "records/working_data.h"
#include "tests/records/current_formats.h"
#include "tests/records/save_sample_job.h"
#include "tests/support/settings_stub.h"

namespace velmora {
namespace {

// Indices into the settings' distance unit list; units_test maps 0, 1 and 2 to metres, US feet and
// international feet.
constexpr int kMetre = 0, kUsFoot = 1, kIntlFoot = 2;


// A working data object with one of everything, to see what a reader empties.
WorkingData FilledData() {
  // Every set holds one entry and both names are filled, so a test can tell which of them a loader
  // emptied, replaced or left alone.
  WorkingData data;
  data.Records.push_back(ZeroedRecord());
  data.JobName = "J";
  data.InstName = "I";
  data.Coords.push_back(MakeCoord("OLD", "", 1, 2, 3));
  data.Codes.push_back(FeatureCode{"OLDCODE"});
  data.Coords3.push_back(PointWithOffsets{});
  data.RoadRows.push_back({"K0"});
  return data;
}

TEST(PointTexts, ReadPlaneCoordinatesInTheCurrentOrderAndUnit) {
  struct Case {
    int layout;
    int order;
    int unit;
    const char* line;
    double n, e, z;
  };
  // 328.0840 international feet is 100 m (328.0840 × 0.3048), while in US feet 100 m is 328.0833.
  // 16.4042 ft is 5 m in both within the 1e-4 tolerance. With coEnz the first coordinate is east,
  // so the same line gives n 200 and e 100.
  const Case cases[] = {
      {CassCoordText, coNez, kMetre, "P1,TREE,100.0000,200.0000,5.0000", 100, 200, 5},
      {CassCoordText, coEnz, kMetre, "P1,TREE,100.0000,200.0000,5.0000", 200, 100, 5},
      {Gts7CoordText, coNez, kMetre, "P1,100.0000,200.0000,5.0000,TREE", 100, 200, 5},
      {Gts7CoordText, coEnz, kMetre, "P1,100.0000,200.0000,5.0000,TREE", 200, 100, 5},
      {CassCoordText, coNez, kIntlFoot, "P1,TREE,328.0840,656.1680,16.4042", 100, 200, 5},
      {Gts7CoordText, coEnz, kUsFoot, "P1,328.0833,656.1667,16.4042,TREE", 200, 100, 5},
  };
  for (const Case& c : cases) {
    // Built inside the loop, so each case starts from the stub's defaults and no order or unit
    // carries over from the case before.
    test::SettingsStub settings;
    settings.coordOrderIndex = c.order;
    settings.distUnitIndex = c.unit;
    WorkingData data;
    const FormatSettings formats = test::CurrentFormats();
    // Only the layout picks the loader; the GTS-7 line carries its code last instead of second,
    // and both must give the same point.
    const bool loaded = c.layout == CassCoordText ? LoadCassCoords(data, Lines{c.line}, formats)
                                                  : LoadGts7Coords(data, Lines{c.line}, formats);
    ASSERT_TRUE(loaded) << c.line;
    ASSERT_EQ(data.Coords.size(), 1u);
    const CoordinatePoint& p = data.Coords[0];
    EXPECT_EQ(FieldText(p.name), "P1");
    EXPECT_EQ(FieldText(p.code), "TREE");
    EXPECT_NEAR(p.n, c.n, 1e-4) << c.line;
    EXPECT_NEAR(p.e, c.e, 1e-4) << c.line;
    EXPECT_NEAR(p.z, c.z, 1e-4) << c.line;
  }
}

TEST(PointTexts, WriteBackWhatTheyReadInEveryOrderAndUnit) {
  // Each text must come back byte for byte in every unit and order. That covers a negative value,
  // a zero, a value near 1e5 with four decimals and an empty code, which in GTS-7 leaves a
  // trailing comma.
  const Lines cass = {"P1,TREE,328.0840,656.1680,16.4042", "P2,,-1.2345,0.0000,100000.0001"};
  const Lines gts7 = {"P1,328.0840,656.1680,16.4042,TREE", "P2,-1.2345,0.0000,100000.0001,"};
  for (int unit : {kMetre, kUsFoot, kIntlFoot}) {
    for (int order : {coNez, coEnz}) {
      test::SettingsStub settings;
      settings.distUnitIndex = unit;
      settings.coordOrderIndex = order;
      WorkingData data;
      std::string written;
      // The same data object is reused, so the GTS-7 load below must replace the CASS points
      // rather than add to them for its output to match.
      ASSERT_TRUE(LoadCassCoords(data, cass, test::CurrentFormats()));
      WriteCoordText(data, written, CassCoordText, test::CurrentFormats());
      EXPECT_EQ(SplitLines(written), cass) << "unit " << unit << " order " << order;
      // WriteCoordText appends to the string, so the string is cleared between the two writes.
      written.clear();
      ASSERT_TRUE(LoadGts7Coords(data, gts7, test::CurrentFormats()));
      WriteCoordText(data, written, Gts7CoordText, test::CurrentFormats());
      EXPECT_EQ(SplitLines(written), gts7) << "unit " << unit << " order " << order;
    }
  }
}

TEST(PointTexts, ReadFieldsAsDelimitedTextSplitsThem) {
  test::SettingsStub settings;
  WorkingData data;
  // Quoted fields keep blanks and commas, unquoted fields lose the blanks around them, and an
  // empty code field is allowed.
  ASSERT_TRUE(LoadCassCoords(data, Lines{"\"P 1\",\"A,B\",1,2,3", "P2 , , 4 ,5,6"}, test::CurrentFormats()));
  ASSERT_EQ(data.Coords.size(), 2u);
  EXPECT_EQ(FieldText(data.Coords[0].name), "P 1");
  EXPECT_EQ(FieldText(data.Coords[0].code), "A,B");
  EXPECT_EQ(FieldText(data.Coords[1].name), "P2");
  EXPECT_EQ(FieldText(data.Coords[1].code), "");
  EXPECT_EQ(data.Coords[1].n, 4.0);
}

TEST(PointTexts, RefuseADamagedFileWithoutChangingAnything) {
  struct Case {
    const char* why;
    Lines lines;
  };
  // A blank is refused inside an unquoted name, and an empty line counts as damage even at the
  // end. An empty coordinate is refused rather than read as zero.
  const Case cases[] = {
      {"no line", {}},
      {"blank inside a name", {"P 1,TREE,1,2,3"}},
      {"empty last line", {"P1,TREE,1,2,3", ""}},
      {"four fields", {"P1,1,2,3"}},
      {"not a number", {"P1,TREE,1,2,3", "P2,TREE,1,x,3"}},
      {"empty coordinate", {"P1,TREE,,2,3"}},
  };
  test::SettingsStub settings;
  for (const Case& c : cases) {
    WorkingData data = FilledData();
    // Each damaged text must be refused by all three readers, and FilledData's sets must survive
    // all three attempts.
    EXPECT_FALSE(LoadCassCoords(data, c.lines, test::CurrentFormats())) << c.why;
    EXPECT_FALSE(LoadGts7Coords(data, c.lines, test::CurrentFormats())) << c.why;
    EXPECT_FALSE(LoadCoord3Text(data, c.lines, test::CurrentFormats())) << c.why;
    EXPECT_EQ(data.Records.size(), 1u) << c.why;
    EXPECT_EQ(data.JobName, "J") << c.why;
    ASSERT_EQ(data.Coords.size(), 1u) << c.why;
    EXPECT_EQ(FieldText(data.Coords[0].name), "OLD") << c.why;
    EXPECT_EQ(data.Codes.size(), 1u) << c.why;
    EXPECT_EQ(data.Coords3.size(), 1u) << c.why;
  }
}

TEST(PointTexts, AcceptedFileReplacesItsSetAndEmptiesTheOthers) {
  test::SettingsStub settings;
  WorkingData data = FilledData();
  // A CASS load replaces Coords and empties the records, both names and the code list, but it
  // leaves the coord3 points and road rows alone.
  ASSERT_TRUE(LoadCassCoords(data, Lines{"P1,TREE,1,2,3"}, test::CurrentFormats()));
  EXPECT_EQ(data.Coords.size(), 1u);
  EXPECT_EQ(FieldText(data.Coords[0].name), "P1");
  EXPECT_TRUE(data.Records.empty());
  EXPECT_EQ(data.JobName, "");
  EXPECT_EQ(data.InstName, "");
  EXPECT_TRUE(data.Codes.empty());
  EXPECT_EQ(data.Coords3.size(), 1u);
  EXPECT_EQ(data.RoadRows.size(), 1u);

  data = FilledData();
  // Coord3 lines hold eight fields: a name, three coordinates in the current order, three extra
  // lengths and a code. With coEnz and international feet, 328.0840 and 656.1680 become e 100 and
  // n 200. 3.2808, 6.5617, 9.8425 and 13.1234 become 1, 2, 3 and 4 m.
  settings.coordOrderIndex = coEnz;
  settings.distUnitIndex = kIntlFoot;
  ASSERT_TRUE(LoadCoord3Text(data, Lines{"Q1,328.0840,656.1680,3.2808,6.5617,9.8425,13.1234,POLE", "Q2,1,2,3,4,5,6,"},
                             test::CurrentFormats()));
  ASSERT_EQ(data.Coords3.size(), 2u);
  const PointWithOffsets& q = data.Coords3[0];
  EXPECT_EQ(FieldText(q.name), "Q1");
  EXPECT_EQ(FieldText(q.code), "POLE");
  EXPECT_NEAR(q.e, 100, 1e-4);
  EXPECT_NEAR(q.n, 200, 1e-4);
  EXPECT_NEAR(q.z, 1, 1e-4);
  EXPECT_NEAR(q.extraDh, 2, 1e-4);
  EXPECT_NEAR(q.extraDo, 3, 1e-4);
  EXPECT_NEAR(q.extraDv, 4, 1e-4);
  // The trailing comma of Q2 gives an empty code.
  EXPECT_EQ(FieldText(data.Coords3[1].code), "");
  EXPECT_EQ(data.Coords.size(), 1u) << "the known points stay";
  EXPECT_TRUE(data.Records.empty());
  EXPECT_TRUE(data.Codes.empty());
}

TEST(PointTexts, WriteNamelessPointsAsNonameAndNothingForNoPoints) {
  test::SettingsStub settings;
  // These FormatSettings set only pointTextOrder, and the expected texts are in metres with four
  // decimals.
  FormatSettings nez;
  nez.pointTextOrder = coNez;
  FormatSettings enz;
  enz.pointTextOrder = coEnz;
  // MakeCoord takes north before east, so in ENZ order the values 1, 2 are written 2.0000,1.0000.
  EXPECT_EQ(FormatCoordLine(MakeCoord("", "", 1, 2, 3), CassCoordText, nez), "NONAME,,1.0000,2.0000,3.0000");
  EXPECT_EQ(FormatCoordLine(MakeCoord("", "", 1, 2, 3), Gts7CoordText, enz), "NONAME,2.0000,1.0000,3.0000,");
  WorkingData data;
  // Writing with no points must leave the existing text unchanged: no header and no empty line.
  std::string text = "kept\r\n";
  WriteCoordText(data, text, CassCoordText, test::CurrentFormats());
  EXPECT_EQ(text, "kept\r\n");
}

}  // namespace
}  // namespace velmora
