#pragma once
// The one rule by which a text is taken for UTF-8: it is valid UTF-8 through
// and through and holds at least one character of two or more bytes. Pure
// ASCII reads the same in UTF-8 and in CP932, so it is never taken for UTF-8;
// Japanese CP932 text is practically never valid UTF-8, since its two-byte
// characters mostly start with 0x81-0x9F, which UTF-8 only uses after a lead
// byte. What to do with a UTF-8 text is the caller's (Utf8::ToCp932 takes it
// into CP932).
#include <string_view>

namespace Utf8 {

// The byte-order mark that may open a UTF-8 file.
inline constexpr std::string_view kByteOrderMark{"\xEF\xBB\xBF", 3};

// Valid means: every sequence is complete and in its shortest form, and no
// code point is a surrogate or lies above U+10FFFF.
bool IsMultiByteText(std::string_view text);

}  // namespace Utf8
