/*
 * Runs callables in forked children. Run forks, the child leaves through _exit with the value its
 * work returned (skipping the test program's exit handlers), and the parent waits for it.
 * RunAsNobody wraps the work in a switch to nobody. EndedProcessId reaps a child that exits at
 * once.
 */
#include "tests/support/OtherProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace OtherProcess {

namespace {

int Wait(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int Run(const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work());
  return child < 0 ? -1 : Wait(child);
}

bool RunAsNobody(const std::function<int()>& work, int& code) {
  if (::geteuid() != 0) return false;
  code = Run([&] {
    // The group calls come before setuid, because once the process is nobody it can no longer
    // change its groups. Code 100 reports a failed switch.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return 100;
    return work();
  });
  return true;
}

pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  Wait(child);
  return child;
}

}  // namespace OtherProcess
