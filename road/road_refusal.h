#pragma once
// Why the road design or its geometry refused its input, with the values that
// the refusal names, so that the window above can word it in the user's
// language. Each fallible operation of road/ answers Expected<..., RoadRefusal>
// (toolkit/core/expected.h).

#include <string>

namespace velmora {

enum class RefusalKind {
  kNone,
  // The table of the input kind to calculate from is empty.
  kNoInput,
  // A clothoid at intersection point FirstName is longer than half the
  // circle it leads into.
  kClothoidTooLong,
  // The start block's N, E or azimuth, needed for the first element, is not
  // a number.
  kStartValueNotANumber,
  // The element chain is one the evaluation cannot take
  // (CheckPlaneElements).
  kChainNotEvaluable,
  // The grade breaks are fewer than two or out of mileage order.
  kProfileNotEvaluable,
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
  std::string FirstName{};
  std::string SecondName{};
  std::string ThirdName{};
  int Element = 0;
  double Gap = 0.0;
  double Tolerance = 0.0;
};

// Whether `kind` is a refusal of the element chain builder, which names a
// row of the element table in Element (0 for none).
inline bool RefusesElementRows(RefusalKind kind) {
  switch (kind) {
    case RefusalKind::kTooFewElements:
    case RefusalKind::kTwoStraights:
    case RefusalKind::kArcAfterArc:
    case RefusalKind::kClothoidWithoutArc:
    case RefusalKind::kClothoidBetweenArcs:
    case RefusalKind::kStartPointOff:
      return true;
    default:
      return false;
  }
}

// The refusal of `kind` that names nothing more.
inline RoadRefusal Refusal(RefusalKind kind) { return RoadRefusal{.Kind = kind}; }

}  // namespace velmora
