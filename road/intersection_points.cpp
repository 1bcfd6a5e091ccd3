#include "road/intersection_points.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "road/clothoid_element.h"
#include "road/external_distance.h"
#include "road/plane_geometry.h"
#include "road/printed_precision.h"

namespace velmora {
namespace {

constexpr double kMinPointDistance = 0.00001;
// The circle between the clothoids needs a turn of its own beyond this.
constexpr double kMinArcTurn = 1e-9;

// What an interior point's curve looks like, before anything is laid out.
struct CurveShape {
  double inAzimuth = 0.0;   // prev to cur
  double outAzimuth = 0.0;  // cur to next
  double deflection = 0.0;
  double radius = 0.0;  // signed: negative for a left turn
  const char* side = TurnDirection::Right;
  double arcTurn = 0.0;  // the part of the deflection that the circle turns
  TangentLengths tangents;
  double external = 0.0;
};

double ClothoidTurn(double radius, double length) {
  return length == 0.0 ? 0.0 : length / (2.0 * radius);
}

Expected<CurveShape, RoadRefusal> CalcCurveShape(const IntersectionPoint& prev, const IntersectionPoint& cur,
                                                 const IntersectionPoint& next) {
  CurveShape shape;
  shape.inAzimuth = CalcAzimuth(prev.Point(), cur.Point());
  shape.outAzimuth = CalcAzimuth(cur.Point(), next.Point());
  if (shape.inAzimuth == shape.outAzimuth) {
    return Unexpected{RoadRefusal{
        .Kind = RefusalKind::kLegsInLine, .FirstName = prev.Name, .SecondName = cur.Name, .ThirdName = next.Name}};
  }
  shape.deflection = std::fabs(CalcTurnAngle(shape.inAzimuth, shape.outAzimuth));
  if (shape.deflection >= kPi) {
    return Unexpected{RoadRefusal{.Kind = RefusalKind::kDeflectionHalfTurn, .FirstName = cur.Name}};
  }
  const double radius = std::fabs(cur.Radius);
  shape.arcTurn = shape.deflection - ClothoidTurn(radius, cur.EntryClothoidLength) -
                  ClothoidTurn(radius, cur.ExitClothoidLength);
  // A plain circle takes any deflection; legs that are not exactly in line
  // give it a turn of its own.
  const bool spiralled = cur.EntryClothoidLength != 0.0 || cur.ExitClothoidLength != 0.0;
  if (spiralled && !(shape.arcTurn > kMinArcTurn)) {
    return Unexpected{RoadRefusal{.Kind = RefusalKind::kDeflectionTooSmall, .FirstName = cur.Name}};
  }
  const bool turnsLeft = ToLocalFrame(next.Point(), shape.inAzimuth, prev.Point()).across < 0.0;
  shape.side = turnsLeft ? TurnDirection::Left : TurnDirection::Right;
  shape.radius = turnsLeft ? -radius : radius;
  shape.tangents = CalcTangentLengths(radius, cur.EntryClothoidLength, cur.ExitClothoidLength,
                                      shape.deflection);
  shape.external =
      CalcTangentAndExternal(radius, cur.EntryClothoidLength, shape.deflection).external;
  return shape;
}

Expected<void, RoadRefusal> CheckPointSpacing(const std::vector<IntersectionPoint>& points) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const IntersectionPoint& a = points[i];
    const IntersectionPoint& b = points[i + 1];
    if (!(CalcDistance(a.Point(), b.Point()) >= kMinPointDistance)) return Unexpected{Refusal(RefusalKind::kPointsTooClose)};
  }
  return {};
}

// T2 of the curve at a and T1 of the curve at b both lie on the leg a-b.
Expected<void, RoadRefusal> CheckLeg(const IntersectionPoint& a, const IntersectionPoint& b, double tangentAtA,
                                     double tangentAtB) {
  const double leg = CalcDistance(a.Point(), b.Point());
  if (leg - tangentAtA - tangentAtB < -kPrintedPrecision) {
    return Unexpected{RoadRefusal{.Kind = RefusalKind::kTangentsOverlap, .FirstName = a.Name, .SecondName = b.Name}};
  }
  return {};
}

