#include "records/open_file_kind.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "records/open_error_texts.h"
#include "tests/support/key_texts.h"
#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

struct SniffCase {
  const char* name;
  std::string bytes;
  FileKind expected;
};

TEST(SniffFileKind, ClassifiesByTheFirstHundredBytes) {
  const SniffCase cases[] = {
      {"empty", "", fkEmpty},
      {"one comma text", "A,B", fkText},
      {"white space", "\t\n\v\f\r ~", fkText},
      {"NUL as 100th byte", std::string(99, 'A') + '\0', fkBinary},
      {"NUL as 101st byte", std::string(100, 'A') + '\0', fkText},
      {"DEL", "AB\x7f", fkBinary},
      {"byte order mark", "\xEF\xBB\xBFJOB", fkBinary},
      {"code page 936 character", "P1,\xB5\xE3,1,2,3", fkBinary},
      {"control character", "A\x1B", fkBinary},
  };
  test::TempDir dir;
  for (const SniffCase& c : cases)
    EXPECT_EQ(SniffFileKind(dir.Write("f", c.bytes)), c.expected) << c.name;
}

TEST(SniffFileKind, AnythingButARegularFileCannotBeOpened) {
  test::TempDir dir;
  std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO without a writer would block a plain open.
  EXPECT_EQ(SniffFileKind(fifo), fkCannotOpen);
  EXPECT_EQ(SniffFileKind(dir.Path()), fkCannotOpen);
  EXPECT_EQ(SniffFileKind(dir.File("missing")), fkCannotOpen);
  EXPECT_EQ(SniffFileKind("/dev/null"), fkCannotOpen);
}

TEST(OpenErrorTexts, NameEveryKindAndResult) {
  test::KeyTexts texts;
  EXPECT_EQ(OpenErrorText(fkText), "NO ERROR(Text File)");
  EXPECT_EQ(OpenErrorText(fkBinary), "NO ERROR(Binary File)");
  EXPECT_EQ(OpenErrorText(fkCannotOpen), "file_unable_open");
  EXPECT_EQ(OpenErrorText(fkEmpty), "file_is_empty");
  EXPECT_EQ(OpenErrorText(fkReadError), "file_read_error");
  EXPECT_EQ(OpenErrorText(0), "file_undefined_error_code");

  const char* readerKeys[] = {"load_successfully", "file_not_exist",      "file_is_empty",   "file_read_error",
                              "file_undefined_type", "file_bad_data", "file_wrong_format"};
  for (int result = 0; result >= -6; --result) EXPECT_EQ(ReaderErrorText(result), readerKeys[-result]);
  EXPECT_EQ(ReaderErrorText(1), "file_undefined_error_code");
  EXPECT_EQ(ReaderErrorText(-7), "file_undefined_error_code");
}

}  // namespace
}  // namespace velmora
