/*
 * Describes the ".PVI" grade break table. Its extension alone sends a text to LoadPviRows, which
 * fills the PVI rows and ignores the format settings.
 */
#include "records/formats/grade_break_table_file.h"

#include "records/road_rows.h"

namespace velmora {
namespace {

constexpr std::string_view kExtensions[] = {".PVI"};

}  // namespace

constinit const FileFormat kGradeBreakTableFile{
    .extensions = kExtensions,
    .extensionDecides = true,
    .mode = dmPviRows,
    .readText = ReadWithoutSettings<LoadPviRows>,
};

}  // namespace velmora
