#pragma once
// The header rows of the road window's four grids in the current language;
// the grids and the table files share them.

#include "road/road_table_files.h"

namespace velmora {

Cells IntersectionHeaders();
Cells ElementHeaders();
Cells GradeBreakHeaders();
Cells StationHeaders();

}  // namespace velmora
