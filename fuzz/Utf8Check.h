#pragma once
// A UTF-8 decoder of the fuzz targets' own, written apart from the program's,
// so that a target can check the program's idea of UTF-8 against it.
#include <cstddef>
#include <string_view>

namespace FuzzUtf8 {

// The code points of a valid text (shortest forms, no surrogates, nothing
// above U+10FFFF); -1 when the text is no valid UTF-8.
long CodePoints(std::string_view text);

inline bool IsValid(std::string_view text) { return CodePoints(text) >= 0; }

}  // namespace FuzzUtf8
