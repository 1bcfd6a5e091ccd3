/*
 * Splits a path into its file name, extension and job name, taking either "/" or "\\" as the
 * separator; for example, "jobs\\a.b.mea" gives "a.b.mea", ".mea" and "a.b".
 */
#include "records/open_paths.h"

#include "toolkit/core/code_page.h"

namespace velmora {

std::string_view FileNamePart(std::string_view path) {
  std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string FileNameExtension(std::string_view path) {
  std::string_view name = FileNamePart(path);
  std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string JobNameFromPath(std::string_view path) {
  std::string_view name = FileNamePart(path);
  name = name.substr(0, name.rfind('.'));
  // A name with nothing before its last dot, such as ".mea", becomes "NONAME". A name without a
  // dot is kept whole.
  return name.empty() ? std::string("NONAME") : SystemTextToCodePage936(name);
}

}  // namespace velmora
