#pragma once
// Runs a piece of a test in a child process, for what only another process can
// show: a lock held elsewhere, a process that dies, a user without root's
// rights. The child returns a code (0 for "as expected", any other number names
// the check that failed) and never returns into the test program.
#include <sys/types.h>

#include <functional>

namespace OtherProcess {

// The code the child's work returned; -1 when the child died of a signal.
int Run(const std::function<int()>& work);

// As Run, as the user "nobody" (uid and gid 65534) so that permission bits bind.
// Only root can switch users: returns false when this process is not root,
// and the test should skip.
bool RunAsNobody(const std::function<int()>& work, int& code);

// A process id that no process has now: a child that has already ended.
pid_t EndedProcessId();

constexpr unsigned kNobody = 65534;

}  // namespace OtherProcess
