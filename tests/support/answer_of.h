#pragma once
// An answer of the one result type as the tables of cases write it: kDone for
// done, else the code of its fault.

#include "toolkit/core/expected.h"

namespace velmora::test {

constexpr int kDone = 0;

template <typename E>
int AnswerOf(const Expected<void, E>& done) {
  return done ? kDone : static_cast<int>(done.error());
}

}  // namespace velmora::test
