#pragma once
// The parts of a file path that the open command goes by. Both "/" and "\"
// end a folder, so paths written either way split alike.

#include <string>
#include <string_view>

namespace velmora {

// The file name part: what follows the last folder separator.
std::string_view FileNamePart(std::string_view path);

// The text from the last "." of the file name part on, the dot included; ""
// when the name holds no dot. A dot in a folder name never counts.
std::string FileNameExtension(std::string_view path);

// The file name without folder and extension, or "NONAME" when that is
// empty. The path is in the system's encoding; the name is data, in code
// page 936 (SystemTextToCodePage936).
std::string JobNameFromPath(std::string_view path);

}  // namespace velmora
