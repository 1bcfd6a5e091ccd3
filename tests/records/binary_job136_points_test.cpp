/*
 * Feeds hand-built byte images to three binary readers and compares the result code and text lines
 * each produces. One reader takes 136-byte records after a 48-byte header, and the other two read
 * point lists of 56-byte and 40-byte records. Record and the small ByteBuilder helpers place typed
 * values at chosen offsets, and ExpectReadCases runs every named case through the reader. The
 * cases cover empty and short input, each record type, skipped types, names filling their spans
 * and a trailing record cut short.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/binary_readers.h"
#include "tests/records/binary_test_files.h"
#include "tests/support/byte_builder.h"

namespace velmora {
namespace {

using test::ByteBuilder;
using test::ExpectReadCases;
using test::ReadBytes;
using Lines = std::vector<std::string>;

// A record of `size` zero bytes with `parts` written at their offsets.
std::string Record(std::size_t size, std::initializer_list<std::pair<std::size_t, ByteBuilder>> parts) {
  // Bytes not named in `parts` stay zero, so absent fields read as zero or empty.
  std::string record(size, '\0');
  for (const auto& [offset, bytes] : parts) record.replace(offset, bytes.Size(), bytes.Str());
  return record;
}

ByteBuilder U8(std::uint8_t v) { return ByteBuilder().U8(v); }
ByteBuilder F32(float v) { return ByteBuilder().F32(v); }
ByteBuilder F64s(double a, double b, double c) { return ByteBuilder().F64(a).F64(b).F64(c); }
ByteBuilder Text(std::string_view text, std::size_t width) { return ByteBuilder().Text(text, width); }

// Type 3 and 6 records: target height, V, H, slope distance, and the point.
std::string Shot136(int type, std::uint8_t hasPoint = 0) {
  // Layout: type at 0, a 10-byte name at 16, the point flag at 27, height at 48, V, H and slope
  // distance at 56, and the point at 96.
  return Record(136, {{0, U8(type)}, {16, Text("P", 10)}, {27, U8(hasPoint)}, {48, F32(1.5)},
                      {56, F64s(324000, 162000, 12.5)}, {96, F64s(2, 1, 3)}});
}

TEST(BinaryJob136, RecordCases) {
  // Only the header's length matters to these cases; its content is fill.
  const std::string header(48, '\x5A');
  const std::string station =
      Record(136, {{0, U8(1)}, {16, Text("ST", 10)}, {28, F32(1.5)}, {48, F64s(1000, 2000, 50)}});
  const Lines stationLines = {"STA     ST,1.5000,", "XYZ     1000.0000,2000.0000,50.0000"};
  const Lines backsightLines = {"BS      P,1.5000", "HVD     162000,324000,12.5000"};
  // A header shorter than 48 bytes counts as empty, and a header alone reads with no lines. Type 2
  // writes height 0 although 9 is stored at 48, type 6 adds the point only when its flag is set,
  // and HVD lists H before V.
  ExpectReadCases(ReadBinaryJob136, {
      {"empty file", "", rrEmpty, {}},
      {"short header", header.substr(0, 47), rrEmpty, {}},
      {"header only", header, test::kDone, {}},
      {"station", header + station, test::kDone, stationLines},
      {"known point, its text at 26 not written",
       header + Record(136, {{0, U8(2)}, {16, Text("K", 10)}, {26, Text("TXT", 8)}, {48, F32(9)},
                             {56, F64s(2, 1, 3)}}),
       test::kDone, {"SC      K,0.0000,", "NEZ     2.0000,1.0000,3.0000"}},
      {"observed point", header + Shot136(3), test::kDone,
       {"SC      P,1.5000,", "HVD     162000,324000,12.5000", "NEZ     2.0000,1.0000,3.0000"}},
      {"point",
       header + Record(136, {{0, U8(5)}, {16, Text("Q", 10)}, {48, F32(2)}, {56, F64s(4, 5, 6)}}), test::kDone,
       {"SC      Q,2.0000,", "NEZ     4.0000,5.0000,6.0000"}},
      {"backsight without its point", header + Shot136(6, 0), test::kDone, backsightLines},
      {"backsight with its point", header + Shot136(6, 1), test::kDone,
       {backsightLines[0], backsightLines[1], "SC      P,1.5000,", "NEZ     2.0000,1.0000,3.0000"}},
      {"types 0, 4, 7, 100 and 200 skipped",
       header + Shot136(0) + Shot136(4) + Shot136(7) + Shot136(100) + Shot136(200) + station, test::kDone, stationLines},
      {"name fills its span", header + Record(136, {{0, U8(1)}, {16, Text("NAME567890", 10)}, {26, U8('X')}}),
       test::kDone, {"STA     NAME567890,0.0000,", "XYZ     0.0000,0.0000,0.0000"}},
      {"last record cut short", header + station + station.substr(0, 100), test::kDone, stationLines},
  });
}

// One type byte, a 15-byte name, a 16-byte code and three doubles make 56 bytes.
std::string Point56(int type, std::string_view name, std::string_view code) {
  return ByteBuilder().U8(type).Text(name, 15).Text(code, 16).F64(2).F64(1).F64(3).Str();
}

TEST(BinaryPoints56, RecordCases) {
  const Lines pointLines = {"SC      P,0.0000,C", "ENZ     1.0000,2.0000,3.0000"};
  // Unlike the job reader, this reader treats an empty file as done. Type 10 is skipped, while 12
  // or 255 stop with rrUndefinedType and keep the lines already read. The first two doubles come
  // out swapped under ENZ.
  ExpectReadCases(ReadBinaryPoints56, {
      {"empty file", "", test::kDone, {}},
      {"point", Point56(11, "P", "C"), test::kDone, pointLines},
      {"empty name and code", Point56(11, "", ""), test::kDone, {"SC      ,0.0000,", pointLines[1]}},
      {"type 10 skipped", Point56(10, "X", "") + Point56(11, "P", "C"), test::kDone, pointLines},
      {"type 12", Point56(11, "P", "C") + Point56(12, "P", "C"), rrUndefinedType, pointLines},
      {"type 255", Point56(255, "P", "C"), rrUndefinedType, {}},
      {"name and code fill their spans", Point56(11, "N23456789012345", "C234567890123456"), test::kDone,
       {"SC      N23456789012345,0.0000,C234567890123456", pointLines[1]}},
      {"last record cut short", Point56(11, "P", "C") + Point56(11, "P", "C").substr(0, 20), test::kDone, pointLines},
  });
}

TEST(BinaryPoints40, RecordCases) {
  // A 16-byte name and three doubles make the 40-byte record; it has no code, and its height
  // prints as a bare 0.
  const std::string point = ByteBuilder().Text("P", 16).F64(2).F64(1).F64(3).Str();
  const Lines pointLines = {"SC      P,0,", "NEZ     2.0000,1.0000,3.0000"};
  // A trailing 20 bytes, shorter than a record, are ignored.
  ExpectReadCases(ReadBinaryPoints40, {
      {"empty file", "", test::kDone, {}},
      {"two points and 20 bytes", point + point + point.substr(0, 20), test::kDone,
       {pointLines[0], pointLines[1], pointLines[0], pointLines[1]}},
      {"name fills its span", ByteBuilder().Text("N234567890123456", 16).F64(2).F64(1).F64(3).Str(), test::kDone,
       {"SC      N234567890123456,0,", pointLines[1]}},
  });
}

}  // namespace
}  // namespace velmora
