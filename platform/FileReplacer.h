#pragma once
// Puts new contents in place of a file so that no failure can damage the file
// already there: the contents go to a temporary file in the target's folder,
// which one rename puts over the target. What the contents are is the caller's.
#include <functional>
#include <string>

#include "platform/FileSystem.h"

class FileReplacer {
 public:
  // Writes the whole contents into the open file through the FileSystem; false
  // as soon as a write fails.
  using Contents = std::function<bool(std::FILE* file)>;

  explicit FileReplacer(FileSystem& files = FileSystem::Native());

  // The temporary file is `temporaryName` in the target's folder, or that name
  // followed by 1, 2... when it is taken, never the target itself. True once the
  // target durably holds the contents; false when any step failed, with the
  // target as it was and no temporary file left behind.
  bool Replace(const std::string& target, const std::string& temporaryName, const Contents& write);

 private:
  std::FILE* CreateTemporary(std::string& temporary);
  std::string LinkBackup();
  bool PutInPlace(const std::string& temporary);

  FileSystem& files_;
  std::string target_;
  std::string folder_;
  std::string temporaryName_;
};
