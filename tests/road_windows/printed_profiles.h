#pragma once
// Vertical profiles as a design report prints them, and their elevations.
// Mileages and elevations are printed to the millimetre, grades to 0.001 %
// (0.01 per mille), radii as designed; the reference elevations are the
// design's, at 12 significant digits.

namespace velmora::test {

struct ReferenceElevation {
  const char* mileage;  // as typed
  double Z;
};

// From mileage 12500, elevation 250: a grade line of 23.4551 per mille, then
// three vertical curves (R 12000, 15000, 20000) that touch each other, on
// grades of -18.1151, 12.9851 and -9.8751 per mille. As printed, the tangents
// of neighbouring curves overlap by 0.132 and 0.172 m.
inline constexpr const char* kTouchingCurvesTable =
    "Mileage,Height,Slope_i1,Slope_i2,Radius\r\n"
    "12500,250,0,23.46,0\r\n"
    "12899.421,259.368,23.46,-18.12,12000\r\n"
    "13382.094,250.625,-18.12,12.99,15000\r\n"
    "13843.947,256.622,12.99,-9.88,20000\r\n"
    "14192.549,253.18,-9.88,0,0\r\n";
inline constexpr ReferenceElevation kTouchingCurvesElevations[] = {
    {"12500", 250.0},
    {"12550", 251.172755},
    {"12600", 252.34551},
    {"12650", 253.518265},
    {"12700", 254.586853333},
    {"12750", 255.447108333},
    {"12800", 256.09903},
    {"12850", 256.542618333},
    {"12900", 256.777873333},
    {"12950", 256.804795},
    {"13000", 256.623383333},
    {"13050", 256.233638333},
    {"13100", 255.63556},
    {"13150", 254.829248836},
    {"13200", 254.010685836},
    {"13250", 253.358789503},
    {"13300", 252.873559836},
    {"13350", 252.554996836},
    {"13400", 252.403100503},
    {"13450", 252.417870836},
    {"13500", 252.599307836},
    {"13550", 252.947411503},
    {"13600", 253.462181836},
    {"13650", 254.073563927},
    {"13700", 254.573682427},
    {"13750", 254.948800927},
    {"13800", 255.198919427},
    {"13850", 255.324037927},
    {"13900", 255.324156427},
    {"13950", 255.199274927},
    {"14000", 254.949393427},
    {"14050", 254.574511927},
    {"14100", 254.093468813},
    {"14150", 253.599713813},
};

// From mileage 12500, elevation 250: a vertical curve (R 12000) from
// 23.4551 to -18.1151 per mille that starts at the first grade break. As
// printed, it starts 0.059 m before that break.
inline constexpr const char* kCurveFromTheFirstBreakTable =
    "Mileage,Height,Slope_i1,Slope_i2,Radius\r\n"
    "12500,250,0,23.46,0\r\n"
    "12749.421,255.85,23.46,-18.12,12000\r\n"
    "13148.842,248.615,-18.12,0,0\r\n";
inline constexpr ReferenceElevation kCurveFromTheFirstBreakElevations[] = {
    {"12500", 250.0},
    {"12550", 251.068588333},
    {"12600", 251.928843333},
    {"12650", 252.580765},
    {"12700", 253.024353333},
    {"12750", 253.259608333},
    {"12800", 253.28653},
    {"12850", 253.105118333},
    {"12900", 252.715373333},
    {"12950", 252.117295},
    {"13000", 251.310939168},
    {"13050", 250.405184168},
    {"13100", 249.499429168},
};

}  // namespace velmora::test
