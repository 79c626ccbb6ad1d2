#include <gtest/gtest.h>

#include "platform/base/RuntimeRandom.h"
#include "store/RandomBelow.h"

namespace {

// The Windows runtime's well-known sequence for seed 1.
TEST(RuntimeRandom, FollowsTheWindowsRuntimeSequence) {
  RuntimeRandom::Seed(1);
  for (int expected : {41, 18467, 6334, 26500, 19169, 15724}) EXPECT_EQ(RuntimeRandom::Next(), expected);
}

TEST(RandomBelow, StaysInRangeForLargeCounts) {
  RuntimeRandom::Seed(99);
  int largest = 0;
  for (int draw = 0; draw < 100000; ++draw) {
    const int value = RandomBelow(1000000);  // past 65536 a 32-bit product overflows
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 1000000);
    largest = std::max(largest, value);
  }
  EXPECT_GT(largest, 990000);
}

}  // namespace
