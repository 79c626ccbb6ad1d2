/*
 * Takes the lock with flock on a read-only descriptor of the folder itself. That descriptor stays
 * open in m_fd until the object dies or locks again, and closing it releases the lock.
 */
#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/base/ProgramPath.h"

FolderLock::~FolderLock() {
  if (m_fd >= 0) ::close(m_fd);
}

int FolderLock::Acquire(const std::string& folder) {
  const std::string native = folder.empty() ? "." : ProgramPath::ToNative(folder);
  const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  // The old descriptor is closed only once the new lock is held, so a failed Acquire keeps any
  // lock already held.
  if (m_fd >= 0) ::close(m_fd);
  m_fd = fd;
  return 0;
}

std::string FolderLock::WorkingFolder() {
  const std::unique_ptr<char, decltype(&std::free)> native(::getcwd(nullptr, 0), &std::free);
  return native ? ProgramPath::FromNative(native.get()) : std::string();
}
