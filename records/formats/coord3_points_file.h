#pragma once
// Points with three extra lengths as coord3 text (point_texts.h), read only.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kCoord3PointsFile;

}  // namespace velmora
