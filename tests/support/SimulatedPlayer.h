#pragma once
// A player whose memory is the model itself with parameters that the caller
// knows: each question is met once on a day of the first three quarters of
// the run, then answered again when its chance of recall nears 90 % (sooner or
// later by chance), and right with exactly the model's chance of recall; a
// miss is often tried again the same day. Right answers are Hard, Good or
// Easy at random. Seeded: the same arguments give the same reviews.
#include <cstdint>

#include "schedule/MemoryModel.h"
#include "schedule/ReviewHistory.h"

// The first day of every simulated run, in days since the epoch (UTC days are
// local days here).
inline constexpr double kSimulationStart = 19000;

ReviewHistory SimulatePlayer(const Parameters& truth, int questions, int days, uint64_t seed);
