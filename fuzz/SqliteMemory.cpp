#include "fuzz/SqliteMemory.h"

#include <sanitizer/asan_interface.h>
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>

// glibc's allocator under its own names, which the sanitizer leaves alone.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {

// A block: its size in a header, the bytes SQLite asked for, a poisoned zone.
constexpr size_t kHeaderBytes = 16;  // keeps SQLite's bytes 16-byte aligned
constexpr size_t kPoisonedBytes = 16;

size_t Whole(int size) { return kHeaderBytes + static_cast<size_t>(size) + kPoisonedBytes; }

char* HeaderOf(void* bytes) { return static_cast<char*>(bytes) - kHeaderBytes; }

// Only this file reads a header, which the rest of the process must not.
__attribute__((no_sanitize_address)) int SizeOf(const char* header) {
  return *reinterpret_cast<const int*>(header);
}

__attribute__((no_sanitize_address)) void* Hand(char* header, int size) {
  if (!header) return nullptr;
  *reinterpret_cast<int*>(header) = size;
  ASAN_POISON_MEMORY_REGION(header, kHeaderBytes);
  ASAN_UNPOISON_MEMORY_REGION(header + kHeaderBytes, static_cast<size_t>(size));
  ASAN_POISON_MEMORY_REGION(header + kHeaderBytes + size, kPoisonedBytes);
  return header + kHeaderBytes;
}

// A freed block stays poisoned while glibc keeps it. From this size on glibc
// may give a block back to the system, whose pages another mapping may take:
// those leave no poison behind.
constexpr size_t kMappedBytes = 128 * 1024;

void Retire(char* header) {
  const size_t whole = Whole(SizeOf(header));
  if (whole < kMappedBytes)
    ASAN_POISON_MEMORY_REGION(header, whole);
  else
    ASAN_UNPOISON_MEMORY_REGION(header, whole);
}

void* Allocate(int size) { return Hand(static_cast<char*>(__libc_malloc(Whole(size))), size); }

void Free(void* bytes) {
  if (!bytes) return;
  Retire(HeaderOf(bytes));
  __libc_free(HeaderOf(bytes));
}

// glibc copies the old bytes itself, unchecked, so the old block can be
// retired first: whatever is not handed out again stays poisoned.
void* Reallocate(void* bytes, int size) {
  if (!bytes) return Allocate(size);
  Retire(HeaderOf(bytes));
  return Hand(static_cast<char*>(__libc_realloc(HeaderOf(bytes), Whole(size))), size);
}

int Size(void* bytes) { return bytes ? SizeOf(HeaderOf(bytes)) : 0; }
int Roundup(int size) { return (size + 7) & ~7; }
int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

bool UseCheckedHeapForSqlite() {
  static const sqlite3_mem_methods methods = {Allocate, Free, Reallocate, Size,
                                              Roundup,  Init, Shutdown,   nullptr};
  return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}
