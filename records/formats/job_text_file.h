#pragma once
// Job text, the program's own measurement file: read by content, written whole.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kJobTextFile;

}  // namespace velmora
