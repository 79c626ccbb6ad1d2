#pragma once
// Fits the memory model's 21 parameters to one player's history, as FSRS
// optimizers do: Adam on the log loss of the predicted recall at every review
// after a question's first (the outcome: right means recalled), with exact
// gradients from dual numbers, the parameters kept within sane bounds. A fifth
// of the questions, chosen by identity, is held out; the result gives their
// log loss with the defaults and with the fitted parameters, and which wins.
// Keeping the winner is left to the program.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "schedule/MemoryModel.h"
#include "schedule/ReviewHistory.h"

inline constexpr size_t kMinFitAnswers = 1000;
inline constexpr size_t kMinFitQuestions = 100;

struct FitResult {
  enum Outcome { Fitted, TooFewAnswers, Cancelled };
  Outcome outcome = TooFewAnswers;
  Parameters parameters = kDefaultParameters;  // the fitted ones when Fitted
  double defaultLoss = 0;                      // held-out log loss with the defaults
  double fittedLoss = 0;                       // and with `parameters`
  size_t trainingReviews = 0;                  // predicted reviews learnt from
  size_t heldOutReviews = 0;                   // and judged on

  bool FittedWins() const { return outcome == Fitted && fittedLoss < defaultLoss; }
};

// Whether every parameter lies within the bounds that the fit keeps them in:
// a set outside them came from no fit.
bool WithinFitBounds(const Parameters& parameters);

// Whether a question is among the held-out fifth: by a hash of its identity,
// so the same questions every time.
bool IsHeldOut(uint64_t question);
// The mean log loss of the predicted recall over the reviews after each
// question's first, among the held-out questions or among the others; 0 when
// there are none.
double LogLoss(const ReviewHistory& history, const Parameters& parameters, bool heldOut);

// The mean log loss over the predicted reviews of `count` questions (indices
// into `history`) and its exact gradient by each parameter: one step of the
// fit. Splits the work over `threads` threads, whose sums are added in a fixed
// order, so that a number of threads always gives the same result.
struct LossGradient {
  double loss = 0;
  std::array<double, kParameterCount> gradient{};
  size_t reviews = 0;
};
LossGradient MeanLoss(const ReviewHistory& history, const Parameters& parameters, const uint32_t* questions,
                      size_t count, int threads);

// Told the share done, 0 to 1, from the fitting thread.
using FitProgress = std::function<void(double share)>;

// Needs kMinFitAnswers answers on kMinFitQuestions questions (else
// TooFewAnswers, at once). Stops with Cancelled soon after `cancel` is set.
// Splits its work over `threads` threads (MeanLoss).
FitResult FitParameters(const ReviewHistory& history, const std::atomic<bool>& cancel,
                        const FitProgress& progress, int threads = 2);

// FitParameters on a worker thread of its own.
class ParameterFit {
 public:
  ParameterFit() = default;
  ~ParameterFit();  // cancels a fit under way and waits for it
  ParameterFit(const ParameterFit&) = delete;
  ParameterFit& operator=(const ParameterFit&) = delete;

  // Starts fitting `history`; a next fit only after the last one's Wait().
  void Start(ReviewHistory history, FitProgress progress);
  void Cancel() { m_cancel = true; }
  bool Finished() const { return m_finished; }
  // Waits for the fit to end and gives its result.
  FitResult Wait();

 private:
  ReviewHistory m_history;
  std::thread m_worker;
  std::atomic<bool> m_cancel{false};
  std::atomic<bool> m_finished{false};
  FitResult m_result;
};
