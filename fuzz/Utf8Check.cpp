/*
 * Counts the code points of a UTF-8 text by decoding each sequence from its lead byte, and rejects
 * a truncated sequence, a bad continuation byte, an overlong form, a surrogate or a value above
 * U+10FFFF with -1.
 */
#include "fuzz/Utf8Check.h"

namespace FuzzUtf8 {

long CodePoints(std::string_view text) {
  long count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const unsigned lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return -1;
    // The lead's mask keeps its payload bits, then each continuation adds six; for example E2 82
    // AC gives 2, then 0x82, then 0x20AC, which is at least 0x800, so it counts once.
    unsigned long point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const unsigned next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return -1;
      point = point << 6 | (next & 0x3F);
    }
    static const unsigned long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return -1;
    i += length;
  }
  return count;
}

}  // namespace FuzzUtf8
