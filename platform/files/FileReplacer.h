#pragma once
// Puts new contents in place of a file so that no failure can damage the file
// already there, and so that the file keeps what its user set on it: the
// contents go to a temporary file in the folder of the file that the path
// names (through symbolic links, which stay), which takes the old file's
// permission bits, owner and group and is then renamed over it. What the
// contents are is the caller's.
//
// The temporary file of "kvz\pc.kvz" is "kvz\.pc.kvz.tavrel-<pid>-<n>.tmp";
// a second name that keeps the old file until the new one is durable ends in
// ".old". Each replacement first removes such files of the same target that a
// process which no longer runs left behind, so that an interrupted save never
// piles up, and the names never run out.
#include <functional>
#include <string>

#include "platform/files/FileSystem.h"

class FileReplacer {
 public:
  // Writes the whole contents into the open file through the FileSystem; false
  // as soon as a write fails.
  using Contents = std::function<bool(std::FILE* file)>;

  explicit FileReplacer(FileSystem& files = FileSystem::Native());

  // 0 once the file that `target` names durably holds the contents; otherwise
  // the errno of the step that failed, with that file as it was and no
  // temporary file left behind. An existing file is refused, unchanged, when it
  // is read-only by its permission bits (EROFS), when this process may not
  // write it (EACCES), or when it is a folder (EISDIR).
  int Replace(const std::string& target, const Contents& write);

  // Whether `name` is a temporary or kept file of the replacement of a file
  // named `targetName`, and if so of which process.
  static bool IsLeftoverOf(const std::string& name, const std::string& targetName, long& pid);

 private:
  int Refusal(const FileStatus& old);
  void RemoveLeftovers();
  std::FILE* CreateTemporary(std::string& temporary, unsigned mode);
  std::string LinkBackup();
  int PutInPlace(const std::string& temporary);
  std::string NameOf(long attempt, const char* suffix) const;

  FileSystem& m_files;
  std::string m_target;  // the file itself, links followed
  std::string m_folder;
  std::string m_name;
  bool m_hadTarget = false;
};
