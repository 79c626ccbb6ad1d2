#include "store/BlockPool.h"

#include <new>

#include "platform/base/PresentPages.h"

namespace {

// Slabs come with all their pages present (a load fills them at once); a
// larger slab saves calls, and a smaller one wastes less of the last slab.
constexpr size_t kSlabSize = 256 * 1024;
constexpr size_t kClasses = BlockPool::kLargest / BlockPool::kStep + 1;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  FreeBlock* free[kClasses] = {};
  char* bump = nullptr;
  char* bumpEnd = nullptr;
};

// Set up before any code runs and never destroyed (records may be released
// as late as static destruction): every allocation is spared the check of a
// first use.
Pool thePool;

size_t ClassOf(size_t size) { return size == 0 ? 1 : (size + BlockPool::kStep - 1) / BlockPool::kStep; }

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseHeap = true;
#else
constexpr bool kUseHeap = false;
#endif

}  // namespace

void* BlockPool::Allocate(size_t size) {
  if (kUseHeap || size > kLargest) return ::operator new(size);
  Pool& pool = thePool;
  const size_t sizeClass = ClassOf(size);
  if (FreeBlock* block = pool.free[sizeClass]) {
    pool.free[sizeClass] = block->next;
    return block;
  }
  const size_t bytes = sizeClass * kStep;
  if (pool.bump == nullptr || static_cast<size_t>(pool.bumpEnd - pool.bump) < bytes) {
    void* slab = PresentPages::Allocate(kSlabSize);  // slabs live as long as the program
    pool.bump = static_cast<char*>(slab ? slab : ::operator new(kSlabSize));
    pool.bumpEnd = pool.bump + kSlabSize;
  }
  void* block = pool.bump;
  pool.bump += bytes;
  return block;
}

void BlockPool::Release(void* block, size_t size) {
  if (kUseHeap || size > kLargest) {
    ::operator delete(block);
    return;
  }
  Pool& pool = thePool;
  const size_t sizeClass = ClassOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[sizeClass];
  pool.free[sizeClass] = freed;
}
