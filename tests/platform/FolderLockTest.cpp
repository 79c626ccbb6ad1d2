/*
 * Checks that FolderLock is held between processes: while one process holds a folder's lock,
 * another gets EWOULDBLOCK. The lock can be taken again once its holder's FolderLock is destroyed
 * or its process is killed. A folder that does not exist gives ENOENT.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/FolderLock.h"
#include "tests/support/OtherProcess.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(FolderLock, ASecondProcessIsRefusedUntilTheFirstLetsGo) {
  TempFolder folder;
  const std::string path = folder.ProgramPathOf("");
  // Runs the acquire in another process and passes back its result.
  const auto otherAcquires = [&] { return OtherProcess::Run([&] { return FolderLock().Acquire(path); }); };
  {
    FolderLock lock;
    ASSERT_EQ(lock.Acquire(path), 0);
    EXPECT_EQ(otherAcquires(), EWOULDBLOCK);
  }
  EXPECT_EQ(otherAcquires(), 0);
}

// A crash leaves no lock behind to clear by hand.
TEST(FolderLock, TheLockOfAKilledProcessIsTakenOver) {
  TempFolder folder;
  const std::string path = folder.ProgramPathOf("");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  // The child reports through the pipe whether it got the lock, then pauses forever. Only SIGKILL
  // ends it, so no destructor releases the lock.
  if (holder == 0) {
    FolderLock lock;
    const char held = lock.Acquire(path) == 0 ? 'y' : 'n';
    (void)::write(ready[1], &held, 1);
    for (;;) ::pause();
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(FolderLock().Acquire(path), EWOULDBLOCK);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(FolderLock().Acquire(path), 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(FolderLock, AMissingFolderSaysWhy) { EXPECT_EQ(FolderLock().Acquire("no\\such\\folder"), ENOENT); }

}  // namespace
