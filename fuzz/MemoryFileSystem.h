#pragma once
// A FileSystem whose files are strings in memory, so that a fuzz target reads
// and writes files at memory speed and leaves nothing on disk. Every file is a
// regular file with mode 0644 in one flat folder; paths are the names as
// given, links are plain copies (nothing here changes a file in place).
#include <map>
#include <memory>
#include <string>

#include "platform/files/FileSystem.h"

class MemoryFileSystem : public FileSystem {
 public:
  MemoryFileSystem();
  ~MemoryFileSystem() override;

  // The file's bytes; "" for a missing file.
  const std::string& Contents(const std::string& path) const;
  void Put(const std::string& path, std::string bytes);

  std::FILE* OpenForReading(const std::string& path) override;
  std::FILE* CreateNew(const std::string& path, unsigned mode) override;
  long Read(std::FILE* file, char* buffer, size_t size) override;
  bool Write(std::FILE* file, const char* data, size_t size) override;
  bool Flush(std::FILE* file) override;
  bool Sync(std::FILE* file) override;
  bool Close(std::FILE* file) override;
  bool AdoptOwnerAndMode(std::FILE* file, const FileStatus& status) override;
  bool Status(const std::string& path, FileStatus& status) override;
  bool MayWrite(const std::string& path) override;
  std::string ResolveLinks(const std::string& path) override;
  bool ListFolder(const std::string& folder, std::vector<std::string>& names) override;
  bool Link(const std::string& existing, const std::string& newPath) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  bool SyncFolder(const std::string& folder) override;

 private:
  struct Open;
  // The handles are Open objects under the FILE* that the interface passes;
  // only this class ever looks behind one.
  static Open& Of(std::FILE* file);

  std::map<std::string, std::string> m_files;
  std::map<std::FILE*, std::unique_ptr<Open>> m_open;
};
