/*
 * Keeps every file as a string in a map from path to bytes, and hands out each open file as an
 * `Open` record owned by `m_open` and cast to `FILE*`. Reads copy from the stored string at the
 * handle's position. Writes gather in the handle's own buffer, which `Close` stores under its path
 * in place of whatever the path held. Each handle must go back through `Close`, which frees it.
 */
#include "fuzz/MemoryFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

struct MemoryFileSystem::Open {
  std::string path;
  size_t position = 0;  // reading
  std::string written;  // writing: the bytes that Close stores
  bool writing = false;
};

MemoryFileSystem::MemoryFileSystem() = default;
MemoryFileSystem::~MemoryFileSystem() = default;

// The cast holds only for a handle made by `OpenForReading` or `CreateNew` and not yet closed.
MemoryFileSystem::Open& MemoryFileSystem::Of(std::FILE* file) { return *reinterpret_cast<Open*>(file); }

const std::string& MemoryFileSystem::Contents(const std::string& path) const {
  // Static, so the reference returned for a missing path stays valid after the call.
  static const std::string none;
  const auto found = m_files.find(path);
  return found == m_files.end() ? none : found->second;
}

void MemoryFileSystem::Put(const std::string& path, std::string bytes) { m_files[path] = std::move(bytes); }

std::FILE* MemoryFileSystem::OpenForReading(const std::string& path) {
  if (!m_files.count(path)) {
    errno = ENOENT;
    return nullptr;
  }
  auto open = std::make_unique<Open>();
  open->path = path;
  std::FILE* handle = reinterpret_cast<std::FILE*>(open.get());
  m_open[handle] = std::move(open);
  return handle;
}

std::FILE* MemoryFileSystem::CreateNew(const std::string& path, unsigned) {
  if (m_files.count(path)) {
    errno = EEXIST;
    return nullptr;
  }
  // The empty entry exists at once, so a second `CreateNew` of the path fails with EEXIST, and
  // `Status` and `OpenForReading` find the file before it is closed.
  m_files[path];
  auto open = std::make_unique<Open>();
  open->path = path;
  open->writing = true;
  std::FILE* handle = reinterpret_cast<std::FILE*>(open.get());
  m_open[handle] = std::move(open);
  return handle;
}

long MemoryFileSystem::Read(std::FILE* file, char* buffer, size_t size) {
  Open& open = Of(file);
  const std::string& bytes = Contents(open.path);
  // Clamping the position keeps the subtraction from wrapping when the file is shorter than the
  // position; with 10 bytes, position 7 and size 5, count is 3.
  const size_t count = std::min(size, bytes.size() - std::min(open.position, bytes.size()));
  if (count) std::memcpy(buffer, bytes.data() + open.position, count);
  open.position += count;
  return static_cast<long>(count);
}

bool MemoryFileSystem::Write(std::FILE* file, const char* data, size_t size) {
  Of(file).written.append(data, size);
  return true;
}

bool MemoryFileSystem::Flush(std::FILE*) { return true; }
bool MemoryFileSystem::Sync(std::FILE*) { return true; }

bool MemoryFileSystem::Close(std::FILE* file) {
  Open& open = Of(file);
  // The whole file is replaced, not appended to, and readers of the path see the new bytes on
  // their next `Read`.
  if (open.writing) m_files[open.path] = std::move(open.written);
  // Erasing destroys the `Open`, so `open` must not be used after this line.
  m_open.erase(file);
  return true;
}

bool MemoryFileSystem::AdoptOwnerAndMode(std::FILE*, const FileStatus&) { return true; }

bool MemoryFileSystem::Status(const std::string& path, FileStatus& status) {
  if (!m_files.count(path)) {
    errno = ENOENT;
    return false;
  }
  status = FileStatus{false, 0644, 0, 0};
  return true;
}

bool MemoryFileSystem::MayWrite(const std::string&) { return true; }

std::string MemoryFileSystem::ResolveLinks(const std::string& path) { return path; }

bool MemoryFileSystem::ListFolder(const std::string&, std::vector<std::string>& names) {
  // The folder argument is not used: every stored path is appended, and `names` is not cleared
  // first.
  for (const auto& file : m_files) names.push_back(file.first);
  return true;
}

bool MemoryFileSystem::Link(const std::string& existing, const std::string& newPath) {
  if (m_files.count(newPath)) {
    errno = EEXIST;
    return false;
  }
  if (!m_files.count(existing)) {
    errno = ENOENT;
    return false;
  }
  // A copy of the bytes: a later `Close` or `Put` on one path leaves the other unchanged.
  m_files[newPath] = m_files[existing];
  return true;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  const auto found = m_files.find(from);
  if (found == m_files.end()) {
    errno = ENOENT;
    return false;
  }
  // A target path that already exists is overwritten.
  std::string bytes = std::move(found->second);
  m_files.erase(found);
  m_files[to] = std::move(bytes);
  return true;
}

bool MemoryFileSystem::Remove(const std::string& path) {
  if (m_files.erase(path)) return true;
  errno = ENOENT;
  return false;
}

bool MemoryFileSystem::SyncFolder(const std::string&) { return true; }
