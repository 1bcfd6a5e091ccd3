#include "road/road_table_files.h"
#include "tests/support/road_elements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using test::MakeElement;

// Makes count headers named H0, H1 and so on; writers join them with commas on the header line.
Cells Headers(int count) {
  Cells headers;
  for (int i = 0; i < count; ++i) headers.push_back("H" + std::to_string(i));
  return headers;
}

// Fields are trimmed and cut at the count. Trailing empty fields are kept only where commas mark
// them, so "P1,1,2,3" gives four fields, not seven. A line with no comma, a leading comma, or only
// blanks gives no fields at all.
TEST(SplitRoadLine, TakesTrimmedFieldsUpToTheLayoutsCount) {
  struct Case {
    const char* name;
    const char* line;
    std::size_t count;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"plain", "a,b,c", 3, {"a", "b", "c"}},
      {"blanks around fields", "  a , b ,c  ", 3, {"a", "b", "c"}},
      {"fields beyond the count dropped", "a,b,c,d", 2, {"a", "b"}},
      {"trailing empty fields", "P1,1,2,3,,,", 7, {"P1", "1", "2", "3", "", "", ""}},
      {"a short line keeps its last field", "P1,1,2,3", 7, {"P1", "1", "2", "3"}},
      {"leading comma gives nothing", ",a,b", 3, {}},
      {"no comma gives nothing", "abc", 3, {}},
      {"blank line gives nothing", "   ", 3, {}},
      {"blanks inside a field kept", "a b,c", 2, {"a b", "c"}},
  };
  for (const Case& c : cases) {
    const RoadFields fields = SplitRoadLine(c.line, c.count);
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.fields) << c.name;
  }
}

TEST(RoadTableFiles, IntersectionPointsReloadWithTheirEnteredValues) {
  IntersectionPoint start;
  start.Name = "JD0";
  start.North = 1000.125;
  start.East = 500.25;
  start.Mileage = 100;
  IntersectionPoint curve;
  curve.Name = "JD1";
  curve.North = 1300.0 / 3.0;
  curve.East = 800.5;
  curve.Mileage = 523.4;
  curve.Radius = 250;
  curve.EntryClothoidLength = 40;
  curve.ExitClothoidLength = 35;
  curve.TurnDirection = "R";
  curve.DeflectionAngle = 0.7;
  curve.ZH = 480;
  const std::string text = IntersectionFileText(Headers(17), {start, curve});
  const Lines lines = SplitLines(text);
  // A header plus one line per point.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "H0,H1,H2,H3,H4,H5,H6,H7,H8,H9,H10,H11,H12,H13,H14,H15,H16");
  // The row has 17 columns: the entered values come first, then the computed turn R, deflection
  // 0.7 and ZH 480. Computed columns that were never set are written as 0.
  EXPECT_EQ(lines[2], "JD1,433.333333333333,800.5,523.4,250,40,35,R,0.7,0,0,0,0,480,0,0,0");

  const Expected<std::vector<IntersectionPoint>, TableRefusal> reread = ReadIntersectionLines(TextLines::OfText(text));
  ASSERT_TRUE(reread);
  const std::vector<IntersectionPoint>& read = *reread;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Name, "JD0");
  EXPECT_EQ(read[0].North, 1000.125);
  EXPECT_EQ(read[0].East, 500.25);
  EXPECT_EQ(read[0].Mileage, 100);
  EXPECT_EQ(read[1].Name, "JD1");
  // Written to the 15 significant digits the grid shows.
  EXPECT_NEAR(read[1].North, curve.North, 1e-11);
  EXPECT_EQ(read[1].Radius, 250);
  EXPECT_EQ(read[1].EntryClothoidLength, 40);
  EXPECT_EQ(read[1].ExitClothoidLength, 35);
  EXPECT_EQ(read[1].Mileage, 523.4);
  // Computed columns are not read back; the next calculation recomputes them.
  EXPECT_EQ(read[1].TurnDirection, "");
  EXPECT_EQ(read[1].DeflectionAngle, 0);
  EXPECT_EQ(read[1].ZH, 0);
}

// Empty fields and fields missing from a short line read as 0, and the blank line between the rows
// gives no point.
TEST(RoadTableFiles, IntersectionEmptyOrMissingNumbersReadAsZero) {
  const Expected<std::vector<IntersectionPoint>, TableRefusal> reread =
      ReadIntersectionLines(Lines{"header", "JD1,1,2,3,,,", "", "JD2,4,5"});
  ASSERT_TRUE(reread);
  const std::vector<IntersectionPoint>& read = *reread;
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Mileage, 3);
  EXPECT_EQ(read[0].Radius, 0);
  EXPECT_EQ(read[0].EntryClothoidLength, 0);
  EXPECT_EQ(read[0].ExitClothoidLength, 0);
  // A short line leaves nothing of the line before it.
  EXPECT_EQ(read[1].East, 5);
  EXPECT_EQ(read[1].Mileage, 0);
}