Expected<void, RoadRefusal> CheckCurvesFit(const std::vector<IntersectionPoint>& points) {
  double previousT2 = 0.0;
  for (std::size_t j = 1; j + 1 < points.size(); ++j) {
    const Expected<CurveShape, RoadRefusal> shape = CalcCurveShape(points[j - 1], points[j], points[j + 1]);
    if (!shape) return Unexpected{shape.error()};
    if (auto leg = CheckLeg(points[j - 1], points[j], previousT2, shape->tangents.T1); !leg) return leg;
    previousT2 = shape->tangents.T2;
  }
  return CheckLeg(points[points.size() - 2], points.back(), previousT2, 0.0);
}

// The length of the straight from `from` to `to` on the leg that runs along
// `azimuth`: 0 where `to` lies behind, so tangents that overlap within printed
// precision give curves that meet, with a straight of length 0 between them.
double StraightTo(PlanePoint from, PlanePoint to, double azimuth) {
  return ToLocalFrame(to, azimuth, from).along < 0.0 ? 0.0 : CalcDistance(from, to);
}

// A chain element with group role 0.
Element MakeElement(std::int32_t type, double mileage, PlanePoint start, double azimuth,
                    double startRadius, double endRadius, double length, const char* side) {
  Element element;
  element.StartMileage = mileage;
  element.ElementType = type;
  element.East = start.east;
  element.North = start.north;
  element.Azimuth = azimuth;
  element.StartRadius = startRadius;
  element.EndRadius = endRadius;
  element.Length = length;
  element.TurnDirection = side;
  return element;
}

}  // namespace

DirectedPoint CalcClothoidEnd(PlanePoint start, double azimuth0, double R, double L) {
  const ElementPoint end = ClothoidElement(start, azimuth0, R, L, ckEntry).PointAt(L, 0.0);
  return {end.centre, end.azimuth};
}

ClothoidShift CalcClothoidShift(double R, double Ls) {
  if (Ls == 0.0) return {};
  const double radius = std::fabs(R);
  // Leaving due north: north is along the straight, east towards the circle.
  const PlanePoint end = CalcClothoidEnd({}, 0.0, radius, Ls).point;
  const double x = end.north;
  const double y = end.east;
  const double turn = Ls / (2.0 * radius);
  const double sinHalfTurn = std::sin(turn / 2.0);
  // 1 - cos(turn) written without the cancellation.
  return {y - radius * 2.0 * sinHalfTurn * sinHalfTurn, x - radius * std::sin(turn)};
}

TangentLengths CalcTangentLengths(double R, double Ls1, double Ls2, double alpha) {
  const double radius = std::fabs(R);
  const ClothoidShift entry = CalcClothoidShift(radius, Ls1);
  const ClothoidShift exit = CalcClothoidShift(radius, Ls2);
  const double halfTangent = std::tan(alpha / 2.0);
  // The circle lies p1 off the incoming leg but p2 off the outgoing one; the
  // difference slides ZH and HZ along their legs in opposite senses.
  const double skew = entry.p == exit.p ? 0.0 : (entry.p - exit.p) / std::sin(alpha);
  return {(radius + entry.p) * halfTangent + entry.q - skew,
          (radius + exit.p) * halfTangent + exit.q + skew};
}

TangentAndExternal CalcTangentAndExternal(double R, double Ls, double alpha) {
  const double radius = std::fabs(R);
  const ClothoidShift shift = CalcClothoidShift(radius, Ls);
  return {(radius + shift.p) * std::tan(alpha / 2.0) + shift.q,
          (radius + shift.p) / std::cos(alpha / 2.0) - radius};
}

