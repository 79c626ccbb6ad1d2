#pragma once
// How a history is opened to be read (by a review, by the statistics): with
// nothing ever created or changed, neither the file nor the -wal and -shm
// files beside it, so that a run that only reads leaves the folder as it was.
#include <string>

#include "history/HistoryStatus.h"

// Done with `uri` set to the URI that opens the file at `nativePath` read-only
// (with SQLITE_OPEN_URI); Missing when there is no file; SystemFailed for a
// folder or a file that cannot be looked at.
HistoryStatus ReadOnlyUri(const std::string& nativePath, std::string& uri);
