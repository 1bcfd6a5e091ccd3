#include "toolkit/core/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <vector>

#include "toolkit/core/file_descriptor.h"

namespace velmora {
namespace {

using Pieces = std::span<const std::string_view>;

std::size_t TotalSize(Pieces pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  return size;
}

bool WriteAll(int fd, Pieces pieces) {
  std::vector<iovec> batch;
  std::size_t next = 0;     // the first piece not yet written whole
  std::size_t written = 0;  // how much of it is
  while (next < pieces.size()) {
    batch.clear();
    for (std::size_t i = next; i < pieces.size() && batch.size() < IOV_MAX; ++i) {
      const std::string_view piece = i == next ? pieces[i].substr(written) : pieces[i];
      if (!piece.empty()) batch.push_back({const_cast<char*>(piece.data()), piece.size()});
    }
    if (batch.empty()) return true;
    ssize_t count = ::writev(fd, batch.data(), static_cast<int>(batch.size()));
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    auto left = static_cast<std::size_t>(count);
    while (next < pieces.size() && left >= pieces[next].size() - written) {
      left -= pieces[next].size() - written;
      written = 0;
      ++next;
    }
    written += left;
  }
  return true;
}

// The process's file mode creation mask, read without changing it (umask()
// would change it for every thread while it is being read).
mode_t CurrentUmask() {
  std::string status;
  int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    FileDescriptor file(fd);
    ReadAll(fd, status);
  }
  std::size_t pos = status.find("Umask:");
  if (pos == std::string::npos) return 022;
  pos = status.find_first_not_of(" \t", pos + 6);
  unsigned mask = 022;
  if (pos != std::string::npos) std::from_chars(status.data() + pos, status.data() + status.size(), mask, 8);
  return static_cast<mode_t>(mask);
}

// A replaced file keeps its permissions; a new one gets the usual 0644 less
// the umask.
mode_t ModeForSave(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  return 0644 & ~CurrentUmask();
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The folder part of `path` with its last "/"; "" for a name alone.
std::string FolderOf(const std::string& path) {
  const std::size_t folderEnd = path.rfind('/');
  return folderEnd == std::string::npos ? "" : path.substr(0, folderEnd + 1);
}

// The file that `path` names once its symbolic links are followed, so that a
// save replaces the file a link points to and keeps the link. A link that
// points nowhere names the file the save creates.
std::string LinkTarget(const std::string& path) {
  constexpr int kMostLinks = 40;  // the system's own limit
  std::string target = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::string next(PATH_MAX, '\0');
    const ssize_t length = ::readlink(target.c_str(), next.data(), next.size());
    if (length < 0) return target;
    next.resize(static_cast<std::size_t>(length));
    if (!next.starts_with('/')) next = FolderOf(target) + next;
    target = std::move(next);
  }
  return path;
}

// A name for mkostemp in the folder of `target`. It is short and of its own,
// not the target's name with a suffix, so that a target whose name is as long
// as the file system allows can be saved too.
std::string TemporaryPathBeside(const std::string& target) { return FolderOf(target) + ".saving-XXXXXX"; }

// Writes `bytes` over the file `target` where it stands. Room for them is
// taken first, so a full disk is reported while the old content is still
// whole; a write that fails after that leaves the file damaged, which the
// failure reports. `path` is the name the user chose.
FileDone WriteInPlace(const std::string& path, const std::string& target, Pieces bytes) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Unexpected{FileFault{path, errno}};
  FileDescriptor file(fd);
  const std::size_t size = TotalSize(bytes);
  if (size > 0) {
    const int room = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    if (room != 0 && room != EOPNOTSUPP && room != EINVAL) return Unexpected{FileFault{path, room}};
  }
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0 ||
      file.Close() != 0)
    return Unexpected{FileFault{path, errno}};
  return {};
}

}  // namespace

FileDone SaveFilePieces(const std::string& path, std::span<const std::string_view> bytes) {
  const std::string target = LinkTarget(path);
  // The rename below needs only the folder's permission; a file that the
  // user may not write is not the user's to replace.
  if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) return Unexpected{FileFault{path, errno}};
  std::string tempPath = TemporaryPathBeside(target);
  int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
  if (fd < 0) {
    const int reason = errno;
    // A folder the user may not write, holding a file the user may: the
    // file is written where it stands, as the only way to save it at all.
    if (reason == EACCES && IsRegularFile(target)) return WriteInPlace(path, target, bytes);
    return Unexpected{FileFault{path, reason}};
  }
  FileDescriptor file(fd);
  bool failed = ::fchmod(fd, ModeForSave(target)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0 ||
                file.Close() != 0 || ::rename(tempPath.c_str(), target.c_str()) != 0;
  if (failed) {
    const int reason = errno;
    ::unlink(tempPath.c_str());
    return Unexpected{FileFault{path, reason}};
  }
  return {};
}

FileDone SaveFileBytes(const std::string& path, std::string_view bytes) {
  return SaveFilePieces(path, std::span<const std::string_view>(&bytes, 1));
}

}  // namespace velmora
