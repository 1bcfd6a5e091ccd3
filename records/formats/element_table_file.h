#pragma once
// The road table of alignment elements (road_rows.h): a ".SEC" file, read by
// its extension alone.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kElementTableFile;

}  // namespace velmora
