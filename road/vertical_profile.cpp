#include "road/vertical_profile.h"

#include <cmath>
#include <cstddef>

#include "road/mileage_search.h"

namespace velmora {
namespace {

// Grades printed to 0.001 % lie up to half of 0.00001 from the design's, so
// a tangent length, half the radius times the change of grade, may be off by
// 0.00001 times half the radius, and two tangents meeting by 0.00001 times
// the sum of their radii.
constexpr double kPrintedGradeSlack = 0.00001;

// How far curves that touch in the design may overlap as printed: for two
// curves the sum of their radii, for a curve at an end its own.
double TouchAllowance(double radii) { return kPrintedGradeSlack * radii; }

// Where the curve at P hands over to the curve at Q: the end of P's curve and
// the start of Q's, or the middle of them where they overlap as curves that
// touch in the design do.
struct CurveHandOver {
  double pEnd;
  double qStart;
};

CurveHandOver HandOver(const VerticalCurve& p, const VerticalCurve& q) {
  if (p.Me <= q.Ms) return {p.Me, q.Ms};
  const double middle = 0.5 * (p.Me + q.Ms);
  return {middle, middle};
}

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
  std::optional<VerticalCurve> p;
  std::optional<VerticalCurve> q;
  if (P.HasCurve != 0) {
    if (P.Radius == 0.0 || i == 0) return std::nullopt;
    p = CalcVerticalCurve(P);
  }
  const bool qAtLastBreak = i + 2 == points.size();
  if (Q.HasCurve != 0 && !qAtLastBreak) q = CalcVerticalCurve(Q);
  CurveHandOver handOver{p ? p->Me : 0.0, q ? q->Ms : 0.0};
  if (p && q) handOver = HandOver(*p, *q);
  if (p && m <= handOver.pEnd) {
    return CalcVerticalCurveElevation(false, p->He, 0.001 * P.Grade1, 0.001 * P.Grade2, p->R, p->Me - m);
  }
  // A curve at the last break cannot be evaluated.
  if (Q.HasCurve != 0 && qAtLastBreak) return std::nullopt;
  if (q && m > handOver.qStart) {
    return CalcVerticalCurveElevation(true, q->Hs, 0.001 * P.Grade2, 0.001 * Q.Grade2, q->R, m - q->Ms);
  }
  return GradeLineElevation(P, Q, P.Grade2, m);
}

}  // namespace

void VerticalProfile::SetGradeBreaks(const std::vector<GradeBreak>& points) {
  Points = points;
  Ascending = MileagesAscend(Points, MileageOf);
}

bool VerticalProfile::Check() const {
  return CheckGradeBreakOrder(Points) && CheckVerticalCurves(Points).has_value();
}

Expected<void, RoadRefusal> CheckVerticalCurves(const std::vector<GradeBreak>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const GradeBreak& P = points[i - 1];
    const GradeBreak& Q = points[i];
    if (P.HasCurve == 0 || Q.HasCurve == 0) continue;
    const VerticalCurve p = CalcVerticalCurve(P);
    const VerticalCurve q = CalcVerticalCurve(Q);
    if (p.Me - q.Ms > TouchAllowance(p.R + q.R)) {
      return Unexpected{RoadRefusal{.Kind = RefusalKind::kCurvesOverlap, .FirstMileage = P.Mileage, .SecondMileage = Q.Mileage}};
    }
  }
  for (const GradeBreak& point : points) {
    if (point.HasCurve == 0) continue;
    const VerticalCurve curve = CalcVerticalCurve(point);
    if (points.front().Mileage - curve.Ms > TouchAllowance(curve.R) ||
        curve.Me - points.back().Mileage > TouchAllowance(curve.R)) {
      return Unexpected{RoadRefusal{.Kind = RefusalKind::kCurvePastTheEnds, .FirstMileage = point.Mileage}};
    }
  }
  return {};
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
