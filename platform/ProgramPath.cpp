/*
 * Translates paths between the program's CP932 form with backslashes and UTF-8 with slashes, using
 * iconv for the encoding. Separators are swapped byte by byte, skipping the byte after each
 * two-byte lead. A trail byte equal to '\' therefore stays part of its character.
 */
#include "platform/ProgramPath.h"

#include <iconv.h>

#include <vector>

namespace {

constexpr char kSeparator = '\\';

// Any byte of 0x81 or above counts as the first of two, and each caller's loop skips the byte
// after it.
bool StartsTwoByteCharacter(char byte) { return static_cast<unsigned char>(byte) >= 0x81; }

// Converts the whole text or nothing.
bool Convert(const char* to, const char* from, const std::string& text, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // Three output bytes per input byte covers CP932 to UTF-8, where no character grows past three
  // bytes.
  std::vector<char> buffer(text.size() * 3 + 1);
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* outPtr = buffer.data();
  size_t outLeft = buffer.size();
  // One call converts everything; an invalid or unconvertible sequence makes iconv return -1, and
  // any partial output is discarded.
  const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  if (ok) out.assign(buffer.data(), outPtr);
  return ok;
}

}  // namespace

std::string ProgramPath::ToNative(std::string_view programPath) {
  std::string slashed(programPath);
  for (size_t i = 0; i < slashed.size(); ++i) {
    // Separators are swapped before conversion, while the bytes are still CP932 and trail bytes
    // can be recognised.
    if (StartsTwoByteCharacter(slashed[i]))
      ++i;
    else if (slashed[i] == kSeparator)
      slashed[i] = '/';
  }
  std::string native;
  // When conversion fails, the slashed CP932 bytes themselves are used as the native name.
  return Convert("UTF-8", "CP932", slashed, native) ? native : slashed;
}

std::string ProgramPath::FromNative(std::string_view nativePath) {
  std::string utf8(nativePath);
  std::string program;
  if (!Convert("CP932", "UTF-8", utf8, program)) {
    for (char& byte : utf8)  // no UTF-8 byte but '/' itself is 0x2F
      if (byte == '/') byte = kSeparator;
    return utf8;
  }
  // After converting to CP932, separators are found with the same trail-byte skipping as in
  // ToNative.
  for (size_t i = 0; i < program.size(); ++i) {
    if (StartsTwoByteCharacter(program[i]))
      ++i;
    else if (program[i] == '/')
      program[i] = kSeparator;
  }
  return program;
}

std::string ProgramPath::Folder(std::string_view programPath) {
  size_t end = 0;  // just past the last separator
  for (size_t i = 0; i < programPath.size(); ++i) {
    if (StartsTwoByteCharacter(programPath[i]))
      ++i;
    else if (programPath[i] == kSeparator)
      end = i + 1;
  }
  // A path with no separator gives "", so folder + name still rebuilds the path.
  return std::string(programPath.substr(0, end));
}
