#include "records/open_binary_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/working_data.h"
#include "tests/support/byte_builder.h"
#include "tests/support/key_texts.h"
#include "tests/support/settings_stub.h"
#include "tests/support/temp_dir.h"
#include "toolkit/core/scripted_dialogs.h"

namespace velmora {
namespace {

constexpr int kIntlFoot = 2;

class OpenBinaryDataTest : public ::testing::Test {
 protected:
  test::KeyTexts texts;
  test::SettingsStub settings;
  ScriptedDialogs dialogs;
  test::TempDir dir;
};

// A point list of 40-byte records: name, north, east, height.
std::string PointList(std::initializer_list<std::tuple<const char*, double, double, double>> points) {
  test::ByteBuilder bytes;
  for (const auto& [name, n, e, z] : points) bytes.Text(name, 16).F64(n).F64(e).F64(z);
  return bytes.Str();
}

// A 136-byte-record job: its header and one point record (type 5).
std::string JobWithOnePoint(const char* name, double n, double e, double z) {
  test::ByteBuilder bytes;
  bytes.Zeros(48).U8(5).Zeros(15).Text(name, 10).Zeros(22).F32(1.5f).Zeros(4).F64(n).F64(e).F64(z).Zeros(56);
  return bytes.Str();
}

// A 48-byte-record job (".mea"): the lead byte, then a station (type 1) and
// slope-distance shots (type 6).
std::string Station48(const char* name) {
  return test::ByteBuilder().U8(1).Text(name, 9).Zeros(10).F32(1.5f).F64(2000).F64(1000).F64(50).Str();
}
std::string Shot48(const char* name) {
  return test::ByteBuilder().U8(6).Text(name, 9).Zeros(10).F32(1.25f).U32(324000).U32(162000).Zeros(8).F32(12.5f)
      .Zeros(4).Str();
}
std::string Point48(const char* name) {
  return test::ByteBuilder().U8(8).Text(name, 9).Zeros(10).F32(0).F64(1).F64(2).F64(3).Str();
}

WorkingData HoldingOldData() {
  WorkingData data;
  data.DataMode = dmCodes;
  data.Coords.push_back(MakeCoord("OLD", "", 0, 0, 0));
  data.Codes.push_back(code_item{"C"});
  data.Records.push_back(ZeroedRecord());
  data.JobName = "OLDJOB";
  return data;
}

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
  WorkingData data = HoldingOldData();
  EXPECT_TRUE(LoadConvertedCoords(data, {"SC      P1,0,"}));
  EXPECT_TRUE(data.Coords.empty());
  EXPECT_TRUE(data.Records.empty());
  EXPECT_TRUE(data.Codes.empty());
}

TEST(StripBlankLines, KeepsTheOtherLinesInOrder) {
  Lines lines = {"", "A", " \t", "B ", "\r"};
  StripBlankLines(lines);
  EXPECT_EQ(lines, (Lines{"A", "B "}));
}

TEST_F(OpenBinaryDataTest, CoordinateFileBecomesKnownPointsInMetres) {
  settings.distUnitIndex = kIntlFoot;
  WorkingData data = HoldingOldData();
  OpenBinaryData(data, dir.Write("POINTS.PTF", PointList({{"P1", 200, 100, 10}, {"", 1, 2, 3}})));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(data.DataMode, dmCoords);
  ASSERT_EQ(data.Coords.size(), 2u);
  EXPECT_EQ(FieldText(data.Coords[0].name), "P1");
  EXPECT_EQ(data.Coords[0].n, 200.0);
  EXPECT_EQ(data.Coords[0].e, 100.0);
  EXPECT_TRUE(data.Records.empty());
  EXPECT_TRUE(data.Codes.empty());
  EXPECT_TRUE(data.Memo1.empty());
}

TEST_F(OpenBinaryDataTest, MeasurementFileBecomesRecordsUnderTheFileName) {
  WorkingData data = HoldingOldData();
  OpenBinaryData(data, dir.Write("JOB1.JBF", JobWithOnePoint("S1", 1, 2, 3)));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(data.DataMode, dmRecords);
  ASSERT_EQ(data.Records.size(), 1u);
  EXPECT_EQ(data.Records[0].type, rtSc);
  EXPECT_EQ(FieldText(data.Records[0].sc.name), "S1");
  EXPECT_EQ(data.JobName, "JOB1");
  EXPECT_EQ(data.InstName, "TotalStation");
  EXPECT_TRUE(data.Coords.empty());
  EXPECT_TRUE(data.Memo1.empty());
}

TEST_F(OpenBinaryDataTest, JobWhoseLastRecordIsCutShortKeepsItsWholeRecords) {
  std::string file = "\x01" + Station48("ST");
  for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6", "P7"}) file += Shot48(name);
  file += Shot48("P8").substr(0, 30);
  WorkingData data = HoldingOldData();
  OpenBinaryData(data, dir.Write("cut.mea", file));
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(data.Records.size(), 8u);
  EXPECT_EQ(data.Records[0].type, rtSta);
  EXPECT_EQ(FieldText(data.Records[7].sd.name), "P7");
  EXPECT_EQ(data.Records[7].sd.slope_dist, 12.5);
}

// A "," would split the name or code into two fields of the job text.
TEST_F(OpenBinaryDataTest, CommaInANameOrCodeIsReadAsSemicolon) {
  const std::string record = test::ByteBuilder().U8(1).Text("ST,1", 9).Text("A,B", 22).Zeros(24).F64(2000)
      .F64(1000).F64(50).F64(1.5).Zeros(8).Str();
  WorkingData data = HoldingOldData();
  OpenBinaryData(data, dir.Write("comma.dat", std::string(96, '\0') + record));
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_EQ(data.Records.size(), 1u);
  EXPECT_EQ(FieldText(data.Records[0].sta.name), "ST;1");
  EXPECT_EQ(FieldText(data.Records[0].sta.code), "A;B");

  OpenBinaryData(data, dir.Write("comma.ptf", PointList({{"P,1", 1, 2, 3}})));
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
  const Case cases[] = {
      {"unknown extension", "job1", "x", true, {{"notice", "wrong_format", ""}}},
      {"missing measurement file", "gone.mea", "", false, {{"notice", "file_not_exist", ""}}},
      {"empty coordinate file", "empty.coo", "", true, {{"notice", "file_is_empty", ""}}},
      {"point that is not a number", "p.ptf", PointList({{"P1", NAN, 2, 3}}), true,
       {{"notice", "wrong_format", ""}}},
      {"job text that does not load", "j.jbf", JobWithOnePoint("S1", NAN, 2, 3), true,
       {{"box", "ERROR: load record item failed", "Error"}, {"notice", "wrong_format", ""}}},
      // Neither record layout reads whole records from it: the first trial's
      // answer stands, not an empty job.
      {"damaged small measurement file", "damaged.mea", "\x01" + Point48("P1") + "\x09", true,
       {{"notice", "file_undefined_type", ""}}},
      // Read to their end without one whole record.
      {"lead byte alone", "alone.mea", "\x01", true, {{"notice", "file_is_empty", ""}}},
      {"record cut short", "cut.mea", "\x01" + Point48("P1").substr(0, 30), true, {{"notice", "file_is_empty", ""}}},
      {"point cut short", "cut.ptf", PointList({{"P1", 1, 2, 3}}).substr(0, 20), true,
       {{"notice", "file_is_empty", ""}}},
  };
  for (const Case& c : cases) {
    WorkingData data = HoldingOldData();
    const std::string path = c.create ? dir.Write(c.fileName, c.bytes) : dir.File(c.fileName);
    OpenBinaryData(data, path);
    ASSERT_EQ(dialogs.shown.size(), c.shown.size()) << c.name;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(dialogs.shown[i].kind, c.shown[i].kind) << c.name;
      EXPECT_EQ(dialogs.shown[i].text, c.shown[i].text) << c.name;
      EXPECT_EQ(dialogs.shown[i].caption, c.shown[i].caption) << c.name;
    }
    dialogs.shown.clear();
    EXPECT_EQ(data.DataMode, dmCodes) << c.name;
    ASSERT_EQ(data.Coords.size(), 1u) << c.name;
    EXPECT_EQ(FieldText(data.Coords[0].name), "OLD") << c.name;
    EXPECT_EQ(data.Records.size(), 1u) << c.name;
    EXPECT_EQ(data.JobName, "OLDJOB") << c.name;
    EXPECT_EQ(data.Codes.size(), 1u) << c.name;
    EXPECT_TRUE(data.Memo1.empty()) << c.name;
  }
}

}  // namespace
}  // namespace velmora
