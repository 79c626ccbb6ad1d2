#pragma once
// The real file system with one step of a write made to fail: the n-th call,
// counting from 1, of CreateNew, Write, Flush, AdoptOwnerAndMode, Sync, Close,
// Rename and SyncFolder fails with EIO; 0 fails none and only counts the steps.
#include "platform/files/FileSystem.h"

class FailingFileSystem : public FileSystem {
 public:
  explicit FailingFileSystem(int failAt) : m_failAt(failAt) {}
  int steps() const { return m_steps; }

  std::FILE* CreateNew(const std::string& path, unsigned mode) override;
  bool Write(std::FILE* file, const char* data, size_t size) override;
  bool Flush(std::FILE* file) override;
  bool AdoptOwnerAndMode(std::FILE* file, const FileStatus& status) override;
  bool Sync(std::FILE* file) override;
  // A failed close still releases the file.
  bool Close(std::FILE* file) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool SyncFolder(const std::string& folder) override;

 private:
  bool Fails();

  int m_failAt;
  int m_steps = 0;
};
