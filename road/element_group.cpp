#include "road/element_group.h"

#include <cmath>
#include <optional>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/intersection_points.h"
#include "road/plane_geometry.h"

namespace velmora {
namespace {

// Two points closer than this give no direction that a chain can follow.
constexpr double kMinChordLength = 0.01;

// Writes a computed start point unless the user entered one.
void Place(Element& element, PlanePoint start) {
  if (element.StartPointEntered) return;
  element.North = start.north;
  element.East = start.east;
}

double Reverse(double azimuth) { return azimuth < kPi ? azimuth + kPi : azimuth - kPi; }

bool Apart(PlanePoint a, PlanePoint b) { return CalcDistance(a, b) >= kMinChordLength; }

// Where `element` ends when it leaves the origin heading north; `next` is the
// element after it, whose arc gives an entry clothoid its radius.
std::optional<PlanePoint> EndFromOrigin(const Element& element, const Element* next) {
  PlanePoint end;
  switch (element.ElementType) {
    case etLine:
      return PlanePoint{element.Length, 0.0};
    case etArc:
      end = CircleElement({}, {}, SignedRadius(element)).PointAt(0.0, element.Length, 0.0).centre;
      break;
    case etClothoid:
      if (next == nullptr || next->ElementType != etArc) return std::nullopt;
      end = CalcClothoidEnd({}, 0.0, SignedRadius(*next), element.Length).point;
      break;
    default:
      return std::nullopt;
  }
  if (!std::isfinite(end.north) || !std::isfinite(end.east)) return std::nullopt;
  return end;
}

// The direction at HZ between two curves that meet there, from the entered
// points on either side: YH, the start of the exit clothoid `exit`, and the
// start of `secondAfter`, where the element after HZ ends. Their chord is not
// the tangent at HZ (it runs about (Ls2^2/(6 R1) + Ls1^2/(6 R2)) / (Ls2 + Ls1)
// off it, which would put the next curve metres away); the same chord on the
// curve itself, in a frame whose north is the tangent at HZ, tells by how much.
bool ReversePointAzimuth(const Element& exit, double exitRadius, const Element& after,
                         const Element& secondAfter, double& azimuth) {
  const PlanePoint yh = CalcClothoidEnd({}, kPi, -exitRadius, exit.Length).point;
  const std::optional<PlanePoint> far = EndFromOrigin(after, &secondAfter);
  if (!far) return false;
  if (!Apart(yh, *far) || !Apart(exit.StartPoint(), secondAfter.StartPoint())) return false;
  const double chordOffTangent = std::atan2(far->east - yh.east, far->north - yh.north);
  const double tangent = NormalizeAzimuth(
      CalcAzimuth(exit.StartPoint(), secondAfter.StartPoint()) - chordOffTangent);
  if (!std::isfinite(tangent)) return false;
  azimuth = tangent;
  return true;
}

// The exit azimuth that the entered points after a group's closing line
// give; false where they give none.
bool ExitAzimuthFromPoints(const Element& exit, double exitRadius, const Element& close,
                           const Element* after, const Element* secondAfter, double& azimuth) {
  if (after == nullptr) return false;
  if (close.Length >= kMinChordLength) {
    if (!after->StartPointEntered || !Apart(close.StartPoint(), after->StartPoint())) return false;
    azimuth = CalcAzimuth(close.StartPoint(), after->StartPoint());
    return true;
  }
  if (close.Length != 0.0 || !exit.StartPointEntered || secondAfter == nullptr ||
      !secondAfter->StartPointEntered) {
    return false;
  }
  return ReversePointAzimuth(exit, exitRadius, *after, *secondAfter, azimuth);
}

}  // namespace

double SignedRadius(const Element& arc) {
  const double R = std::fabs(arc.StartRadius);
  return arc.TurnDirection == TurnDirection::Left ? -R : R;
}

void ComputeGroup(std::vector<Element>& list, std::size_t s, const Element* afterClose,
                  const Element* secondAfterClose) {
  for (std::size_t k = s + 1; k <= s + 4; ++k) {
    list[k].StartMileage = list[k - 1].StartMileage + list[k - 1].Length;
  }
  const Element& open = list[s];
  Element& entry = list[s + 1];
  Element& arc = list[s + 2];
  Element& exit = list[s + 3];
  Element& close = list[s + 4];

  const double az0 = open.Azimuth;
  Place(entry, CalcPolarPoint(open.StartPoint(), az0, open.Length));
  entry.Azimuth = az0;
  entry.GroupRole = 1;

  const double radius = SignedRadius(arc);
  arc.StartRadius = radius;
  arc.EndRadius = radius;
  const DirectedPoint hy = CalcClothoidEnd(entry.StartPoint(), az0, radius, entry.Length);
  Place(arc, hy.point);
  arc.Azimuth = hy.azimuth;
  arc.GroupRole = 0;

  double azX = az0 + (entry.Length / 2.0 + arc.Length + exit.Length / 2.0) / radius;
  if (azX < 0.0) azX += kTwoPi;
  if (close.StartPointEntered) {
    // Where the points after the group give no direction, its own turn does.
    ExitAzimuthFromPoints(exit, radius, close, afterClose, secondAfterClose, azX);
    const DirectedPoint yh =
        CalcClothoidEnd(close.StartPoint(), Reverse(azX), -radius, exit.Length);
    Place(exit, yh.point);
    exit.Azimuth = NormalizeAzimuth(yh.azimuth + kPi);
  } else {
    // Every turn, half a turn or more included, is the curve itself: no
    // tangent lengths.
    const ElementPoint yh = CircleElement(arc.StartPoint(), arc.StartPoint(), radius)
                                .PointAt(arc.Azimuth, arc.Length, 0.0);
    Place(exit, yh.centre);
    exit.Azimuth = NormalizeAzimuth(yh.azimuth);
    Place(close, ClothoidElement(exit.StartPoint(), exit.Azimuth, radius, exit.Length, ckExit)
                     .PointAt(exit.Length, 0.0)
                     .centre);
  }
  exit.GroupRole = 2;
  close.Azimuth = azX;
}

}  // namespace velmora
