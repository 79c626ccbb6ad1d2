#include <gtest/gtest.h>

#include "platform/base/RuntimeRandom.h"

namespace {

// The first values that the formula gives for seed 1.
TEST(RuntimeRandom, GivesTheFormulasSequenceForSeedOne) {
  RuntimeRandom::Seed(1);
  for (int expected : {41, 18467, 6334, 26500, 19169, 15724}) EXPECT_EQ(RuntimeRandom::Next(), expected);
}

}  // namespace
