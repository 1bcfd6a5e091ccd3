/*
 * Describes the coord3 points format: it has no extension and is tried by content, filling the
 * coord3 data set.
 */
#include "records/formats/coord3_points_file.h"

#include "records/point_texts.h"

namespace velmora {

constinit const FileFormat kCoord3PointsFile{
    .readByContent = true,
    .mode = dmCoords3,
    .readText = LoadCoord3Text,
};

}  // namespace velmora
