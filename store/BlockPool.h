#pragma once
// Memory for the store's many small pieces, its records and their texts.
// Blocks come in sizes of 8-byte steps, carved from slabs that grow from
// 256 KB to a huge page (PresentPages::kHugePage); each block is
// released on its own to a free list of its size and handed out again from
// there. A load of 100,000 questions takes over half a million such blocks,
// which the heap hands out several times slower. Blocks over kLargest bytes
// come from the heap. Each thread carves and reuses blocks of its own, and a
// block may be released on any thread, not only on the one it came from. In
// builds with AddressSanitizer every block comes from the heap, so that its
// checks see each one.
#include <cstddef>

class BlockPool {
 public:
  static constexpr size_t kStep = 8;
  static constexpr size_t kLargest = 512;

  static void* Allocate(size_t size);
  // `size` is the size the block was allocated with.
  static void Release(void* block, size_t size);
};
