#pragma once
// The values the file formats read and write by: the user's units and
// coordinate order, the reduction terms of a GTS-7 export as the user entered
// them, and what the program's edition fixes in their place. The caller
// gathers them (FormatSettingsFrom) when a file is opened or saved; a format
// never asks the settings itself.

#include <string>

#include "records/units.h"

namespace velmora {

// Where the text entities of a drawing's point stand, as offsets in metres
// from its coordinates of groups 10 and 20.
struct DxfTextOffset {
  double d1;
  double d2;
};

// How a drawing of known points is written: its distance unit, whether group
// 10 holds east, and where the name, height and code texts stand.
struct DxfPlacement {
  int unit;
  bool eastFirst;
  DxfTextOffset name;
  DxfTextOffset height;
  DxfTextOffset code;
};

struct FormatSettings {
  // AngUnitCode and DistUnitCode; 0 when the user chose none, which every
  // converter takes as its default.
  int angUnit = auDms;
  int distUnit = duMetre;
  // The user's order, by which drawings are read.
  int coordOrder = coNez;
  // The order in which point texts are read and written.
  int pointTextOrder = coNez;
  DxfPlacement dxf{duMetre, false, {0.0, 1.0}, {0.0, 0.0}, {0.0, -1.0}};
  // Read as numbers only by the GTS-7 export.
  std::string refractionText = "0.00";
  std::string gridScaleText = "1.00";
};

}  // namespace velmora
