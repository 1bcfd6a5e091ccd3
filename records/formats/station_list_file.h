#pragma once
// The road designer's station list (road_rows.h). Only these lists are
// ".csv"; tried on other texts it would take a code list or a one-word DXF
// for stations, so it is offered only a ".csv" file, and before the content
// readers.

#include "records/formats/file_format.h"

namespace velmora {

extern const FileFormat kStationListFile;

}  // namespace velmora
