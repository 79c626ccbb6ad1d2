/*
 * Implements FileSystem on POSIX calls. The methods that take a program path turn it into a native
 * one through ProgramPath, make one or a few system calls, and report the outcome as a bool, a
 * pointer or -1, with errno as the calls left it. Native() returns one shared instance, and the
 * methods keep no state of their own.
 */
#include "platform/files/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/ProgramPath.h"

namespace {

std::string Native(const std::string& programPath) { return ProgramPath::ToNative(programPath); }

// "" is the working folder.
std::string NativeFolder(const std::string& folder) { return folder.empty() ? "." : Native(folder); }

constexpr int kMaxLinks = 40;  // as the kernel allows on one path

}  // namespace

FileSystem& FileSystem::Native() {
  static FileSystem native;
  return native;
}

std::FILE* FileSystem::OpenForReading(const std::string& path) {
  return std::fopen(::Native(path).c_str(), "rb");
}

std::FILE* FileSystem::CreateNew(const std::string& path, unsigned mode) {
  // O_EXCL makes the call fail with EEXIST when anything, even a symbolic link, already has the
  // name. O_CLOEXEC keeps the descriptor out of programs that this process executes.
  const int fd = ::open(::Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  // No FILE owns the descriptor yet, so it is closed here.
  if (!file) ::close(fd);
  return file;
}

long FileSystem::Read(std::FILE* file, char* buffer, size_t size) {
  const size_t got = std::fread(buffer, 1, size, file);
  // fread returns a short count at the end of the file and on an error. Only a zero count with the
  // error flag set gives -1, so bytes read before an error are still returned, and the next call
  // reports the error.
  if (got == 0 && std::ferror(file)) return -1;
  return static_cast<long>(got);
}

bool FileSystem::Write(std::FILE* file, const char* data, size_t size) {
  return std::fwrite(data, 1, size, file) == size;
}

bool FileSystem::Flush(std::FILE* file) { return std::fflush(file) == 0; }

// Offset 0 and length 0 cover the whole file, but only what has reached the descriptor. Bytes
// still in the FILE's buffer need a Flush first, as they do for Sync.
void FileSystem::StartWriteback(std::FILE* file) {
  ::sync_file_range(::fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool FileSystem::Sync(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }

bool FileSystem::Close(std::FILE* file) { return std::fclose(file) == 0; }

bool FileSystem::AdoptOwnerAndMode(std::FILE* file, const FileStatus& status) {
  const int fd = ::fileno(file);
  struct stat own;
  if (::fstat(fd, &own) != 0) return false;
  // Example: user 1000 replaces a file owned by root with group 100. The first fchown fails, and
  // the second keeps group 100 where the user belongs to it.
  if (own.st_uid != status.owner || own.st_gid != status.group) {
    // Only root may give a file away; a user may still hand it to a group of
    // theirs. Neither is needed for the contents, so a refusal is no failure.
    const bool given = ::fchown(fd, status.owner, status.group) == 0 || ::fchown(fd, -1, status.group) == 0;
    static_cast<void>(given);
  }
  return ::fchmod(fd, status.mode & 07777) == 0;  // after the owner, which may clear set-id bits
}

bool FileSystem::Status(const std::string& path, FileStatus& status) {
  struct stat info;
  if (::stat(::Native(path).c_str(), &info) != 0) return false;
  status.isFolder = S_ISDIR(info.st_mode);
  // The file-type bits are dropped; isFolder carries the type.
  status.mode = info.st_mode & 07777;
  status.owner = info.st_uid;
  status.group = info.st_gid;
  return true;
}

bool FileSystem::MayWrite(const std::string& path) { return ::access(::Native(path).c_str(), W_OK) == 0; }

bool FileSystem::Exists(const std::string& path) {
  FileStatus ignored;
  return Status(path, ignored);
}

std::string FileSystem::ResolveLinks(const std::string& path) {
  std::string native = ::Native(path);
  // Each hop lstats the current path, and a path that is missing or no link ends the walk. For
  // example, the link "kvz/pc.kvz" with the text "../d/pc.kvz" becomes "kvz/../d/pc.kvz".
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat info;
    if (::lstat(native.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return ProgramPath::FromNative(native);
    // st_size is the length of the link's text. When lstat reports none, 4096 bytes are offered.
    std::string text(info.st_size > 0 ? info.st_size + 1 : 4096, '\0');
    const ssize_t length = ::readlink(native.c_str(), text.data(), text.size());
    if (length < 0) return ProgramPath::FromNative(native);
    text.resize(length);
    const size_t slash = native.rfind('/');
    native = text[0] == '/' || slash == std::string::npos ? text : native.substr(0, slash + 1) + text;
  }
  errno = ELOOP;
  return std::string();
}

bool FileSystem::ListFolder(const std::string& folder, std::vector<std::string>& names) {
  DIR* dir = ::opendir(NativeFolder(folder).c_str());
  if (!dir) return false;
  // readdir returns null both at the end and on an error, and only errno tells them apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(ProgramPath::FromNative(name));
  }
  // This is taken before closedir, which may set errno.
  const bool complete = errno == 0;
  ::closedir(dir);
  return complete;
}

bool FileSystem::Link(const std::string& existing, const std::string& newPath) {
  return ::link(::Native(existing).c_str(), ::Native(newPath).c_str()) == 0;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(::Native(from).c_str(), ::Native(to).c_str()) == 0;
}

bool FileSystem::Remove(const std::string& path) { return ::unlink(::Native(path).c_str()) == 0; }

bool FileSystem::SyncFolder(const std::string& folder) {
  // The open fails unless the path is a folder. fsync on the folder's descriptor makes its
  // created, renamed and removed entries durable.
  const int fd = ::open(NativeFolder(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}
