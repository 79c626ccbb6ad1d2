#include "platform/FileReplacer.h"

#include <cerrno>

#include "platform/ProgramPath.h"

namespace {

constexpr int kNameTries = 100;

// Tries the names folder + base, base + "1", base + "2"... in turn, skipping the
// target's own name, until `take` succeeds or fails for another reason than a
// name already taken. "" when no name could be taken.
template <typename Take>
std::string FirstFreeName(const std::string& folder, const std::string& base,
                          const std::string& target, Take take) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::string name = folder + base + (attempt ? std::to_string(attempt) : std::string());
    if (name == target) continue;
    if (take(name)) return name;
    if (errno != EEXIST) break;
  }
  return std::string();
}

}  // namespace

FileReplacer::FileReplacer(FileSystem& files) : files_(files) {}

bool FileReplacer::Replace(const std::string& target, const std::string& temporaryName,
                           const Contents& write) {
  target_ = target;
  folder_ = ProgramPath::Folder(target);
  temporaryName_ = temporaryName;
  std::string temporary;
  std::FILE* file = CreateTemporary(temporary);
  if (!file) return false;
  if (!write(file) || !files_.Flush(file) || !files_.Sync(file)) {
    files_.Close(file);
    files_.Remove(temporary);
    return false;
  }
  if (!files_.Close(file)) {
    files_.Remove(temporary);
    return false;
  }
  return PutInPlace(temporary);
}

std::FILE* FileReplacer::CreateTemporary(std::string& temporary) {
  std::FILE* file = nullptr;
  temporary = FirstFreeName(folder_, temporaryName_, target_, [&](const std::string& name) {
    file = files_.CreateNew(name);
    return file != nullptr;
  });
  return file;
}

// A second name for the old target, so that it can be put back if the new one
// cannot be made durable. "" when there is no old target or no hard links.
std::string FileReplacer::LinkBackup() {
  if (!files_.Exists(target_)) return std::string();
  return FirstFreeName(folder_, temporaryName_, target_,
                       [&](const std::string& name) { return files_.Link(target_, name); });
}

bool FileReplacer::PutInPlace(const std::string& temporary) {
  const bool hadTarget = files_.Exists(target_);
  const std::string backup = LinkBackup();
  if (!files_.Rename(temporary, target_)) {
    files_.Remove(temporary);
    if (!backup.empty()) files_.Remove(backup);
    return false;
  }
  if (!files_.SyncFolder(folder_)) {
    // The rename may not survive a crash: put the old state back.
    if (!backup.empty())
      files_.Rename(backup, target_);
    else if (!hadTarget)
      files_.Remove(target_);
    return false;
  }
  if (!backup.empty()) files_.Remove(backup);
  return true;
}
