#pragma once
// SQLite's memory for a fuzz target, from glibc's allocator with bounds that
// AddressSanitizer still checks. SQLite is not built with the sanitizer, and
// passing its thousands of small allocations an input through the sanitizer's
// allocator took a third of the history target's time; the program's own
// reads of what SQLite hands it (texts, blobs) stay checked: each block has a
// poisoned zone after it and is poisoned whole once freed.

// Makes SQLite use it; call before SQLite's first use. False when SQLite
// refuses (it was already in use).
bool UseCheckedHeapForSqlite();
