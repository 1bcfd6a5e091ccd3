/*
 * Registers CASS point text as a known-point format chosen by content; LoadCassCoords reads it,
 * and Write appends through WriteCoordText and never reports failure.
 */
#include "records/formats/cass_points_file.h"

#include "records/point_texts.h"

namespace velmora {
namespace {

FormatDone Write(const WorkingData& data, std::string& text, const std::string&, const FormatSettings& settings) {
  WriteCoordText(data, text, CassCoordText, settings);
  return {};
}

}  // namespace

constinit const FileFormat kCassPointsFile{
    .readByContent = true,
    .mode = dmCoords,
    .readText = LoadCassCoords,
    .write = Write,
};

}  // namespace velmora
