/*
 * Checks how instrument binary files open into a WorkingData set. Helpers assemble records byte by
 * byte with ByteBuilder, the fixture writes them into a temporary folder, and
 * test::OpenBinaryShown opens them while ScriptedDialogs logs each dialog as kind, text and
 * caption. A successful open replaces the coordinates, records and codes and sets DataMode. A
 * refused one must show exactly the listed dialogs and leave the set built by HoldingOldData
 * untouched. LoadConvertedCoords and StripBlankLines are also tested directly, and large files are
 * checked against the same reader lines loaded by hand.
 */
#include "records/open_binary_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/binary_readers.h"
#include "records/job_text.h"
#include "records/working_data.h"
#include "tests/records/current_formats.h"
#include "tests/support/byte_builder.h"
#include "tests/support/key_texts.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

// Distance unit index that tests put into settings.distUnitIndex to show that coordinates still
// arrive exactly as stored: north 200 stays 200.0 and is not scaled.
constexpr int kIntlFoot = 2;

// Each test gets its own key texts, settings, dialog log and temporary folder. Cases looped inside
// one test share dialogs.shown, so those loops clear it after each case.
class OpenBinaryDataTest : public ::testing::Test {
 protected:
  test::KeyTexts texts;
  test::SettingsStub settings;
  ScriptedDialogs dialogs;
  test::TempDir dir;
};

// A point list of 40-byte records: name, north, east, height.
std::string PointList(std::initializer_list<std::tuple<const char*, double, double, double>> points) {
  // Each record is 16 + 3 × 8 = 40 bytes, and the tuple gives north first, so {P1, 200, 100, 10}
  // opens as n = 200, e = 100.
  test::ByteBuilder bytes;
  for (const auto& [name, n, e, z] : points) bytes.Text(name, 16).F64(n).F64(e).F64(z);
  return bytes.Str();
}

// A 136-byte-record job: its header and one point record (type 5).
std::string JobWithOnePoint(const char* name, double n, double e, double z) {
  test::ByteBuilder bytes;
  // Traced layout: 48 header bytes, then the record. It holds type byte 5 and 15 zeros, a 10-byte
  // name at record offset 16, and 22 zeros. Then come a 1.5 float at offset 48, 4 zeros, north,
  // east and height as doubles at offsets 56 to 79, and 56 zeros. That is 136 bytes in the record
  // and 184 in the file.
  bytes.Zeros(48).U8(5).Zeros(15).Text(name, 10).Zeros(22).F32(1.5f).Zeros(4).F64(n).F64(e).F64(z).Zeros(56);
  return bytes.Str();
}

// A 48-byte-record job (".mea"): the lead byte, then a station (type 1) and
// slope-distance shots (type 6).
std::string Station48(const char* name) {
  // 1 + 9 + 10 + 4 + 3 × 8 = 48 bytes: type 1, the name, an empty 10-byte field, a 1.5 float and
  // the doubles 2000, 1000, 50.
  return test::ByteBuilder().U8(1).Text(name, 9).Zeros(10).F32(1.5f).F64(2000).F64(1000).F64(50).Str();
}
// Also 48 bytes: type 6, the name, 10 zeros, a 1.25 float, two 32-bit integers and 8 zeros. Then
// comes the float 12.5 at offset 40, which the open reads as the slope distance, and 4 zeros.
std::string Shot48(const char* name) {
  return test::ByteBuilder().U8(6).Text(name, 9).Zeros(10).F32(1.25f).U32(324000).U32(162000).Zeros(8).F32(12.5f)
      .Zeros(4).Str();
}
// Type 8 in the same 48-byte shape as Station48 with doubles 1, 2, 3; the refusal cases put it
// behind lead bytes 0x03 and 0x01.
std::string Point48(const char* name) {
  return test::ByteBuilder().U8(8).Text(name, 9).Zeros(10).F32(0).F64(1).F64(2).F64(3).Str();
}

// Every part a successful open replaces is non-empty here: one coordinate OLD, one code, one
// record, job name OLDJOB and mode dmCodes. A refused open therefore shows as any of these
// changing, and a successful one as them being cleared.
WorkingData HoldingOldData() {
  WorkingData data;
  data.DataMode = dmCodes;
  data.Coords.push_back(MakeCoord("OLD", "", 0, 0, 0));
  data.Codes.push_back(FeatureCode{"C"});
  data.Records.push_back(ZeroedRecord());
  data.JobName = "OLDJOB";
  return data;
}

