/*
 * Checks that FileReplacer puts new contents under a file's name, removes stale temporaries left
 * by ended processes, writes through symbolic links and keeps the replaced file's mode and owner.
 * Each fixture test enters its own TempFolder, so relative names resolve inside it. Targets are
 * passed with backslashes and read back with slashes. A failed replace returns an errno value and
 * must leave the old file and folder exactly as they were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/FileReplacer.h"
#include "tests/support/OtherProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class FileReplacerTest : public ::testing::Test {
 protected:
  FileReplacerTest() { folder.Enter(); }

  // Replaces the file with "new" through the native file system: 0 or errno.
  static int ReplaceWithNew(const std::string& target) {
    return FileReplacer().Replace(target,
                                  [](std::FILE* file) { return FileSystem::Native().Write(file, "new", 3); });
  }
  static unsigned ModeOf(const std::string& name) {
    struct stat info;
    // Only the permission, setuid, setgid and sticky bits are compared. The ~0u returned when stat
    // fails has bits outside 07777, so a missing file never matches an expected mode.
    return ::stat(name.c_str(), &info) == 0 ? info.st_mode & 07777 : ~0u;
  }
  static std::string Leftover(long pid, int attempt, const char* suffix,
                              const std::string& target = "pc.kvz") {
    // Builds the name a save of target by process pid would leave on its attempt-th try: pid 42,
    // attempt 0 and ".tmp" give kvz/.pc.kvz.tavrel-42-0.tmp.
    return "kvz/." + target + ".tavrel-" + std::to_string(pid) + "-" + std::to_string(attempt) + suffix;
  }

  TempFolder folder;
};

// --- Leftovers of interrupted saves

TEST_F(FileReplacerTest, RemovesOnlyTheLeftoversOfProcessesThatNoLongerRun) {
  const long ended = OtherProcess::EndedProcessId();
  // Both an ended process's leftovers and a leftover under this process's own id are expected to
  // go, including a .old at attempt 7.
  const std::vector<std::string> removed = {Leftover(ended, 0, ".tmp"), Leftover(ended, 7, ".old"),
                                            Leftover(::getpid(), 0, ".tmp")};
  // Each kept name differs from a removable one in a single respect: a running pid, another
  // target, a name outside the pattern, a non-digit pid, a trailing suffix or no leading dot.
  const std::vector<std::string> kept = {
      Leftover(1, 0, ".tmp"),               // a process that runs may be saving now
      Leftover(ended, 0, ".tmp", "a.kvz"),  // another file's
      "kvz/kvz.tmp",                        // the user's own names
      "kvz/.pc.kvz.tavrel-x-0.tmp",
      "kvz/.pc.kvz.tavrel-12-0.tmp.mine",
      "kvz/pc.kvz.tavrel-" + std::to_string(ended) + "-0.tmp",
  };
  folder.Write("kvz/pc.kvz", "old");
  for (const std::string& name : removed) folder.Write(name, "leftover");
  for (const std::string& name : kept) folder.Write(name, "mine");

  ASSERT_EQ(ReplaceWithNew("kvz\\pc.kvz"), 0);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), "new");
  for (const std::string& name : removed) EXPECT_FALSE(folder.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "mine") << name;
}

// However many saves were cut short, the next one finds a name and cleans up.
TEST_F(FileReplacerTest, NamesNeverRunOut) {
  folder.Write("kvz/pc.kvz", "old");
  // Attempts 0 to 299 are taken both for this process's .tmp names and for an ended process's .old
  // names. The replace must still succeed and remove all 600 of them.
  for (int attempt = 0; attempt < 300; ++attempt) {
    folder.Write(Leftover(::getpid(), attempt, ".tmp"), "leftover");
    folder.Write(Leftover(OtherProcess::EndedProcessId(), attempt, ".old"), "leftover");
  }
  ASSERT_EQ(ReplaceWithNew("kvz\\pc.kvz"), 0);
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz/pc.kvz"});
}

// IsLeftoverOf matches a bare name against "." + target + ".tavrel-" + pid + "-" + attempt +
// ".tmp" or ".old", and fills pid from the name on a match.
TEST(FileReplacerNames, LeftoverNames) {
  long pid = 0;
  EXPECT_TRUE(FileReplacer::IsLeftoverOf(".pc.kvz.tavrel-42-0.tmp", "pc.kvz", pid));
  EXPECT_EQ(pid, 42);
  EXPECT_TRUE(FileReplacer::IsLeftoverOf(".pc.kvz.tavrel-42-12.old", "pc.kvz", pid));
  // These are rejected in turn: a trailing character, an empty pid, a missing attempt, a non-digit
  // pid, no leading dot, and a suffix other than .tmp or .old.
  for (const char* name : {".pc.kvz.tavrel-42-0.tmp~", ".pc.kvz.tavrel--0.tmp", ".pc.kvz.tavrel-42.tmp",
                           ".pc.kvz.tavrel-4a-0.tmp", "pc.kvz.tavrel-42-0.tmp", ".pc.kvz.tavrel-42-0.bak"})
    EXPECT_FALSE(FileReplacer::IsLeftoverOf(name, "pc.kvz", pid)) << name;
}

// --- What the user set on the file

struct LinkCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // link name, link text
  std::string written;                                     // where the new contents land
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

// Link texts are relative to the link's own folder, so kvz/pc.kvz -> ../data/real.kvz reaches
// data/real.kvz. In the last case the link's target does not exist yet, so the replace creates it
// there.
const LinkCase kLinks[] = {
    {"relative", {{"kvz/pc.kvz", "../data/real.kvz"}}, "data/real.kvz"},
    {"chain", {{"kvz/pc.kvz", "step.kvz"}, {"kvz/step.kvz", "../data/real.kvz"}}, "data/real.kvz"},
    {"to_a_missing_file", {{"kvz/pc.kvz", "../data/new.kvz"}}, "data/new.kvz"},
};

class LinkTest : public FileReplacerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, WritesThroughTheLinkWhichStays) {
  folder.Write("data/real.kvz", "old");
  fs::create_directories("kvz");
  for (const auto& [link, text] : GetParam().links) fs::create_symlink(text, link);

  ASSERT_EQ(ReplaceWithNew("kvz\\pc.kvz"), 0);
  for (const auto& [link, text] : GetParam().links) {
    // Every link must still be a link with its original text. The new contents go to the end of
    // the chain rather than replacing a link with a regular file.
    ASSERT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(fs::read_symlink(link).string(), text);
  }
  EXPECT_EQ(folder.Read(GetParam().written), "new");
  for (const std::string& file : folder.Files())  // no temporary file left anywhere
    EXPECT_EQ(file.find(".tavrel-"), std::string::npos) << file;
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTest, ::testing::ValuesIn(kLinks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileReplacerTest, ALinkLoopIsAFailure) {
  fs::create_directories("kvz");
  // The two links point at each other, so resolving them never ends. The replace reports ELOOP and
  // leaves the first link in place.
  fs::create_symlink("b.kvz", "kvz/pc.kvz");
  fs::create_symlink("pc.kvz", "kvz/b.kvz");
  EXPECT_EQ(ReplaceWithNew("kvz\\pc.kvz"), ELOOP);
  EXPECT_TRUE(fs::is_symlink("kvz/pc.kvz"));
}

TEST_F(FileReplacerTest, KeepsThePermissionBits) {
  // The modes 0600, 0640 and 0664 differ from the 0644 a new file gets under umask 022, so only a
  // mode copied from the old file passes every case.
  for (unsigned mode : {0600u, 0640u, 0755u, 0664u}) {
    folder.Write("kvz/pc.kvz", "old");
    ::chmod("kvz/pc.kvz", mode);
    ASSERT_EQ(ReplaceWithNew("kvz\\pc.kvz"), 0) << std::oct << mode;
    EXPECT_EQ(ModeOf("kvz/pc.kvz"), mode) << std::oct << mode;
    EXPECT_EQ(folder.Read("kvz/pc.kvz"), "new");
  }
}

TEST_F(FileReplacerTest, ANewFileTakesTheUsualBits) {
  // Under umask 022 a new file is expected to be rw-r--r--. The previous mask is put back after
  // the replace.
  const mode_t mask = ::umask(022);
  ASSERT_EQ(ReplaceWithNew("pc.kvz"), 0);
  ::umask(mask);
  EXPECT_EQ(ModeOf("pc.kvz"), 0644u);
}

TEST_F(FileReplacerTest, RefusesAReadOnlyFileAndAFolder) {
  const struct {
    const char* name;
    unsigned mode;
    int error;
  } cases[] = {{"read_only", 0444, EROFS}, {"no_bits_at_all", 0000, EROFS}, {"only_execute", 0555, EROFS}};
  for (const auto& c : cases) {
    folder.Write("kvz/pc.kvz", "old");
    ::chmod("kvz/pc.kvz", c.mode);
    EXPECT_EQ(ReplaceWithNew("kvz\\pc.kvz"), c.error) << c.name;
    ::chmod("kvz/pc.kvz", 0644);
    EXPECT_EQ(folder.Read("kvz/pc.kvz"), "old") << c.name;
    EXPECT_EQ(ModeOf("kvz/pc.kvz"), 0644u) << c.name;
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz/pc.kvz"}) << c.name;
  }
  fs::create_directories("kvz/folder.kvz");
  EXPECT_EQ(ReplaceWithNew("kvz\\folder.kvz"), EISDIR);
}

TEST_F(FileReplacerTest, KeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  folder.Write("kvz/pc.kvz", "old");
  ASSERT_EQ(::chown("kvz/pc.kvz", OtherProcess::kNobody, OtherProcess::kNobody), 0);
  ASSERT_EQ(ReplaceWithNew("kvz\\pc.kvz"), 0);
  struct stat info;
  ASSERT_EQ(::stat("kvz/pc.kvz", &info), 0);
  EXPECT_EQ(info.st_uid, OtherProcess::kNobody);
  EXPECT_EQ(info.st_gid, OtherProcess::kNobody);
}

// A user may not replace another user's file that they may not write, even in
// a folder where they may make files.
TEST_F(FileReplacerTest, AFileThisUserMayNotWriteIsRefused) {
  folder.Write("kvz/pc.kvz", "old");
  ::chmod(folder.Native().c_str(), 0777);
  ::chmod((folder.Native() + "/kvz").c_str(), 0777);
  int code = 0;
  // The two chmod calls open both folders to every user, so the file's own permissions are what
  // block the replace. The child's result comes back through code: 0 when the replace failed with
  // EACCES, 1 otherwise. A false return means the test could not act as another user, and it
  // skips.
  if (!OtherProcess::RunAsNobody([] { return ReplaceWithNew("kvz\\pc.kvz") == EACCES ? 0 : 1; }, code))
    GTEST_SKIP() << "needs root to act as another user";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), "old");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz/pc.kvz"});
}

}  // namespace
