#pragma once
// The one rule by which texts are walked character by character: a byte of
// 0x81 or above starts a two-byte character and takes the byte after it along;
// any other byte, 0x80 included, is a character of its own.
//
// The rule is wider than CP932's own lead bytes (0x81-0x9F and 0xE0-0xFC): a
// half-width katakana byte (0xA1-0xDF) or an 0xFD-0xFF byte also takes the next
// byte along. Walking never needs the narrower set: it only has to find where
// characters start so that no real two-byte character is ever split and no
// trail byte 0x5C ('\') is taken for a separator, and the wider rule does
// both while stepping exactly as the question file's texts have always been
// stepped (the read-out's pace, the editor's line breaks). It also keeps the
// program path escapes (0xFF and a native byte) whole. Converting is another
// matter: to Unicode, the platform's text codec; from UTF-8, Utf8::ToCp932.
#include <cstddef>
#include <string_view>

namespace Cp932 {

inline bool StartsTwoByteCharacter(char byte) { return static_cast<unsigned char>(byte) >= 0x81; }

// Bytes of the character that starts at `at`: 2 when it starts a two-byte
// character and a byte follows, else 1 (a lone last lead byte counts alone).
inline size_t CharacterLength(std::string_view text, size_t at) {
  return StartsTwoByteCharacter(text[at]) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace Cp932