// The key decides the axis order. ENZ gives east, north, height and NEZ gives north, east, height,
// so the same numbers 100, 200, 10 give e = 100, n = 200 for P1 and n = 100, e = 200 for P2. The
// HVD line makes no point, and the SC line before each point supplies its name and its third-field
// code.
TEST(LoadConvertedCoords, ReadsMetresWhateverUnitIsChosen) {
  test::SettingsStub settings;
  settings.distUnitIndex = kIntlFoot;
  WorkingData data;
  ASSERT_TRUE(LoadConvertedCoords(data, {"SC      P1,0,", "ENZ     100.0000,200.0000,10.0000", "HVD     1,2,3",
                                         "SC      P2,0,WALL", "NEZ     100.0000,200.0000,10.0000"}));
  ASSERT_EQ(data.Coords.size(), 2u);
  EXPECT_EQ(FieldText(data.Coords[0].name), "P1");
  EXPECT_EQ(FieldText(data.Coords[0].code), "");
  EXPECT_EQ(data.Coords[0].e, 100.0);
  EXPECT_EQ(data.Coords[0].n, 200.0);
  EXPECT_EQ(data.Coords[0].z, 10.0);
  EXPECT_EQ(FieldText(data.Coords[1].code), "WALL");
  EXPECT_EQ(data.Coords[1].n, 100.0);
  EXPECT_EQ(data.Coords[1].e, 200.0);
}

// Every failing list returns false and leaves the old coordinate and record in place, so a
// conversion is all or nothing.
TEST(LoadConvertedCoords, RefusesWholeListsThatDoNotConvert) {
  struct Case {
    const char* name;
    Lines lines;
  };
  const Case cases[] = {
      {"no line", {}},
      {"two fields, whatever the key", {"SC      P1,0,", "BS      P1,1.5", "ENZ     1,2,3"}},
      {"not a number", {"SC      P1,0,", "ENZ     1,x,3"}},
      {"no point key", {"HVD     1,2,3"}},
  };
  for (const Case& c : cases) {
    WorkingData data = HoldingOldData();
    EXPECT_FALSE(LoadConvertedCoords(data, c.lines)) << c.name;
    EXPECT_EQ(data.Coords.size(), 1u) << c.name;
    EXPECT_EQ(data.Records.size(), 1u) << c.name;
  }
  // A list holding only a name line still succeeds. Success empties coordinates, records and codes
  // even when no point comes out.
  WorkingData data = HoldingOldData();
  EXPECT_TRUE(LoadConvertedCoords(data, {"SC      P1,0,"}));
  EXPECT_TRUE(data.Coords.empty());
  EXPECT_TRUE(data.Records.empty());
  EXPECT_TRUE(data.Codes.empty());
}

// Lines that are empty or hold only spaces, tabs or a carriage return go; the rest keep their
// order and their trailing space.
TEST(StripBlankLines, KeepsTheOtherLinesInOrder) {
  Lines lines = {"", "A", " \t", "B ", "\r"};
  StripBlankLines(lines);
  EXPECT_EQ(lines, (Lines{"A", "B "}));
}

// With the unit set to feet the 40-byte list still gives n = 200, e = 100. The nameless second
// point is kept, so there are two coordinates, and the old records and codes are cleared.
TEST_F(OpenBinaryDataTest, CoordinateFileBecomesKnownPointsInMetres) {
  settings.distUnitIndex = kIntlFoot;
  WorkingData data = HoldingOldData();
  test::OpenBinaryShown(data, dir.Write("POINTS.PTF", PointList({{"P1", 200, 100, 10}, {"", 1, 2, 3}})));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(data.DataMode, dmCoords);
  ASSERT_EQ(data.Coords.size(), 2u);
  EXPECT_EQ(FieldText(data.Coords[0].name), "P1");
  EXPECT_EQ(data.Coords[0].n, 200.0);
  EXPECT_EQ(data.Coords[0].e, 100.0);
  EXPECT_TRUE(data.Records.empty());
  EXPECT_TRUE(data.Codes.empty());
}

// The job name is the file name without its extension and the instrument name is TotalStation. The
// type-5 record becomes an rtSc record, and the old coordinates go.
TEST_F(OpenBinaryDataTest, MeasurementFileBecomesRecordsUnderTheFileName) {
  WorkingData data = HoldingOldData();
  test::OpenBinaryShown(data, dir.Write("JOB1.JBF", JobWithOnePoint("S1", 1, 2, 3)));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(data.DataMode, dmRecords);
  ASSERT_EQ(data.Records.size(), 1u);
  EXPECT_EQ(data.Records[0].type, rtSc);
  EXPECT_EQ(FieldText(data.Records[0].sc.name), "S1");
  EXPECT_EQ(data.JobName, "JOB1");
  EXPECT_EQ(data.InstName, "TotalStation");
  EXPECT_TRUE(data.Coords.empty());
}

