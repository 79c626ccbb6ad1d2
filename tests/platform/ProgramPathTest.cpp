/*
 * Tests conversion between program paths (CP932 bytes with backslash separators) and native paths
 * (UTF-8 bytes with slashes). Table cases check that the two directions invert each other.
 * Round-trip cases check that native names CP932 cannot hold survive FromNative then ToNative byte
 * for byte, with Folder still finding their folder.
 */
#include <gtest/gtest.h>

#include "platform/base/ProgramPath.h"

namespace {

struct PathCase {
  const char* name;
  std::string program;  // CP932
  std::string native;   // UTF-8, written as bytes so that the source charset does not apply
};

// Makes gtest print only the case name when a case fails, instead of the raw path bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// The trail_byte_5c cases hold 能, whose last CP932 byte is 0x5C, the backslash value, so a
// byte-wise split on backslash would cut the character in two.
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

// The case name becomes the test name suffix, so each name must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, PathTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Native names that CP932 cannot hold as they are: each must come back as the
// very same bytes, and its folder must stay its folder.
struct RoundTripCase {
  const char* name;
  std::string native;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

const RoundTripCase kRoundTrips[] = {
    {"latin", "/tmp/caf\xC3\xA9/r\xC3\xA9sum\xC3\xA9.kvz"},
    {"hangul", "/tmp/\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4/pc.kvz"},
    {"simplified_chinese", "/tmp/\xE4\xB8\xAD\xE6\x96\x87\xE7\xAE\x80\xE4\xBD\x93/pc.kvz"},
    {"emoji", "/tmp/\xF0\x9F\x98\x80.kvz"},
    {"yen_sign_is_no_separator",
     "/tmp/a\xC2\xA5"
     "b.kvz"},
    {"backslash_in_a_name", "/tmp/a\\b.kvz"},
    {"bytes_that_are_no_utf8", "/tmp/\xFF\x80\xC3.kvz"},
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, NativeBytesComeBackAndTheFolderStays) {
  const std::string& native = GetParam().native;
  const std::string program = ProgramPath::FromNative(native);
  EXPECT_EQ(ProgramPath::ToNative(program), native);
  // The expected folder runs up to and including the last slash. For /tmp/a\b.kvz, rfind gives 4
  // and the folder is /tmp/, so a backslash inside a name must not act as a separator once
  // converted.
  const std::string folder = native.substr(0, native.rfind('/') + 1);
  EXPECT_EQ(ProgramPath::ToNative(ProgramPath::Folder(program)), folder);
}

INSTANTIATE_TEST_SUITE_P(Paths, RoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Each of the three bytes of the character with no CP932 form comes out as 0xFF followed by that
// byte, while 中文 keeps its CP932 form.
TEST(ProgramPath, OnlyCharactersWithoutCp932FormAreEscaped) {
  // "中文" has a CP932 form, "简" (U+7B80) has none.
  EXPECT_EQ(ProgramPath::FromNative("\xE4\xB8\xAD\xE6\x96\x87\xE7\xAE\x80"), "中文\xFF\xE7\xFF\xAE\xFF\x80");
  EXPECT_EQ(ProgramPath::ForDisplay("kvz\\芸能\\pc.kvz"), "kvz/芸能/pc.kvz");
}

TEST(ProgramPath, BytesWithoutUnicodeFormAreKept) {
  // A CP932 byte pair with no Unicode form passes to the native path unchanged.
  EXPECT_EQ(ProgramPath::ToNative("kvz\\\x85\x40.kvz"), "kvz/\x85\x40.kvz");
}

TEST(ProgramPath, FolderEndsAtTheLastRealSeparator) {
  EXPECT_EQ(ProgramPath::Folder("kvz\\pc.kvz"), "kvz\\");
  EXPECT_EQ(ProgramPath::Folder("pc.kvz"), "");
  EXPECT_EQ(ProgramPath::Folder("\\a\\b\\c"), "\\a\\b\\");
  EXPECT_EQ(ProgramPath::Folder("kvz\\芸能"), "kvz\\");  // 能 ends in 0x5C
}

}  // namespace