// The element file has two blocks: a start block with north, east, start mileage and azimuth at 15
// decimals, then a header and one row per element. Start mileage and azimuth are read only from
// the start block, so later elements come back with 0. Each element's north and east are read.
// StartPointEntered is set wherever they are not both 0.
TEST(RoadTableFiles, ElementsReloadOnlyTheFirstKeepingStartMileageAndAzimuth) {
  Element line = MakeElement(etLine, 150);
  line.StartMileage = 1200.5;
  line.North = 4000.125;
  line.East = 300.75;
  line.Azimuth = 0.785398163397448;
  Element spiral = MakeElement(etClothoid, 60, 0, "L");
  spiral.EndRadius = -400;
  spiral.StartMileage = 1350.5;
  spiral.Azimuth = 0.9;
  Element arc = MakeElement(etArc, 80, -400, "L");
  arc.StartMileage = 1410.5;
  arc.North = 7.25;
  arc.East = 12.5;
  const std::string text = ElementFileText(Headers(9), {line, spiral, arc});
  const Lines lines = SplitLines(text);
  // Two lines for the start block, one header line, and three element rows.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "X0 ,Y0 ,S0 ,Azi0 ");
  EXPECT_EQ(lines[1], "4000.125000000000000,300.750000000000000,1200.500000000000000,0.785398163397448");
  EXPECT_EQ(lines[2], "H0,H1,H2,H3,H4,H5,H6,H7,H8");
  // The clothoid's row begins with the letter S and holds end radius -400, length 60 and turn L.
  // Its last two fields are its start mileage and azimuth, which reading ignores.
  EXPECT_EQ(lines[4], "S,0,-400,60,L,0,0,1350.5,0.9");

  const Expected<ElementLines, TableRefusal> reread = ReadElementLines(TextLines::OfText(text));
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->skippedLines, 0);
  const std::vector<Element>& read = reread->elements;
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].ElementType, etLine);
  EXPECT_EQ(read[0].North, 4000.125);
  EXPECT_EQ(read[0].East, 300.75);
  EXPECT_EQ(read[0].StartMileage, 1200.5);
  EXPECT_EQ(read[0].Azimuth, 0.785398163397448);
  EXPECT_EQ(read[0].Length, 150);
  EXPECT_EQ(read[1].ElementType, etClothoid);
  EXPECT_EQ(read[1].EndRadius, -400);
  EXPECT_EQ(read[1].TurnDirection, "L");
  EXPECT_EQ(read[1].StartMileage, 0);
  EXPECT_EQ(read[1].Azimuth, 0);
  EXPECT_EQ(read[2].ElementType, etArc);
  EXPECT_EQ(read[2].North, 7.25);
  EXPECT_EQ(read[2].East, 12.5);
  EXPECT_EQ(read[2].StartMileage, 0);
  // A start point written as 0, 0 is none; the builder computes it.
  EXPECT_TRUE(read[0].StartPointEntered);
  EXPECT_FALSE(read[1].StartPointEntered);
  EXPECT_TRUE(read[2].StartPointEntered);
}

// Lines with no field, here "no comma" and ",A,1", are skipped and counted. The arc row of five
// fields has no start point. The unknown letter Q reads as a clothoid that keeps its start point
// 9, 8. A file holding only the start header still gives one zeroed clothoid.
TEST(RoadTableFiles, ElementLinesWithoutFieldsAreSkippedAndShortFilesStillGiveTheFirst) {
  Expected<ElementLines, TableRefusal> reread = ReadElementLines(
      Lines{"X0", "1,2,3,0.5", "h", "L,0,0,100,", "no comma", ",A,1", "A,-50,-50,30,L", "Q,1,1,1,R,9,8"});
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->skippedLines, 2);
  std::vector<Element> read = reread->elements;
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[1].ElementType, etArc);
  EXPECT_EQ(read[1].North, 0);  // five fields: no start point
  EXPECT_EQ(read[2].ElementType, etClothoid);  // an unknown letter
  EXPECT_EQ(read[2].North, 9);
  EXPECT_EQ(read[2].East, 8);

  reread = ReadElementLines(Lines{"X0 ,Y0 ,S0 ,Azi0 "});
  ASSERT_TRUE(reread);
  read = reread->elements;
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].ElementType, etClothoid);
  EXPECT_EQ(read[0].North, 0);
  EXPECT_EQ(read[0].Length, 0);
}

