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
// user did not enter (`Element::StartPointEntered`) anew on each run, so an
// edited chain gives what the same chain entered afresh gives; an element it
// inserts counts as entered when the point it was put at was. Entered start
// points anchor their elements: rounding in them does not build up along the
// chain (road/element_group.h).

#include <cstddef>
#include <string>
#include <vector>

#include "road/road_records.h"
#include "road/road_refusal.h"

namespace velmora {

// Checks and completes `chain` and computes every group, in one pass.
// False, with `refusal` set, for fewer than 5 elements or a first element that
// is an arc (the list unchanged), or an element in a place no group allows
// (with its index in the list as extended so far; the groups completed before
// it stay). A first element that is a clothoid sets the refusal too but goes on, a zero-length line put in front of it. Elements
// after the last group get their mileages carried on, and their start points
// (when not entered) and azimuths from where the element before each ends.
// The first element's azimuth points at the second element's start point
// when that was entered and the first element has a length.
bool CompleteElementChain(std::vector<Element>& chain, RoadRefusal& refusal);

// False at the first element of `chain` whose start point lies more than
// kPrintedPrecision from where the element before it ends, laid out from that
// element's own start point and azimuth (road/element_layout.h): the stations
// would jump there. `misfit` is its index, `refusal` names it by its row (from
// 1) and gives the gap. Meant for a chain that CompleteElementChain completed.
bool CheckStartPoints(const std::vector<Element>& chain, std::size_t& misfit,
                      RoadRefusal& refusal);

// From element `from` on, every start point of `chain` counts as not entered,
// so the next CompleteElementChain computes it.
void ForgetStartPoints(std::vector<Element>& chain, std::size_t from);

// Computes the group of `chain` that opens with line s and closes with
// line e (road/element_group.h). False, with `chain` unchanged, for a span
// other than five elements.
bool ComputeElementGroup(std::vector<Element>& chain, int s, int e);

}  // namespace velmora
