#pragma once
// Where an element of an element chain ends, laid out as the stations are
// evaluated: from its own start point along its own start azimuth; a line
// along that azimuth for its length, an arc with its signed radius, an entry
// clothoid (one followed by an arc) with the arc's radius and an exit
// clothoid with the radius of the element before it. Records and conventions
// in road/road_records.h.

#include <cstddef>
#include <optional>
#include <vector>

#include "road/plane_geometry.h"
#include "road/road_records.h"

namespace velmora {

// The end point of element i and its azimuth there, not brought into
// [0, 2*pi). Nothing when the element cannot be laid out: an exit clothoid with
// no element before it, a type the chain does not know, or a result that is
// not finite.
std::optional<DirectedPoint> LayOutElement(const std::vector<Element>& chain, std::size_t i);

}  // namespace velmora
