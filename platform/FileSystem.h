#pragma once
// The file operations that the question and profile files need, on program paths
// ("kvz\pc.kvz"), each reporting failure as its return value with errno set.
// Native() is the real file system; a test derives from this class to make any
// single step fail.
#include <cstdio>
#include <string>

class FileSystem {
 public:
  static FileSystem& Native();
  virtual ~FileSystem() = default;

  virtual std::FILE* OpenForReading(const std::string& path);
  // Creates the file for writing; fails with EEXIST when the path is taken.
  virtual std::FILE* CreateNew(const std::string& path);
  // Bytes read, 0 at the end of the file, -1 on a read error.
  virtual long Read(std::FILE* file, char* buffer, size_t size);
  virtual bool Write(std::FILE* file, const char* data, size_t size);
  virtual bool Flush(std::FILE* file);
  virtual bool Sync(std::FILE* file);
  // Releases the file whatever the outcome.
  virtual bool Close(std::FILE* file);
  virtual bool Exists(const std::string& path);
  // A second name for an existing file; fails with EEXIST when it is taken.
  virtual bool Link(const std::string& existing, const std::string& newPath);
  // Replaces `to` atomically when it exists.
  virtual bool Rename(const std::string& from, const std::string& to);
  virtual bool Remove(const std::string& path);
  // Makes the folder's entries durable; "" is the working folder.
  virtual bool SyncFolder(const std::string& folder);
};
