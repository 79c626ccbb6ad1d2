#include "platform/ProgramPath.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* name;
  std::string program;  // CP932
  std::string native;   // UTF-8, written as bytes so that the source charset does not apply
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

const PathCase kPaths[] = {
    {"relative", "kvz\\pc.kvz", "kvz/pc.kvz"},
    {"absolute", "\\tmp\\x\\pc.kvz", "/tmp/x/pc.kvz"},
    {"trail_byte_5c_kept", "芸能\\pc.kvz", "\xE8\x8A\xB8\xE8\x83\xBD/pc.kvz"},
    {"trail_byte_5c_last", "kvz\\芸能", "kvz/\xE8\x8A\xB8\xE8\x83\xBD"},
    {"plain_name", "pc.kvz", "pc.kvz"},
};

class PathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTest, ConvertsBothWays) {
  EXPECT_EQ(ProgramPath::ToNative(GetParam().program), GetParam().native);
  EXPECT_EQ(ProgramPath::FromNative(GetParam().native), GetParam().program);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramPath, BytesWithoutUnicodeFormAreKept) {
  EXPECT_EQ(ProgramPath::ToNative("kvz\\\x85\x40.kvz"), "kvz/\x85\x40.kvz");
}

TEST(ProgramPath, FolderEndsAtTheLastRealSeparator) {
  EXPECT_EQ(ProgramPath::Folder("kvz\\pc.kvz"), "kvz\\");
  EXPECT_EQ(ProgramPath::Folder("pc.kvz"), "");
  EXPECT_EQ(ProgramPath::Folder("\\a\\b\\c"), "\\a\\b\\");
  EXPECT_EQ(ProgramPath::Folder("kvz\\芸能"), "kvz\\");  // 能 ends in 0x5C
}

}  // namespace
