/*
 * Checks the 96-byte and 112-byte job readers by building records with ByteBuilder, putting each
 * case's bytes after a header of filler, and comparing the read result and every text line against
 * a table. Record96 and Record112 lay out the same Values in each layout's own field order and
 * widths, so most expected lines serve both layouts. One further test passes the lines of a read
 * through LoadRecordText, showing that a value the reader still turns into text can make the whole
 * load fail.
 */
#include <limits>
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
using Lines = std::vector<std::string>;

// With these defaults each field prints differently, so the expected lines show which field went
// where: e 1 before n 2 in XYZ and ENZ, ih 1.5 in STA, and th 1.25 in BS, SA, SD and SC.
struct Values {
  const char* name = "P";
  const char* code = "C";
  // h and v print as whole numbers, so 3600.4 shows as 3600, while sd and the heights print with
  // four decimals.
  double sd = 10, h = 3600.4, v = 324000, n = 2, e = 1, z = 3, ih = 1.5, th = 1.25;
};

// Type byte, 9-byte name, 22-byte code and eight doubles: 1 + 9 + 22 + 64 = 96 bytes, exactly one
// record.
std::string Record96(int type, const Values& x = {}) {
  return ByteBuilder().U8(type).Text(x.name, 9).Text(x.code, 22).F64(x.sd).F64(x.h).F64(x.v).F64(x.n).F64(x.e)
      .F64(x.z).F64(x.ih).F64(x.th).Str();
}
// Same eight doubles but a 30-byte name and a 17-byte code (1 + 30 + 17 + 64 = 112), with n, e and
// z first and sd sixth.
std::string Record112(int type, const Values& x = {}) {
  return ByteBuilder().U8(type).Text(x.name, 30).Text(x.code, 17).F64(x.n).F64(x.e).F64(x.z).F64(x.h).F64(x.v)
      .F64(x.sd).F64(x.ih).F64(x.th).Str();
}
// Type 8 carries free text in every byte after the type byte, so the text is given recordSize - 1
// bytes and the record keeps the layout's full size.
std::string Note(int recordSize, std::string_view text) {
  return ByteBuilder().U8(8).Text(text, recordSize - 1).Str();
}

// A header that is not looked into.
const std::string kHeader96(96, '\xA5');
const std::string kHeader112(112, '\xA5');

const char* const kStation = "STA     P,1.5000,C";
const char* const kXyz = "XYZ     1.0000,2.0000,3.0000";
const char* const kBs = "BS      P,1.2500";
const char* const kHvd = "HVD     3600,324000,10.0000";
const char* const kSc = "SC      P,1.2500,C";
const char* const kEnz = "ENZ     1.0000,2.0000,3.0000";
const char* const kBkb = "BKB     P,3600,324000";

// Types 1 to 7 and 11 each give a fixed run of lines, type 10 is passed over, and types 0, 9, 12
// and 255 stop the read with rrUndefinedType but keep the lines already made. A note turns CR and
// LF into blanks; v -0.5 becoming -1 shows halves rounding away from zero; a trailing piece
// shorter than a record is dropped without error.
TEST(BinaryJob96, RecordCases) {
  ExpectReadCases(ReadBinaryJob96, {
      {"header only", "", test::kDone, {}},
      {"station", Record96(1), test::kDone, {kStation, kXyz}},
      {"backsight", Record96(2), test::kDone, {kBs, kHvd}},
      {"angles only", Record96(3), test::kDone, {"SA      P,1.2500,C", "HV      3600,324000"}},
      {"slope distance", Record96(4), test::kDone, {"SD      P,1.2500,C", kHvd}},
      {"backsight by angles", Record96(5), test::kDone, {kBkb}},
      {"observed point", Record96(6), test::kDone, {kSc, kHvd, kEnz}},
      {"point, types 7 and 11", Record96(7) + Record96(11), test::kDone, {kSc, kEnz, kSc, kEnz}},
      {"type 10 skipped", Record96(10) + Record96(5), test::kDone, {kBkb}},
      {"type 9", Record96(5) + Record96(9), rrUndefinedType, {kBkb}},
      {"type 0", Record96(0), rrUndefinedType, {}},
      {"type 12", Record96(12), rrUndefinedType, {}},
      {"type 255", Record96(255), rrUndefinedType, {}},
      {"note with a line break", Note(96, "a,b\r\n"), test::kDone, {"NOTE    a,b  "}},
      {"empty note", Note(96, ""), test::kDone, {"NOTE    "}},
      {"note filling the record", Note(96, std::string(95, 'n')), test::kDone, {"NOTE    " + std::string(95, 'n')}},
      {"empty name, half seconds", Record96(5, {.name = "", .h = 3600.6, .v = -0.5}), test::kDone, {"BKB     ,3601,-1"}},
      {"name without a zero byte", Record96(5, {.name = "NAME56789"}), test::kDone, {"BKB     NAME56789,3600,324000"}},
      {"last record cut short", Record96(5) + Record96(1).substr(0, 54), test::kDone, {kBkb}},
  }, kHeader96);
}

