#include "platform/base/Utf8ToCp932.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/base/IconvConverter.h"
#include "platform/base/Utf8.h"

namespace {

constexpr uint16_t kNoForm = 0xFFFF;  // 0xFF leads no two-byte CP932 character
constexpr uint16_t kNotTaken = 0;     // no character beyond ASCII has the form 00
constexpr char32_t kCharacters = 0x10000;
// A two-byte form's second byte: no other second byte makes a CP932 character.
constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;

// The CP932 form of each character beyond ASCII up to U+FFFF that has one
// reading back as itself, taken from the converter the first time a text
// holds the character: a question file holds a few hundred characters, where
// taking every form at once cost a sixth of a whole load in UTF-8. A form is
// one byte (below 0x100) or a lead and a trail byte. Loads on two threads may
// take the same character at once, and store the same form.
std::atomic<uint16_t> g_forms[kCharacters];

// The form of the character whose UTF-8 is `utf8`: what the converter makes
// of it, when that is one CP932 character that reads back as this very
// character and is no longer than its UTF-8 (a converted text takes no more
// room than it had). None lies beyond U+FFFF.
uint16_t TakeForm(std::string_view utf8) {
  std::string form, back;
  if (!IconvConverter::Utf8ToCp932().Convert(utf8, form) || form.empty() || form.size() > 2 ||
      form.size() > utf8.size() || !IconvConverter::Cp932ToUtf8().Convert(form, back) || back != utf8)
    return kNoForm;
  const auto lead = static_cast<unsigned char>(form[0]);
  if (form.size() == 1) return lead;
  const auto trail = static_cast<unsigned char>(form[1]);
  return lead >= 0x81 && trail >= kFirstTrail && trail <= kLastTrail
             ? static_cast<uint16_t>(lead << 8 | trail)
             : kNoForm;
}

uint16_t FormOf(char32_t character, std::string_view utf8) {
  if (character >= kCharacters) return kNoForm;
  std::atomic<uint16_t>& kept = g_forms[character];
  uint16_t form = kept.load(std::memory_order_relaxed);
  if (form == kNotTaken) {
    form = TakeForm(utf8);
    kept.store(form, std::memory_order_relaxed);
  }
  return form;
}

// Most characters of Japanese text, decoded in place: three bytes whose lead
// keeps them clear of overlong forms and surrogates (E1-EC, EE-EF). 0 for
// anything else, which DecodeCharacter then decides.
size_t ThreeBytesAt(std::string_view text, size_t at, char32_t& character) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0xE1 || lead > 0xEF || lead == 0xED || text.size() - at < 3) return 0;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto third = static_cast<unsigned char>(text[at + 2]);
  if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
  character = static_cast<char32_t>((lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F));
  return 3;
}

// After a refused character the rest of the text is only checked: is it UTF-8?
Utf8::Conversion RefusedOrInvalid(std::string_view text, size_t at) {
  char32_t ignored;
  for (size_t length; at < text.size(); at += length)
    if ((length = Utf8::DecodeCharacter(text, at, ignored)) == 0) return Utf8::Conversion::Invalid;
  return Utf8::Conversion::Refused;
}

}  // namespace

namespace Utf8 {

bool ToCp932(std::string_view utf8, std::string& cp932) {
  const Conversion conversion = ConvertToCp932(utf8, cp932);
  return conversion == Conversion::Ascii || conversion == Conversion::Converted;
}

Conversion ConvertToCp932(std::string_view text, std::string& cp932) {
  // Most lines of a CP932 file fail at their first byte beyond ASCII, before
  // anything is written.
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  char32_t first;
  if (i < text.size() && DecodeCharacter(text, i, first) == 0) return Conversion::Invalid;
  cp932.assign(text.data(), i);
  if (i == text.size()) return Conversion::Ascii;
  cp932.resize(text.size());  // no character's form is longer than its UTF-8
  char* out = cp932.data() + i;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      *out++ = static_cast<char>(byte);
      ++i;
      continue;
    }
    char32_t character;
    size_t length = ThreeBytesAt(text, i, character);
    if (length == 0) length = DecodeCharacter(text, i, character);
    if (length == 0) return Conversion::Invalid;
    const uint16_t form = FormOf(character, std::string_view(text.data() + i, length));
    i += length;
    if (form == kNoForm) return RefusedOrInvalid(text, i);
    if (form > 0xFF) *out++ = static_cast<char>(form >> 8);
    *out++ = static_cast<char>(form & 0xFF);
  }
  cp932.resize(out - cp932.data());
  return Conversion::Converted;
}

}  // namespace Utf8