TEST_F(OpenBinaryDataTest, JobWhoseLastRecordIsCutShortKeepsItsWholeRecords) {
  // A lead byte, the station, seven shots and 30 of a shot's 48 bytes make 1 + 8 × 48 + 30 = 415
  // bytes. The cut eighth shot is dropped without a notice, leaving eight records: the station and
  // P1 to P7.
  std::string file = "\x01" + Station48("ST");
  for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6", "P7"}) file += Shot48(name);
  file += Shot48("P8").substr(0, 30);
  WorkingData data = HoldingOldData();
  test::OpenBinaryShown(data, dir.Write("cut.mea", file));
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(data.Records.size(), 8u);
  EXPECT_EQ(data.Records[0].type, rtSta);
  EXPECT_EQ(FieldText(data.Records[7].sd.name), "P7");
  EXPECT_EQ(data.Records[7].sd.slopeDistance, 12.5);
}

// A "," would split the name or code into two fields of the job text.
TEST_F(OpenBinaryDataTest, CommaInANameOrCodeIsReadAsSemicolon) {
  // A 96-byte record: type 1, a 9-byte name, a 22-byte code, 24 zeros, three doubles, a 1.5 double
  // and 8 zeros. In the .dat file it follows a 96-byte zero header.
  const std::string record = test::ByteBuilder().U8(1).Text("ST,1", 9).Text("A,B", 22).Zeros(24).F64(2000)
      .F64(1000).F64(50).F64(1.5).Zeros(8).Str();
  WorkingData data = HoldingOldData();
  test::OpenBinaryShown(data, dir.Write("comma.dat", std::string(96, '\0') + record));
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(data.Records.size(), 1u);
  EXPECT_EQ(FieldText(data.Records[0].sta.name), "ST;1");
  EXPECT_EQ(FieldText(data.Records[0].sta.code), "A;B");

  // Opening a point list over the same set replaces the records just loaded with coordinates, and
  // the comma becomes a semicolon here too.
  test::OpenBinaryShown(data, dir.Write("comma.ptf", PointList({{"P,1", 1, 2, 3}})));
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(data.Coords.size(), 1u);
  EXPECT_EQ(FieldText(data.Coords[0].name), "P;1");
}

