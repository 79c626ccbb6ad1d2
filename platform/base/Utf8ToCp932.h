#pragma once
// Takes UTF-8 text into CP932 without changing a character: each character
// must have a CP932 form that reads back as that very character. Converters
// give some CP932 forms to several characters, and reading the form back can
// give only one of them:
//
//   U+FF5E ～ FULLWIDTH TILDE         81 60  reads back: taken
//   U+301C 〜 WAVE DASH               81 60  reads as U+FF5E: refused
//   U+FF0D － FULLWIDTH HYPHEN-MINUS  81 7C  reads back: taken
//   U+2212 − MINUS SIGN               81 7C  reads as U+FF0D: refused
//   U+00A5 ¥ YEN SIGN                 5C     reads as '\': refused
//
// and so on for ‖ U+2016, — U+2014, ¢ £ ¬ and ‾. A character with no CP932
// form at all (😀) is refused too. Reading back is glibc's CP932, which the
// windows' text codec shows texts with, so a taken text shows as it was
// written. Which texts are UTF-8 is Utf8::IsMultiByteText's to say.
#include <string>
#include <string_view>

namespace Utf8 {

// False, with `cp932` unspecified, when `utf8` is no valid UTF-8 or some
// character of it has no CP932 form that reads back as itself.
bool ToCp932(std::string_view utf8, std::string& cp932);

// What a text of unknown encoding comes to, found in one pass: a reader of
// lines that may be CP932 or UTF-8 asks this once for each line.
enum class Conversion {
  Invalid,    // no valid UTF-8: not a UTF-8 text
  Ascii,      // nothing beyond ASCII, which reads the same in CP932
  Converted,  // a UTF-8 text (IsMultiByteText says so), and its CP932 form
  Refused,    // a UTF-8 text with a character that ToCp932 refuses
};
// `cp932` holds the text's CP932 form with Ascii and Converted, and is
// unspecified otherwise.
Conversion ConvertToCp932(std::string_view text, std::string& cp932);

}  // namespace Utf8
