#pragma once
// Laying out an element chain: its start mileages follow from the first
// element's and the lengths, and every start point the user did not enter,
// with every start azimuth, is laid forward element by element
// (road/element_layout.h) from the first element's start point and azimuth.
// Records and conventions in road/road_records.h.
//
// Entered start points anchor the chain: from each one on, the chain is laid
// forward from it. A direction carries forward from the first element's
// azimuth, which is printed to the second; it is taken from two entered
// points instead where their chord, turned by the chord angle of the
// elements between them (exact: those elements' own geometry), fixes it
// better than the direction carried forward: points to the millimetre fix
// the direction across a chord to kPrintedChord over its length, and a
// direction carried forward stays as good as where it came from (the printed
// azimuth to half a second, or the chord). A first azimuth of 0 counts as
// none given: the first chord fixes it.
//
// Each entered start point is checked against where the chain laid forward
// puts it, before its chord is taken: it may lie kPrintedPrecision from
// there, and farther by what the direction explains over the distance laid
// forward from the entered point before it (the printed azimuth's half
// second, or the chord's uncertainty where that is larger).

#include <cstddef>
#include <optional>
#include <vector>

#include "road/road_records.h"

namespace velmora {

// An entered start point farther from where the chain laid forward puts it
// than `allowed`.
struct StartPointMisfit {
  std::size_t element = 0;
  double gap = 0.0;
  double allowed = 0.0;
};

// Lays out elements `first` to `last` of `chain` (last < chain.size()) from
// element `first`'s start mileage, point and azimuth. The first entered start
// point that misfits is answered; it is kept as entered and the chain goes on
// from it.
std::optional<StartPointMisfit> LayOutChain(std::vector<Element>& chain, std::size_t first,
                                            std::size_t last);

}  // namespace velmora
