// Memory straight from the system: zeroed and writable, every page present
// before the first touch, and whole huge pages on a huge page's boundary.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/PresentPages.h"

namespace {

// Each size is allocated in turn, from a single page up to two whole huge pages.
struct SizeCase {
  const char* name;
  size_t bytes;
};

const SizeCase kSizes[] = {
    {"one_page", 4096},
    {"first_slab", 256 * 1024},
    {"huge_page", PresentPages::kHugePage},
    {"two_huge_pages", 2 * PresentPages::kHugePage},
};

// mincore fills one byte per page, with the count rounded up, so 4096 bytes on 4096-byte pages
// need one entry; bit 0 set means the page is resident, and a failed call counts as not present.
bool EveryPagePresent(const char* memory, size_t bytes) {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> present((bytes + page - 1) / page);
  if (::mincore(const_cast<char*>(memory), bytes, present.data()) != 0) return false;
  return std::all_of(present.begin(), present.end(), [](unsigned char p) { return (p & 1) != 0; });
}

TEST(PresentPages, MemoryComesZeroedWithEveryPagePresent) {
  for (const SizeCase& size : kSizes) {
    SCOPED_TRACE(size.name);
    auto* memory = static_cast<char*>(PresentPages::Allocate(size.bytes));
    ASSERT_NE(memory, nullptr);
    // Residency is checked before the memory is read or written, so it shows the pages were
    // present before any first touch.
    EXPECT_TRUE(EveryPagePresent(memory, size.bytes));
    EXPECT_TRUE(std::all_of(memory, memory + size.bytes, [](char byte) { return byte == 0; }));
    // Only sizes that are whole multiples of kHugePage are expected to start on a huge-page
    // boundary.
    if (size.bytes % PresentPages::kHugePage == 0) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % PresentPages::kHugePage, 0u);
    }
    // Writing every byte checks that the whole range is writable.
    std::memset(memory, 0x5A, size.bytes);
    ::munmap(memory, size.bytes);
  }
}

}  // namespace
