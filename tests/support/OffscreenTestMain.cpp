// The main of window tests: the toolkit draws offscreen, so the tests need no
// display (set here, never by the program itself), and windows are built from
// the resources that the test program links (WindowTestResources).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/WindowTestResources.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Resources::Install(WindowTestResources());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
