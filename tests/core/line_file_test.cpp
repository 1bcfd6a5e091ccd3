#include "toolkit/core/line_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/gbk.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged_user.h"
#include "toolkit/core/text_lines.h"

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

// Every way the readers get a file's lines cuts them as SplitLines does: the
// text walked in memory, its line count, and the file read in pieces of any
// size (a CR LF split between two reads, a line longer than a piece).
TEST(TextLines, CutAsSplitLinesInMemoryAndInPieces) {
  std::string breaksEverywhere;
  const char* breaks[] = {"\r\n", "\n", "\r"};
  for (std::size_t length = 0; length < 20; ++length)
    breaksEverywhere += std::string(length, static_cast<char>('a' + length)) + breaks[length % 3];
  std::vector<std::string> texts = {
      "a\r\nb\rc\nd", "a\r\n", "a\n\nb", "a\r\r\nb", "a\n\r", "\r\n", "", "x\0y\r\n\xB2\xE2"s, "\r",
      "no break at all", breaksEverywhere, breaksEverywhere + "tail",
  };
  for (std::size_t offset = 0; offset < 17; ++offset) texts.push_back(std::string(offset, 'x') + "\r\n" + std::string(9, 'y') + "\r\r");
  test::TempDir dir;
  for (const std::string& text : texts) {
    const Lines expected = SplitLines(text);
    Lines walked;
    for (std::string_view line : TextLines::OfText(text)) walked.emplace_back(line);
    EXPECT_EQ(walked, expected) << text;
    EXPECT_EQ(TextLines::OfText(text).Count(), expected.size()) << text;

    std::string error;
    ASSERT_TRUE(SaveFileBytes(dir.File("text"), text, error)) << error;
    for (std::size_t pieceSize : {1, 2, 3, 8, 4096}) {
      Lines read;
      const auto take = [&](std::string_view piece) {
        for (std::string_view line : TextLines::OfText(piece)) read.emplace_back(line);
        return true;
      };
      ASSERT_TRUE(ReadFileInLinePieces(dir.File("text"), take, error, pieceSize)) << error;
      EXPECT_EQ(read, expected) << text << " in pieces of " << pieceSize;
    }
  }
}

TEST(TextLines, PiecesStopWhenAskedAndAMissingFileIsNamed) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(SaveFileBytes(dir.File("text"), "a\nb\nc\n", error)) << error;
  std::size_t pieces = 0;
  EXPECT_TRUE(ReadFileInLinePieces(dir.File("text"), [&](std::string_view) { return ++pieces < 2; }, error, 2));
  EXPECT_EQ(pieces, 2u);

  EXPECT_FALSE(ReadFileInLinePieces(dir.File("none.txt"), [](std::string_view) { return true; }, error));
  EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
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

// Failure texts are shown as code page 936; paths come in UTF-8.
TEST(LineFile, FailureTextsNameANonAsciiPathInCodePage936) {
  test::TempDir dir;
  const std::string path = dir.File("测量/站点.txt");
  Lines lines;
  std::string readError;
  std::string saveError;
  EXPECT_FALSE(LoadLines(path, lines, readError));
  EXPECT_FALSE(SaveLines(path, {"x"}, saveError));
  for (const std::string& error : {readError, saveError})
    EXPECT_NE(error.find("'" + test::Gbk(path) + "'"), std::string::npos) << error;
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

// The names of the files in `dir`, sorted.
std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveFileBytes, RefusesWhatTheUserMayNotWriteAndChangesNothing) {
  test::UnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << user.WhyNot();
  struct Case {
    const char* name;
    mode_t fileMode;    // 0: no file there yet
    mode_t folderMode;
  };
  const Case cases[] = {
      {"read-only file", 0444, 0755},
      {"read-only file in a read-only folder", 0444, 0555},
      {"new file in a read-only folder", 0, 0555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("old.dat");
    if (c.fileMode) {
      dir.Write("old.dat", "old");
      ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
    }
    ASSERT_EQ(chmod(dir.Path().c_str(), c.folderMode), 0);
    std::string error;
    EXPECT_FALSE(SaveFileBytes(path, "new", error));
    EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EACCES)), std::string::npos) << error;
    EXPECT_EQ(FilesIn(dir.Path()), c.fileMode ? std::vector<std::string>{"old.dat"} : std::vector<std::string>{});
    if (c.fileMode) {
      EXPECT_EQ(dir.Read("old.dat"), "old");
    }
  }
}

