/*
 * Checks that KeepCopy keeps a file's current contents under the first free name its numbering
 * function gives. It does this both by hard link and, on a file system that refuses links, by a
 * copy that carries the file's mode. It also checks the words SystemErrorText gives for error
 * numbers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/base/SystemError.h"
#include "platform/files/KeepCopy.h"
#include "tests/support/TempFolder.h"

namespace {

// A file system without hard links, as on a FAT stick.
class NoLinks : public FileSystem {
 public:
  // Refuses every hard link with EPERM, so KeepCopy has to copy instead.
  bool Link(const std::string&, const std::string&) override {
    errno = EPERM;
    return false;
  }
};

std::string Numbered(long n) { return "kept-" + std::to_string(n) + ".kvz"; }

TEST(KeepCopy, TakesTheFirstFreeNameAndNeverTouchesAnEarlierCopy) {
  TempFolder folder;
  folder.Enter();
  NoLinks noLinks;
  const struct {
    const char* name;
    FileSystem& files;
  } cases[] = {{"hard_link", FileSystem::Native()}, {"copy", noLinks}};
  for (const auto& c : cases) {
    folder.Write("pc.kvz", "loaded");
    folder.Write("kept-1.kvz", "an earlier copy");
    ::chmod("pc.kvz", 0640);
    // kept-1 is already taken, so the copy lands on kept-2. Renaming a new file over pc.kvz
    // afterwards must leave kept-2 with the loaded contents.
    EXPECT_EQ(KeepCopy(c.files, "pc.kvz", Numbered), "kept-2.kvz") << c.name;
    folder.Write("new.kvz", "saved later");  // a save puts a new file in its place
    ASSERT_EQ(std::rename("new.kvz", "pc.kvz"), 0);
    EXPECT_EQ(folder.Read("kept-2.kvz"), "loaded") << c.name;
    EXPECT_EQ(folder.Read("kept-1.kvz"), "an earlier copy") << c.name;
    struct stat info;
    ASSERT_EQ(::stat("kept-2.kvz", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << c.name;
    ::unlink("kept-2.kvz");
  }
}

TEST(KeepCopy, AFileThatIsGoneCannotBeKept) {
  TempFolder folder;
  folder.Enter();
  NoLinks noLinks;
  // The result for a missing file is an empty name with errno ENOENT, and no file is created.
  EXPECT_EQ(KeepCopy(noLinks, "pc.kvz", Numbered), "");
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(folder.Files().empty());
}

TEST(SystemErrorText, SaysTheCauseInWords) {
  EXPECT_EQ(SystemErrorText(ENOSPC), "ディスクに空きがありません");
  EXPECT_EQ(SystemErrorText(EROFS), "読み取り専用です");
  EXPECT_EQ(SystemErrorText(EACCES), "アクセスが許可されていません");
  EXPECT_EQ(SystemErrorText(EXDEV), "エラー EXDEV");  // no words of our own: the system's name
  EXPECT_EQ(SystemErrorText(99999), "エラー 99999");
}

}  // namespace
