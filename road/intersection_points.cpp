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
  double T1 = 0.0;
  double T2 = 0.0;
  double external = 0.0;
};

double ClothoidTurn(double radius, double length) {
  return length == 0.0 ? 0.0 : length / (2.0 * radius);
}

bool CalcCurveShape(const IntersectionPoint& prev, const IntersectionPoint& cur,
                    const IntersectionPoint& next, CurveShape& shape, RoadRefusal& refusal) {
  shape.inAzimuth = CalcAzimuth(prev.North, prev.East, cur.North, cur.East);
  shape.outAzimuth = CalcAzimuth(cur.North, cur.East, next.North, next.East);
  if (shape.inAzimuth == shape.outAzimuth) {
    refusal = {RefusalKind::kLegsInLine, 0.0, 0.0, prev.Name, cur.Name, next.Name, 0, 0.0};
    return false;
  }
  shape.deflection = std::fabs(CalcTurnAngle(shape.inAzimuth, shape.outAzimuth));
  if (shape.deflection >= kPi) {
    refusal = {RefusalKind::kDeflectionHalfTurn, 0.0, 0.0, cur.Name, {}, {}, 0, 0.0};
    return false;
  }
  const double radius = std::fabs(cur.Radius);
  shape.arcTurn = shape.deflection - ClothoidTurn(radius, cur.EntryClothoidLength) -
                  ClothoidTurn(radius, cur.ExitClothoidLength);
  // A plain circle takes any deflection; legs that are not exactly in line
  // give it a turn of its own.
  const bool spiralled = cur.EntryClothoidLength != 0.0 || cur.ExitClothoidLength != 0.0;
  if (spiralled && !(shape.arcTurn > kMinArcTurn)) {
    refusal = {RefusalKind::kDeflectionTooSmall, 0.0, 0.0, cur.Name, {}, {}, 0, 0.0};
    return false;
  }
  double across = 0.0;
  double along = 0.0;
  double dZ = 0.0;
  ToLocalFrame(next.North, next.East, 0.0, shape.inAzimuth, prev.North, prev.East, 0.0, across,
               along, dZ);
  shape.side = across < 0.0 ? TurnDirection::Left : TurnDirection::Right;
  shape.radius = across < 0.0 ? -radius : radius;
  CalcTangentLengths(radius, cur.EntryClothoidLength, cur.ExitClothoidLength, shape.deflection,
                     shape.T1, shape.T2);
  CalcTangentAndExternal(radius, cur.EntryClothoidLength, shape.deflection, shape.external);
  return true;
}

bool CheckPointSpacing(const std::vector<IntersectionPoint>& points, RoadRefusal& refusal) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const IntersectionPoint& a = points[i];
    const IntersectionPoint& b = points[i + 1];
    if (!(CalcDistance(a.North, a.East, b.North, b.East) >= kMinPointDistance)) {
      refusal = {RefusalKind::kPointsTooClose, 0.0, 0.0, {}, {}, {}, 0, 0.0};
      return false;
    }
  }
  return true;
}

// T2 of the curve at a and T1 of the curve at b both lie on the leg a-b.
bool CheckLeg(const IntersectionPoint& a, const IntersectionPoint& b, double tangentAtA,
              double tangentAtB, RoadRefusal& refusal) {
  const double leg = CalcDistance(a.North, a.East, b.North, b.East);
  if (leg - tangentAtA - tangentAtB < -kPrintedPrecision) {
    refusal = {RefusalKind::kTangentsOverlap, 0.0, 0.0, a.Name, b.Name, {}, 0, 0.0};
    return false;
  }
  return true;
}

bool CheckCurvesFit(const std::vector<IntersectionPoint>& points, RoadRefusal& refusal) {
  double previousT2 = 0.0;
  for (std::size_t j = 1; j + 1 < points.size(); ++j) {
    CurveShape shape;
    if (!CalcCurveShape(points[j - 1], points[j], points[j + 1], shape, refusal)) return false;
    if (!CheckLeg(points[j - 1], points[j], previousT2, shape.T1, refusal)) return false;
    previousT2 = shape.T2;
  }
  return CheckLeg(points[points.size() - 2], points.back(), previousT2, 0.0, refusal);
}

