#pragma once
// The file operations that the question and profile files need, on program paths
// ("kvz\pc.kvz"), each reporting failure as its return value with errno set.
// Native() is the real file system; a test derives from this class to make any
// single step fail.
#include <cstdio>
#include <string>
#include <vector>

// What a file's replacement must keep of it.
struct FileStatus {
  bool isFolder = false;
  unsigned mode = 0;  // permission bits, 07777
  unsigned owner = 0;
  unsigned group = 0;
};

class FileSystem {
 public:
  static FileSystem& Native();
  virtual ~FileSystem() = default;

  virtual std::FILE* OpenForReading(const std::string& path);
  // Creates the file for writing with permission bits `mode` (less the umask);
  // fails with EEXIST when the path is taken.
  virtual std::FILE* CreateNew(const std::string& path, unsigned mode = 0666);
  // Bytes read, 0 at the end of the file, -1 on a read error.
  virtual long Read(std::FILE* file, char* buffer, size_t size);
  virtual bool Write(std::FILE* file, const char* data, size_t size);
  virtual bool Flush(std::FILE* file);
  // Asks the system to start writing to the disk what was written to the file
  // so far, and does not wait: a later Sync finds less to do. Only a hint, so
  // it cannot fail.
  virtual void StartWriteback(std::FILE* file);
  virtual bool Sync(std::FILE* file);
  // Releases the file whatever the outcome.
  virtual bool Close(std::FILE* file);
  // Gives an open file the owner and group (where the process may: a failure
  // to change them is no failure) and then the permission bits of `status`.
  virtual bool AdoptOwnerAndMode(std::FILE* file, const FileStatus& status);
  // Follows symbolic links; fails with ENOENT when nothing is there.
  virtual bool Status(const std::string& path, FileStatus& status);
  // Whether this process may write the file (its permission bits and the
  // process's rights; root may write any).
  virtual bool MayWrite(const std::string& path);
  bool Exists(const std::string& path);
  // The file that `path` names once every symbolic link in its last part is
  // followed: "kvz\pc.kvz" when it is no link, "\data\pc.kvz" when it links
  // there (relative link texts count from the link's folder). A link to a
  // missing file gives that file's path. "" with errno ELOOP for a loop.
  virtual std::string ResolveLinks(const std::string& path);
  // The names in a folder ("" is the working folder), without "." and "..".
  virtual bool ListFolder(const std::string& folder, std::vector<std::string>& names);
  // A second name for an existing file; fails with EEXIST when it is taken.
  virtual bool Link(const std::string& existing, const std::string& newPath);
  // Replaces `to` atomically when it exists.
  virtual bool Rename(const std::string& from, const std::string& to);
  virtual bool Remove(const std::string& path);
  // Makes the folder's entries durable; "" is the working folder.
  virtual bool SyncFolder(const std::string& folder);
};
