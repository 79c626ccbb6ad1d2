#pragma once
// The profile (ini) functions that keep settings, on program paths
// ("\home\me\TAVREL.ini"). The lines' format, and which line a write touches,
// are ProfileText's; the settings decide which keys they keep. The files are
// those of `files`: the real ones unless a caller brings its own.
#include "platform/files/FileSystem.h"

// The integer that the key's value starts with: an optional sign and the
// digits that follow (" -12ms" gives -12, "abc" and "" give 0, beyond 32 bits
// it wraps). A missing key, section or file, or an unreadable file, gives
// `defaultValue`.
unsigned GetPrivateProfileIntA(const char* section, const char* key, int defaultValue, const char* path,
                               FileSystem& files = FileSystem::Native());

// Sets the key's line to "key=value" CR LF, adding the key, its section or the
// file when missing; every other line stays byte for byte. The file is replaced
// whole through a temporary file beside it, so a failure leaves it as it was.
// 1 on success; 0 on failure with errno saying why (EISDIR for a folder, EROFS
// for a read-only file, ENOENT for a missing folder, ENOSPC for a full disk).
// None of the arguments may be null.
int WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* path,
                               FileSystem& files = FileSystem::Native());
