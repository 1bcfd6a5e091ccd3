#pragma once
// Known points as CASS point text (point_texts.h): name, code, c1, c2, height.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kCassPointsFile;

}  // namespace velmora
