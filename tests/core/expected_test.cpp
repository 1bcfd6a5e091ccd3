/*
 * Checks Expected<T, E>. A function returns either its value or a fault wrapped in Unexpected. The
 * caller tests the result as a bool before reading the value or error(). The void form carries
 * only success or the fault.
 */
#include "toolkit/core/expected.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct Fault {
  int number = 0;
};

Expected<std::string, Fault> NameOf(int id) {
  if (id < 0) return Unexpected{Fault{id}};
  return std::to_string(id);
}

Expected<void, Fault> Check(int id) {
  if (id < 0) return Unexpected{Fault{id}};
  return {};
}

TEST(Expected, HoldsTheValueOrTheFault) {
  const auto named = NameOf(7);
  ASSERT_TRUE(named);
  EXPECT_EQ(*named, "7");
  EXPECT_EQ(named->size(), 1u);
  const auto refused = NameOf(-2);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().number, -2);
  EXPECT_EQ(refused.value_or("none"), "none");

  EXPECT_TRUE(Check(1));
  ASSERT_FALSE(Check(-3));
  EXPECT_EQ(Check(-3).error().number, -3);
}

// Only the Unexpected wrapper marks a fault, so when both types are int a plain 4 is still a
// value.
TEST(Expected, AValueOfTheFaultsOwnTypeIsAValue) {
  const Expected<int, int> value = 4;
  const Expected<int, int> fault = Unexpected{4};
  EXPECT_TRUE(value);
  EXPECT_FALSE(fault);
  EXPECT_EQ(fault.error(), 4);
}

}  // namespace
}  // namespace velmora