// Columns are written as mileage, elevation, grade before, grade after and radius, with CRLF line
// ends. HasCurve is not written; on reading it is derived from the radius, so 500 gives 1 while 0
// and -1 give 0. Even a radius of 0.0001 counts as a curve.
TEST(RoadTableFiles, GradeBreaksReloadAndMarkTheirCurves) {
  std::vector<GradeBreak> gradeBreaks = {
      {.Mileage = 0, .HasCurve = 0, .Elevation = 50.5, .Radius = -1, .Grade1 = 0, .Grade2 = 12.5},
      {.Mileage = 400, .HasCurve = 1, .Elevation = 55.5, .Radius = 500, .Grade1 = 12.5, .Grade2 = -8},
      {.Mileage = 900, .HasCurve = 0, .Elevation = 51.5, .Radius = 0, .Grade1 = -8, .Grade2 = 0}};
  const std::string text = GradeBreakFileText(Headers(5), gradeBreaks);
  EXPECT_EQ(text, "H0,H1,H2,H3,H4\r\n0,50.5,0,12.5,-1\r\n400,55.5,12.5,-8,500\r\n900,51.5,-8,0,0\r\n");
  const Expected<std::vector<GradeBreak>, TableRefusal> reread = ReadGradeBreakLines(TextLines::OfText(text));
  ASSERT_TRUE(reread);
  const std::vector<GradeBreak>& read = *reread;
  ASSERT_EQ(read.size(), 3u);
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].Mileage, gradeBreaks[i].Mileage);
    EXPECT_EQ(read[i].Elevation, gradeBreaks[i].Elevation);
    EXPECT_EQ(read[i].Grade1, gradeBreaks[i].Grade1);
    EXPECT_EQ(read[i].Grade2, gradeBreaks[i].Grade2);
    EXPECT_EQ(read[i].Radius, gradeBreaks[i].Radius);
    EXPECT_EQ(read[i].HasCurve, gradeBreaks[i].HasCurve) << i;
  }
  EXPECT_EQ(HasCurveFor(0.0001), 1);
}

TEST(RoadTableFiles, StationsReloadTheirMileagesOnly) {
  // Written as mileage, north, east, elevation, then the left and right north, east and elevation.
  // Only the mileage is read back.
  Station computed{.Mileage = 120.5, .East = 2, .North = 1, .Elevation = 3, .LeftEast = 5, .LeftNorth = 4,
                .LeftElevation = 6, .RightEast = 8, .RightNorth = 7, .RightElevation = 9};
  const std::string text = StationFileText(Headers(10), {computed});
  const Lines lines = SplitLines(text);
  EXPECT_EQ(lines[1], "120.5,1,2,3,4,5,6,7,8,9");
  Expected<std::vector<Station>, TableRefusal> reread = ReadStationLines(TextLines::OfText(text));
  ASSERT_TRUE(reread);
  std::vector<Station> read = *reread;
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Mileage, 120.5);
  EXPECT_EQ(read[0].North, 0);
  EXPECT_EQ(read[0].RightElevation, 0);

  // The header line is skipped and the blank line gives no station. Blanks around " 25.5 " are
  // trimmed, and "\"100\" rest" still reads as mileage 100.
  reread = ReadStationLines(Lines{"K", "0", " 25.5 ", "", "\"100\" rest"});
  ASSERT_TRUE(reread);
  read = *reread;
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[2].Mileage, 100);
}

// The refusal names the line of the row at fault, after the rows before it.
TEST(RoadTableFiles, AFieldThatIsNotANumberStopsReadingAtItsLine) {
  const auto refusedAt = [](const auto& read) { return read ? 0 : read.error().line; };
  EXPECT_EQ(refusedAt(ReadIntersectionLines(Lines{"h", "A,1,2,3", "B,x,2,3", "C,1,2,3"})), 3u);
  // No empty-means-0 rule for elements.
  EXPECT_EQ(refusedAt(ReadElementLines(Lines{"X0", "1,2,3,4", "h", "L,0,0,100,", "A,,1,5,R"})), 5u);
  EXPECT_EQ(refusedAt(ReadElementLines(Lines{"X0", "1,x,3,4", "h", "L,0,0,100,"})), 2u);
  // Unlike intersection points, grade breaks refuse an empty field.
  EXPECT_EQ(refusedAt(ReadGradeBreakLines(Lines{"h", "0,1,2,3,4", "5,1,,3,4"})), 3u);
  // 1e400 overflows a double and is refused like text.
  EXPECT_EQ(refusedAt(ReadStationLines(Lines{"h", "1", "1e400", "3"})), 3u);
  // Element lines without a field passed over before the refused one.
  const Expected<ElementLines, TableRefusal> skipped =
      ReadElementLines(Lines{"X0", "1,2,3,4", "h", "L,0,0,100,", "none", "A,,1,5,R"});
  ASSERT_FALSE(skipped);
  // Even a refused read reports how many fieldless lines it passed over first.
  EXPECT_EQ(skipped.error().skippedLines, 1);
}

// A grade break row of six fields is refused, as is a start block of five and an element row of
// ten. An element row of nine fields, one of them empty, is still accepted.
TEST(RoadTableFiles, RowsWithMoreFieldsThanTheLayoutAreRefused) {
  EXPECT_FALSE(ReadGradeBreakLines(Lines{"h", "0,1,2,3,4", "5,1,2,3,4,6"}));
  EXPECT_TRUE(ReadElementLines(Lines{"X0", "1,2,3,4", "h", "L,0,0,100,,0,0,0,0"}));
  EXPECT_FALSE(ReadElementLines(Lines{"X0", "1,2,3,4,5", "h", "L,0,0,100,"}));
  EXPECT_FALSE(ReadElementLines(Lines{"X0", "1,2,3,4", "h", "L,0,0,100,", "A,1,1,5,R,0,0,0,0,0"}));
}

}  // namespace
}  // namespace velmora