// Shared survey folders: the folder is not the user's to write, a file in it
// is. The file is written where it stands and keeps its mode.
TEST(SaveFileBytes, AWritableFileInAFolderTheUserMayNotWriteIsWrittenInPlace) {
  test::UnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << user.WhyNot();
  test::TempDir dir;
  const std::string path = dir.Write("shared.dat", "old content, longer than the new");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
  std::string error;
  EXPECT_TRUE(SaveFileBytes(path, "new", error)) << error;
  EXPECT_EQ(dir.Read("shared.dat"), "new");
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"shared.dat"});
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666u);
}

// The link stays; the file it points to, through any number of links and
// relative to the link's folder, gets the content.
TEST(SaveFileBytes, ALinkKeepsPointingAtTheSavedFile) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  dir.Write("real/data.txt", "old");
  std::filesystem::create_symlink("real/data.txt", dir.File("link.txt"));
  std::filesystem::create_symlink(dir.File("link.txt"), dir.File("link-of-link.txt"));
  std::filesystem::create_symlink("real/new.txt", dir.File("dangling.txt"));
  const std::pair<const char*, const char*> saves[] = {
      {"link.txt", "real/data.txt"}, {"link-of-link.txt", "real/data.txt"}, {"dangling.txt", "real/new.txt"}};
  for (const auto& [link, target] : saves) {
    SCOPED_TRACE(link);
    std::string error;
    EXPECT_TRUE(SaveFileBytes(dir.File(link), link, error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link)));
    EXPECT_EQ(dir.Read(target), link);
  }
  EXPECT_EQ(FilesIn(dir.File("real")), (std::vector<std::string>{"data.txt", "new.txt"}));
}

// A tmpfs of a few pages on a folder, mounted in a mount namespace of this
// process's own so that nobody else sees it.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& folder) : folder_(folder) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0) {
      whyNot_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
    }
  }
  ~SmallFileSystem() {
    if (whyNot_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  const std::string& WhyNot() const { return whyNot_; }

 private:
  std::string folder_;
  std::string whyNot_;
};

TEST(SaveFileBytes, AFullFileSystemKeepsTheOldFile) {
  test::TempDir dir;
  SmallFileSystem small(dir.Path());
  if (!small.WhyNot().empty()) GTEST_SKIP() << small.WhyNot();
  const std::string path = dir.Write("old.txt", "old");
  std::string error;
  EXPECT_FALSE(SaveFileBytes(path, std::string(64 * 1024, 'x'), error));
  EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
  EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
  EXPECT_EQ(dir.Read("old.txt"), "old");
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"old.txt"});
}

// Written in place, the new content's room is taken before the old content
// is touched.
TEST(SaveFileBytes, AFullFileSystemKeepsTheOldFileWrittenInPlace) {
  test::TempDir dir;
  SmallFileSystem small(dir.Path());
  if (!small.WhyNot().empty()) GTEST_SKIP() << small.WhyNot();
  const std::string path = dir.Write("old.txt", "old");
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
  test::UnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << user.WhyNot();
  std::string error;
  EXPECT_FALSE(SaveFileBytes(path, std::string(64 * 1024, 'x'), error));
  EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
  EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
  EXPECT_EQ(dir.Read("old.txt"), "old");
}

}  // namespace
}  // namespace velmora
