#pragma once
// Keeps a file as it is now under a new name beside it, before something
// replaces it: a hard link where the file system has them, else a durable copy
// with the same permission bits, owner and group.
#include <functional>
#include <string>

#include "platform/files/FileSystem.h"

// `nameFor(1)`, `nameFor(2)`... give the candidate names (program paths in the
// file's folder); the first that no file has yet is taken, so an earlier copy
// is never touched. Returns the name taken, or "" with errno set.
std::string KeepCopy(FileSystem& files, const std::string& file,
                     const std::function<std::string(long)>& nameFor);
