#pragma once
// Why the geometry refused its input, with the values that the refusal names,
// so that the window above can word it in the user's language.

#include <string>

namespace velmora {

enum class RefusalKind {
  kNone,
  // A route of fewer than 3 intersection points.
  kTooFewPoints,
  // Two consecutive intersection points lie too close together.
  kPointsTooClose,
  // The legs FirstName to SecondName and SecondName to ThirdName have the
  // same azimuth.
  kLegsInLine,
  // The deflection at FirstName is too small to hold its clothoids.
  kDeflectionTooSmall,
  // The deflection at FirstName is half a turn or more.
  kDeflectionHalfTurn,
  // The tangents on the leg from FirstName to SecondName overlap.
  kTangentsOverlap,
  // An element chain of fewer than 5 elements.
  kTooFewElements,
  // The straight in row Element (from 1) follows a straight, and is not the
  // end row (the last row, of length 0).
  kTwoStraights,
  // The arc in row Element follows an arc directly.
  kArcAfterArc,
  // The clothoid in row Element has no arc to lead into or out of.
  kClothoidWithoutArc,
  // The clothoid in row Element is the one clothoid between two arcs, and its
  // radii do not tell which of them it belongs to.
  kClothoidBetweenArcs,
  // The start point of Element (its row, from 1) lies Gap metres from where
  // the chain laid forward puts it, more than the Tolerance that the printed
  // precision explains there.
  kStartPointOff,
  // The vertical curves at FirstMileage and SecondMileage overlap.
  kCurvesOverlap,
  // The vertical curve at FirstMileage reaches before the first grade break
  // or past the last one.
  kCurvePastTheEnds,
};

struct RoadRefusal {
  RefusalKind Kind = RefusalKind::kNone;
  double FirstMileage = 0.0;
  double SecondMileage = 0.0;
  std::string FirstName;
  std::string SecondName;
  std::string ThirdName;
  int Element = 0;
  double Gap = 0.0;
  double Tolerance = 0.0;
};

}  // namespace velmora
