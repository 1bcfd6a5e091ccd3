#pragma once
// How far the values of one road may miss each other where its design has
// them meet. A design report prints coordinates and lengths to the
// millimetre and azimuths to the second; points typed from it, or computed
// from printed values, miss each other by a few millimetres, never by a
// centimetre.

#include "road/plane_geometry.h"

namespace velmora {

inline constexpr double kPrintedPrecision = 0.01;  // metres

// Half a second of arc, in radians: how far an azimuth printed to the second
// may lie from the design's.
inline constexpr double kPrintedAzimuth = 0.5 * kPi / (180.0 * 3600.0);

// How far across its own line the chord between two points printed to the
// millimetre may run from the design's: each point may lie half a millimetre
// off in both coordinates.
inline constexpr double kPrintedChord = 0.0014;  // metres

// Half a millimetre: how far a length printed to the millimetre may lie from
// the design's.
inline constexpr double kPrintedLength = 0.0005;  // metres

}  // namespace velmora
