#pragma once
// Feature codes, one per line (code_texts.h).

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kPlainCodeListFile;

}  // namespace velmora
