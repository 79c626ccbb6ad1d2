#include "history/ReadOnlyUri.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// The file's bytes, those with a meaning in a URI percent-encoded.
std::string Encoded(const std::string& nativePath) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri;
  for (unsigned char c : nativePath) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

}  // namespace

// A read-only connection makes the -wal and -shm files of a WAL database when
// they are missing. Without a -wal file every answer is in the database itself
// and no writer is at work (one TAVREL runs in a folder, and its own recording
// connection is the one that holds a -wal file), so the file is read as
// immutable, which makes nothing beside it.
HistoryStatus ReadOnlyUri(const std::string& nativePath, std::string& uri) {
  struct stat info {};
  if (stat(nativePath.c_str(), &info) != 0)
    return errno == ENOENT ? HistoryStatus{HistoryStatus::Missing}
                           : HistoryStatus{HistoryStatus::SystemFailed, errno};
  if (S_ISDIR(info.st_mode)) return {HistoryStatus::SystemFailed, EISDIR};
  struct stat wal {};
  const bool hasWal = stat((nativePath + "-wal").c_str(), &wal) == 0;
  uri = "file:" + Encoded(nativePath) + (hasWal ? "?mode=ro" : "?mode=ro&immutable=1");
  return {};
}
