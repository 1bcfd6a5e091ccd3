#pragma once
// One group of an element chain: the five elements line - entry clothoid -
// arc - exit clothoid - line from its opening line s to its closing line
// s + 4 (the closing line of one group opens the next). Records and
// conventions in road/road_records.h.

#include <cstddef>
#include <vector>

#include "road/road_records.h"

namespace velmora {

// The radius of an arc with the sign of its turn text: negative for "L".
double SignedRadius(const Element& arc);

// Gives the group that opens at s its roles (1 entry clothoid, 0 arc, 2 exit
// clothoid, 0 both lines) and its arc the radius of its turn side, which is
// what the evaluation reads.
void MarkGroup(std::vector<Element>& list, std::size_t s);

}  // namespace velmora
