#pragma once
// When a file counts as read-only by its permission bits, for every file that
// TAVREL writes: no write bit for anyone. Such a file is not written even by a
// process that could write it anyway (root): whoever took the bits away meant
// it to stay as it is. The refusal is said as EROFS.
inline bool IsReadOnlyMode(unsigned mode) { return (mode & 0222) == 0; }
