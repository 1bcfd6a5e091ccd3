/*
 * Feeds hand-built byte images to the binary job readers with 48-byte and 56-byte records and
 * compares the result code and text lines. Each file starts with a lead byte, and the Coords and
 * Shot helpers lay out station, point and shot records field by field. ReadMeasurementFile on a
 * .mea name is checked end to end, and its lines are loaded as record text. The cases show which
 * types each layout writes, skips or refuses, how a backsight point becomes an azimuth, and how
 * cut-short or unknown records end reading.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/binary_readers.h"
#include "records/job_text.h"
#include "records/working_data.h"
#include "tests/records/binary_test_files.h"
#include "tests/support/byte_builder.h"

namespace velmora {
namespace {

using test::ByteBuilder;
using test::ExpectReadCases;
using test::ReadBytes;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// Stations (1), backsight points (4) and points (8): north, east, height.
std::string Coords48(int type, const char* name, const char* code, float height, double n, double e, double z) {
  // 1+9+10+4+24 bytes make 48, and the coordinates are stored as north, east, height.
  return ByteBuilder().U8(type).Text(name, 9).Text(code, 10).F32(height).F64(n).F64(e).F64(z).Str();
}
// Shots: vertical and horizontal angle in whole seconds, slope distance.
std::string Shot48(int type, const char* name, const char* code, float height, std::uint32_t v, std::uint32_t h,
                   float sd = 0) {
  // The two angles, 8 zero bytes, the distance and 4 more zero bytes bring the record to 48 bytes.
  return ByteBuilder().U8(type).Text(name, 9).Text(code, 10).F32(height).U32(v).U32(h).Zeros(8).F32(sd).Zeros(4).Str();
}
std::string Coords56(int type, const char* name, const char* code, float height, double n, double e, double z) {
  // The 56-byte point is the 48-byte one padded with 8 zeros.
  return Coords48(type, name, code, height, n, e, z) + std::string(8, '\0');
}
std::string Shot56(int type, const char* name, const char* code, float height, std::int32_t v, std::int32_t h,
                   double sd = 0) {
  // Signed angles and a double distance, with wider padding, give 56 bytes.
  return ByteBuilder().U8(type).Text(name, 9).Text(code, 10).F32(height).I32(v).I32(h).Zeros(8).F64(sd).Zeros(8).Str();
}

// Lead byte 1, which both readers accept.
const std::string kLead = std::string(1, '\1');

TEST(BinaryJob48, ReadsEveryRecordTypeOfAJob) {
  // BK1 lies 100 north and 100 east of ST1, so its azimuth is 45 degrees, or 162000 seconds; BK2
  // follows a point rather than the station and writes nothing.
  const std::string file = kLead + Coords48(1, "ST1", "C", 1.5, 2000, 1000, 50) +
                           Coords48(4, "BK1", "", 0, 2100, 1100, 0) + Shot48(2, "P1", "TREE", 1.25, 324000, 648000) +
                           Shot48(3, "", "", 1.0, 324000, 0, 12.5) + Shot48(6, "P2", "", 1.75, 302400, 162000, 25.25) +
                           Shot48(13, "X", "", 0, 0, 0) + Coords48(8, "P3", "X", 2.0, 10.5, 20.25, -1.125) +
                           Coords48(4, "BK2", "", 0, 0, 0, 0);
  const test::ReadOutcome outcome = ReadBytes(ReadMeasurementFile, file, "t.mea");
  EXPECT_EQ(outcome.result, test::kDone);
  // Stations and points come out east first, HV and HVD give H before V, an empty name becomes
  // NONAME, and type 13 writes nothing.
  EXPECT_THAT(outcome.lines,
              ElementsAreArray({"STA     ST1,1.5000,C", "XYZ     1000.0000,2000.0000,50.0000",
                                "BKB     BK1,0.0000,162000", "SA      P1,1.2500,TREE", "HV      648000,324000",
                                "BS      NONAME,1.0000", "HVD     0,324000,12.5000", "SD      P2,1.7500,",
                                "HVD     162000,302400,25.2500", "SC      P3,2.0000,X",
                                "ENZ     20.2500,10.5000,-1.1250"}));

  WorkingData data;
  // The lines must load as record text, which shows that the reader's output is valid input for
  // LoadRecordText.
  EXPECT_TRUE(LoadRecordText(data, outcome.lines).has_value());
  EXPECT_EQ(data.Records.size(), 6u);
}

TEST(BinaryJob48, RecordCases) {
  const std::string station = Coords48(1, "S", "", 1.5, 0, 0, 0);
  const Lines stationLines = {"STA     S,1.5000,", "XYZ     0.0000,0.0000,0.0000"};
  // Prepends the station lines to a case's expected lines.
  const auto withStation = [&](Lines more) {
    Lines all = stationLines;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // 100 south and 100 west of a station at the origin gives 225 degrees, or 810000 seconds.
  const std::string southWest = Coords48(4, "B", "", 0, -100, -100, 0);
  // A backsight point yields BKB only when it comes right after a station, with skipped records
  // allowed between. On the station itself there is no azimuth, and a second one, or one after a
  // shot, yields nothing. Lead bytes 1 and 2 are accepted and 3 is refused. Angles read as
  // unsigned, line breaks become spaces, and an unknown type stops reading even when its record is
  // cut short after the type byte.
  ExpectReadCases(ReadBinaryJob48, {
      {"empty file", "", rrEmpty, {}},
      {"lead byte only", "\2", test::kDone, {}},
      {"wrong lead byte", "\3" + station, rrWrongFormat, {}},
      {"backsight point south-west of the station", kLead + station + southWest, test::kDone,
       withStation({"BKB     B,0.0000,810000"})},
      {"backsight point on the station", kLead + station + Coords48(4, "B", "", 0, 0, 0, 9), test::kDone, stationLines},
      {"second backsight point", kLead + station + southWest + southWest, test::kDone,
       withStation({"BKB     B,0.0000,810000"})},
      {"skipped type 13 between", kLead + station + Shot48(13, "", "", 0, 0, 0) + southWest, test::kDone,
       withStation({"BKB     B,0.0000,810000"})},
      {"shot between", kLead + station + Shot48(2, "P", "", 0, 1, 2) + southWest, test::kDone,
       withStation({"SA      P,0.0000,", "HV      2,1"})},
      {"backsight point without a station", kLead + southWest, test::kDone, {}},
      {"types 5 and 7", kLead + Shot48(5, "A", "c", 0, 1, 2) + Shot48(7, "D", "c", 0, 3, 4, 5), test::kDone,
       {"SA      A,0.0000,c", "HV      2,1", "SD      D,0.0000,c", "HVD     4,3,5.0000"}},
      {"unsigned angles", kLead + Shot48(2, "A", "", 0, 4294967295u, 2147483648u), test::kDone,
       {"SA      A,0.0000,", "HV      2147483648,4294967295"}},
      {"name and code fill their spans", kLead + Coords48(8, "NAME56789", "CODE567890", 0, 1, 2, 3), test::kDone,
       {"SC      NAME56789,0.0000,CODE567890", "ENZ     2.0000,1.0000,3.0000"}},
      {"line breaks in name and code", kLead + Coords48(8, "A\r\nB", "C\nD", 0, 1, 2, 3), test::kDone,
       {"SC      A  B,0.0000,C D", "ENZ     2.0000,1.0000,3.0000"}},
      {"last record cut short", kLead + station + station.substr(0, 30), test::kDone, stationLines},
      {"type 9", kLead + station + Shot48(9, "", "", 0, 0, 0), rrUndefinedType, stationLines},
      {"type byte 200", kLead + Shot48(200, "", "", 0, 0, 0), rrUndefinedType, {}},
      {"unknown type cut short", kLead + "\x09", rrUndefinedType, {}},
  });
}

TEST(BinaryJob56, RecordCases) {
  // In this layout angles are signed, types 3, 6 and 7 all give SD with HVD, types 4 and 8 are
  // both points, and type 13 is refused. A name starting with byte 0x7F marks a deleted record,
  // which is skipped, but type 0 is still refused, so the type is checked first.
  ExpectReadCases(ReadBinaryJob56, {
      {"empty file", "", rrEmpty, {}},
      {"wrong lead byte", std::string(1, '\0'), rrWrongFormat, {}},
      {"station", kLead + Coords56(1, "ST", "", 1.5, 2000, 1000, 50), test::kDone,
       {"STA     ST,1.5000,", "XYZ     1000.0000,2000.0000,50.0000"}},
      {"angles only, types 2 and 5", kLead + Shot56(2, "A", "c", 1, -1, 7) + Shot56(5, "", "", 0, 1, 2), test::kDone,
       {"SA      A,1.0000,c", "HV      7,-1", "SA      NONAME,0.0000,", "HV      2,1"}},
      {"slope distance, types 3, 6 and 7",
       kLead + Shot56(3, "B", "c", 1, 10, 20, 5.5) + Shot56(6, "C", "", 0, 1, 2, 3) + Shot56(7, "D", "e", 0, 1, 2, 3),
       test::kDone,
       {"SD      B,1.0000,c", "HVD     20,10,5.5000", "SD      C,0.0000,", "HVD     2,1,3.0000", "SD      D,0.0000,e",
        "HVD     2,1,3.0000"}},
      {"points, types 4 and 8", kLead + Coords56(4, "P", "c", 2, 1, 2, 3) + Coords56(8, "Q", "", 0, 4, 5, 6), test::kDone,
       {"SC      P,2.0000,c", "ENZ     2.0000,1.0000,3.0000", "SC      Q,0.0000,", "ENZ     5.0000,4.0000,6.0000"}},
      {"deleted record", kLead + Shot56(2, "\x7FP", "", 0, 1, 2), test::kDone, {}},
      {"deleted record of type 0", kLead + Shot56(0, "\x7FP", "", 0, 1, 2), rrUndefinedType, {}},
      {"type 13 after a point", kLead + Coords56(8, "Q", "", 0, 4, 5, 6) + Shot56(13, "", "", 0, 0, 0),
       rrUndefinedType, {"SC      Q,0.0000,", "ENZ     5.0000,4.0000,6.0000"}},
      {"last record cut short", kLead + Coords56(8, "Q", "", 0, 4, 5, 6) + Shot56(2, "A", "", 0, 1, 2).substr(0, 30),
       test::kDone, {"SC      Q,0.0000,", "ENZ     5.0000,4.0000,6.0000"}},
  });
}

}  // namespace
}  // namespace velmora
