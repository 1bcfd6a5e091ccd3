/*
 * Describes the ".PHI" intersection table. Its extension alone sends a text to LoadPhiRows, which
 * fills the PHI rows and ignores the format settings.
 */
#include "records/formats/intersection_table_file.h"

#include "records/road_rows.h"

namespace velmora {
namespace {

constexpr std::string_view kExtensions[] = {".PHI"};

}  // namespace

constinit const FileFormat kIntersectionTableFile{
    .extensions = kExtensions,
    .extensionDecides = true,
    .mode = dmPhiRows,
    .readText = ReadWithoutSettings<LoadPhiRows>,
};

}  // namespace velmora
