/*
 * Keeps the program's path under a mutex, read from the /proc/self/exe link at the first call
 * unless SetProgramPath set one, and derives its folder and .INI path.
 */
#include "toolkit/core/program_path.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace velmora {
namespace {

std::mutex pathMutex;
std::string programPath;

std::string ExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace

std::string ProgramPath() {
  std::lock_guard<std::mutex> lock(pathMutex);
  // An empty path, after a failed link read or SetProgramPath(""), is read again at the next call.
  if (programPath.empty()) programPath = ExecutablePath();
  return programPath;
}

void SetProgramPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(pathMutex);
  programPath = path;
}

std::string ProgramFolder() {
  std::string path = ProgramPath();
  return path.substr(0, path.rfind('/') + 1);
}

std::string IniPath() { return IniPathFor(ProgramPath()); }

std::string IniPathFor(const std::string& programPath) {
  std::size_t nameStart = programPath.rfind('/') + 1;  // 0 when there is no folder
  std::size_t dot = programPath.rfind('.');
  // A dot counts only in the file name: "/a.b/prog" gives "/a.b/prog.INI".
  std::size_t stemEnd = dot != std::string::npos && dot >= nameStart ? dot : programPath.size();
  return programPath.substr(0, stemEnd) + ".INI";
}

}  // namespace velmora
