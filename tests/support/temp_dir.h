#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <string>
#include <string_view>

namespace velmora::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Path of `name` inside the folder.
  std::string File(std::string_view name) const;
  // Writes `bytes` as file `name` and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // The content of file `name` ("" when it cannot be read).
  std::string Read(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace velmora::test
