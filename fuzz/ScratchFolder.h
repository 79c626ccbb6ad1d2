#pragma once
// A folder for the fuzz targets that must use real files (SQLite opens its
// files by name): made once per process under $TMPDIR (scripts/fuzz.sh sets
// /dev/shm, a folder in memory), named by the process's id, and removed with
// everything in it at the process's normal exit, or by the next process made
// after a crash.
#include <string>

// The folder's native path, with no '/' at its end.
const std::string& ScratchFolder();
