/*
 * Holds the two editions' differences as constant data: which text formats each opens, in reader
 * order, and where drawing texts stand. FormatSettingsFrom combines the user's current settings
 * with one edition. Where that edition does not follow the user, it overrides the point text order
 * and the drawing unit and order. The open and save commands work only from the returned
 * FormatSettings.
 */
#include "records/formats/records_edition.h"

#include "records/formats/cass_points_file.h"
#include "records/formats/colon_code_list_file.h"
#include "records/formats/coord3_points_file.h"
#include "records/formats/dxf_points_file.h"
#include "records/formats/element_table_file.h"
#include "records/formats/grade_break_table_file.h"
#include "records/formats/gts7_points_file.h"
#include "records/formats/intersection_table_file.h"
#include "records/formats/job_text_file.h"
#include "records/formats/plain_code_list_file.h"
#include "records/formats/station_list_file.h"

namespace velmora {
namespace {

// Content readers are tried in this order, so the DXF reader comes before job text, and the point
// texts come before the code lists. The road tables and the station list are reached through their
// extensions.
constexpr const FileFormat* kFullTextFormats[] = {
    &kDxfPointsFile,
    &kJobTextFile,
    &kCassPointsFile,
    &kGts7PointsFile,
    &kCoord3PointsFile,
    &kPlainCodeListFile,
    &kColonCodeListFile,
    &kIntersectionTableFile,
    &kElementTableFile,
    &kGradeBreakTableFile,
    &kStationListFile,
};

// The transfer-only edition has no DXF, coord3, road table or station readers.
constexpr const FileFormat* kTransferOnlyTextFormats[] = {
    &kJobTextFile, &kCassPointsFile, &kGts7PointsFile, &kPlainCodeListFile, &kColonCodeListFile,
};

// DXF is listed as refused, so a drawing claimed by IsDrawingText is rejected as the wrong format
// and not read as a code list.
constexpr const FileFormat* kTransferOnlyRefusedFormats[] = {&kDxfPointsFile};

}  // namespace

constinit const RecordsEdition kFullRecordsEdition{
    .pointTextsFollowOrder = true,
    .drawingsFollowSettings = true,
    .nameText = {0.0, 1.0},
    .heightText = {0.0, 0.0},
    .codeText = {0.0, -1.0},
    .formats = {.textFormats = kFullTextFormats},
};

constinit const RecordsEdition kTransferOnlyRecordsEdition{
    .pointTextsFollowOrder = false,
    .drawingsFollowSettings = false,
    .nameText = {1.0, -1.0},
    .heightText = {1.0, -2.0},
    .codeText = {1.0, -3.0},
    .formats = {.textFormats = kTransferOnlyTextFormats, .refusedFormats = kTransferOnlyRefusedFormats},
};

FormatSettings FormatSettingsFrom(const SettingsSource& settings, const RecordsEdition& edition) {
  FormatSettings format;
  format.angUnit = UnitCodeOfIndex(settings.AngleUnitIndex());
  format.distUnit = UnitCodeOfIndex(settings.DistUnitIndex());
  format.coordOrder = settings.CoordOrderIndex();
  // Without the edition's order rule, point texts are always east first (coEnz).
  format.pointTextOrder = edition.pointTextsFollowOrder ? format.coordOrder : coEnz;
  const bool followed = edition.drawingsFollowSettings;
  // Example: in the transfer-only edition, a user with US feet and an east-first order still gets
  // a drawing in metres with eastFirst false. The full edition would keep US feet and east first.
  format.dxf = {followed ? format.distUnit : duMetre, followed && IsEastFirst(format.coordOrder), edition.nameText,
                edition.heightText, edition.codeText};
  format.refractionText = settings.RefractionText();
  format.gridScaleText = settings.GridScaleText();
  return format;
}

}  // namespace velmora
