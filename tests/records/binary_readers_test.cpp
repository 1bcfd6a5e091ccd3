/*
 * Checks how ReadMeasurementFile and ReadCoordinateFile pick a layout reader from the file name,
 * and how every reader fails on a missing path or a folder. Each LayoutFile pairs bytes in one
 * layout with the first line that layout's reader makes from them, so that line tells which reader
 * ran. Files are written under a temporary folder, inside subfolders when the path names them.
 */
#include "records/binary_readers.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/records/binary_test_files.h"
#include "tests/support/byte_builder.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

using test::ByteBuilder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// One file per layout whose first line tells which reader read it.
struct LayoutFile {
  std::string bytes;
  std::string firstLine;
};

LayoutFile Job48File() {
  return {ByteBuilder().U8(1).U8(8).Text("MEA", 9).Zeros(10).F32(0).F64(1).F64(2).F64(3).Str(), "SC      MEA,0.0000,"};
}
// A zero-filled header of `size` bytes, then one note record of the same size, read as a single
// NOTE line.
LayoutFile NoteFile(std::size_t size, std::string_view text) {
  return {ByteBuilder().Zeros(size).U8(8).Text(text, size - 1).Str(), "NOTE    " + std::string(text)};
}
// 48 zero bytes ahead of one 136-byte record: 1 + 15 + 10 + 110 = 136.
LayoutFile Job136File() {
  return {ByteBuilder().Zeros(48).U8(2).Zeros(15).Text("JBF", 10).Zeros(110).Str(), "SC      JBF,0.0000,"};
}
// One 56-byte record: a type byte, a 15-byte name and 40 zero bytes.
LayoutFile Points56File() {
  return {ByteBuilder().U8(11).Text("PTS", 15).Zeros(40).Str(), "SC      PTS,0.0000,"};
}
// One 40-byte record (16 + 24) with no type byte; its height prints as 0 rather than 0.0000, which
// sets it apart from the 56-byte file.
LayoutFile Points40File() { return {ByteBuilder().Text("PTF", 16).Zeros(24).Str(), "SC      PTF,0,"}; }

// The folders in the relative path are made first, because cases such as data.dat/x.mea put the
// file in a subfolder.
std::string WriteAt(const test::TempDir& dir, const std::string& relative, const std::string& bytes) {
  const std::filesystem::path path = std::filesystem::path(dir.Path()) / relative;
  std::filesystem::create_directories(path.parent_path());
  return dir.Write(relative, bytes);
}

// Folder names do not decide the reader, and letter case does not matter, as X.Job and x.PTS show;
// x.mea.bak is still read in the 48-byte layout.
TEST(BinaryReaders, ChooseTheReaderByTheFileName) {
  const struct {
    const char* path;
    test::BinaryReader entry;
    LayoutFile file;
  } cases[] = {
      {"JOB.MEA", ReadMeasurementFile, Job48File()},
      {"data.dat/x.mea", ReadMeasurementFile, Job48File()},
      {"old.mea/x.dat", ReadMeasurementFile, NoteFile(96, "DAT")},
      {"x.mea.bak", ReadMeasurementFile, Job48File()},
      {"X.Job", ReadMeasurementFile, NoteFile(112, "JOB")},
      {"x.jbf", ReadMeasurementFile, Job136File()},
      {"points.coo", ReadCoordinateFile, Job48File()},
      {"pts.ptf/x.coo", ReadCoordinateFile, Job48File()},
      {"x.cor", ReadCoordinateFile, NoteFile(96, "COR")},
      {"x.PTS", ReadCoordinateFile, Points56File()},
      {"a.pts/b.ptf", ReadCoordinateFile, Points40File()},
      {"a.ptf\\b.pts", ReadCoordinateFile, Points56File()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    test::TempDir dir;
    Lines lines;
    EXPECT_TRUE(c.entry(WriteAt(dir, c.path, c.file.bytes), lines).has_value());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.file.firstLine);
  }
}

TEST(BinaryReaders, MeasurementFileWithoutItsExtensionsIsNotOpened) {
  test::TempDir dir;
  // Neither a name without the measurement extensions, though its folder is named data.mea, nor a
  // .coo file is opened. The answer is rrWrongFormat even for a file that does not exist, so the
  // name is judged before any read.
  const std::string folder = dir.File("data.mea");
  std::filesystem::create_directory(folder);
  for (const std::string& path : {folder + "/missing.txt", dir.Write("x.coo", Job48File().bytes)}) {
    Lines lines;
    EXPECT_EQ(test::AnswerOf(ReadMeasurementFile(path, lines)), rrWrongFormat) << path;
    EXPECT_TRUE(lines.empty());
  }
}

// The .mea rule tries the 48-byte layout first and, when that trial meets type byte 0, reads the
// file in the 56-byte layout instead. Lines already in the list stay, and the trial's lines are
// dropped, as the single STA line shows.
TEST(BinaryReaders, MeaRuleFallsBackToThe56ByteLayoutWithoutLinesOfTheTrial) {
  // A station whose first 48 bytes also read as a 48-byte station; the next
  // 48-byte record then starts with the type byte 0.
  const std::string file =
      ByteBuilder().U8(1).U8(1).Text("ST", 9).Zeros(10).F32(1.5).F64(2).F64(1).F64(3).Zeros(8).U8(2).Text("P", 9)
          .Zeros(14).I32(90).I32(180).Zeros(24).Str();
  test::TempDir dir;
  Lines lines = {"JOB     kept"};
  EXPECT_TRUE(ReadMeasurementFile(dir.Write("j.mea", file), lines).has_value());
  // The integers 90 and 180 come out reversed, as HV 180,90.
  EXPECT_THAT(lines, ElementsAre("JOB     kept", "STA     ST,1.5000,", "XYZ     1.0000,2.0000,3.0000",
                                 "SA      P,0.0000,", "HV      180,90"));

  lines = {"JOB     kept"};
  // The .coo rule reads the 48-byte file and adds an ENZ line whose first value is the second of
  // the three doubles.
  EXPECT_TRUE(ReadCoordinateFile(dir.Write("j.coo", Job48File().bytes), lines).has_value());
  EXPECT_THAT(lines, ElementsAre("JOB     kept", Job48File().firstLine, "ENZ     2.0000,1.0000,3.0000"));
}

// Each reader answers rrNotExist for a missing path and rrReadError for a folder, and adds no
// line. The folder has a .mea name, which the measurement rule accepts, so that rule fails only
// when it tries to read.
TEST(BinaryReaders, MissingFilesAndFoldersFailEveryReader) {
  const test::BinaryReader readers[] = {ReadBinaryJob48,    ReadBinaryJob56,    ReadBinaryJob96,
                                        ReadBinaryJob112,   ReadBinaryJob136,   ReadBinaryPoints56,
                                        ReadBinaryPoints40, ReadMeasurementFile, ReadCoordinateFile};
  test::TempDir dir;
  const std::string folder = dir.File("folder.mea");
  std::filesystem::create_directory(folder);
  for (const test::BinaryReader reader : readers) {
    Lines lines;
    EXPECT_EQ(test::AnswerOf(reader(dir.File("missing.mea"), lines)), rrNotExist);
    EXPECT_EQ(test::AnswerOf(reader(folder, lines)), rrReadError);
    EXPECT_TRUE(lines.empty());
  }
}

}  // namespace
}  // namespace velmora
