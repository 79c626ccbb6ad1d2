// The executable's path as a program path, whole and cut to the buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/ProgramPath.h"
#include "platform/files/ModuleFile.h"

namespace {

// The test binary's native path from the build, in UTF-8 whatever the
// execution character set.
const std::string kBinary = u8"" TAVREL_TEST_BINARY;

TEST(ModuleFile, GivesTheExecutablesFullProgramPath) {
  char buffer[4096];
  const unsigned count = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
  EXPECT_EQ(count, std::strlen(buffer));
  EXPECT_EQ(std::string(buffer), ProgramPath::FromNative(kBinary));
  EXPECT_EQ(buffer[0], '\\');
  EXPECT_EQ(std::strchr(buffer, '/'), nullptr);
}

TEST(ModuleFile, CutsThePathToTheBuffer) {
  const std::string full = ProgramPath::FromNative(kBinary);
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 5), 4u);
  EXPECT_EQ(std::string(buffer), full.substr(0, 4));
  EXPECT_EQ(buffer[5], 'x');
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 1), 0u);
  EXPECT_EQ(buffer[0], '\0');
  buffer[0] = 'x';
  EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, 0), 0u);
  EXPECT_EQ(buffer[0], 'x');
  const unsigned exact = static_cast<unsigned>(full.size());
  std::string fits(exact + 1, 'x');
  EXPECT_EQ(GetModuleFileNameA(nullptr, fits.data(), exact + 1), exact);
  EXPECT_EQ(fits, full + '\0');
  EXPECT_EQ(GetModuleFileNameA(nullptr, fits.data(), exact), exact - 1);
  EXPECT_EQ(fits.c_str(), full.substr(0, exact - 1));
}

}  // namespace
