#include "platform/files/ModuleFile.h"

#include <unistd.h>

#include <cassert>
#include <cstring>
#include <string>

#include "platform/base/ProgramPath.h"

namespace {

// The link's whole text, however long; "" when it cannot be read.
std::string ExecutablePath() {
  std::string native(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", native.data(), native.size());
    if (length < 0) return std::string();
    if (static_cast<size_t>(length) < native.size()) {
      native.resize(length);
      return native;
    }
    native.resize(native.size() * 2);  // it may have been cut: try again with more room
  }
}

}  // namespace

unsigned GetModuleFileNameA([[maybe_unused]] void* module, char* buffer, unsigned size) {
  assert(module == nullptr);
  if (size == 0) return 0;
  const std::string path = ProgramPath::FromNative(ExecutablePath());
  const size_t count = path.size() < size ? path.size() : size - 1;
  std::memcpy(buffer, path.data(), count);
  buffer[count] = '\0';
  return static_cast<unsigned>(count);
}
