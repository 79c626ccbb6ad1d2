#include <gtest/gtest.h>

#include "platform/base/RuntimeRandom.h"

namespace {

// The Windows runtime's well-known sequence for seed 1.
TEST(RuntimeRandom, FollowsTheWindowsRuntimeSequence) {
  RuntimeRandom::Seed(1);
  for (int expected : {41, 18467, 6334, 26500, 19169, 15724}) EXPECT_EQ(RuntimeRandom::Next(), expected);
}

}  // namespace
