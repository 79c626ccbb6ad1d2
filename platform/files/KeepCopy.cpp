#include "platform/files/KeepCopy.h"

#include <cerrno>
#include <vector>

#include "platform/base/ProgramPath.h"

namespace {

constexpr long kNameTries = 100000;

int LastError() { return errno ? errno : EIO; }

bool CopyBytes(FileSystem& files, std::FILE* from, std::FILE* to) {
  std::vector<char> chunk(64 * 1024);
  long got;
  while ((got = files.Read(from, chunk.data(), chunk.size())) > 0)
    if (!files.Write(to, chunk.data(), static_cast<size_t>(got))) return false;
  return got == 0;
}

// Copies `file` into the new file `copy`; false with errno set, and no copy left.
bool CopyFile(FileSystem& files, const std::string& file, const std::string& copy) {
  FileStatus status;
  if (!files.Status(file, status)) return false;
  std::FILE* from = files.OpenForReading(file);
  if (!from) return false;
  std::FILE* to = files.CreateNew(copy, 0600);
  if (!to) {
    const int error = LastError();
    files.Close(from);
    errno = error;
    return false;
  }
  errno = 0;
  int error = 0;
  if (!CopyBytes(files, from, to) || !files.Flush(to) || !files.AdoptOwnerAndMode(to, status) ||
      !files.Sync(to))
    error = LastError();
  files.Close(from);
  if (!files.Close(to) && !error) error = LastError();
  if (!error && !files.SyncFolder(ProgramPath::Folder(copy))) error = LastError();
  if (error) files.Remove(copy);
  errno = error;
  return !error;
}

}  // namespace

std::string KeepCopy(FileSystem& files, const std::string& file,
                     const std::function<std::string(long)>& nameFor) {
  for (long attempt = 1; attempt <= kNameTries; ++attempt) {
    const std::string name = nameFor(attempt);
    if (files.Exists(name)) continue;
    if (files.Link(file, name)) return name;  // the save that follows syncs the folder
    if (errno == EEXIST) continue;
    // No hard links here (a FAT stick, say): a copy of the bytes serves.
    return CopyFile(files, file, name) ? name : std::string();
  }
  errno = EEXIST;
  return std::string();
}
