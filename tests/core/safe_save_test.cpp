/*
 * Checks SaveFileBytes against real files. It must replace content and keep the mode, and it must
 * give a new file the mode the umask allows. It must write through symbolic links and write in
 * place when only the file is writable. Every failure must name the target and errno and leave
 * neither a temporary file nor a changed old file. Some cases need an unprivileged user or a
 * private tmpfs and are skipped when those cannot be had.
 */
#include "toolkit/core/safe_save.h"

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

#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged_user.h"

namespace velmora {
namespace {

using namespace std::string_literals;

TEST(SaveFileBytes, ReplacesTheFileAndKeepsItsPermissions) {
  test::TempDir dir;
  const std::string path = dir.Write("data.txt", "old content that is longer");
  // The old content is longer than "new", so reading back exactly "new" shows that nothing of the
  // old bytes remains.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(SaveFileBytes(path, "new").has_value());
  EXPECT_EQ(dir.Read("data.txt"), "new");
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // Masking with 07777 keeps only the permission bits and drops the file-type bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SaveFileBytes, GivesANewFileTheUsualPermissions) {
  test::TempDir dir;
  // Umask 027 removes group write and every bit for others, so 0640 is what the umask leaves. The
  // old mask is restored right after the call so that other tests keep it.
  const mode_t previous = umask(027);
  const FileDone saved = SaveFileBytes(dir.File("new.txt"), "x");
  umask(previous);
  ASSERT_TRUE(saved.has_value());
  struct stat info {};
  ASSERT_EQ(stat(dir.File("new.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// There are two targets that cannot be written: a path that is a folder, and a file in a folder
// that does not exist.
TEST(SaveFileBytes, FailureLeavesNoTemporaryFileAndNamesTheTarget) {
  test::TempDir dir;
  const std::string folderTarget = dir.File("folder");
  ASSERT_EQ(mkdir(folderTarget.c_str(), 0755), 0);
  const std::string missingFolderTarget = dir.File("missing/file.txt");

  for (const std::string& target : {folderTarget, missingFolderTarget}) {
    const FileDone saved = SaveFileBytes(target, "data");
    ASSERT_FALSE(saved.has_value()) << target;
    EXPECT_EQ(saved.error().path, target);
  }
  int entries = 0;
  // Counts every entry except the folder made above, so any file that a failed save left beside
  // the target shows up here.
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
  // Skips the test, printing the reason, when no unprivileged user can be taken.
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
    // A file mode of 0 makes no file, so the last case tries to create a new file in a read-only
    // folder.
    if (c.fileMode) {
      dir.Write("old.dat", "old");
      ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
    }
    // The folder is made read-only only after the file is written, since writing the file needs
    // the folder writable.
    ASSERT_EQ(chmod(dir.Path().c_str(), c.folderMode), 0);
    const FileDone saved = SaveFileBytes(path, "new");
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().path, path);
    EXPECT_EQ(saved.error().error, EACCES);
    // The listing must hold only the old file, or nothing at all, so no temporary file may be left
    // behind.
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
  EXPECT_TRUE(SaveFileBytes(path, "new").has_value());
  EXPECT_EQ(dir.Read("shared.dat"), "new");
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"shared.dat"});
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666u);
}

// The link stays; the file it points to, through any number of links and
// relative to the link's folder, gets the content.
TEST(SaveFileBytes, ALinkKeepsPointingAtTheSavedFile) {
  // The first link is relative, so it resolves from the link's own folder. The second points at
  // the first by an absolute path. The third points at a file that does not exist yet.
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
    EXPECT_TRUE(SaveFileBytes(dir.File(link), link).has_value());
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link)));
    EXPECT_EQ(dir.Read(target), link);
  }
  // The dangling link's target was created by the save, and no other file appeared beside the real
  // ones.
  EXPECT_EQ(FilesIn(dir.File("real")), (std::vector<std::string>{"data.txt", "new.txt"}));
}

// A tmpfs of a few pages on a folder, mounted in a mount namespace of this
// process's own so that nobody else sees it.
class SmallFileSystem {
 public:
  // unshare(CLONE_NEWNS) gives the process its own mount namespace. Remounting "/" as recursively
  // private stops the later mount from spreading to other namespaces. A 16 KiB tmpfs then covers
  // the folder. If any step fails, strerror(errno) is recorded and the mount is never used.
  explicit SmallFileSystem(const std::string& folder) : folder_(folder) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0) {
      whyNot_ = std::string("cannot mount a small file system: ") + std::strerror(errno);
    }
  }
  ~SmallFileSystem() {
    // Unmounts only when the mount succeeded. MNT_DETACH lets it go even while something inside is
    // still in use.
    if (whyNot_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  const std::string& WhyNot() const { return whyNot_; }

 private:
  std::string folder_;
  std::string whyNot_;
};

// The new content of 64 KiB cannot fit in the 16 KiB tmpfs, so the save must fail with ENOSPC. The
// old file must keep "old", with no partial file left.
TEST(SaveFileBytes, AFullFileSystemKeepsTheOldFile) {
  test::TempDir dir;
  SmallFileSystem small(dir.Path());
  if (!small.WhyNot().empty()) GTEST_SKIP() << small.WhyNot();
  const std::string path = dir.Write("old.txt", "old");
  const FileDone saved = SaveFileBytes(path, std::string(64 * 1024, 'x'));
  ASSERT_FALSE(saved.has_value());
  EXPECT_EQ(saved.error().path, path);
  EXPECT_EQ(saved.error().error, ENOSPC);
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
  // A writable file in a read-only folder sends the save down the in-place path, as the
  // shared-folder test above shows.
  ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
  test::UnprivilegedUser user;
  if (!user.Active()) GTEST_SKIP() << user.WhyNot();
  const FileDone saved = SaveFileBytes(path, std::string(64 * 1024, 'x'));
  ASSERT_FALSE(saved.has_value());
  EXPECT_EQ(saved.error().path, path);
  EXPECT_EQ(saved.error().error, ENOSPC);
  EXPECT_EQ(dir.Read("old.txt"), "old");
}

}  // namespace
}  // namespace velmora
