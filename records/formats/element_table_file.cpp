/*
 * Describes the ".SEC" element table. Its extension alone sends a text to LoadSecRows, which fills
 * the section rows and ignores the format settings.
 */
#include "records/formats/element_table_file.h"

#include "records/road_rows.h"

namespace velmora {
namespace {

constexpr std::string_view kExtensions[] = {".SEC"};

}  // namespace

constinit const FileFormat kElementTableFile{
    .extensions = kExtensions,
    .extensionDecides = true,
    .mode = dmSecRows,
    .readText = ReadWithoutSettings<LoadSecRows>,
};

}  // namespace velmora
