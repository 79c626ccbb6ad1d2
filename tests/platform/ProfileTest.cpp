// The profile functions on real files: what a key reads as, and which bytes a
// write changes.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/files/Profile.h"
#include "tests/support/TempFolder.h"

namespace {

// Each test runs inside a fresh temporary folder that it has entered, so relative names such as
// p.ini are found there.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.Enter(); }
  TempFolder folder;
};

struct ReadCase {
  const char* name;
  const char* file;  // nullptr: no file
  const char* section;
  const char* key;
  int expected;  // the default is always -99
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// ゾ is 83 5D: its trail byte is ']'. ア is 83 41 and ヂ 83 61: they differ
// only in a trail byte that looks like 'A' and 'a'.
const ReadCase kReads[] = {
    {"plain", "[TAVREL]\r\nCharSpeed=150\r\n", "TAVREL", "CharSpeed", 150},
    {"names_ignore_ascii_case", "[tavrel]\r\nCHARSPEED=7\r\n", "TAVREL", "CharSpeed", 7},
    {"two_byte_names_do_not_fold", "[ア]\r\nk=1\r\n", "ヂ", "k", -99},
    {"two_byte_names_match", "[ア]\r\nキー=1\r\n", "ア", "キー", 1},
    {"trail_byte_bracket_in_section", "[ゾ]\r\nk=5\r\n", "ゾ", "k", 5},
    {"spaces_and_tabs_trimmed", " \t[ S \t] \r\n\t k \t= \t42 \t\r\n", "S", "k", 42},
    {"lf_line_ends", "[S]\nk=3\n", "S", "k", 3},
    {"last_line_without_end", "[S]\r\nk=8", "S", "k", 8},
    {"comment_is_no_key", "[S]\r\n;k=9\r\n  ; k=9\r\nk=4\r\n", "S", "k", 4},
    {"commented_key_only", "[S]\r\n;k=9\r\n", "S", "k", -99},
    {"first_duplicate_wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", 1},
    {"key_of_another_section", "[A]\r\nk=1\r\n[S]\r\nj=2\r\n", "S", "k", -99},
    {"key_before_any_section", "k=1\r\n[S]\r\n", "S", "k", -99},
    {"section_named_twice", "[S]\r\na=1\r\n[T]\r\nk=0\r\n[s]\r\nk=6\r\n", "S", "k", 6},
    {"line_without_equals", "[S]\r\nk\r\n", "S", "k", -99},
    {"missing_section", "[T]\r\nk=1\r\n", "S", "k", -99},
    {"empty_file", "", "S", "k", -99},
    {"no_file", nullptr, "S", "k", -99},
    {"negative", "[S]\r\nk=-12\r\n", "S", "k", -12},
    {"plus_sign", "[S]\r\nk=+7\r\n", "S", "k", 7},
    {"leading_digits", "[S]\r\nk=12ms ; twelve\r\n", "S", "k", 12},
    {"no_digits", "[S]\r\nk=abc\r\n", "S", "k", 0},
    {"empty_value", "[S]\r\nk=\r\n", "S", "k", 0},
    {"space_after_sign", "[S]\r\nk=- 5\r\n", "S", "k", 0},
    {"hex_is_not_read", "[S]\r\nk=0x10\r\n", "S", "k", 0},
    {"largest", "[S]\r\nk=2147483647\r\n", "S", "k", 2147483647},
    {"smallest", "[S]\r\nk=-2147483648\r\n", "S", "k", -2147483647 - 1},
};

class ProfileReadTest : public ProfileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, ReadsTheKeyOrTheDefault) {
  const ReadCase& c = GetParam();
  if (c.file) folder.Write("p.ini", c.file);
  // GetPrivateProfileIntA returns an unsigned value, so it is cast back to int, letting -12 and
  // the smallest int compare as written.
  EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA(c.section, c.key, -99, "p.ini")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileReadTest, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file
  const char* section;
  const char* key;
  const char* after;  // the key is always set to "1"
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Lines a write adds always end in CRLF, even in a file that uses LF alone. A replaced line loses
// its spaces and its old value. A new key goes straight after the section's last key line, ahead
// of blank lines, comments and lines without an equals sign, and an unknown section is appended at
// the end of the file.
const WriteCase kWrites[] = {
    {"new_file", nullptr, "S", "k", "[S]\r\nk=1\r\n"},
    {"empty_file", "", "S", "k", "[S]\r\nk=1\r\n"},
    {"replaced_in_place", "; c\r\n[S]\r\na=1\r\n  k = old \r\nb=2\n", "S", "k",
     "; c\r\n[S]\r\na=1\r\nk=1\r\nb=2\n"},
    {"replaced_whatever_its_case", "[s]\r\nK=0\r\n", "S", "k", "[s]\r\nk=1\r\n"},
    {"first_duplicate_replaced", "[S]\r\nk=0\r\nk=2\r\n", "S", "k", "[S]\r\nk=1\r\nk=2\r\n"},
    {"replaced_in_second_occurrence", "[S]\r\na=1\r\n[T]\r\n[S]\r\nk=0\r\n", "S", "k",
     "[S]\r\na=1\r\n[T]\r\n[S]\r\nk=1\r\n"},
    {"replaced_last_line_without_end", "[S]\r\nk=0", "S", "k", "[S]\r\nk=1\r\n"},
    {"added_after_last_key", "[S]\r\na=1\r\n\r\n; about T\r\n[T]\r\nx=1\r\n", "S", "k",
     "[S]\r\na=1\r\nk=1\r\n\r\n; about T\r\n[T]\r\nx=1\r\n"},
    {"added_past_lines_without_equals", "[S]\r\na=1\r\nnote\r\n", "S", "k", "[S]\r\na=1\r\nk=1\r\nnote\r\n"},
    {"added_to_first_occurrence", "[S]\r\na=1\r\n[T]\r\n[S]\r\nb=1\r\n", "S", "k",
     "[S]\r\na=1\r\nk=1\r\n[T]\r\n[S]\r\nb=1\r\n"},
    {"added_under_bare_header", "[S]\n[T]\n", "S", "k", "[S]\nk=1\r\n[T]\n"},
    {"added_after_unended_last_key", "[S]\r\na=1", "S", "k", "[S]\r\na=1\r\nk=1\r\n"},
    {"added_after_unended_header", "[S]", "S", "k", "[S]\r\nk=1\r\n"},
    {"section_appended", "[T]\nx=1\n", "S", "k", "[T]\nx=1\n[S]\r\nk=1\r\n"},
    {"section_appended_to_unended_file", "[T]\r\nx=1", "S", "k", "[T]\r\nx=1\r\n[S]\r\nk=1\r\n"},
    {"same_key_elsewhere_untouched", "k=0\r\n[T]\r\nk=0\r\n", "S", "k",
     "k=0\r\n[T]\r\nk=0\r\n[S]\r\nk=1\r\n"},
    {"trail_byte_bracket_in_section", "[ゾ]\r\nk=0\r\n", "ゾ", "k", "[ゾ]\r\nk=1\r\n"},
    {"two_byte_names_do_not_fold", "[ア]\r\nk=0\r\n", "ヂ", "k", "[ア]\r\nk=0\r\n[ヂ]\r\nk=1\r\n"},
    {"odd_bytes_kept", "\xFF\xFE=\x81\r\n[S]\r\n\tk=0 ;\r\n", "S", "k", "\xFF\xFE=\x81\r\n[S]\r\nk=1\r\n"},
};

class ProfileWriteTest : public ProfileTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ProfileWriteTest, ChangesOnlyTheKeysLine) {
  const WriteCase& c = GetParam();
  if (c.before) folder.Write("p.ini", c.before);
  // A return of 1 means the write succeeded; the test goes on to check the file's exact bytes.
  ASSERT_EQ(WritePrivateProfileStringA(c.section, c.key, "1", "p.ini"), 1);
  EXPECT_EQ(folder.Read("p.ini"), c.after);
  // Only p.ini is left in the folder, so no temporary file is left behind by the write.
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"p.ini"});
  // Reading the key back through the same functions confirms that the written line parses as 1.
  EXPECT_EQ(GetPrivateProfileIntA(c.section, c.key, -99, "p.ini"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// The value is stored as text exactly as given, so "x y" keeps its space, and rewriting a leaves b
// on its own line.
TEST_F(ProfileTest, WritesKeepTheValueAsGivenAndEachOtherKey) {
  ASSERT_EQ(WritePrivateProfileStringA("S", "a", "-5", "p.ini"), 1);
  ASSERT_EQ(WritePrivateProfileStringA("S", "b", "x y", "p.ini"), 1);
  ASSERT_EQ(WritePrivateProfileStringA("S", "a", "6", "p.ini"), 1);
  EXPECT_EQ(folder.Read("p.ini"), "[S]\r\na=6\r\nb=x y\r\n");
}

TEST_F(ProfileTest, ProgramPathsWithTwoByteNames) {
  // ソ is 83 5C: its trail byte is the separator's.
  const std::string native = "\xE3\x82\xBD/\xE3\x82\xBD.ini";  // UTF-8 "ソ/ソ.ini"
  // The native path separates folders with '/', while the profile function is given the program
  // path separated with '\\'.
  folder.Write(native, "[S]\r\nk=0\r\n");
  ASSERT_EQ(WritePrivateProfileStringA("S", "k", "1", "ソ\\ソ.ini"), 1);
  // The write reaches the nested native file, which shows the path was split only at real
  // separators and not at the trail byte.
  EXPECT_EQ(folder.Read(native), "[S]\r\nk=1\r\n");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{native});
  // The absolute program path of a file in the folder must work for writing and for reading back
  // alike.
  const std::string absolute = folder.ProgramPathOf("abs.ini");
  ASSERT_EQ(WritePrivateProfileStringA("S", "k", "7", absolute.c_str()), 1);
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 0, absolute.c_str()), 7u);
  EXPECT_EQ(folder.Read("abs.ini"), "[S]\r\nk=7\r\n");
}

