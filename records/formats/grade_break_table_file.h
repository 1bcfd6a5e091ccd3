#pragma once
// The road table of grade breaks (road_rows.h): a ".PVI" file, read by its
// extension alone.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kGradeBreakTableFile;

}  // namespace velmora