// The length of the straight from (N, E) to the point (toN, toE) on the leg
// that runs along `azimuth`: 0 where the point lies behind, so tangents that
// overlap within printed precision give curves that meet, with a straight of
// length 0 between them.
double StraightTo(double N, double E, double toN, double toE, double azimuth) {
  double across = 0.0;
  double along = 0.0;
  double dZ = 0.0;
  ToLocalFrame(toN, toE, 0.0, azimuth, N, E, 0.0, across, along, dZ);
  return along < 0.0 ? 0.0 : CalcDistance(N, E, toN, toE);
}

// A chain element with group role 0.
Element MakeElement(std::int32_t type, double mileage, double E, double N, double azimuth,
                      double startRadius, double endRadius, double length, const char* side) {
  Element element;
  element.StartMileage = mileage;
  element.ElementType = type;
  element.East = E;
  element.North = N;
  element.Azimuth = azimuth;
  element.StartRadius = startRadius;
  element.EndRadius = endRadius;
  element.Length = length;
  element.TurnDirection = side;
  return element;
}

}  // namespace

void CalcClothoidEnd(double E0, double N0, double azimuth0, double R, double L, double& azimuth,
                     double& N, double& E) {
  double unused = 0.0;
  ClothoidElement(E0, N0, azimuth0, R, L, ckEntry)
      .PointAt(L, 0.0, azimuth, N, E, unused, unused, unused, unused);
}

ClothoidShift CalcClothoidShift(double R, double Ls) {
  if (Ls == 0.0) return {};
  const double radius = std::fabs(R);
  double azimuth = 0.0;
  double x = 0.0;  // along the straight
  double y = 0.0;  // towards the circle
  CalcClothoidEnd(0.0, 0.0, 0.0, radius, Ls, azimuth, x, y);
  const double turn = Ls / (2.0 * radius);
  const double sinHalfTurn = std::sin(turn / 2.0);
  // 1 - cos(turn) written without the cancellation.
  return {y - radius * 2.0 * sinHalfTurn * sinHalfTurn, x - radius * std::sin(turn)};
}

void CalcTangentLengths(double R, double Ls1, double Ls2, double alpha, double& T1, double& T2) {
  const double radius = std::fabs(R);
  const ClothoidShift entry = CalcClothoidShift(radius, Ls1);
  const ClothoidShift exit = CalcClothoidShift(radius, Ls2);
  const double halfTangent = std::tan(alpha / 2.0);
  // The circle lies p1 off the incoming leg but p2 off the outgoing one; the
  // difference slides ZH and HZ along their legs in opposite senses.
  const double skew = entry.p == exit.p ? 0.0 : (entry.p - exit.p) / std::sin(alpha);
  T1 = (radius + entry.p) * halfTangent + entry.q - skew;
  T2 = (radius + exit.p) * halfTangent + exit.q + skew;
}

double CalcTangentAndExternal(double R, double Ls, double alpha, double& external) {
  const double radius = std::fabs(R);
  const ClothoidShift shift = CalcClothoidShift(radius, Ls);
  external = (radius + shift.p) / std::cos(alpha / 2.0) - radius;
  return (radius + shift.p) * std::tan(alpha / 2.0) + shift.q;
}

void CalcPolarPointNE(double E0, double N0, double distance, double azimuth, double& E, double& N) {
  CalcPolarPoint(E0, N0, azimuth, distance, E, N);
}

