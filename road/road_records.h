#pragma once
// Records of the road designer.
//
// Conventions for every record here: lengths, coordinates and mileages in
// metres, angles in radians. An azimuth is measured from north, clockwise
// (east is pi/2). The records store E before N. A signed radius gives the turn
// side: positive turns right (the centre lies to the right of the direction of
// travel), negative turns left. Left and right of the centre line are seen in
// the direction of increasing mileage. Grades are per mille: a grade g rises
// 0.001*g metres per metre of mileage.

#include <cstdint>
#include <string>

#include "road/plane_point.h"

namespace velmora {

enum ElementType : std::int32_t {
  etLine = 0,
  etArc = 1,
  etClothoid = 2,
};

// The texts that `Element::TurnDirection` holds.
struct TurnDirection {
  static constexpr const char* Left = "L";
  static constexpr const char* Right = "R";
};

// One element of the horizontal alignment. In an element list the mileages do
// not decrease, and the last record only marks the end of the alignment: its
// start point and mileage are the end of the element before it.
struct Element {
  double StartMileage = 0.0;
  std::int32_t ElementType = etLine;
  double East = 0.0;  // start point
  double North = 0.0;
  double Azimuth = 0.0;      // at the start point
  double StartRadius = 0.0;  // signed; an arc's radius
  double EndRadius = 0.0;    // carried for the tables, not read by the geometry
  double Length = 0.0;
  std::string TurnDirection;  // "L" or "R"
  // 1 entry clothoid, 0 arc, 2 exit clothoid of a line-clothoid-arc-clothoid-line
  // group; 0 from every producer but the element chain builder.
  std::uint16_t GroupRole = 0;
  // True when the user gave the start point (entry dialog or table file); the
  // chain builder recomputes every other start point on each rebuild.
  bool StartPointEntered = false;

  PlanePoint StartPoint() const { return {North, East}; }
};

// One grade break of the vertical profile: the grade line before it has Grade1,
// the one after it Grade2, and both pass through (Mileage, Elevation).
struct GradeBreak {
  double Mileage = 0.0;
  std::int32_t HasCurve = 0;  // 1 when the break carries a vertical curve
  double Elevation = 0.0;
  double Radius = 0.0;  // of the vertical curve; its sign is ignored
  double Grade1 = 0.0;
  double Grade2 = 0.0;
};

// One stake-out station: the centre-line point and the left and right side
// points with their elevations. The two flags say what the last calculation
// found: a station it could not place holds no result at all, one beyond the
// profile holds its points without elevations; what is not held is 0 and is
// shown and saved as an empty cell.
struct Station {
  double Mileage = 0.0;
  double East = 0.0;
  double North = 0.0;
  double Elevation = 0.0;
  double LeftEast = 0.0;
  double LeftNorth = 0.0;
  double LeftElevation = 0.0;
  double RightEast = 0.0;
  double RightNorth = 0.0;
  double RightElevation = 0.0;
  bool HasPosition = true;
  bool HasElevation = true;
};

}  // namespace velmora
