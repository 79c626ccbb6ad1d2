#pragma once
// Memory straight from the system, in whole pages that are all present from
// the start. Memory that a program fills afresh otherwise comes in page by
// page, one fault on the first touch of every 4 KiB, and on a virtual machine
// each fault costs more than filling the page: a store that loads megabytes
// of questions spent a third of its load there. What the memory holds, and
// keeping it, is the caller's: it is never given back.
#include <cstddef>

namespace PresentPages {

// The size of a huge page: an allocation of whole huge pages is placed on a
// huge page's boundary and asked for in huge pages, which the system gives
// where transparent huge pages are on ("always" or "madvise"). Each stands
// for 512 small pages: one fault to bring in, one entry in the processor's
// page cache. Elsewhere the memory still comes with its small pages present.
constexpr size_t kHugePage = 2 * 1024 * 1024;

// `bytes` (a multiple of the page size) of zeroed memory with every page
// present; nullptr when the system has none to give.
void* Allocate(size_t bytes);

}  // namespace PresentPages
