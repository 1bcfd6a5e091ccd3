#pragma once
// The element chain builder: completes an alignment entered element by element
// into groups line - entry clothoid - arc - exit clothoid - line (the closing
// line of one group opens the next), inserting zero-length elements where a
// curve lacks a clothoid or two curves meet without a straight, and lays the
// chain out (road/chain_layout.h). Records and conventions in
// road/road_records.h.
//
// What the scan takes, row by row:
// - a chain may start with a line, with an arc, or with a clothoid that leads
//   into an arc; before a curve a zero-length line is put with the first
//   element's start point, azimuth and mileage;
// - a curve is an arc with a clothoid before it, after it, both or neither:
//   a missing one is put in with length 0. A clothoid between two arcs
//   belongs to the one its radii name (from that arc's radius to 0, or from
//   0 to it); two clothoids between two arcs are the exit of the first and
//   the entry of the second;
// - a curve is closed by the line after it; two curves that meet get a
//   zero-length line between them;
// - a line may follow a line only as the end row: the last row, of length 0;
// - a chain whose last row has a length ends where that element ends: an end
//   row of length 0 is put after it.
//
// The turn side of a curve is its arc's `TurnDirection` ("L" left, anything
// else right); the builder writes it into the sign of the arc's radii, which is
// what the evaluation reads. The builder computes every start point that the
// user did not enter (`Element::StartPointEntered`) anew on each run, so an
// edited chain gives what the same chain entered afresh gives; an element it
// inserts counts as entered when the point it was put at was.

#include <cstddef>
#include <vector>

#include "road/road_records.h"
#include "road/road_refusal.h"
#include "toolkit/core/expected.h"

namespace velmora {

// Checks and completes `chain` and lays it out, in one pass. Refused, with
// `chain` unchanged, for fewer than 5 elements or an element that makes no
// group, named by its row in `chain` (from 1). Refused, with the chain
// completed and laid out, for an entered start point that lies farther from
// where the chain laid forward puts it than the printed precision explains
// (kStartPointOff, its row in the completed chain, the gap and the
// tolerance).
Expected<void, RoadRefusal> CompleteElementChain(std::vector<Element>& chain);

// From element `from` on, every start point of `chain` counts as not entered,
// so the next CompleteElementChain computes it.
void ForgetStartPoints(std::vector<Element>& chain, std::size_t from);

// Gives the chain the start mileage `startMileage` and every later element
// the mileage that follows from the lengths.
void SetChainStartMileage(std::vector<Element>& chain, double startMileage);

}  // namespace velmora
