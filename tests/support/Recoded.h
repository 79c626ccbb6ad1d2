#pragma once
// A CP932 test text in another encoding ("UTF-8", "EUC-JP"), for files that
// arrive written in it.
#include <string>

std::string Recoded(const std::string& cp932, const char* encoding);
inline std::string Utf8Of(const std::string& cp932) { return Recoded(cp932, "UTF-8"); }
