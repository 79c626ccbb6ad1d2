/*
 * Converts CP932 program paths with '\' separators and kEscape pairs to native '/' paths, and
 * back. ToNative gathers the CP932 bytes between separators and escapes and converts each run as a
 * whole. FromNative walks one UTF-8 character at a time: it keeps ASCII, converts what CP932 holds
 * as itself, and escapes the rest byte by byte. Folder and ForDisplay step with Cp932's rule, so a
 * trail byte 0x5C never counts as a separator.
 */
#include "platform/base/ProgramPath.h"

#include "platform/base/Cp932.h"
#include "platform/base/IconvConverter.h"
#include "platform/base/Utf8ToCp932.h"

namespace {

constexpr char kSeparator = '\\';

// Bytes of the UTF-8 character that starts text; 0 when no valid one does.
size_t Utf8Length(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  // C0 and C1 could only start overlong forms, and F5 and above pass U+10FFFF, so these bytes
  // start no character.
  const size_t length = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
  // A sequence cut off by the end of the text counts as invalid, so its first byte is escaped on
  // its own.
  if (length == 0 || length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  return length;
}

// The CP932 form of one native character beyond ASCII, when it converts
// back to exactly that character and is no separator.
bool ToCp932(std::string_view character, std::string& cp932) {
  // A one-byte form 5C would read back as a separator, so such a character is escaped instead.
  return Utf8::ToCp932(character, cp932) && cp932 != std::string(1, kSeparator);
}

void AppendEscaped(std::string& out, std::string_view bytes) {
  for (char byte : bytes) {
    out += ProgramPath::kEscape;
    out += byte;
  }
}

}  // namespace

std::string ProgramPath::ToNative(std::string_view programPath) {
  IconvConverter& decoder = IconvConverter::Cp932ToUtf8();
  std::string native;
  std::string piece;  // CP932 bytes not yet converted
  const auto flush = [&] {
    std::string converted;
    // A run that does not convert, such as bytes that start no CP932 character, is copied as it
    // stands.
    native += decoder.Convert(piece, converted) ? converted : piece;
    piece.clear();
  };
  for (size_t i = 0; i < programPath.size(); ++i) {
    const char byte = programPath[i];
    // A last kEscape byte with nothing after it falls through to the else branch and is kept as a
    // plain byte.
    if (byte == kEscape && i + 1 < programPath.size()) {
      flush();
      // The escaped byte goes out unchanged, so kEscape 5C becomes a native '\' rather than '/'.
      native += programPath[++i];
    } else if (byte == kSeparator) {
      flush();
      native += '/';
    } else {
      piece += byte;
      // A lead byte takes its trail along, so 94 5C stays whole within the piece.
      if (Cp932::StartsTwoByteCharacter(byte) && i + 1 < programPath.size()) piece += programPath[++i];
    }
  }
  flush();
  return native;
}

std::string ProgramPath::FromNative(std::string_view nativePath) {
  std::string program;
  std::string cp932;
  while (!nativePath.empty()) {
    const size_t length = Utf8Length(nativePath);
    // An invalid byte has length 0 and is taken alone as 1 byte, which the final branch escapes.
    const std::string_view character = nativePath.substr(0, length ? length : 1);
    // A native '\' is escaped, because in a program path it would be a separator; other ASCII is
    // copied.
    if (character == "/")
      program += kSeparator;
    else if (length == 1 && character != std::string_view(&kSeparator, 1))
      program += character;
    else if (length > 1 && ToCp932(character, cp932))
      program += cp932;
    else
      AppendEscaped(program, character);
    nativePath.remove_prefix(character.size());
  }
  return program;
}

std::string ProgramPath::Folder(std::string_view programPath) {
  size_t end = 0;  // just past the last separator
  for (size_t i = 0; i < programPath.size(); ++i) {
    // Skipping each trail byte keeps 94 5C from ending the folder. For "kvz\pc.kvz", end becomes
    // 4, giving "kvz\".
    if (Cp932::StartsTwoByteCharacter(programPath[i]))
      ++i;
    else if (programPath[i] == kSeparator)
      end = i + 1;
  }
  return std::string(programPath.substr(0, end));
}

std::string ProgramPath::ForDisplay(std::string_view programPath) {
  // Only separators change; escapes and two-byte characters keep their bytes.
  std::string shown(programPath);
  for (size_t i = 0; i < shown.size(); ++i) {
    if (Cp932::StartsTwoByteCharacter(shown[i]))
      ++i;
    else if (shown[i] == kSeparator)
      shown[i] = '/';
  }
  return shown;
}
