#pragma once
// Known points as a DXF drawing (dxf_points.h). A file named ".dxf" is a
// drawing, and so is one whose first two lines are "0" and "SECTION"
// (IsDrawingText): cut short or damaged, its lines would still pass for a
// code list, so no other reader is offered it.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kDxfPointsFile;

// Whether the first two lines (trimmed) are "0" and "SECTION".
bool IsDrawingText(TextLines lines);

}  // namespace velmora
