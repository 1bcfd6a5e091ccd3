// The transfer-only edition's record formats: point texts always east first,
// drawings in metres with group 10 north and the texts below the point, and
// texts opened by content alone, without road tables, DXF or coord3 points.

#include "records/records_edition.h"

#include "records/code_texts.h"
#include "records/point_texts.h"
#include "records/units.h"

namespace velmora {
namespace {

constexpr TextReaderStep kByContent[] = {
    {LoadJobText, dmRecords},     {LoadCassCoords, dmCoords},  {LoadGts7Coords, dmCoords},
    {LoadPlainCodeList, dmCodes}, {LoadColonCodeList, dmCodes},
};

}  // namespace

constinit const TextReaders kTextReaders{{}, kByContent, nullptr};

int PointTextCoordOrder() { return coEnz; }

DxfPlacement CurrentDxfPlacement() { return {duMetre, false, {1.0, -1.0}, {1.0, -2.0}, {1.0, -3.0}}; }

}  // namespace velmora
