/*
 * Each converter holds one iconv descriptor for one direction on one thread. Each Convert resets
 * the descriptor, then converts the whole input in a single call into a buffer sized for the worst
 * case.
 */
#include "platform/base/IconvConverter.h"

namespace {

// The value iconv_open returns on failure; the destructor and Convert both test against it.
const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

}  // namespace

IconvConverter::IconvConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}

IconvConverter& IconvConverter::Cp932ToUtf8() {
  static thread_local IconvConverter converter("UTF-8", "CP932");
  return converter;
}

IconvConverter& IconvConverter::Utf8ToCp932() {
  static thread_local IconvConverter converter("CP932", "UTF-8");
  return converter;
}

IconvConverter::~IconvConverter() {
  if (m_cd != kNone) iconv_close(m_cd);
}

bool IconvConverter::Convert(std::string_view in, std::string& out) {
  if (m_cd == kNone) return false;
  // Resets the shift state, so a conversion that failed partway leaves nothing behind for the next
  // one.
  iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
  // No character of these encodings grows to more than four times its bytes.
  out.resize(in.size() * 4 + 4);
  char* from = const_cast<char*>(in.data());
  char* to = out.data();
  size_t fromLeft = in.size();
  size_t toLeft = out.size();
  if (iconv(m_cd, &from, &fromLeft, &to, &toLeft) == static_cast<size_t>(-1)) return false;
  // Trims the unused tail. For example, 3 input bytes get a 16-byte buffer; if 10 bytes are left
  // over, `out` keeps 6.
  out.resize(out.size() - toLeft);
  return true;
}
