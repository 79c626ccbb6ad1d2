/*
 * Implements the profile functions on FileSystem. A read loads the whole file and asks ProfileText
 * for the key. A write loads the file, changes the key's line in memory, and gives the new bytes
 * to FileReplacer, which writes them beside the file and renames them over it.
 */
#include "platform/files/Profile.h"

#include <cassert>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/FileReplacer.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProfileText.h"

namespace {

enum class Stored { Read, Missing, Unreadable };

Stored ReadWhole(FileSystem& files, const std::string& path, std::string& bytes) {
  std::FILE* file = files.OpenForReading(path);
  if (!file) return errno == ENOENT ? Stored::Missing : Stored::Unreadable;
  char chunk[4096];
  long got;
  while ((got = files.Read(file, chunk, sizeof chunk)) > 0) bytes.append(chunk, got);
  // Close may change errno.
  const int readError = errno;
  files.Close(file);
  errno = readError;  // the cause of an unreadable file, for the caller
  return got < 0 ? Stored::Unreadable : Stored::Read;
}

unsigned LeadingInteger(std::string_view text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::uint32_t value = 0;  // unsigned, so that long digit runs wrap without fault
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + static_cast<std::uint32_t>(text[i] - '0');
  // Example: "-12" gives 12, then 0u - 12 = 4294967284, which is -12 as an int.
  return negative ? 0u - value : value;
}

}  // namespace

unsigned GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* path,
                               FileSystem& files) {
  std::string bytes;
  std::string value;
  if (ReadWhole(files, path, bytes) != Stored::Read || !ProfileText(bytes).Find(section, key, value))
    return static_cast<unsigned>(defaultValue);
  return LeadingInteger(value);
}

int WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* path,
                               FileSystem& files) {
  assert(section && key && value && path);
  std::string bytes;
  // Only an unreadable file stops the write. A missing one starts from empty text, so the file is
  // created with the section's header and the key's line.
  if (ReadWhole(files, path, bytes) == Stored::Unreadable) return 0;
  ProfileText text(bytes);
  text.Set(section, key, value);
  const std::string updated = text.Bytes();
  const int error = FileReplacer(files).Replace(
      path, [&](std::FILE* file) { return files.Write(file, updated.data(), updated.size()); });
  // Replace returns the errno instead of setting it.
  errno = error;
  return error ? 0 : 1;
}