TEST_F(OpenBinaryDataTest, RefusedFileTellsWhyAndChangesNoSet) {
  struct Case {
    const char* name;
    std::string fileName;
    std::string bytes;
    bool create;
    std::vector<ScriptedDialogs::Shown> shown;
  };
  // When create is false the path is never written, so the file does not exist. A NaN north is
  // refused with one notice in a point list, but in the 136-byte job an error box comes first and
  // then the notice.
  const Case cases[] = {
      {"unknown extension", "job1", "x", true, {{"notice", "wrong_format", ""}}},
      {"missing measurement file", "gone.mea", "", false, {{"notice", "file_not_exist", ""}}},
      {"empty coordinate file", "empty.coo", "", true, {{"notice", "file_is_empty", ""}}},
      {"point that is not a number", "p.ptf", PointList({{"P1", NAN, 2, 3}}), true,
       {{"notice", "wrong_format", ""}}},
      {"job text that does not load", "j.jbf", JobWithOnePoint("S1", NAN, 2, 3), true,
       {{"box", "ERROR: load record item failed", "Error"}, {"notice", "wrong_format", ""}}},
      // Neither record layout reads the file: the first trial's reason stands.
      {"wrong lead byte", "lead.mea", "\x03" + Point48("P1"), true, {{"notice", "file_wrong_format", ""}}},
      // Read to their end without one whole record: as 56-byte records after
      // the 48-byte ones failed on a last record of an unknown type cut short.
      {"damaged small measurement file", "damaged.mea", "\x01" + Point48("P1") + "\x09", true,
       {{"notice", "file_is_empty", ""}}},
      {"lead byte alone", "alone.mea", "\x01", true, {{"notice", "file_is_empty", ""}}},
      {"record cut short", "cut.mea", "\x01" + Point48("P1").substr(0, 30), true, {{"notice", "file_is_empty", ""}}},
      {"point cut short", "cut.ptf", PointList({{"P1", 1, 2, 3}}).substr(0, 20), true,
       {{"notice", "file_is_empty", ""}}},
  };
  // Each case opens over a fresh old set.
  for (const Case& c : cases) {
    WorkingData data = HoldingOldData();
    const std::string path = c.create ? dir.Write(c.fileName, c.bytes) : dir.File(c.fileName);
    test::OpenBinaryShown(data, path);
    // Dialogs are compared in order by kind, text and caption, then cleared so the next case
    // starts with none.
    ASSERT_EQ(dialogs.shown.size(), c.shown.size()) << c.name;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(dialogs.shown[i].kind, c.shown[i].kind) << c.name;
      EXPECT_EQ(dialogs.shown[i].text, c.shown[i].text) << c.name;
      EXPECT_EQ(dialogs.shown[i].caption, c.shown[i].caption) << c.name;
    }
    dialogs.shown.clear();
    // Nothing of the old set may change: mode, coordinate, record, job name and code.
    EXPECT_EQ(data.DataMode, dmCodes) << c.name;
    ASSERT_EQ(data.Coords.size(), 1u) << c.name;
    EXPECT_EQ(FieldText(data.Coords[0].name), "OLD") << c.name;
    EXPECT_EQ(data.Records.size(), 1u) << c.name;
    EXPECT_EQ(data.JobName, "OLDJOB") << c.name;
    EXPECT_EQ(data.Codes.size(), 1u) << c.name;
  }
}

}  // namespace
// Files far larger than the piece the readers take at once, of every layout,
// with records of several types and names of every length: what opens is
// exactly what the reader's lines give, loaded and saved as job text or read
// as converted points. In the 48-byte job a station and its backsight point
// stand on both sides of the first join between pieces.
TEST_F(OpenBinaryDataTest, LargeFilesOpenAsTheirLinesLoad) {
  // Twenty thousand records per file, with names running from P0 to P19999, two to six characters
  // long.
  constexpr int kRecords = 20000;
  const auto repeat = [](std::string head, const std::function<std::string(const std::string&, int)>& record,
                         int count) {
    for (int i = 0; i < count; ++i) head += record("P" + std::to_string(i % 100000000), i);
    return head;
  };
  using test::ByteBuilder;
  const struct {
    const char* fileName;
    std::string bytes;
  } cases[] = {
      {"big.mea", repeat("\x01", [](const std::string& name, int i) {
         // Records at i % 3 == 1 are stations coded ST whose north grows with i, records at i % 3
         // == 2 are type 4, and the rest are shots. All are 48 bytes behind lead byte 0x01.
         if (i % 3 == 1) return ByteBuilder().U8(1).Text(name, 9).Text("ST", 10).F32(1.5f).F64(2000 + i).F64(1000)
             .F64(50).Str();
         if (i % 3 == 2) return ByteBuilder().U8(4).Text(name, 9).Zeros(10).F32(0).F64(1).F64(i).F64(3).Str();
         return Shot48(name.c_str());
       }, kRecords)},
      {"big56.mea", repeat("\x02", [](const std::string& name, int i) {
         // 56-byte records behind lead byte 0x02, 1 + 9 + 10 + 4 + 4 + 4 + 8 + 8 + 8 bytes. Types
         // 8 and 6 alternate, and the first integer grows with i.
         return ByteBuilder().U8(i % 2 ? 6 : 8).Text(name, 9).Text("TREE", 10).F32(1.5f).I32(324000 + i)
             .I32(162000).Zeros(8).F64(25.25).Zeros(8).Str();
       }, kRecords)},
      {"big.dat", repeat(std::string(96, '\0'), [](const std::string& name, int i) {
         // 96-byte records behind a 96-byte zero header. Types 1 and 6 alternate, eight doubles
         // follow the name and code, and the third double grows with i.
         return ByteBuilder().U8(i % 2 ? 6 : 1).Text(name, 9).Text("TREE", 22).F64(25.25).F64(162000).F64(324000 + i)
             .F64(2100.5).F64(1100.25).F64(50.125).F64(1.5).F64(1.75).Str();
       }, kRecords)},
      {"big.job", repeat(std::string(112, '\0'), [](const std::string& name, int i) {
         // 112-byte records behind a 112-byte header, all type 7: 1 + 30 + 17 + 8 × 8 bytes.
         return ByteBuilder().U8(7).Text(name, 30).Text("TREE", 17).F64(2100.5).F64(1100.25 + i).F64(50.125)
             .F64(162000).F64(324000).F64(25.25).F64(1.5).F64(1.75).Str();
       }, kRecords)},
      {"big.jbf", repeat(std::string(48, '\0'), [](const std::string& name, int i) {
         // 136-byte records behind 48 header bytes. Types 5 and 3 alternate, and the doubles fill
         // offsets 56 to 103 and 120 to 143 of the 1 + 15 + 10 + 22 + 4 + 4 + 136-byte shape.
         return ByteBuilder().U8(i % 2 ? 3 : 5).Zeros(15).Text(name, 10).Zeros(22).F32(1.75f).Zeros(4).F64(324000)
             .F64(162000 + i).F64(25.25).Zeros(16).F64(2100.5).F64(1100.25).F64(50.125).Zeros(16).Str();
       }, kRecords)},
      {"big.pts", repeat("", [](const std::string& name, int i) {
         // Headerless 56-byte points: type 11, a 15-byte name, a 16-byte code and three doubles.
         return ByteBuilder().U8(11).Text(name, 15).Text("TREE", 16).F64(2100.5 + i).F64(1100.25).F64(50.125).Str();
       }, kRecords)},
      {"big.ptf", repeat("", [](const std::string& name, int i) {
         // Headerless 40-byte points as PointList builds them, with the last double growing with
         // i.
         return ByteBuilder().Text(name, 16).F64(2100.5).F64(1100.25).F64(50.125 + i).Str();
       }, kRecords)},
      {"big.cor", repeat(std::string(96, '\0'), [](const std::string& name, int i) {
         // Same shape and header as big.dat, but here the fourth double grows with i instead of
         // the third.
         return ByteBuilder().U8(i % 2 ? 6 : 1).Text(name, 9).Text("TREE", 22).F64(25.25).F64(162000).F64(324000)
             .F64(2100.5 + i).F64(1100.25).F64(50.125).F64(1.5).F64(1.75).Str();
       }, kRecords)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    const std::string path = dir.Write(c.fileName, c.bytes);
    WorkingData opened = HoldingOldData();
    test::OpenBinaryShown(opened, path);
    ASSERT_TRUE(dialogs.shown.empty());

    WorkingData expected = HoldingOldData();
    Lines lines;
    // Record files are checked against the reader's lines placed behind the same JOB and INST
    // lines the open adds, then loaded as job text. The two saved job texts must match byte for
    // byte.
    if (opened.DataMode == dmRecords) {
      lines = {"JOB     " + std::filesystem::path(c.fileName).stem().string(), "INST    TotalStation"};
      ASSERT_TRUE(ReadMeasurementFile(path, lines).has_value());
      ASSERT_TRUE(LoadRecordText(expected, lines).has_value());
      // At least 10000 records must arrive, so a result emptied on both paths cannot pass the
      // comparison.
      EXPECT_GE(opened.Records.size(), static_cast<std::size_t>(kRecords) / 2);
      std::string openedText;
      std::string expectedText;
      WriteJobText(opened, openedText);
      WriteJobText(expected, expectedText);
      EXPECT_TRUE(openedText == expectedText) << "the saved job texts differ";
    } else {
      // Point files go through the coordinate reader, blank-line stripping and
      // LoadConvertedCoords. memcmp then demands identical bytes in every CoordinatePoint,
      // fixed-size name fields included.
      ASSERT_TRUE(ReadCoordinateFile(path, lines).has_value());
      StripBlankLines(lines);
      ASSERT_TRUE(LoadConvertedCoords(expected, lines));
      EXPECT_GE(opened.Coords.size(), static_cast<std::size_t>(kRecords) / 2);
      ASSERT_EQ(opened.Coords.size(), expected.Coords.size());
      EXPECT_EQ(std::memcmp(opened.Coords.data(), expected.Coords.data(), opened.Coords.size() * sizeof(CoordinatePoint)),
                0);
    }
    // Both paths start from the same old set, so sizes and job name must agree whichever branch
    // ran.
    EXPECT_EQ(opened.Records.size(), expected.Records.size());
    EXPECT_EQ(opened.Coords.size(), expected.Coords.size());
    EXPECT_EQ(opened.JobName, expected.JobName);
  }
}

// A record of an unknown type far into a file: the reader's answer, after
// the lines of every record before it were taken.
TEST_F(OpenBinaryDataTest, UnknownRecordFarIntoALargeFileChangesNoSet) {
  // A 96-byte header, 20000 type-8 records of 96 bytes, then one record of type 99. The open
  // refuses with file_undefined_type although every earlier record was read, and it keeps the old
  // record and job name.
  std::string file = std::string(96, '\0');
  for (int i = 0; i < 20000; ++i) file += test::ByteBuilder().U8(8).Text("NOTE", 95).Str();
  file += test::ByteBuilder().U8(99).Zeros(95).Str();
  WorkingData data = HoldingOldData();
  test::OpenBinaryShown(data, dir.Write("late.dat", file));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "file_undefined_type");
  EXPECT_EQ(data.Records.size(), 1u);
  EXPECT_EQ(data.JobName, "OLDJOB");
}

}  // namespace velmora
