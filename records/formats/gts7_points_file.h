#pragma once
// Known points as GTS-7 point text (point_texts.h): name, c1, c2, height, code.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kGts7PointsFile;

}  // namespace velmora
