#pragma once
// Why the geometry refused its input, with the values that the refusal names,
// so that the window above can word it in the user's language.

namespace velmora {

enum class RefusalKind {
  kNone,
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
};

}  // namespace velmora
