#include "records/formats/records_edition.h"

#include "records/code_texts.h"
#include "records/dxf_points.h"
#include "records/point_texts.h"
#include "records/road_rows.h"

namespace velmora {
namespace {

// The road tables and station lists read no units.
template <bool (*Load)(WorkingData&, TextLines)>
bool WithoutSettings(WorkingData& data, TextLines lines, const FormatSettings&) {
  return Load(data, lines);
}

constexpr ExtensionReader kFullByExtension[] = {
    {".PHI", {WithoutSettings<LoadPhiRows>, dmPhiRows}, true},
    {".SEC", {WithoutSettings<LoadSecRows>, dmSecRows}, true},
    {".PVI", {WithoutSettings<LoadPviRows>, dmPviRows}, true},
    // Only the road designer's station lists are ".csv"; tried on other texts
    // it would take a code list or a one-word DXF for stations.
    {".CSV", {WithoutSettings<LoadStationList>, dmStations}, false},
};

constexpr TextReaderStep kFullByContent[] = {
    {LoadDxfPoints, dmCoords},
    {LoadJobText, dmRecords},
    {LoadCassCoords, dmCoords},
    {LoadGts7Coords, dmCoords},
    {LoadCoord3Text, dmCoords3},
    {WithoutSettings<LoadPlainCodeList>, dmCodes},
    {WithoutSettings<LoadColonCodeList>, dmCodes},
};

constexpr TextReaderStep kDrawing = {LoadDxfPoints, dmCoords};

constexpr TextReaderStep kTransferOnlyByContent[] = {
    {LoadJobText, dmRecords},
    {LoadCassCoords, dmCoords},
    {LoadGts7Coords, dmCoords},
    {WithoutSettings<LoadPlainCodeList>, dmCodes},
    {WithoutSettings<LoadColonCodeList>, dmCodes},
};

// An index outside the selector's offered items (none chosen, or the list's
// fourth item) gives 0, a code that every converter takes as its default.
int UnitCodeOfIndex(int index) { return index >= 0 && index <= 2 ? index + 1 : 0; }

}  // namespace

constinit const RecordsEdition kFullRecordsEdition{
    true, true, {0.0, 1.0}, {0.0, 0.0}, {0.0, -1.0}, {kFullByExtension, kFullByContent, &kDrawing}};

constinit const RecordsEdition kTransferOnlyRecordsEdition{
    false, false, {1.0, -1.0}, {1.0, -2.0}, {1.0, -3.0}, {{}, kTransferOnlyByContent, nullptr}};

FormatSettings FormatSettingsFrom(const SettingsSource& settings, const RecordsEdition& edition) {
  FormatSettings format;
  format.angUnit = UnitCodeOfIndex(settings.AngleUnitIndex());
  format.distUnit = UnitCodeOfIndex(settings.DistUnitIndex());
  format.coordOrder = settings.CoordOrderIndex();
  format.pointTextOrder = edition.pointTextsFollowOrder ? format.coordOrder : coEnz;
  const bool followed = edition.drawingsFollowSettings;
  format.dxf = {followed ? format.distUnit : duMetre, followed && IsEastFirst(format.coordOrder), edition.nameText,
                edition.heightText, edition.codeText};
  format.refractionText = settings.RefractionText();
  format.gridScaleText = settings.GridScaleText();
  return format;
}

}  // namespace velmora
