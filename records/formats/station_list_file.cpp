#include "records/formats/station_list_file.h"

#include "records/road_rows.h"

namespace velmora {
namespace {

constexpr std::string_view kExtensions[] = {".CSV"};

}  // namespace

// Describes the ".CSV" station list. Because extensionDecides is false, a ".csv" text goes to
// LoadStationList first without being kept from other readers, and content tries skip it.
constinit const FileFormat kStationListFile{
    .extensions = kExtensions,
    .mode = dmStations,
    .readText = ReadWithoutSettings<LoadStationList>,
};

}  // namespace velmora
