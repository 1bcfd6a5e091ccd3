#pragma once
// The road table of intersection points (road_rows.h): a ".PHI" file, read by
// its extension alone.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kIntersectionTableFile;

}  // namespace velmora
