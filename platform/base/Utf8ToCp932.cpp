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

// Where a conversion stands: the next byte to read and the next to write.
struct Cursor {
  size_t read;
  char* write;
};

// Japanese text runs on in characters of three bytes whose forms, already
// taken, are two bytes: such a run goes at a fixed stride, each character
// checked once for its bytes and once for its form. Stops before anything
// else (ASCII, two or four bytes, a character not taken yet or refused, a
// form of one byte), which the general step takes. A surrogate (ED A0-BF) is
// never taken, as no valid text holds one, so its form stops the run.
Cursor ConvertThreeByteRun(std::string_view text, Cursor at) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (; text.size() - at.read >= 3; at.read += 3, at.write += 2) {
    const unsigned lead = bytes[at.read], second = bytes[at.read + 1], third = bytes[at.read + 2];
    if (((lead | second << 8 | third << 16) & 0xC0C0F0) != 0x8080E0) break;  // 1110xxxx 10xxxxxx 10xxxxxx
    const unsigned character = (lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F);
    if (character < 0x800) break;  // overlong
    const uint16_t form = g_forms[character].load(std::memory_order_relaxed);
    if (form <= 0xFF || form == kNoForm) break;
    at.write[0] = static_cast<char>(form >> 8);
    at.write[1] = static_cast<char>(form & 0xFF);
  }
  return at;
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
  Cursor at{i, cp932.data() + i};
  while (at.read < text.size()) {
    if (static_cast<unsigned char>(text[at.read]) < 0x80) {
      *at.write++ = text[at.read++];
      continue;
    }
    if (const Cursor ran = ConvertThreeByteRun(text, at); ran.read != at.read) {
      at = ran;
      continue;
    }
    char32_t character;
    const size_t length = DecodeCharacter(text, at.read, character);
    if (length == 0) return Conversion::Invalid;
    const uint16_t form = FormOf(character, std::string_view(text.data() + at.read, length));
    at.read += length;
    if (form == kNoForm) return RefusedOrInvalid(text, at.read);
    if (form > 0xFF) *at.write++ = static_cast<char>(form >> 8);
    *at.write++ = static_cast<char>(form & 0xFF);
  }
  cp932.resize(at.write - cp932.data());
  return Conversion::Converted;
}

}  // namespace Utf8
