#pragma once
// The element chain builder: completes an alignment entered element by element
// into groups line - entry clothoid - arc - exit clothoid - line (the closing
// line of one group opens the next), inserting zero-length elements where a
// curve lacks a clothoid or two curves meet without a straight, and computes
// the start mileages, start azimuths and missing start points of every group.
// Records and conventions in road/road_records.h.
//
// The turn side of a curve is its arc's `TurnDirection` ("L" left, anything
// else right); the builder writes it into the sign of the arc's radii, which is
// what the evaluation reads. The builder computes every start point that the
// user did not enter (`PlaneInfo::StartPointEntered`) anew on each run, so an
// edited chain gives what the same chain entered afresh gives.

#include <string>
#include <vector>

#include "road/road_records.h"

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
// straight its start point (when not entered) and azimuth from that straight.
bool BuildMainPiles(std::string& error);

// False, with `error` naming the element by its row (from 1) in `chain`, when
// an entered start point lies more than 1 mm from where the element before it
// ends, laid out from that element's own start point and azimuth: the stations
// would jump there. Meant for a chain that BuildMainPiles completed.
bool CheckEnteredStartPoints(const std::vector<PlaneInfo>& chain, std::string& error);

// Computes the group of `MainPileList` that opens with line s and closes with
// line e. A span other than five elements shows a message and gives false.
bool CalcMainPileGroup(int s, int e);

}  // namespace velmora
