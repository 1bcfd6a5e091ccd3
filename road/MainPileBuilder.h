#pragma once
// The element chain builder: completes an alignment entered element by element
// into groups line - entry clothoid - arc - exit clothoid - line (the closing
// line of one group opens the next), inserting zero-length elements where a
// curve lacks a clothoid or two curves meet without a straight, and computes
// the start mileages, start azimuths and missing start points of every group.
// Records and conventions in road/RoadRecords.h.
//
// The turn side of a curve is its arc's `TurnDirection` ("L" left, anything
// else right); the builder writes it into the sign of the arc's radii, which is
// what the evaluation reads. An element has no start point when its E and N
// both lie strictly between -1 and 1.

#include <string>
#include <vector>

#include "road/RoadRecords.h"

namespace velmora {

// The road window's element list, in route order, shared by the element
// dialog, the element file, the intersection-point method and this builder.
extern std::vector<PlaneInfo> MainPileList;

// Checks and completes `MainPileList` and computes every group, in one pass.
// False, with `error` set, for fewer than 5 elements or a first element that is
// an arc (the list unchanged), or an element in a place no group allows ("Data
// Type is wrong at %d" with its index in the list as extended so far; the
// groups completed before it stay). A first element that is a clothoid sets an
// error text too but goes on, a zero-length line put in front of it. Elements
// after the last group get their mileages carried on, and one that follows a
// straight its start point (when missing) and azimuth from that straight.
bool BuildMainPiles(std::string& error);

// Computes the group of `MainPileList` that opens with line s and closes with
// line e. A span other than five elements shows a message and gives false.
bool CalcMainPileGroup(int s, int e);

}  // namespace velmora
