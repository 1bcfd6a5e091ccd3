#include "road/vertical_profile.h"

#include <cmath>
#include <cstddef>

#include "road/mileage_search.h"

namespace velmora {
namespace {

// Rounding allowance when two curves or a curve and an end just meet.
constexpr double kTouchTolerance = 1e-9;

// A function object rather than a function, so that the search inlines it.
constexpr auto MileageOf = [](const GradeBreak& point) { return point.Mileage; };

// The line through P and Q at mileage m, x = m - P.Mileage laid off as the
// slope length of a line of grade g along the chord P-Q. The grade enters only
// through its stretch factor; when it equals the chord's grade this is the
// straight interpolation.
double GradeLineElevation(const GradeBreak& P, const GradeBreak& Q, double g, double m) {
  const double dH = Q.Elevation - P.Elevation;
  const double chord = std::hypot(Q.Mileage - P.Mileage, dH);
  // Two breaks at the same mileage and elevation: m can only be that mileage.
  if (chord == 0.0) return P.Elevation;
  const double x = m - P.Mileage;
  const double grade = 0.001 * g;
  return P.Elevation + x * std::sqrt(1.0 + grade * grade) * dH / chord;
}

// The elevation of segment i (breaks P = i, Q = i + 1) at mileage m; nothing
// where the segment needs a curve that cannot be evaluated. P's curve serves up
// to its end, then the grade line up to the start of Q's curve.
std::optional<double> SegmentElevation(const std::vector<GradeBreak>& points, std::size_t i,
                                       double m) {
  const GradeBreak& P = points[i];
  const GradeBreak& Q = points[i + 1];
  if (P.HasCurve != 0) {
    if (P.Radius == 0.0 || i == 0) return std::nullopt;
    const VerticalCurve p = CalcVerticalCurve(P);
    if (m <= p.Me) {
      return CalcVerticalCurveElevation(false, p.He, 0.001 * P.Grade1, 0.001 * P.Grade2, p.R,
                                        p.Me - m);
    }
  }
  if (Q.HasCurve != 0) {
    if (i + 2 == points.size()) return std::nullopt;
    const VerticalCurve q = CalcVerticalCurve(Q);
    if (m > q.Ms) {
      return CalcVerticalCurveElevation(true, q.Hs, 0.001 * P.Grade2, 0.001 * Q.Grade2, q.R,
                                        m - q.Ms);
    }
  }
  return GradeLineElevation(P, Q, P.Grade2, m);
}

}  // namespace

void VerticalProfile::SetGradeBreaks(const std::vector<GradeBreak>& points) {
  Points = points;
  Ascending = MileagesAscend(Points, MileageOf);
}

bool VerticalProfile::Check() const {
  RoadRefusal unused;
  return CheckGradeBreakOrder(Points) && CheckVerticalCurves(Points, unused);
}

bool CheckVerticalCurves(const std::vector<GradeBreak>& points, RoadRefusal& refusal) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const GradeBreak& P = points[i - 1];
    const GradeBreak& Q = points[i];
    if (P.HasCurve == 0 || Q.HasCurve == 0) continue;
    if (CalcVerticalCurve(P).Me > CalcVerticalCurve(Q).Ms + kTouchTolerance) {
      refusal = {RefusalKind::kCurvesOverlap, P.Mileage, Q.Mileage, {}, {}, {}, 0, 0.0};
      return false;
    }
  }
  for (const GradeBreak& point : points) {
    if (point.HasCurve == 0) continue;
    const VerticalCurve curve = CalcVerticalCurve(point);
    if (curve.Ms < points.front().Mileage - kTouchTolerance ||
        curve.Me > points.back().Mileage + kTouchTolerance) {
      refusal = {RefusalKind::kCurvePastTheEnds, point.Mileage, 0.0, {}, {}, {}, 0, 0.0};
      return false;
    }
  }
  return true;
}

bool CheckGradeBreakOrder(const std::vector<GradeBreak>& points) {
  if (points.size() < 2) return false;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].Mileage < points[i - 1].Mileage) return false;
  }
  return true;
}

VerticalCurve CalcVerticalCurve(const GradeBreak& Q) {
  const double R = std::fabs(Q.Radius);
  const double T = 0.5 * R * std::fabs(0.001 * (Q.Grade2 - Q.Grade1));
  return {R, Q.Mileage - T, Q.Elevation - 0.001 * Q.Grade1 * T, Q.Mileage + T,
          Q.Elevation + 0.001 * Q.Grade2 * T};
}

double CalcVerticalCurveElevation(bool fromStart, double H0, double ga, double gb, double R,
                                  double x) {
  const double y = x * x / (2.0 * std::fabs(R));
  const double onGradeLine = fromStart ? H0 + ga * x : H0 - gb * x;
  // A crest bends down from the grade line, a sag up.
  return ga - gb > 0.0 ? onGradeLine - y : onGradeLine + y;
}

std::optional<double> VerticalProfile::ElevationAt(double m) const {
  const auto found = FindSegment(Points, Ascending, m, MileageOf);
  if (!found) return std::nullopt;
  return SegmentElevation(Points, *found, m);
}

}  // namespace velmora
