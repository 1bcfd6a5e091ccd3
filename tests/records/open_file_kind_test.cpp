/*
 * Checks SniffFileKind, which takes a path and answers text or binary, or gives a fault for an
 * empty file, a path it cannot open or a failed read. SniffedOf folds that Expected into one enum
 * so each table row can state its answer. Every row writes its bytes to the same temporary file
 * before sniffing it.
 */
#include "records/open_file_kind.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/byte_builder.h"
#include "tests/support/gbk.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf16.h"

namespace velmora {
namespace {

// A sniff's answer as the tables write it.
enum class Sniffed { Text, Binary, Empty, CannotOpen, ReadError };

// A value maps to Text only for fkText and to Binary otherwise. A fault maps by name, and a fault
// value outside the three cases falls through to ReadError.
Sniffed SniffedOf(const Expected<FileKind, SniffFault>& kind) {
  if (kind) return *kind == fkText ? Sniffed::Text : Sniffed::Binary;
  switch (kind.error()) {
    case SniffFault::Empty: return Sniffed::Empty;
    case SniffFault::CannotOpen: return Sniffed::CannotOpen;
    case SniffFault::ReadError: return Sniffed::ReadError;
  }
  return Sniffed::ReadError;
}

struct SniffCase {
  const char* name;
  std::string bytes;
  Sniffed expected;
};

// These rows pin the window. A NUL at byte 100 makes the file binary, while one at byte 101 is not
// seen. DEL, ESC and high bytes that form no character make a file binary, while tab, newline,
// vertical tab, form feed, carriage return and printable ASCII stay text. A code page 936 lead
// byte at byte 100 counts as text only when its second byte follows in the file.
TEST(SniffFileKind, ClassifiesByTheFirstHundredBytes) {
  const SniffCase cases[] = {
      {"empty", "", Sniffed::Empty},
      {"one comma text", "A,B", Sniffed::Text},
      {"white space", "\t\n\v\f\r ~", Sniffed::Text},
      {"NUL as 100th byte", std::string(99, 'A') + '\0', Sniffed::Binary},
      {"NUL as 101st byte", std::string(100, 'A') + '\0', Sniffed::Text},
      {"DEL", "AB\x7f", Sniffed::Binary},
      {"byte order mark", "\xEF\xBB\xBFJOB", Sniffed::Text},
      // UTF-8 whose bytes do not all pair up as code page 936 characters.
      {"UTF-8 CASS line", "测量控制点一号,A,100.5,200.5,10\r\n", Sniffed::Text},
      {"UTF-8 character ending at the 100th byte", std::string(97, 'A') + "测,", Sniffed::Text},
      {"control character", "A\x1B", Sniffed::Binary},
      // Files the program saves with Chinese point names and codes.
      {"CASS line with a Chinese name and code", test::Gbk("1,测量点,路灯,100.0000,200.0000,10.0000\r\n"), Sniffed::Text},
      {"code list", test::Gbk("电杆\r\n路灯\r\n房角\r\n"), Sniffed::Text},
      {"character cut at the 100th byte", std::string(99, 'A') + test::Gbk("点"), Sniffed::Text},
      {"lone high byte", "P1,\x80,1", Sniffed::Binary},
      {"lead byte before DEL", "P1,\xB5\x7F", Sniffed::Binary},
      {"lead byte at the end of the file", "P1,\xB5", Sniffed::Binary},
      {"lead byte as 100th byte, file ends", std::string(99, 'A') + "\xB5", Sniffed::Binary},
      // Text saved as UTF-16, with either mark and without one.
      {"UTF-16 little endian", test::Utf16("测点1,A,1,2,3\r\n", false), Sniffed::Text},
      {"UTF-16 big endian", test::Utf16("P1,A,1,2,3\r\n", true), Sniffed::Text},
      {"UTF-16 without a mark", test::Utf16("P1,A,1,2,3\r\n", false, false), Sniffed::Text},
  };
  test::TempDir dir;
  for (const SniffCase& c : cases)
    EXPECT_EQ(SniffedOf(SniffFileKind(dir.Write("f", c.bytes))), c.expected) << c.name;
}

// Instrument files stay binary whatever their names hold.
TEST(SniffFileKind, InstrumentFilesOfEveryLayoutAreBinary) {
  using test::ByteBuilder;
  // Code page 936 names and codes go into every layout, and each row must still sniff as binary.
  const std::string name = test::Gbk("测点");
  const std::string code = test::Gbk("路灯");
  // A header whose content is not known: here the job's name.
  const auto header = [](std::size_t size) { return ByteBuilder().Text(test::Gbk("一号测站 2024"), size).Str(); };
  const struct {
    const char* layout;
    std::string bytes;
  } files[] = {
      {"48-byte job", ByteBuilder().U8(1).U8(8).Text(name, 9).Text(code, 10).F32(1.5f).F64(2100.5).F64(1100.25)
                          .F64(50.125).Str()},
      {"56-byte job", ByteBuilder().U8(2).U8(8).Text(name, 9).Text(code, 10).F32(1.5f).F64(2100.5).F64(1100.25)
                          .F64(50.125).Zeros(8).Str()},
      {"96-byte job", ByteBuilder().Bytes(header(96)).U8(7).Text(name, 9).Text(code, 22).Zeros(24).F64(2100.5)
                          .F64(1100.25).F64(50.125).F64(1.5).F64(1.75).Str()},
      {"112-byte job", ByteBuilder().Bytes(header(112)).U8(6).Text(name, 30).Text(code, 17).F64(2100.5).F64(1100.25)
                           .F64(50.125).Zeros(24).F64(1.5).F64(1.75).Str()},
      {"136-byte job", ByteBuilder().Bytes(header(48)).U8(5).Zeros(15).Text(name, 10).Zeros(22).F32(1.75f).Zeros(4)
                           .F64(2100.5).F64(1100.25).F64(50.125).Zeros(56).Str()},
      {"56-byte points", ByteBuilder().U8(11).Text(name, 15).Text(code, 16).F64(2100.5).F64(1100.25).F64(50.125)
                             .Str()},
      {"40-byte points", ByteBuilder().Text(name, 16).F64(2100.5).F64(1100.25).F64(50.125).Str()},
  };
  test::TempDir dir;
  for (const auto& file : files) EXPECT_EQ(SniffedOf(SniffFileKind(dir.Write("f", file.bytes))), Sniffed::Binary) << file.layout;
}

// A FIFO, the folder itself, a missing path and the character device /dev/null all give
// CannotOpen, never Empty.
TEST(SniffFileKind, AnythingButARegularFileCannotBeOpened) {
  test::TempDir dir;
  std::string fifo = dir.File("pipe");
  // The FIFO is made owner-only, and nothing ever opens it for writing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO without a writer would block a plain open.
  EXPECT_EQ(SniffedOf(SniffFileKind(fifo)), Sniffed::CannotOpen);
  EXPECT_EQ(SniffedOf(SniffFileKind(dir.Path())), Sniffed::CannotOpen);
  EXPECT_EQ(SniffedOf(SniffFileKind(dir.File("missing"))), Sniffed::CannotOpen);
  EXPECT_EQ(SniffedOf(SniffFileKind("/dev/null")), Sniffed::CannotOpen);
}

}  // namespace
}  // namespace velmora
