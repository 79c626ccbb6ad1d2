#pragma once
// Holds an exclusive lock on a folder while the object lives, so that two
// processes never work in one folder at once. The lock is the system's
// (flock), so the lock of a process that crashed goes with it and the next
// process takes the folder over. What a locked folder means is the caller's.
#include <string>

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Locks the folder (a program path; "" is the working folder). 0 once this
  // object holds it; EWOULDBLOCK when another process does; another errno
  // when the folder cannot be locked at all (a file system without locks).
  int Acquire(const std::string& folder);

  // The working folder's program path ("\home\me\TAVREL"), for messages.
  static std::string WorkingFolder();

 private:
  int m_fd = -1;
};
