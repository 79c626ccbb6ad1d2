#include "tests/support/Recoded.h"

#include "platform/base/IconvConverter.h"

// Test tables are filled before any test runs: a text with no form in the
// encoding comes back as a line that no reader takes for a question.
std::string Recoded(const std::string& cp932, const char* encoding) {
  std::string out;
  return IconvConverter(encoding, "CP932").Convert(cp932, out) ? out : "no form in " + std::string(encoding);
}
