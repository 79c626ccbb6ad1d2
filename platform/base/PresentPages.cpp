#include "platform/base/PresentPages.h"

#include <sys/mman.h>

namespace PresentPages {

void* Allocate(size_t bytes) {
  // MAP_POPULATE brings every page in with this one call; where it cannot, the
  // pages still come in on their first touch.
  void* memory =
      ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  return memory == MAP_FAILED ? nullptr : memory;
}

}  // namespace PresentPages
