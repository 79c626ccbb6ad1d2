// Which texts are taken for UTF-8, and which UTF-8 characters are taken into
// CP932: those whose CP932 form reads back as themselves, which is also what
// the windows show. u8"" literals are UTF-8; the others are CP932.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/IconvConverter.h"
#include "platform/base/Utf8.h"
#include "platform/base/Utf8ToCp932.h"
#include "platform/ui/qt/TextCodec.h"

namespace {

struct TextCase {
  const char* name;
  std::string text;
  bool utf8;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const TextCase kTexts[] = {
    {"empty", "", false},
    {"pure_ascii", "q,1+1=2?,yes,1", false},
    {"two_byte", u8"café", true},
    {"three_byte", u8"雑学,○×,地球は丸い,○,1", true},
    {"four_byte", u8"😀", true},
    {"largest_code_point", "\xF4\x8F\xBF\xBF", true},
    {"cp932_text", "地球は丸い", false},
    {"cp932_question_line", "雑学,○×,q,○,1", false},
    // Two half-width katakana, ﾃｽ in CP932, are also "ý" in UTF-8: a line of
    // nothing else is read as UTF-8 (and is no question either way).
    {"cp932_halfwidth_pair", "\xC3\xBD", true},
    {"overlong_two_byte", "\xC0\xAF", false},
    {"overlong_three_byte", "\xE0\x80\xAF", false},
    {"overlong_four_byte", "\xF0\x8F\xBF\xBF", false},
    {"surrogate", "\xED\xA0\x80", false},
    {"above_u10ffff", "\xF4\x90\x80\x80", false},
    {"cut_at_the_end", "\xE5\x9C", false},
    {"lead_byte_then_ascii",
     "\xE5\x9C"
     "a",
     false},
    {"lone_continuation_byte", "a\x80", false},
    {"valid_then_invalid",
     u8"地球"
     "\xFF",
     false},
};

class IsMultiByteText : public ::testing::TestWithParam<TextCase> {};

TEST_P(IsMultiByteText, TakesOnlyValidTextWithAMultiByteCharacter) {
  EXPECT_EQ(Utf8::IsMultiByteText(GetParam().text), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Utf8, IsMultiByteText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConversionCase {
  const char* name;
  std::string utf8;
  const char* cp932;  // nullptr: refused
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

const ConversionCase kConversions[] = {
    {"ascii", "q,1+1=2?,1", "q,1+1=2?,1"},
    {"kanji_and_kana", u8"地球はまるい", "\x92\x6E\x8B\x85\x82\xCD\x82\xDC\x82\xE9\x82\xA2"},
    {"halfwidth_katakana", u8"ｱｲ", "\xB1\xB2"},
    {"nec_and_ibm_extensions", u8"①№髙", "\x87\x40\x87\x82\xFB\xFC"},
    // One CP932 form, several characters: the one it reads back as is taken.
    {"fullwidth_tilde", u8"～", "\x81\x60"},
    {"wave_dash", u8"〜", nullptr},
    {"fullwidth_hyphen_minus", u8"－", "\x81\x7C"},
    {"minus_sign", u8"−", nullptr},
    {"backslash", "\\", "\\"},
    {"yen_sign", u8"¥", nullptr},
    {"parallel_to", u8"∥", "\x81\x61"},
    {"double_vertical_line", u8"‖", nullptr},
    {"horizontal_bar", u8"―", "\x81\x5C"},
    {"em_dash", u8"—", nullptr},
    {"fullwidth_cent_pound_not", u8"￠￡￢", "\x81\x91\x81\x92\x81\xCA"},
    {"cent_sign", u8"¢", nullptr},
    {"pound_sign", u8"£", nullptr},
    {"not_sign", u8"¬", nullptr},
    {"tilde", "~", "~"},
    {"overline", u8"‾", nullptr},
    // No CP932 form at all.
    {"emoji", u8"😀", nullptr},
    {"emoji_after_text", u8"地球😀", nullptr},
    {"byte_order_mark",
     u8"\uFEFF"
     "q",
     nullptr},
    {"invalid_utf8", "\xE5\x9C", nullptr},
    {"overlong_solidus", "\xC0\xAF", nullptr},
    {"surrogate", "\xED\xA0\x80", nullptr},
    // Within a run of Japanese text, which is taken a quicker way.
    {"surrogate_after_kanji",
     u8"日本"
     "\xED\xA0\x80",
     nullptr},
    {"overlong_alpha_after_alpha",
     u8"α日"
     "\xE0\x8E\xB1",
     nullptr},
    {"truncated_after_kanji",
     u8"日本"
     "\xE6\x97",
     nullptr},
    {"halfwidth_katakana_in_kanji", u8"日ｶ本", "\x93\xFA\xB6\x96\x7B"},
};

class ToCp932 : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ToCp932, TakesACharacterOnlyWhenItsFormReadsBack) {
  const ConversionCase& c = GetParam();
  std::string cp932;
  ASSERT_EQ(Utf8::ToCp932(c.utf8, cp932), c.cp932 != nullptr);
  if (!c.cp932) return;
  EXPECT_EQ(cp932, c.cp932);
  // A field shows the very characters of the UTF-8 text.
  EXPECT_EQ(TextCodec::ToDisplay(cp932).toStdString(), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Utf8, ToCp932, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.name); });

// The UTF-8 bytes of one code point.
std::string Utf8Of(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  int following = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  const unsigned leadMark = (0xFF00 >> (following + 1)) & 0xFF;  // C0, E0, F0
  std::string bytes(1, static_cast<char>(leadMark | (c >> (6 * following))));
  while (following--) bytes += static_cast<char>(0x80 | ((c >> (6 * following)) & 0x3F));
  return bytes;
}

// ToCp932 against the plain rule, a conversion there and back through iconv,
// character by character: the Basic Multilingual Plane and the two planes
// beyond it that hold emoji and rare kanji.
TEST(ToCp932Table, TakesWhatAConversionThereAndBackTakes) {
  IconvConverter encoder("CP932", "UTF-8");
  IconvConverter decoder("UTF-8", "CP932");
  std::string expected, readBack, cp932;
  long taken = 0;
  for (char32_t c = 0; c < 0x30000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;  // surrogates are no characters
    const std::string utf8 = Utf8Of(c);
    ASSERT_EQ(Utf8::IsMultiByteText(utf8), c >= 0x80) << "U+" << std::hex << static_cast<long>(c);
    const bool take =
        encoder.Convert(utf8, expected) && decoder.Convert(expected, readBack) && readBack == utf8;
    ASSERT_EQ(Utf8::ToCp932(utf8, cp932), take) << "U+" << std::hex << static_cast<long>(c);
    if (take) {
      ASSERT_EQ(cp932, expected) << "U+" << std::hex << static_cast<long>(c);
    }
    taken += take;
  }
  EXPECT_GT(taken, 7000);  // CP932's characters, less those that read back as others
}

}  // namespace
