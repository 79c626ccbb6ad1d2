#include "platform/base/Utf8ToCp932.h"

#include "platform/base/IconvConverter.h"

namespace Utf8 {

bool ToCp932(std::string_view utf8, std::string& cp932) {
  static thread_local IconvConverter toCp932("CP932", "UTF-8");
  static thread_local IconvConverter fromCp932("UTF-8", "CP932");
  static thread_local std::string readBack;
  return toCp932.Convert(utf8, cp932) && fromCp932.Convert(cp932, readBack) && readBack == utf8;
}

}  // namespace Utf8
