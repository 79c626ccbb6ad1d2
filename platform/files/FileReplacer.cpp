#include "platform/files/FileReplacer.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/base/ProgramPath.h"
#include "platform/base/ReadOnlyMode.h"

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

FileReplacer::FileReplacer(FileSystem& files) : m_files(files) {}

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
  m_target = m_files.ResolveLinks(target);
  if (m_target.empty()) return LastError();
  m_folder = ProgramPath::Folder(m_target);
  m_name = m_target.substr(m_folder.size());
  FileStatus old;
  m_hadTarget = m_files.Status(m_target, old);
  if (!m_hadTarget && errno != ENOENT) return LastError();
  if (m_hadTarget)
    if (const int refused = Refusal(old)) return refused;
  RemoveLeftovers();

  std::string temporary;
  // A file that replaces another stays private until it has the old one's bits.
  std::FILE* file = CreateTemporary(temporary, m_hadTarget ? 0600 : 0666);
  if (!file) return LastError();
  int error = 0;
  errno = 0;
  if (!write(file) || !m_files.Flush(file) || (m_hadTarget && !m_files.AdoptOwnerAndMode(file, old)) ||
      !m_files.Sync(file))
    error = LastError();
  if (!m_files.Close(file) && !error) error = LastError();
  if (error) {
    m_files.Remove(temporary);
    return error;
  }
  return PutInPlace(temporary);
}

int FileReplacer::Refusal(const FileStatus& old) {
  if (old.isFolder) return EISDIR;
  if (IsReadOnlyMode(old.mode)) return EROFS;
  if (!m_files.MayWrite(m_target)) return LastError();
  return 0;
}

void FileReplacer::RemoveLeftovers() {
  std::vector<std::string> names;
  m_files.ListFolder(m_folder, names);  // what could be listed is cleaned
  for (const std::string& name : names) {
    long pid = 0;
    if (IsLeftoverOf(name, m_name, pid) && !MayStillUse(pid)) m_files.Remove(m_folder + name);
  }
}

std::string FileReplacer::NameOf(long attempt, const char* suffix) const {
  return m_folder + "." + m_name + kTag + std::to_string(::getpid()) + "-" + std::to_string(attempt) + suffix;
}

std::FILE* FileReplacer::CreateTemporary(std::string& temporary, unsigned mode) {
  for (long attempt = 0; attempt < kNameTries; ++attempt) {
    temporary = NameOf(attempt, ".tmp");
    if (std::FILE* file = m_files.CreateNew(temporary, mode)) return file;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// A second name for the old file, so that it can be put back if the new one
// cannot be made durable. "" when there are no hard links here.
std::string FileReplacer::LinkBackup() {
  for (long attempt = 0; attempt < kNameTries; ++attempt) {
    const std::string backup = NameOf(attempt, ".old");
    if (m_files.Link(m_target, backup)) return backup;
    if (errno != EEXIST) break;
  }
  return std::string();
}

int FileReplacer::PutInPlace(const std::string& temporary) {
  const std::string backup = m_hadTarget ? LinkBackup() : std::string();
  if (!m_files.Rename(temporary, m_target)) {
    const int error = LastError();
    m_files.Remove(temporary);
    if (!backup.empty()) m_files.Remove(backup);
    return error;
  }
  if (!m_files.SyncFolder(m_folder)) {
    const int error = LastError();
    // The rename may not survive a crash: put the old state back.
    if (!backup.empty())
      m_files.Rename(backup, m_target);
    else if (!m_hadTarget)
      m_files.Remove(m_target);
    return error;
  }
  if (!backup.empty()) m_files.Remove(backup);
  return 0;
}
