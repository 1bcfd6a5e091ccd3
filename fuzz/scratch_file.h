#pragma once
// One temporary folder per fuzz process for the targets that open files by
// path, as the user does; it is removed when the process ends. The input is
// written once per run, without the safe save's flush to disk (nothing here
// must survive a crash), and opened under every name a target needs.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::fuzz {

class ScratchFile {
 public:
  // `names`: the file names under which the content is opened.
  template <class Names>
  explicit ScratchFile(const Names& names) {
    // In memory where the system offers it: a file system on disk spends
    // more on each rewrite than the readers spend on the content.
    char folder[] = "/dev/shm/velmora-fuzz-XXXXXX";
    if (!mkdtemp(folder) && !mkdtemp(std::strcpy(folder, "/tmp/velmora-fuzz-XXXXXX"))) std::abort();
    folder_ = folder;
    path_ = folder_ + "/content";
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd_ < 0) std::abort();
    for (std::string_view name : names) {
      if (::link(path_.c_str(), Path(name).c_str()) != 0) std::abort();
    }
  }
  ~ScratchFile() {
    ::close(fd_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Stores `bytes` as the content of every name.
  // The file is cut only when it shrinks, and never emptied first: emptying
  // gives back its pages, which the next write must take again.
  void Write(std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t count = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (count <= 0) std::abort();
      done += static_cast<std::size_t>(count);
    }
    if (bytes.size() < size_ && ::ftruncate(fd_, static_cast<off_t>(bytes.size())) != 0) std::abort();
    size_ = bytes.size();
  }
  std::string Path(std::string_view name) const { return folder_ + "/" + std::string(name); }

 private:
  std::string folder_;
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

}  // namespace velmora::fuzz
