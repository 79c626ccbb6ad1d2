#pragma once
// GetModuleFileNameA: the running executable's full path as a program path
// ("\home\me\tavrel\tavrel"), read from /proc/self/exe. Finding files beside
// it is the caller's.

// Copies at most size - 1 bytes of the path and a terminator into `buffer`
// and returns the count of bytes copied; 0 with an empty text when the path
// cannot be read. `module` must be null: only the executable itself is known.
unsigned GetModuleFileNameA(void* module, char* buffer, unsigned size);
