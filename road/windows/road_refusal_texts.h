#pragma once
// The road design's refusals (road/road_refusal.h) worded in the current
// language.

#include <string>

#include "road/road_refusal.h"

namespace velmora {

// The text shown for `refusal`, code page 936 like every other text; empty
// for RefusalKind::kNone.
std::string RefusalText(const RoadRefusal& refusal);

}  // namespace velmora
