#pragma once
// The memory of one question as FSRS-6 models it: difficulty D (1 to 10),
// stability S (the days until the chance of recall falls to 90 %) and the
// retrievability R, the chance of recall a given time after the last answer.
// The formulas and the 21 default parameters are those of the FSRS algorithm's
// published description (open-spaced-repetition, "The Algorithm", FSRS-6),
// written here from the formulas. Time is in days as real numbers; an answer
// on the same local day as the one before it is a short-term review (w17 to
// w19). What grade an answer earns is decided elsewhere (Grading.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "schedule/Dual.h"

// How well an answer went, FSRS's four grades.
enum class Grade : uint8_t { Again = 1, Hard = 2, Good = 3, Easy = 4 };

inline constexpr int kParameterCount = 21;
template <class T>
using Weights = std::array<T, kParameterCount>;
using Parameters = Weights<double>;

// FSRS-6's defaults, w0 to w20.
inline constexpr Parameters kDefaultParameters = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                                  0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                                  1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// One judged answer of a question: when (days since the Unix epoch), on which
// local day, and its grade.
struct Review {
  double at = 0;
  int32_t day = 0;  // 16 bytes a review: a million of them are replayed and moved at once
  Grade grade = Grade::Good;
};

// What the model knows of a question after its answers.
struct MemoryState {
  double difficulty = 0;
  double stability = 0;
  double lastReview = 0;  // days since the epoch
  int32_t lastDay = 0;    // its local day
  int reps = 0;           // answers
  int lapses = 0;         // Again on a later day than the answer before
  Grade lastGrade = Grade::Good;

  bool IsNew() const { return reps == 0; }
};

// The formulas over any scalar: double, or Dual for the fit's gradients.
namespace fsrs {

inline constexpr double kMinStability = 0.001;
inline constexpr double kMaxStability = 36500;

template <class T>
T Clamp(const T& x, double low, double high) {
  if (Value(x) < low) return T(low);
  if (Value(x) > high) return T(high);
  return x;
}

template <class T>
struct Memory {
  T difficulty;
  T stability;
};

// FSRS-6 with one set of parameters, and what the formulas use of them worked
// out once (with Dual, each exp costs as much as a review's arithmetic).
template <class T>
class Formulas {
 public:
  explicit Formulas(const Weights<T>& w)
      : m_w(w),
        m_factor(exp(-std::log(0.9) / w[20]) - 1.0),
        m_growth(exp(w[8])),
        m_easyDifficulty(InitialDifficulty(Grade::Easy)),
        m_forgetShrink(exp(w[17] * w[18])) {
    for (int g = 1; g <= 4; ++g) m_sameDay[g - 1] = exp(w[17] * (g - 3.0 + w[18]));
  }

  // R(t, S) = (1 + F t / S)^-w20 with F = 0.9^(-1/w20) - 1, so that R(S, S) = 0.9.
  T Retrievability(double elapsedDays, const T& stability) const {
    return exp(-m_w[20] * log(1.0 + m_factor * std::max(elapsedDays, 0.0) / stability));
  }

  // The days until R falls to `retention`: the R formula solved for t,
  // I = S / F (r^(-1/w20) - 1).
  T Interval(double retention, const T& stability) const {
    return stability / m_factor * (exp(std::log(retention) * (-1.0 / m_w[20])) - 1.0);
  }

  // The memory after `review`, from the memory after `previous`; for a
  // question's first review `previous` is null and `m` unused. Otherwise
  // `recall` receives R at the review: the model's prediction of its outcome.
  Memory<T> Step(const Memory<T>& m, const Review* previous, const Review& review, T& recall) const {
    if (!previous) return FirstAnswer(review.grade);
    recall = Retrievability(review.at - previous->at, m.stability);
    const Grade g = review.grade;
    const T stability = review.day == previous->day ? ShortTermStability(m.stability, g)
                        : g == Grade::Again         ? ForgetStability(m.difficulty, m.stability, recall)
                                                    : RecallStability(m.difficulty, m.stability, recall, g);
    return {NextDifficulty(m.difficulty, g), Clamp(stability, kMinStability, kMaxStability)};
  }

