#pragma once
// Where an element of an element chain ends, laid out as the stations are
// evaluated: from its own start point along its own start azimuth; a line
// along that azimuth for its length, an arc with its signed radius, an entry
// clothoid (one followed by an arc) with the arc's radius and an exit
// clothoid with the radius of the element before it. Records and conventions
// in road/road_records.h.

#include <cstddef>
#include <vector>

#include "road/road_records.h"

namespace velmora {

struct ElementEnd {
  double N = 0.0;
  double E = 0.0;
  double Azimuth = 0.0;  // not brought into [0, 2*pi)
};

// False when element i cannot be laid out: an exit clothoid with no element
// before it, a type the chain does not know, or a result that is not finite.
bool LayOutElement(const std::vector<Element>& chain, std::size_t i, ElementEnd& end);

}  // namespace velmora
