#include "platform/files/FileReplacer.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/base/ProgramPath.h"

namespace {

// Only processes that still run can hold a name, and each holds one at a
// time: a few tries always find a free one.
constexpr long kNameTries = 1000;
const char kTag[] = ".tavrel-";

// errno, never 0: a step that failed without saying why counts as an I/O error.
int LastError() { return errno ? errno : EIO; }

// Whether the process may still be using its names: it runs and is not this one.
bool MayStillUse(long pid) { return pid != ::getpid() && (::kill(pid, 0) == 0 || errno != ESRCH); }

bool ParseNumber(const std::string& text, size_t& at, char end, long& value) {
  const size_t stop = text.find(end, at);
  if (stop == std::string::npos || stop == at || stop - at > 18) return false;
  for (size_t i = at; i < stop; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  value = std::strtol(text.c_str() + at, nullptr, 10);
  at = stop + 1;
  return true;
}

}  // namespace

FileReplacer::FileReplacer(FileSystem& files) : files_(files) {}

bool FileReplacer::IsLeftoverOf(const std::string& name, const std::string& targetName, long& pid) {
  const std::string prefix = "." + targetName + kTag;
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  size_t at = prefix.size();
  long attempt = 0;
  if (!ParseNumber(name, at, '-', pid) || !ParseNumber(name, at, '.', attempt)) return false;
  const std::string suffix = name.substr(at);
  return suffix == "tmp" || suffix == "old";
}

int FileReplacer::Replace(const std::string& target, const Contents& write) {
  target_ = files_.ResolveLinks(target);
  if (target_.empty()) return LastError();
  folder_ = ProgramPath::Folder(target_);
  name_ = target_.substr(folder_.size());
  FileStatus old;
  hadTarget_ = files_.Status(target_, old);
  if (!hadTarget_ && errno != ENOENT) return LastError();
  if (hadTarget_)
    if (const int refused = Refusal(old)) return refused;
  RemoveLeftovers();

  std::string temporary;
  // A file that replaces another stays private until it has the old one's bits.
  std::FILE* file = CreateTemporary(temporary, hadTarget_ ? 0600 : 0666);
  if (!file) return LastError();
  int error = 0;
  errno = 0;
  if (!write(file) || !files_.Flush(file) || (hadTarget_ && !files_.AdoptOwnerAndMode(file, old)) ||
      !files_.Sync(file))
    error = LastError();
  if (!files_.Close(file) && !error) error = LastError();
  if (error) {
    files_.Remove(temporary);
    return error;
  }
  return PutInPlace(temporary);
}

int FileReplacer::Refusal(const FileStatus& old) {
  if (old.isFolder) return EISDIR;
  if ((old.mode & 0222) == 0) return EROFS;
  if (!files_.MayWrite(target_)) return LastError();
  return 0;
}

void FileReplacer::RemoveLeftovers() {
  std::vector<std::string> names;
  files_.ListFolder(folder_, names);  // what could be listed is cleaned
  for (const std::string& name : names) {
    long pid = 0;
    if (IsLeftoverOf(name, name_, pid) && !MayStillUse(pid)) files_.Remove(folder_ + name);
  }
}

std::string FileReplacer::NameOf(long attempt, const char* suffix) const {
  return folder_ + "." + name_ + kTag + std::to_string(::getpid()) + "-" + std::to_string(attempt) + suffix;
}

std::FILE* FileReplacer::CreateTemporary(std::string& temporary, unsigned mode) {
  for (long attempt = 0; attempt < kNameTries; ++attempt) {
    temporary = NameOf(attempt, ".tmp");
    if (std::FILE* file = files_.CreateNew(temporary, mode)) return file;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// A second name for the old file, so that it can be put back if the new one
// cannot be made durable. "" when there are no hard links here.
std::string FileReplacer::LinkBackup() {
  for (long attempt = 0; attempt < kNameTries; ++attempt) {
    const std::string backup = NameOf(attempt, ".old");
    if (files_.Link(target_, backup)) return backup;
    if (errno != EEXIST) break;
  }
  return std::string();
}

int FileReplacer::PutInPlace(const std::string& temporary) {
  const std::string backup = hadTarget_ ? LinkBackup() : std::string();
  if (!files_.Rename(temporary, target_)) {
    const int error = LastError();
    files_.Remove(temporary);
    if (!backup.empty()) files_.Remove(backup);
    return error;
  }
  if (!files_.SyncFolder(folder_)) {
    const int error = LastError();
    // The rename may not survive a crash: put the old state back.
    if (!backup.empty())
      files_.Rename(backup, target_);
    else if (!hadTarget_)
      files_.Remove(target_);
    return error;
  }
  if (!backup.empty()) files_.Remove(backup);
  return 0;
}
