#pragma once
// Where an element of an element chain ends, laid out as the stations are
// evaluated from a given start point and start azimuth: a line along that
// azimuth for its length, an arc with its signed radius, a clothoid with the
// radius the evaluation gives it (road/horizontal_alignment.h). Records and
// conventions in road/road_records.h.

#include <cstddef>
#include <optional>
#include <vector>

#include "road/plane_geometry.h"
#include "road/road_records.h"

namespace velmora {

// The end point of element i laid from `start`, and its azimuth there, not
// brought into [0, 2*pi). Nothing when the element cannot be laid out: a
// clothoid without a radius to bend on, a type the chain does not know, or a
// result that is not finite.
std::optional<DirectedPoint> LayOutElement(const std::vector<Element>& chain, std::size_t i,
                                           DirectedPoint start);

}  // namespace velmora
