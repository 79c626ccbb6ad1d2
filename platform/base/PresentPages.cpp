#include "platform/base/PresentPages.h"

#include <sys/mman.h>

#include <cstdint>

namespace PresentPages {

namespace {

constexpr size_t kSmallPage = 4096;

// MAP_POPULATE brings every page in with this one call; where it cannot, the
// pages still come in on their first touch.
void* Mapped(size_t bytes, int populate) {
  void* memory =
      ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
  return memory == MAP_FAILED ? nullptr : memory;
}

// Maps a huge page more than asked for, and gives back what lies outside the
// first boundary's `bytes`. The pages are brought in only once they may be
// huge: MAP_POPULATE would bring in small ones.
void* OnHugePages(size_t bytes) {
  char* const mapped = static_cast<char*>(Mapped(bytes + kHugePage, 0));
  if (!mapped) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
  char* const aligned = mapped + ((kHugePage - start % kHugePage) % kHugePage);
  if (aligned > mapped) ::munmap(mapped, aligned - mapped);
  if (char* const after = aligned + bytes; after < mapped + bytes + kHugePage)
    ::munmap(after, mapped + bytes + kHugePage - after);
  ::madvise(aligned, bytes, MADV_HUGEPAGE);
  // Kernels before 5.14 cannot populate on request: a write to each page does.
  if (::madvise(aligned, bytes, MADV_POPULATE_WRITE) != 0)
    for (size_t at = 0; at < bytes; at += kSmallPage) aligned[at] = 0;
  return aligned;
}

}  // namespace

void* Allocate(size_t bytes) {
  return bytes != 0 && bytes % kHugePage == 0 ? OnHugePages(bytes) : Mapped(bytes, MAP_POPULATE);
}

}  // namespace PresentPages