TEST_F(ProfileTest, AFileOfTheUsersNamedLikeATemporaryIsNotTouched) {
  folder.Write("p.ini.tmp", "mine");
  // The write must neither overwrite nor remove an existing file that has this name.
  ASSERT_EQ(WritePrivateProfileStringA("S", "k", "1", "p.ini"), 1);
  EXPECT_EQ(folder.Read("p.ini"), "[S]\r\nk=1\r\n");
  EXPECT_EQ(folder.Read("p.ini.tmp"), "mine");
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"p.ini", "p.ini.tmp"}));
}

TEST_F(ProfileTest, WritesThatCannotBeDoneChangeNothingAndSayWhy) {
  // A folder in the path that does not exist makes the write fail with ENOENT.
  EXPECT_EQ(WritePrivateProfileStringA("S", "k", "1", "no\\such\\p.ini"), 0);
  EXPECT_EQ(errno, ENOENT);
  ::mkdir("p.ini", 0755);  // a folder: it cannot be read as a file
  // With a folder in the file's place, the write fails with EISDIR.
  EXPECT_EQ(WritePrivateProfileStringA("S", "k", "1", "p.ini"), 0);
  EXPECT_EQ(errno, EISDIR);
  // Reading from a folder gives the default 3.
  EXPECT_EQ(GetPrivateProfileIntA("S", "k", 3, "p.ini"), 3u);
  struct stat info;
  ASSERT_EQ(::stat("p.ini", &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // Files() lists no entries, so the write created no file, temporary or otherwise, next to the
  // folder.
  EXPECT_TRUE(folder.Files().empty());
}

// A real full disk: a one-page tmpfs, which only root may mount.
TEST_F(ProfileTest, FullDiskLeavesTheFileAsItWas) {
  // Without root the mount cannot be made, so the test is skipped rather than failed.
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  ::mkdir("disk", 0755);
  if (::mount("tmpfs", "disk", "tmpfs", 0, "size=4k") != 0) GTEST_SKIP() << "cannot mount tmpfs";
  folder.Write("disk/p.ini", "[S]\r\nk=0\r\n");  // takes the only page
  // Rewriting the file needs room that the full disk lacks, so the write fails with 0.
  const int result = WritePrivateProfileStringA("S", "k", "1", "disk\\p.ini");
  // The file and the list of files are read before unmounting, since a tmpfs loses its contents at
  // unmount.
  const std::string after = folder.Read("disk/p.ini");
  const std::vector<std::string> files = folder.Files();
  ::umount("disk");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(after, "[S]\r\nk=0\r\n");
  // Only the original file remains, so the failed write left no partial file on the full disk.
  EXPECT_EQ(files, std::vector<std::string>{"disk/p.ini"});
}

}  // namespace