std::vector<Element> CalcIntersectionCurve(std::vector<IntersectionPoint>& points, int j,
                                             IntersectionPoint prev, IntersectionPoint cur,
                                             IntersectionPoint next, double mileage, double N,
                                             double E, RoadRefusal& refusal) {
  CurveShape shape;
  if (!CalcCurveShape(prev, cur, next, shape, refusal)) return {};
  const double R = shape.radius;
  const double Ls1 = cur.EntryClothoidLength;
  const double Ls2 = cur.ExitClothoidLength;

  double zhE = 0.0;
  double zhN = 0.0;
  CalcPolarPointNE(cur.East, cur.North, shape.T1,
                   CalcAzimuth(cur.North, cur.East, prev.North, prev.East), zhE, zhN);
  double hzE = 0.0;
  double hzN = 0.0;
  CalcPolarPointNE(cur.East, cur.North, shape.T2, shape.outAzimuth, hzE, hzN);
  double hyAzimuth = 0.0;
  double hyN = 0.0;
  double hyE = 0.0;
  CalcClothoidEnd(zhE, zhN, shape.inAzimuth, R, Ls1, hyAzimuth, hyN, hyE);
  double yhBackAzimuth = 0.0;
  double yhN = 0.0;
  double yhE = 0.0;
  CalcClothoidEnd(hzE, hzN, CalcAzimuth(next.North, next.East, cur.North, cur.East), -R, Ls2,
                  yhBackAzimuth, yhN, yhE);
  const double yhAzimuth = NormalizeAzimuth(yhBackAzimuth + kPi);
  const double Lc = std::fabs(R) * shape.arcTurn;
  // With unequal clothoids the curve is not symmetric about the bisector, and
  // its nearest point to the intersection point is not where the formula of
  // equal clothoids puts it.
  if (Ls1 != Ls2) {
    const CurveGroup curve{zhN, zhE, shape.inAzimuth, hyN, hyE, hyAzimuth, yhN, yhE, yhAzimuth,
                           R,   Ls1, Lc,              Ls2};
    shape.external = NearestDistanceToCurve(curve, cur.North, cur.East);
  }

  const double zh = mileage + StraightTo(N, E, zhN, zhE, shape.inAzimuth);
  const double hy = zh + Ls1;
  const double yh = hy + Lc;
  const double hz = yh + Ls2;

  IntersectionPoint& point = points[j];
  point.Mileage = zh + shape.T1;
  point.TurnDirection = shape.side;
  point.DeflectionAngle = shape.deflection;
  point.TangentLength1 = shape.T1;
  point.TangentLength2 = shape.T2;
  point.CurveLength = hz - zh;
  point.ExternalLength = shape.external;
  point.ZH = zh;
  point.HY = hy;
  point.YH = yh;
  point.HZ = hz;

  return {
      MakeElement(etClothoid, zh, zhE, zhN, shape.inAzimuth, 0.0, R, Ls1, shape.side),
      MakeElement(etArc, hy, hyE, hyN, hyAzimuth, R, R, Lc, shape.side),
      MakeElement(etClothoid, yh, yhE, yhN, yhAzimuth, R, 0.0, Ls2, shape.side),
      MakeElement(etLine, hz, hzE, hzN, shape.outAzimuth, 0.0, 0.0, 0.0, ""),
  };
}

bool ConvertIntersectionsToPlanes(double startMileage, std::vector<IntersectionPoint>& points,
                                  std::vector<Element>& elements, RoadRefusal& refusal) {
  const std::size_t n = points.size();
  if (n < 3) {
    refusal = {RefusalKind::kTooFewPoints, 0.0, 0.0, {}, {}, {}, 0, 0.0};
    return false;
  }
  if (!CheckPointSpacing(points, refusal) || !CheckCurvesFit(points, refusal)) return false;

  std::vector<IntersectionPoint> computed = points;
  const IntersectionPoint& first = points.front();
  const IntersectionPoint& last = points.back();
  std::vector<Element> chain;
  chain.reserve(4 * n - 6);
  chain.push_back(MakeElement(etLine, startMileage, first.East, first.North,
                              CalcAzimuth(first.North, first.East, points[1].North, points[1].East),
                              0.0, 0.0, 0.0, ""));
  double mileage = startMileage;
  double N = first.North;
  double E = first.East;
  for (std::size_t j = 1; j + 1 < n; ++j) {
    std::vector<Element> curve =
        CalcIntersectionCurve(computed, static_cast<int>(j), points[j - 1], points[j],
                              points[j + 1], mileage, N, E, refusal);
    if (curve.empty()) return false;
    mileage = curve.back().StartMileage;
    N = curve.back().North;
    E = curve.back().East;
    chain.insert(chain.end(), curve.begin(), curve.end());
  }
  const IntersectionPoint& beforeLast = points[n - 2];
  const double lastAzimuth = CalcAzimuth(beforeLast.North, beforeLast.East, last.North, last.East);
  chain.push_back(MakeElement(etLine, mileage + StraightTo(N, E, last.North, last.East, lastAzimuth),
                              last.East, last.North, lastAzimuth, 0.0, 0.0, 0.0, ""));
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
    chain[k].Length = chain[k + 1].StartMileage - chain[k].StartMileage;
  }
  elements = std::move(chain);
  points = std::move(computed);
  return true;
}

}  // namespace velmora
