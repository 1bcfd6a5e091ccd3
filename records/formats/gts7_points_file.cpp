/*
 * Describes GTS-7 point text. It is tried by content through LoadGts7Coords and written by
 * WriteCoordText with the Gts7CoordText layout, and its writer never refuses.
 */
#include "records/formats/gts7_points_file.h"

#include "records/point_texts.h"

namespace velmora {
namespace {

FormatDone Write(const WorkingData& data, std::string& text, const std::string&, const FormatSettings& settings) {
  WriteCoordText(data, text, Gts7CoordText, settings);
  return {};
}

}  // namespace

constinit const FileFormat kGts7PointsFile{
    .readByContent = true,
    .mode = dmCoords,
    .readText = LoadGts7Coords,
    .write = Write,
};

}  // namespace velmora
