#include "road/element_group.h"

#include <cmath>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/intersection_points.h"
#include "road/plane_geometry.h"

namespace velmora {
namespace {

// Two points closer than this give no direction that a chain can follow.
constexpr double kMinChordLength = 0.01;

// Writes a computed start point unless the user entered one.
void Place(Element& element, double N, double E) {
  if (element.StartPointEntered) return;
  element.North = N;
  element.East = E;
}

double Reverse(double azimuth) { return azimuth < kPi ? azimuth + kPi : azimuth - kPi; }

bool Apart(double N1, double E1, double N2, double E2) {
  return CalcDistance(N1, E1, N2, E2) >= kMinChordLength;
}

// Where `element` ends when it leaves the origin heading north; `next` is the
// element after it, whose arc gives an entry clothoid its radius.
bool EndFromOrigin(const Element& element, const Element* next, double& N, double& E) {
  double azimuth = 0.0;
  double unused = 0.0;
  switch (element.ElementType) {
    case etLine:
      N = element.Length;
      E = 0.0;
      return true;
    case etArc:
      CircleElement(0.0, 0.0, 0.0, 0.0, SignedRadius(element))
          .PointAt(0.0, element.Length, 0.0, azimuth, N, E, unused, unused, unused, unused);
      break;
    case etClothoid:
      if (next == nullptr || next->ElementType != etArc) return false;
      CalcClothoidEnd(0.0, 0.0, 0.0, SignedRadius(*next), element.Length, azimuth, N, E);
      break;
    default:
      return false;
  }
  return std::isfinite(N) && std::isfinite(E);
}

// The direction at HZ between two curves that meet there, from the entered
// points on either side: YH, the start of the exit clothoid `exit`, and the
// start of `secondAfter`, where the element after HZ ends. Their chord is not
// the tangent at HZ (it runs about (Ls2^2/(6 R1) + Ls1^2/(6 R2)) / (Ls2 + Ls1)
// off it, which would put the next curve metres away); the same chord on the
// curve itself, in a frame whose north is the tangent at HZ, tells by how much.
bool ReversePointAzimuth(const Element& exit, double exitRadius, const Element& after,
                         const Element& secondAfter, double& azimuth) {
  double yhN = 0.0;
  double yhE = 0.0;
  double unused = 0.0;
  CalcClothoidEnd(0.0, 0.0, kPi, -exitRadius, exit.Length, unused, yhN, yhE);
  double farN = 0.0;
  double farE = 0.0;
  if (!EndFromOrigin(after, &secondAfter, farN, farE)) return false;
  if (!Apart(yhN, yhE, farN, farE) || !Apart(exit.North, exit.East, secondAfter.North, secondAfter.East)) {
    return false;
  }
  const double chordOffTangent = std::atan2(farE - yhE, farN - yhN);
  const double tangent = NormalizeAzimuth(
      CalcAzimuth(exit.North, exit.East, secondAfter.North, secondAfter.East) - chordOffTangent);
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
    if (!after->StartPointEntered || !Apart(close.North, close.East, after->North, after->East)) {
      return false;
    }
    azimuth = CalcAzimuth(close.North, close.East, after->North, after->East);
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
  double N = 0.0;
  double E = 0.0;
  CalcPolarPoint(open.East, open.North, az0, open.Length, E, N);
  Place(entry, N, E);
  entry.Azimuth = az0;
  entry.GroupRole = 1;

  const double radius = SignedRadius(arc);
  arc.StartRadius = radius;
  arc.EndRadius = radius;
  double azimuth = az0;
  CalcClothoidEnd(entry.East, entry.North, az0, radius, entry.Length, azimuth, N, E);
  Place(arc, N, E);
  arc.Azimuth = azimuth;
  arc.GroupRole = 0;

  double azX = az0 + (entry.Length / 2.0 + arc.Length + exit.Length / 2.0) / radius;
  if (azX < 0.0) azX += kTwoPi;
  double unused = 0.0;
  if (close.StartPointEntered) {
    // Where the points after the group give no direction, its own turn does.
    ExitAzimuthFromPoints(exit, radius, close, afterClose, secondAfterClose, azX);
    CalcClothoidEnd(close.East, close.North, Reverse(azX), -radius, exit.Length, azimuth, N, E);
    Place(exit, N, E);
    exit.Azimuth = NormalizeAzimuth(azimuth + kPi);
  } else {
    // Every turn, half a turn or more included, is the curve itself: no
    // tangent lengths.
    CircleElement(arc.East, arc.North, arc.East, arc.North, radius)
        .PointAt(arc.Azimuth, arc.Length, 0.0, azimuth, N, E, unused, unused, unused, unused);
    Place(exit, N, E);
    exit.Azimuth = NormalizeAzimuth(azimuth);
    ClothoidElement(exit.East, exit.North, exit.Azimuth, radius, exit.Length, ckExit)
        .PointAt(exit.Length, 0.0, azimuth, N, E, unused, unused, unused, unused);
    Place(close, N, E);
  }
  exit.GroupRole = 2;
  close.Azimuth = azX;
}

}  // namespace velmora
