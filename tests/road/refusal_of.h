#pragma once
// The refusal in a road operation's answer, for tests that compare it whole.

#include "road/road_refusal.h"
#include "toolkit/core/expected.h"

namespace velmora::test {

// RefusalKind::kNone when the operation went through.
template <class T>
RoadRefusal RefusalOf(const Expected<T, RoadRefusal>& answer) {
  return answer ? RoadRefusal{} : answer.error();
}

}  // namespace velmora::test
