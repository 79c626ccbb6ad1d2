#include "store/BlockPool.h"

#include <algorithm>
#include <new>

#include "platform/base/PresentPages.h"

namespace {

// Slabs come with all their pages present (a load fills them at once). They
// grow from a small one to a huge page each, doubling: a few questions take
// 256 KB, while a load of megabytes takes huge pages, where bringing its
// small pages in one by one was most of the load's time.
constexpr size_t kFirstSlab = 256 * 1024;
constexpr size_t kLargestSlab = PresentPages::kHugePage;
constexpr size_t kClasses = BlockPool::kLargest / BlockPool::kStep + 1;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  FreeBlock* free[kClasses] = {};
  char* bump = nullptr;
  char* bumpEnd = nullptr;
  size_t nextSlab = kFirstSlab;
};

// One pool a thread, so that a store may be filled on a worker thread while
// the window's thread makes and frees records of its own. A block goes back to
// the pool of the thread that frees it. Constant-initialized, so that no
// allocation checks for a first use, and never destroyed: slabs are never
// freed, as records may be released as late as static destruction, or after
// the thread that made them has ended.
thread_local Pool t_pool;

size_t ClassOf(size_t size) { return size == 0 ? 1 : (size + BlockPool::kStep - 1) / BlockPool::kStep; }

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseHeap = true;
#else
constexpr bool kUseHeap = false;
#endif

}  // namespace

void* BlockPool::Allocate(size_t size) {
  if (kUseHeap || size > kLargest) return ::operator new(size);
  Pool& pool = t_pool;
  const size_t sizeClass = ClassOf(size);
  if (FreeBlock* block = pool.free[sizeClass]) {
    pool.free[sizeClass] = block->next;
    return block;
  }
  const size_t bytes = sizeClass * kStep;
  if (pool.bump == nullptr || static_cast<size_t>(pool.bumpEnd - pool.bump) < bytes) {
    const size_t slabSize = pool.nextSlab;
    pool.nextSlab = std::min(slabSize * 2, kLargestSlab);
    void* slab = PresentPages::Allocate(slabSize);  // slabs live as long as the program
    pool.bump = static_cast<char*>(slab ? slab : ::operator new(slabSize));
    pool.bumpEnd = pool.bump + slabSize;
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
  Pool& pool = t_pool;
  const size_t sizeClass = ClassOf(size);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pool.free[sizeClass];
  pool.free[sizeClass] = freed;
}
