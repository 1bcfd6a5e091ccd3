#pragma once
// Feature codes with nine more fields, separated by ":" (code_texts.h), read only.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kColonCodeListFile;

}  // namespace velmora
