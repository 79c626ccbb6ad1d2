#pragma once
// The memory model's parameters fitted to this player, kept in the answer
// history's database in a table of their own beside the answers:
//
//   fitted_parameters(id, fitted_at, default_loss, fitted_loss, w0, ..., w20)
//
// one row (id 1), created when first written; the schema's version and the
// answers table stay as they are. A fit is kept only when its parameters beat
// the defaults on the held-out questions (KeepFit); whoever builds a
// MemoryModel reads them back with LoadFittedParameters. Saying a failure is
// left to the windows.
#include <cstdint>
#include <string>

#include "history/HistoryStatus.h"
#include "schedule/MemoryModel.h"
#include "schedule/ParameterFit.h"

struct FittedParameters {
  Parameters parameters = kDefaultParameters;
  bool fitted = false;     // false: none kept, `parameters` are the defaults
  int64_t fittedAt = 0;    // ms since the Unix epoch
  double defaultLoss = 0;  // held-out log loss of the defaults at the fit
  double fittedLoss = 0;   // and of `parameters`
};

// Reads the kept parameters of the history at `programPath`, opened to read
// only (nothing is created). `fitted` holds the defaults when none were kept:
// no file, no table, no row, or a row that no fit wrote (a value that is no
// finite number, or a parameter outside the fit's bounds), all Done; and on a
// failure, which is returned (a newer version's file: NewerVersion, unread).
HistoryStatus LoadFittedParameters(const std::string& programPath, FittedParameters& fitted);

// Keeps `fitted` in place of the parameters kept before, in one transaction.
// The file must exist and be a history of this version or an older one; a
// newer one, and one that is read-only by its permission bits (EROFS), are
// refused untouched.
HistoryStatus SaveFittedParameters(const std::string& programPath, const FittedParameters& fitted);

// Keeps the fit's parameters, fitted at `nowMs`, only when they beat the
// defaults on the held-out questions (FittedWins); otherwise writes nothing
// and leaves any kept before as they are. `kept` says which.
HistoryStatus KeepFit(const std::string& programPath, const FitResult& result, int64_t nowMs, bool& kept);
