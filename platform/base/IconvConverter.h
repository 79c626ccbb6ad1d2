#pragma once
// One direction of glibc's iconv, opened once and reset before each use: the
// few places that change a text's encoding (the windows' text codec, UTF-8
// question files) convert through it. Not to be shared between threads.
#include <iconv.h>

#include <string>
#include <string_view>

class IconvConverter {
 public:
  // Encoding names as iconv knows them: "CP932", "UTF-8".
  IconvConverter(const char* to, const char* from);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // This thread's converters between CP932 and UTF-8, opened at their first
  // use: iconv_open looks the conversion's modules up each time.
  static IconvConverter& Cp932ToUtf8();
  static IconvConverter& Utf8ToCp932();

  // Converts the whole input; false when some character has no form in the
  // target, the input ends inside a character or the converter could not be
  // opened. `out` is then unspecified.
  bool Convert(std::string_view in, std::string& out);

 private:
  iconv_t m_cd;
};
