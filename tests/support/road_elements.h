#pragma once
// Elements of the horizontal alignment as the road suites, benchmarks and
// fuzz targets write them: a type and length, an arc's radius and turn side,
// and where the element starts.

#include <cstdint>

#include "road/plane_point.h"
#include "road/road_records.h"

namespace velmora::test {

// The start of an element: its mileage, point and azimuth.
struct ElementStart {
  double mileage = 0.0;
  PlanePoint point{};
  double azimuth = 0.0;
};

// `radius` is both the start and the end radius; `side` the turn text.
inline Element MakeElement(std::int32_t type, double length, double radius = 0.0, const char* side = "",
                           ElementStart start = {}) {
  Element element;
  element.ElementType = type;
  element.Length = length;
  element.StartRadius = radius;
  element.EndRadius = radius;
  element.TurnDirection = side;
  element.StartMileage = start.mileage;
  element.North = start.point.north;
  element.East = start.point.east;
  element.Azimuth = start.azimuth;
  return element;
}

}  // namespace velmora::test
