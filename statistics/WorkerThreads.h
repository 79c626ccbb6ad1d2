#pragma once
// Whether a computation of the statistics spreads its work over threads of
// its own beside the caller's, as it does for the user who waits for it, or
// does all of it on the caller's thread: for a caller with one core that pays
// for every thread it starts (a fuzz target under AddressSanitizer pays more
// for a thread than for reading a small history).
enum class WorkerThreads { Spread, CallerOnly };
