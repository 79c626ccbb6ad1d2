/*
 * Steps through the text with DecodeCharacter and returns false at the first invalid sequence;
 * valid text of ASCII alone also gives false.
 */
#include "platform/base/Utf8.h"

namespace Utf8 {

bool IsMultiByteText(std::string_view text) {
  bool multiByte = false;
  for (size_t i = 0; i < text.size();) {
    char32_t ignored;
    const size_t length = DecodeCharacter(text, i, ignored);
    if (length == 0) return false;
    multiByte |= length > 1;
    i += length;
  }
  return multiByte;
}

}  // namespace Utf8
