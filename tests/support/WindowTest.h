#pragma once
// A fixture for window tests: a fresh TestDriver (test clock at 0, no scripts)
// for each test, and a check at the end that no script was misused.
#include <gtest/gtest.h>

#include "testing/TestDriver.h"

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& problem : driver.Problems()) ADD_FAILURE() << problem;
  }

  TestDriver driver;
};