TEST(BinaryJob96, HeaderCases) {
  // An empty file and one cut inside the header both read as rrEmpty, whereas a whole header with
  // no record gives kDone in the table above.
  EXPECT_EQ(ReadBytes(ReadBinaryJob96, "").result, rrEmpty);
  EXPECT_EQ(ReadBytes(ReadBinaryJob96, kHeader96.substr(0, 50)).result, rrEmpty);
}

TEST(BinaryJob96, FileWithANonFiniteValueFailsToLoad) {
  // The reader still turns the infinite h into text and answers kDone; LoadRecordText is what
  // refuses, and it adds none of the records, not even the valid first one.
  const test::ReadOutcome outcome =
      ReadBytes(ReadBinaryJob96, kHeader96 + Record96(4) + Record96(4, {.h = std::numeric_limits<double>::infinity()}));
  ASSERT_EQ(outcome.result, test::kDone);
  WorkingData data;
  const Expected<void, JobTextAnswer> loaded = LoadRecordText(data, outcome.lines);
  ASSERT_FALSE(loaded.has_value());
  EXPECT_EQ(loaded.error(), JobTextAnswer::kBadRecord);
  EXPECT_TRUE(data.Records.empty());
}

// Unlike the 96-byte layout, type 2 gives a BKB line when sd is 0, types 6 and 7 swap meanings,
// and types 5 and 9 are skipped along with 10, while 12 and 0 stop the read.
TEST(BinaryJob112, RecordCases) {
  ExpectReadCases(ReadBinaryJob112, {
      {"header only", "", test::kDone, {}},
      {"station", Record112(1), test::kDone, {kStation, kXyz}},
      {"backsight", Record112(2, {.sd = 0.001}), test::kDone, {kBs, "HVD     3600,324000,0.0010"}},
      {"backsight without slope distance", Record112(2, {.sd = 0}), test::kDone, {kBkb}},
      {"angles only", Record112(3), test::kDone, {"SA      P,1.2500,C", "HV      3600,324000"}},
      {"slope distance", Record112(4), test::kDone, {"SD      P,1.2500,C", kHvd}},
      {"point, types 6 and 11", Record112(6) + Record112(11), test::kDone, {kSc, kEnz, kSc, kEnz}},
      {"observed point", Record112(7), test::kDone, {kSc, kHvd, kEnz}},
      {"types 5, 9 and 10 skipped", Record112(5) + Record112(9) + Record112(10) + Record112(1), test::kDone,
       {kStation, kXyz}},
      {"type 12", Record112(1) + Record112(12), rrUndefinedType, {kStation, kXyz}},
      {"type 0", Record112(0), rrUndefinedType, {}},
      {"note with a line break", Note(112, "a,b\r\n"), test::kDone, {"NOTE    a,b  "}},
      {"note filling the record", Note(112, std::string(111, 'n')), test::kDone, {"NOTE    " + std::string(111, 'n')}},
      {"name and code fill their spans",
       Record112(6, {.name = "N23456789012345678901234567890", .code = "C2345678901234567"}), test::kDone,
       {"SC      N23456789012345678901234567890,1.2500,C2345678901234567", kEnz}},
      {"last record cut short", Record112(1) + Record112(1).substr(0, 100), test::kDone, {kStation, kXyz}},
  }, kHeader112);
  // A file one byte short of the 112-byte header reads as empty, as with the 96-byte layout.
  EXPECT_EQ(ReadBytes(ReadBinaryJob112, kHeader112.substr(0, 111)).result, rrEmpty);
}

}  // namespace
}  // namespace velmora
