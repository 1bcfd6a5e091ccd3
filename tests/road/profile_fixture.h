#pragma once
// The grade breaks that the vertical-profile and alignment suites share.

#include <vector>

#include "road/road_records.h"

namespace velmora::test {

inline GradeBreak Break(double mileage, bool hasCurve, double elevation, double radius,
                            double grade1, double grade2) {
  return {mileage, hasCurve ? 1 : 0, elevation, radius, grade1, grade2};
}

// Grade line 20 per mille, a crest at 100 (R 2000), a sag at 200 (R 3000),
// grade line 15.
inline std::vector<GradeBreak> FourBreaks() {
  return {Break(0, false, 100, 0, 0, 20), Break(100, true, 102, 2000, 20, -10),
          Break(200, true, 101, 3000, -10, 15), Break(300, false, 102.5, 0, 15, 0)};
}

}  // namespace velmora::test
