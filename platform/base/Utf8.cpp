#include "platform/base/Utf8.h"

namespace {

struct Range {
  unsigned char low, high;
};

// The bytes of a sequence that starts with `lead`: how many follow it, and
// the range of the first of them (the others are 0x80-0xBF). That range keeps
// out overlong forms (E0, F0), surrogates (ED) and code points above U+10FFFF
// (F4). 0 for a byte that starts no sequence.
int Following(unsigned char lead, Range& first) {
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

bool InRange(unsigned char byte, Range range) { return byte >= range.low && byte <= range.high; }

}  // namespace

namespace Utf8 {

bool IsMultiByteText(std::string_view text) {
  bool multiByte = false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    Range range;
    const int following = Following(lead, range);
    if (following == 0 || text.size() - i <= static_cast<size_t>(following)) return false;
    for (int k = 1; k <= following; ++k) {
      if (!InRange(static_cast<unsigned char>(text[i + k]), range)) return false;
      range = {0x80, 0xBF};
    }
    multiByte = true;
    i += following + 1;
  }
  return multiByte;
}

}  // namespace Utf8
