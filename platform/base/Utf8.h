#pragma once
// The one rule by which a text is taken for UTF-8: it is valid UTF-8 through
// and through and holds at least one character of two or more bytes. Pure
// ASCII reads the same in UTF-8 and in CP932, so it is never taken for UTF-8;
// Japanese CP932 text is practically never valid UTF-8, since its two-byte
// characters mostly start with 0x81-0x9F, which UTF-8 only uses after a lead
// byte. What to do with a UTF-8 text is the caller's (Utf8::ToCp932 takes it
// into CP932).
#include <cstddef>
#include <string_view>

namespace Utf8 {

// The byte-order mark that may open a UTF-8 file.
inline constexpr std::string_view kByteOrderMark{"\xEF\xBB\xBF", 3};

// Valid means: every sequence is complete and in its shortest form, and no
// code point is a surrogate or lies above U+10FFFF.
bool IsMultiByteText(std::string_view text);

// The bytes of the valid character that starts at `at`, with its code point;
// 0 when no valid character starts there. Inline: converting a file calls it
// for every character.
inline size_t DecodeCharacter(std::string_view text, size_t at, char32_t& codePoint);

namespace Detail {

struct Range {
  unsigned char low, high;
};

// The bytes of a sequence that starts with `lead`: how many follow it, and
// the range of the first of them (the others are 0x80-0xBF). That range keeps
// out overlong forms (E0, F0), surrogates (ED) and code points above U+10FFFF
// (F4). 0 for a byte that starts no sequence.
inline int Following(unsigned char lead, Range& first) {
  first = {0x80, 0xBF};
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead == 0xE0) first = {0xA0, 0xBF};
  if (lead == 0xED) first = {0x80, 0x9F};
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead == 0xF0) first = {0x90, 0xBF};
  if (lead == 0xF4) first = {0x80, 0x8F};
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

}  // namespace Detail

size_t DecodeCharacter(std::string_view text, size_t at, char32_t& codePoint) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  Detail::Range range;
  const int following = Detail::Following(lead, range);
  if (following == 0 || text.size() - at <= static_cast<size_t>(following)) return 0;
  codePoint = lead & (0x3F >> following);  // the bits that the lead byte carries
  for (int k = 1; k <= following; ++k) {
    const unsigned char byte = static_cast<unsigned char>(text[at + k]);
    if (byte < range.low || byte > range.high) return 0;
    codePoint = codePoint << 6 | (byte & 0x3F);
    range = {0x80, 0xBF};
  }
  return following + 1;
}

}  // namespace Utf8
