// Which texts are taken for UTF-8, and which UTF-8 characters are taken into
// CP932: those whose CP932 form reads back as themselves, which is also what
// the windows show. u8"" literals are UTF-8; the others are CP932.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
