// The full edition's record formats: point texts and drawings in the
// settings' coordinate order and unit, road tables and station lists by the
// file's extension, DXF and coord3 points by content.

#include "records/records_edition.h"

#include "records/code_texts.h"
#include "records/dxf_points.h"
#include "records/point_texts.h"
#include "records/road_rows.h"
#include "records/units.h"

namespace velmora {
namespace {

constexpr ExtensionReader kByExtension[] = {
    {".PHI", {LoadPhiRows, dmPhiRows}, true},
    {".SEC", {LoadSecRows, dmSecRows}, true},
    {".PVI", {LoadPviRows, dmPviRows}, true},
    // Only the road designer's station lists are ".csv"; tried on other texts
    // it would take a code list or a one-word DXF for stations.
    {".CSV", {LoadStationList, dmStations}, false},
};

constexpr TextReaderStep kByContent[] = {
    {LoadDxfPoints, dmCoords},       {LoadJobText, dmRecords},        {LoadCassCoords, dmCoords},
    {LoadGts7Coords, dmCoords},      {LoadCoord3Text, dmCoords3},     {LoadPlainCodeList, dmCodes},
    {LoadColonCodeList, dmCodes},
};

constexpr TextReaderStep kDrawing = {LoadDxfPoints, dmCoords};

}  // namespace

constinit const TextReaders kTextReaders{kByExtension, kByContent, &kDrawing};

int PointTextCoordOrder() { return CurrentCoordOrder(); }

DxfPlacement CurrentDxfPlacement() {
  return {CurrentDistUnit(), IsEastFirst(CurrentCoordOrder()), {0.0, 1.0}, {0.0, 0.0}, {0.0, -1.0}};
}

}  // namespace velmora
