#pragma once
// One group of an element chain: the five elements line - entry clothoid -
// arc - exit clothoid - line from its opening line s to its closing line
// s + 4. Records and conventions in road/road_records.h.
//
// Start points the user entered stay as entered; every other start point of
// elements s + 1 to s + 4 is computed. How depends on the closing line:
// - its start point not entered: the group is laid out forward from the
//   opening line, each element from where the one before it ends;
// - entered: the exit clothoid is walked back from the closing line's start
//   point (HZ) along the exit direction, which comes from the entered points
//   that follow where they tell it (the next start point along a closing line
//   of 0.01 m or more; across a zero-length closing line between two curves,
//   the chord from YH to the far end of the next element, turned onto the
//   tangent at HZ), otherwise from the group's turn.
// Start mileages, start azimuths and group roles are written in every case.

#include <cstddef>
#include <vector>

#include "road/road_records.h"

namespace velmora {

// The radius of an arc with the sign of its turn text: negative for "L".
double SignedRadius(const Element& arc);

// `afterClose` and `secondAfterClose` are the elements that follow the closing
// line in the chain (nullptr where the chain has none).
void ComputeGroup(std::vector<Element>& list, std::size_t s, const Element* afterClose,
                  const Element* secondAfterClose);

}  // namespace velmora
