/*
 * Describes the binary coordinate file. Its four extensions identify it, LoadBinaryCoords reads it
 * from a path into known points, and it is never written.
 */
#include "records/formats/instrument_points_file.h"

#include "records/open_binary_data.h"

namespace velmora {
namespace {

constexpr std::string_view kExtensions[] = {".COO", ".PTS", ".COR", ".PTF"};

}  // namespace

constinit const FileFormat kInstrumentPointsFile{
    .extensions = kExtensions,
    .mode = dmCoords,
    .readFile = LoadBinaryCoords,
};

}  // namespace velmora
