#pragma once
// How far apart two points of one road may lie where its design has them meet.
// A design report prints coordinates and lengths to the millimetre and
// azimuths to the second; points typed from it, or computed from printed
// values, miss each other by a few millimetres, never by a centimetre.

namespace velmora {

inline constexpr double kPrintedPrecision = 0.01;  // metres

}  // namespace velmora
