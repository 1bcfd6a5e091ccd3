#pragma once
// The horizontal alignment: the element chain that the stations are computed
// on. Records and conventions in road/road_records.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "road/plane_geometry.h"
#include "road/road_records.h"

namespace velmora {

// False for a chain the evaluation cannot take: fewer than 2 records, an arc
// of radius 0, a first record that is neither line nor arc, or a clothoid
// followed by anything but a line or an arc.
bool CheckPlaneElements(const std::vector<Element>& elements);

// The radius that clothoid i of `elements` bends on: an entry clothoid (one
// followed by an arc) takes the radius of that arc, an exit clothoid that of
// the element before it, whatever that element is; 0 for an exit clothoid
// that is the first element.
double ClothoidRadius(const std::vector<Element>& elements, std::size_t i);

// A point of the alignment and the type of the element it lies on.
struct AlignmentPoint : ElementPoint {
  std::int32_t elementType = etLine;
};

class HorizontalAlignment {
 public:
  // Replaces the chain by a copy of `elements`; each element carries its own
  // start mileage.
  void SetElements(const std::vector<Element>& elements);

  // CheckPlaneElements on the chain.
  bool Check() const;

  // The centre-line point at mileage m, its azimuth, the side points at offset
  // w (a negative w counts as its magnitude) and the type of the element used.
  // A mileage on the boundary of two elements belongs to the earlier one.
  // Nothing for a mileage outside the chain, an element that cannot be
  // evaluated (an arc of radius 0, a clothoid without a neighbouring radius) or
  // a result that is not finite.
  std::optional<AlignmentPoint> PointAt(double m, double w) const;

  // As PointAt, and a mileage up to `reach` before the first or after the
  // last mileage of the chain lies on the first or last element extended
  // where that is a straight, else at that end of the chain.
  std::optional<AlignmentPoint> PointNear(double m, double w, double reach) const;

 private:
  std::vector<Element> Elements;
  bool Ascending = true;  // as MileagesAscend answers for Elements
};

}  // namespace velmora
