#include "platform/base/Utf8ToCp932.h"

#include <cstdint>
#include <vector>

#include "platform/base/IconvConverter.h"
#include "platform/base/Utf8.h"

namespace {

constexpr uint16_t kNoForm = 0xFFFF;  // 0xFF leads no two-byte CP932 character
// A two-byte form's second byte: no other second byte makes a CP932 character.
constexpr int kFirstTrail = 0x40;
constexpr int kLastTrail = 0xFC;

// The CP932 form of every character that has one reading back as itself,
// taken once from the converter: a question file in UTF-8 converts each of
// its characters by one look-up, where a conversion there and back through
// iconv costs several times the whole rest of reading the file. A form is one
// byte (below 0x100) or a lead and a trail byte. Every CP932 form is tried
// and kept for the character that it reads as when that character converts
// to it; so the table takes exactly the characters that a conversion there
// and back takes, with their forms. None of them lies beyond U+FFFF, and no
// form is longer than its character's UTF-8 (the table would not take it).
class FormTable {
 public:
  FormTable() : m_forms(kCharacters, kNoForm) {
    IconvConverter& decoder = IconvConverter::Cp932ToUtf8();
    IconvConverter& encoder = IconvConverter::Utf8ToCp932();
    std::string utf8, back;
    const auto take = [&](std::string_view form, uint16_t code) {
      char32_t character = 0;
      if (decoder.Convert(form, utf8) && !utf8.empty() &&
          Utf8::DecodeCharacter(utf8, 0, character) == utf8.size() && character < m_forms.size() &&
          form.size() <= utf8.size() && encoder.Convert(utf8, back) && back == form)
        m_forms[character] = code;
    };
    for (int byte = 0; byte < 0x100; ++byte) take(std::string(1, static_cast<char>(byte)), byte);
    for (int lead = 0x81; lead < 0xFF; ++lead)
      for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
        const char form[] = {static_cast<char>(lead), static_cast<char>(trail)};
        take(std::string_view(form, 2), static_cast<uint16_t>(lead << 8 | trail));
      }
  }

  // The forms of U+0000 to U+FFFF, indexed by code point. A converter keeps
  // the pointer in a variable of its own: through a member, each byte it
  // writes would have the compiler read the member again.
  const uint16_t* ByCodePoint() const { return m_forms.data(); }
  static constexpr char32_t kCharacters = 0x10000;

 private:
  std::vector<uint16_t> m_forms;  // indexed by code point
};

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

// Built on the first character beyond ASCII: files of pure CP932 seldom need it.
const FormTable& Forms() {
  static const FormTable table;
  return table;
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
  const uint16_t* const forms = Forms().ByCodePoint();
  bool refused = false;
  while (i < text.size()) {
    char32_t character;
    size_t length = ThreeBytesAt(text, i, character);
    if (length == 0) length = DecodeCharacter(text, i, character);
    if (length == 0) return Conversion::Invalid;
    i += length;
    if (length == 1) {
      *out++ = static_cast<char>(character);
      continue;
    }
    // Past a refused character the rest is only checked: is the text UTF-8?
    const uint16_t form = refused || character >= FormTable::kCharacters ? kNoForm : forms[character];
    if (form == kNoForm) {
      refused = true;
      continue;
    }
    if (form > 0xFF) *out++ = static_cast<char>(form >> 8);
    *out++ = static_cast<char>(form & 0xFF);
  }
  cp932.resize(out - cp932.data());
  return refused ? Conversion::Refused : Conversion::Converted;
}

}  // namespace Utf8
