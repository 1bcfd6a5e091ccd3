#include "toolkit/core/line_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace velmora {
namespace {

using namespace std::string_literals;

TEST(SplitLines, SplitsAtEveryKindOfLineBreak) {
  const std::pair<std::string, Lines> cases[] = {
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n", {"a"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},  // LF then a lone CR: two breaks
      {"\r\n", {""}},
      {"", {}},
      {"x\0y\r\n\xB2\xE2"s, {"x\0y"s, "\xB2\xE2"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines) << text;
}

TEST(LineFile, SavesWithCrLfAndLoadsBack) {
  test::TempDir dir;
  std::string error;
  const Lines lines = {"JOB,demo", "", "PT1\t\xB2\xE2", "tail"};
  ASSERT_TRUE(SaveLines(dir.File("job.txt"), lines, error)) << error;
  EXPECT_EQ(dir.Read("job.txt"), "JOB,demo\r\n\r\nPT1\t\xB2\xE2\r\ntail\r\n");

  Lines loaded;
  ASSERT_TRUE(LoadLines(dir.File("job.txt"), loaded, error)) << error;
  EXPECT_EQ(loaded, lines);
}

TEST(LineFile, ReportsAMissingFile) {
  test::TempDir dir;
  Lines lines = {"old"};
  std::string error;
  EXPECT_FALSE(LoadLines(dir.File("none.txt"), lines, error));
  EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST(SaveFileBytes, ReplacesTheFileAndKeepsItsPermissions) {
  test::TempDir dir;
  const std::string path = dir.Write("data.txt", "old content that is longer");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(SaveFileBytes(path, "new", error)) << error;
  EXPECT_EQ(dir.Read("data.txt"), "new");
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SaveFileBytes, GivesANewFileTheUsualPermissions) {
  test::TempDir dir;
  const mode_t previous = umask(027);
  std::string error;
  const bool saved = SaveFileBytes(dir.File("new.txt"), "x", error);
  umask(previous);
  ASSERT_TRUE(saved) << error;
  struct stat info {};
  ASSERT_EQ(stat(dir.File("new.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SaveFileBytes, FailureLeavesNoTemporaryFileAndNamesTheTarget) {
  test::TempDir dir;
  const std::string folderTarget = dir.File("folder");
  ASSERT_EQ(mkdir(folderTarget.c_str(), 0755), 0);
  const std::string missingFolderTarget = dir.File("missing/file.txt");

  for (const std::string& target : {folderTarget, missingFolderTarget}) {
    std::string error;
    EXPECT_FALSE(SaveFileBytes(target, "data", error)) << target;
    EXPECT_NE(error.find(target), std::string::npos) << error;
  }
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) entries += entry.path() != folderTarget;
  EXPECT_EQ(entries, 0) << "a temporary file was left behind";
}

}  // namespace
}  // namespace velmora
