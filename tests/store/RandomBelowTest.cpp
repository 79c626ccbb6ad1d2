/*
 * Checks that RandomBelow stays in [0, count) for a count past 65536, and that its draws still
 * reach the top of that range.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/base/RuntimeRandom.h"
#include "store/RandomBelow.h"

namespace {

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
