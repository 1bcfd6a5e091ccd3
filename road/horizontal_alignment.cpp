/*
 * Holds the element chain and evaluates points on it by mileage. FindSegment picks the element
 * whose range holds the mileage, and EvaluateElement builds the line, circle or clothoid from that
 * element's start and the next element's start. Any result with a non-finite coordinate is
 * dropped. CheckPlaneElements rejects chains the evaluation cannot take, and PointNear extends the
 * end straights for mileages just outside the chain.
 */
#include "road/horizontal_alignment.h"

#include <cmath>
#include <cstddef>

#include "road/circle_element.h"
#include "road/clothoid_element.h"
#include "road/line_element.h"
#include "road/mileage_search.h"

namespace velmora {
namespace {

// A function object rather than a function, so that the search inlines it.
constexpr auto StartMileageOf = [](const Element& element) { return element.StartMileage; };

// Element i of the chain at distance l into it; nothing when it cannot be
// evaluated.
std::optional<ElementPoint> EvaluateElement(const std::vector<Element>& elements, std::size_t i,
                                            double l, double w) {
  const Element& element = elements[i];
  // Read for every type, so i needs a successor: its start point closes element i.
  const Element& next = elements[i + 1];
  switch (element.ElementType) {
    case etLine:
      // A straight of length 0 (put before a chain that starts with a curve)
      // runs along its own azimuth: its two points give none.
      if (element.North == next.North && element.East == next.East) {
        return WithSidePoints(CalcPolarPoint(element.StartPoint(), element.Azimuth, l), element.Azimuth, w);
      }
      // Otherwise the straight runs from its start to the next start, so its direction comes from
      // the two points, not from Azimuth.
      return LineElement(element.StartPoint(), next.StartPoint()).PointAt(l, w);
    case etArc:
      if (element.StartRadius == 0.0) return std::nullopt;
      return CircleElement(element.StartPoint(), next.StartPoint(), element.StartRadius)
          .PointAt(element.Azimuth, l, w);
    case etClothoid: {
      const double radius = ClothoidRadius(elements, i);
      if (radius == 0.0) return std::nullopt;
      return ClothoidElement(element.StartPoint(), element.Azimuth, radius, element.Length,
                             next.ElementType == etArc ? ckEntry : ckExit)
          .PointAt(l, w);
    }
    default:
      return std::nullopt;
  }
}

bool IsFinite(PlanePoint p) { return std::isfinite(p.north) && std::isfinite(p.east); }

bool IsFinite(const ElementPoint& p, bool withSides) {
  if (!std::isfinite(p.azimuth) || !IsFinite(p.centre)) return false;
  return !withSides || (IsFinite(p.left) && IsFinite(p.right));
}

}  // namespace

void HorizontalAlignment::SetElements(const std::vector<Element>& elements) {
  Elements = elements;
  // Computed once per chain so that each PointAt search reuses it.
  Ascending = MileagesAscend(Elements, StartMileageOf);
}

bool HorizontalAlignment::Check() const { return CheckPlaneElements(Elements); }

double ClothoidRadius(const std::vector<Element>& elements, std::size_t i) {
  // E.g. line, clothoid, arc at i = 1 gives the arc's radius; arc, clothoid, line gives the first
  // arc's radius.
  if (i + 1 < elements.size() && elements[i + 1].ElementType == etArc) return elements[i + 1].StartRadius;
  return i == 0 ? 0.0 : elements[i - 1].StartRadius;
}

bool CheckPlaneElements(const std::vector<Element>& elements) {
  if (elements.size() < 2) return false;
  for (const Element& element : elements) {
    if (element.ElementType == etArc && element.StartRadius == 0.0) return false;
  }
  const auto isLineOrArc = [](const Element& e) {
    return e.ElementType == etLine || e.ElementType == etArc;
  };
  if (!isLineOrArc(elements.front())) return false;
  // A clothoid that is the last record is not checked here, only records that have a successor.
  for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
    if (elements[i].ElementType == etClothoid && !isLineOrArc(elements[i + 1])) return false;
  }
  return true;
}

std::optional<AlignmentPoint> HorizontalAlignment::PointAt(double m, double w) const {
  const auto found = FindSegment(Elements, Ascending, m, StartMileageOf);
  if (!found) return std::nullopt;
  const std::size_t i = *found;
  const std::optional<ElementPoint> p =
      EvaluateElement(Elements, i, m - Elements[i].StartMileage, w);
  // Side points are checked only when an offset is asked for.
  if (!p || !IsFinite(*p, w != 0.0)) return std::nullopt;
  return AlignmentPoint{*p, Elements[i].ElementType};
}

std::optional<AlignmentPoint> HorizontalAlignment::PointNear(double m, double w, double reach) const {
  if (Elements.size() < 2) return std::nullopt;
  const double first = Elements.front().StartMileage;
  const double last = Elements.back().StartMileage;
  // Only mileages within reach outside the first or last start are extended; every other mileage
  // goes to PointAt unchanged.
  const bool before = m < first && first - m <= reach;
  const bool after = m > last && m - last <= reach;
  if (!before && !after) return PointAt(m, w);
  // The element that ends the chain there: the first, or the last before the
  // end record.
  const std::size_t i = before ? 0 : Elements.size() - 2;
  // A curve at that end is not extended: the point is taken at that end's mileage.
  if (Elements[i].ElementType != etLine) return PointAt(before ? first : last, w);
  const std::optional<ElementPoint> p =
      EvaluateElement(Elements, i, m - Elements[i].StartMileage, w);
  if (!p || !IsFinite(*p, w != 0.0)) return std::nullopt;
  return AlignmentPoint{*p, etLine};
}

}  // namespace velmora