Expected<std::vector<Element>, RoadRefusal> CalcIntersectionCurve(std::vector<IntersectionPoint>& points, int j,
                                                                  IntersectionPoint prev, IntersectionPoint cur,
                                                                  IntersectionPoint next, double mileage,
                                                                  PlanePoint from) {
  Expected<CurveShape, RoadRefusal> shaped = CalcCurveShape(prev, cur, next);
  if (!shaped) return Unexpected{shaped.error()};
  CurveShape& shape = *shaped;
  const double R = shape.radius;
  const double Ls1 = cur.EntryClothoidLength;
  const double Ls2 = cur.ExitClothoidLength;

  const PlanePoint zh =
      CalcPolarPoint(cur.Point(), CalcAzimuth(cur.Point(), prev.Point()), shape.tangents.T1);
  const PlanePoint hz = CalcPolarPoint(cur.Point(), shape.outAzimuth, shape.tangents.T2);
  const DirectedPoint hy = CalcClothoidEnd(zh, shape.inAzimuth, R, Ls1);
  const DirectedPoint yhBack = CalcClothoidEnd(hz, CalcAzimuth(next.Point(), cur.Point()), -R, Ls2);
  const DirectedPoint yh{yhBack.point, NormalizeAzimuth(yhBack.azimuth + kPi)};
  const double Lc = std::fabs(R) * shape.arcTurn;
  // With unequal clothoids the curve is not symmetric about the bisector, and
  // its nearest point to the intersection point is not where the formula of
  // equal clothoids puts it.
  if (Ls1 != Ls2) {
    const CurveGroup curve{{zh, shape.inAzimuth}, hy, yh, R, Ls1, Lc, Ls2};
    shape.external = NearestDistanceToCurve(curve, cur.Point());
  }

  const double zhMileage = mileage + StraightTo(from, zh, shape.inAzimuth);
  const double hyMileage = zhMileage + Ls1;
  const double yhMileage = hyMileage + Lc;
  const double hzMileage = yhMileage + Ls2;

  IntersectionPoint& point = points[j];
  point.Mileage = zhMileage + shape.tangents.T1;
  point.TurnDirection = shape.side;
  point.DeflectionAngle = shape.deflection;
  point.TangentLength1 = shape.tangents.T1;
  point.TangentLength2 = shape.tangents.T2;
  point.CurveLength = hzMileage - zhMileage;
  point.ExternalLength = shape.external;
  point.ZH = zhMileage;
  point.HY = hyMileage;
  point.YH = yhMileage;
  point.HZ = hzMileage;

  return std::vector<Element>{
      MakeElement(etClothoid, zhMileage, zh, shape.inAzimuth, 0.0, R, Ls1, shape.side),
      MakeElement(etArc, hyMileage, hy.point, hy.azimuth, R, R, Lc, shape.side),
      MakeElement(etClothoid, yhMileage, yh.point, yh.azimuth, R, 0.0, Ls2, shape.side),
      MakeElement(etLine, hzMileage, hz, shape.outAzimuth, 0.0, 0.0, 0.0, ""),
  };
}

Expected<std::vector<Element>, RoadRefusal> ConvertIntersectionsToPlanes(double startMileage,
                                                                         std::vector<IntersectionPoint>& points) {
  const std::size_t n = points.size();
  if (n < 3) return Unexpected{Refusal(RefusalKind::kTooFewPoints)};
  if (auto spaced = CheckPointSpacing(points); !spaced) return Unexpected{spaced.error()};
  if (auto fit = CheckCurvesFit(points); !fit) return Unexpected{fit.error()};

  std::vector<IntersectionPoint> computed = points;
  const IntersectionPoint& first = points.front();
  const IntersectionPoint& last = points.back();
  std::vector<Element> chain;
  chain.reserve(4 * n - 6);
  chain.push_back(MakeElement(etLine, startMileage, first.Point(),
                              CalcAzimuth(first.Point(), points[1].Point()), 0.0, 0.0, 0.0, ""));
  double mileage = startMileage;
  PlanePoint from = first.Point();
  for (std::size_t j = 1; j + 1 < n; ++j) {
    const Expected<std::vector<Element>, RoadRefusal> curve =
        CalcIntersectionCurve(computed, static_cast<int>(j), points[j - 1], points[j], points[j + 1], mileage, from);
    if (!curve) return Unexpected{curve.error()};
    mileage = curve->back().StartMileage;
    from = curve->back().StartPoint();
    chain.insert(chain.end(), curve->begin(), curve->end());
  }
  const IntersectionPoint& beforeLast = points[n - 2];
  const double lastAzimuth = CalcAzimuth(beforeLast.Point(), last.Point());
  chain.push_back(MakeElement(etLine, mileage + StraightTo(from, last.Point(), lastAzimuth),
                              last.Point(), lastAzimuth, 0.0, 0.0, 0.0, ""));
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
    chain[k].Length = chain[k + 1].StartMileage - chain[k].StartMileage;
  }
  points = std::move(computed);
  return chain;
}

}  // namespace velmora
