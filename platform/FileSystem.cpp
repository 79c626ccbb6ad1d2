/*
 * Implements FileSystem with POSIX and C stdio calls on the real file system. Each path is
 * converted from program form by ProgramPath::ToNative before use. Failures come back as null or
 * false, with errno left by the failing call for callers such as FileReplacer to inspect.
 */
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ProgramPath.h"

namespace {

std::string Native(const std::string& programPath) { return ProgramPath::ToNative(programPath); }

}  // namespace

FileSystem& FileSystem::Native() {
  // A single function-local instance, built on first use and shared by every caller.
  static FileSystem native;
  return native;
}

std::FILE* FileSystem::OpenForReading(const std::string& path) {
  return std::fopen(::Native(path).c_str(), "rb");
}

std::FILE* FileSystem::CreateNew(const std::string& path) {
  // O_EXCL makes creation fail with EEXIST when the name exists instead of truncating the file;
  // the 0666 mode is reduced by the process umask.
  const int fd = ::open(::Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  // When fdopen fails, the descriptor is closed so that it does not stay open.
  if (!file) ::close(fd);
  return file;
}

long FileSystem::Read(std::FILE* file, char* buffer, size_t size) {
  const size_t got = std::fread(buffer, 1, size, file);
  // A return of 0 is only an error when the stream's error flag is set; otherwise 0 means end of
  // file.
  if (got == 0 && std::ferror(file)) return -1;
  return static_cast<long>(got);
}

bool FileSystem::Write(std::FILE* file, const char* data, size_t size) {
  return std::fwrite(data, 1, size, file) == size;
}

bool FileSystem::Flush(std::FILE* file) { return std::fflush(file) == 0; }

// fsync only reaches bytes already passed from the stdio buffer to the descriptor, so Flush must
// come first.
bool FileSystem::Sync(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }

bool FileSystem::Close(std::FILE* file) { return std::fclose(file) == 0; }

bool FileSystem::Exists(const std::string& path) {
  struct stat info;
  return ::stat(::Native(path).c_str(), &info) == 0;
}

bool FileSystem::Link(const std::string& existing, const std::string& newPath) {
  return ::link(::Native(existing).c_str(), ::Native(newPath).c_str()) == 0;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  // On POSIX, rename replaces an existing `to` in one step.
  return std::rename(::Native(from).c_str(), ::Native(to).c_str()) == 0;
}

bool FileSystem::Remove(const std::string& path) { return ::unlink(::Native(path).c_str()) == 0; }

bool FileSystem::SyncFolder(const std::string& folder) {
  // An empty folder, which ProgramPath::Folder gives for a bare name, means the working folder.
  const std::string native = folder.empty() ? "." : ::Native(folder);
  const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // The descriptor is closed whether or not fsync worked, and both must succeed.
  return ::close(fd) == 0 && synced;
}