 private:
  static T exp(const T& x) {
    using std::exp;
    return exp(x);
  }
  static T log(const T& x) {
    using std::log;
    return log(x);
  }
  // x^y = e^(y ln x), x > 0
  static T pow(const T& x, const T& y) { return exp(y * log(x)); }

  // S0(G) = w[G-1]; D0(G) clamped to 1..10.
  Memory<T> FirstAnswer(Grade g) const {
    return {Clamp(InitialDifficulty(g), 1, 10),
            Clamp(m_w[static_cast<int>(g) - 1], kMinStability, kMaxStability)};
  }

  // D0(G) = w4 - e^(w5 (G - 1)) + 1, unclamped (mean reversion aims at D0(Easy) as it is).
  T InitialDifficulty(Grade g) const { return m_w[4] - exp(m_w[5] * (static_cast<double>(g) - 1)) + 1.0; }

  // D' = w7 D0(Easy) + (1 - w7) (D + dD (10 - D) / 9), dD = -w6 (G - 3): linear damping near 10.
  T NextDifficulty(const T& d, Grade g) const {
    const T delta = -m_w[6] * (static_cast<double>(g) - 3);
    const T damped = d + delta * (10.0 - d) / 9.0;
    return Clamp(m_w[7] * m_easyDifficulty + (1.0 - m_w[7]) * damped, 1, 10);
  }

  // S'r = S (e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1) [w15 if Hard] [w16 if Easy] + 1).
  T RecallStability(const T& d, const T& s, const T& r, Grade g) const {
    T growth = m_growth * (11.0 - d) * pow(s, -m_w[9]) * (exp(m_w[10] * (1.0 - r)) - 1.0);
    if (g == Grade::Hard) growth = growth * m_w[15];
    if (g == Grade::Easy) growth = growth * m_w[16];
    return s * (growth + 1.0);
  }

  // S'f = w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R)), at most S / e^(w17 w18).
  T ForgetStability(const T& d, const T& s, const T& r) const {
    const T forgot = m_w[11] * pow(d, -m_w[12]) * (pow(s + 1.0, m_w[13]) - 1.0) * exp(m_w[14] * (1.0 - r));
    const T ceiling = s / m_forgetShrink;
    return Value(forgot) < Value(ceiling) ? forgot : ceiling;
  }

  // Same day: S' = S e^(w17 (G - 3 + w18)) S^-w19, never below S for Good and Easy.
  T ShortTermStability(const T& s, Grade g) const {
    const T next = s * m_sameDay[static_cast<int>(g) - 1] * pow(s, -m_w[19]);
    return g >= Grade::Good && Value(next) < Value(s) ? s : next;
  }

  Weights<T> m_w;
  T m_factor;                  // F
  T m_growth;                  // e^w8
  T m_easyDifficulty;          // D0(Easy)
  T m_forgetShrink;            // e^(w17 w18)
  std::array<T, 4> m_sameDay;  // e^(w17 (G - 3 + w18)) by grade
};

}  // namespace fsrs

// The model on plain numbers, with one set of parameters.
class MemoryModel {
 public:
  explicit MemoryModel(const Parameters& parameters = kDefaultParameters) : m_formulas(parameters) {}

  // The state after `review`, which is later than the state's last one.
  MemoryState Answer(const MemoryState& state, const Review& review) const;
  // The state after a question's reviews, given in time order.
  MemoryState Replay(const Review* begin, const Review* end) const;
  // The chance of recall at `at` (days since the epoch); 0 for a new question.
  double Retrievability(const MemoryState& state, double at) const;
  // When the chance of recall of an answered question falls to
  // `targetRetention` (0 to 1).
  double DueAt(const MemoryState& state, double targetRetention) const;

 private:
  fsrs::Formulas<double> m_formulas;
};
