// The main of window tests: the toolkit draws offscreen, so the tests need no
// display (set here, never by the program itself), and windows are built from
// the program's resources.
#include <gtest/gtest.h>

#include <cstdlib>

#include "res/ProgramResources.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Resources::Install(ProgramResources::Table());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
