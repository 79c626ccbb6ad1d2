/*
 * Each overridden step first counts itself through Fails; on the chosen count it returns failure
 * with errno set to EIO and skips the real FileSystem call, and on every other count it passes
 * straight through to that call.
 */
#include "tests/support/FailingFileSystem.h"

#include <cerrno>

std::FILE* FailingFileSystem::CreateNew(const std::string& path, unsigned mode) {
  return Fails() ? nullptr : FileSystem::CreateNew(path, mode);
}

bool FailingFileSystem::Write(std::FILE* file, const char* data, size_t size) {
  return !Fails() && FileSystem::Write(file, data, size);
}

bool FailingFileSystem::Flush(std::FILE* file) { return !Fails() && FileSystem::Flush(file); }

bool FailingFileSystem::AdoptOwnerAndMode(std::FILE* file, const FileStatus& status) {
  return !Fails() && FileSystem::AdoptOwnerAndMode(file, status);
}

bool FailingFileSystem::Sync(std::FILE* file) { return !Fails() && FileSystem::Sync(file); }

// The real close runs even on the failing step, so the file is still released; the step is counted
// before the close.
bool FailingFileSystem::Close(std::FILE* file) {
  const bool fails = Fails();
  return FileSystem::Close(file) && !fails;
}

bool FailingFileSystem::Rename(const std::string& from, const std::string& to) {
  return !Fails() && FileSystem::Rename(from, to);
}

bool FailingFileSystem::SyncFolder(const std::string& folder) {
  return !Fails() && FileSystem::SyncFolder(folder);
}

// The count grows on every call and starts at 1, so a failAt of 0 never matches and every step
// succeeds while being counted.
bool FailingFileSystem::Fails() {
  if (++m_steps != m_failAt) return false;
  errno = EIO;
  return true;
}
