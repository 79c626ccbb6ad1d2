#include "schedule/Grading.h"

#include <algorithm>

namespace {

bool Matches(Fact rule, bool fact) { return rule == Fact::Any || (rule == Fact::Yes) == fact; }

bool CountsForSpeed(const MeasuredAnswer& a) { return a.correct && !a.interrupted; }

// The 1-based rank of the 80th percentile among `count` times: ceil(0.8 count).
size_t PercentileRank(size_t count) { return (4 * count + 4) / 5; }

// Counts of answer times in a sliding window, with the k-th smallest in
// O(log n): a Fenwick tree over the kind's distinct times.
class TimeWindow {
 public:
  void Reserve(uint32_t ms) { m_values.push_back(ms); }
  void Seal() {
    std::sort(m_values.begin(), m_values.end());
    m_values.erase(std::unique(m_values.begin(), m_values.end()), m_values.end());
    m_tree.assign(m_values.size() + 1, 0);
  }
  void Add(uint32_t ms, int delta) {
    const size_t at = std::lower_bound(m_values.begin(), m_values.end(), ms) - m_values.begin();
    for (size_t i = at + 1; i < m_tree.size(); i += i & (~i + 1)) m_tree[i] += delta;
    m_count += delta;
  }
  uint32_t Threshold() const {
    if (m_count < kMinSpeedSamples) return kNoSlowThreshold;
    // Fenwick descent to the smallest value whose count reaches the rank.
    size_t rank = PercentileRank(m_count), at = 0;
    size_t step = 1;
    while (step * 2 < m_tree.size()) step *= 2;
    for (; step > 0; step /= 2)
      if (at + step < m_tree.size() && static_cast<size_t>(m_tree[at + step]) < rank) {
        at += step;
        rank -= m_tree[at];
      }
    return m_values[at];
  }

 private:
  std::vector<uint32_t> m_values;
  std::vector<int> m_tree;
  size_t m_count = 0;
};

}  // namespace

Grade GradeOf(const MeasuredAnswer& a, uint32_t slowAboveMs) {
  const bool early = a.revealedChars != MeasuredAnswer::kUnknownBuzz && a.textChars > 0 &&
                     2 * static_cast<int64_t>(a.revealedChars) < a.textChars;
  const bool slow = slowAboveMs != kNoSlowThreshold && a.answerMs > slowAboveMs;
  for (const GradeRow& row : kGradeTable)
    if (Matches(row.correct, a.correct) && Matches(row.interrupted, a.interrupted) &&
        Matches(row.early, early) && Matches(row.slow, slow))
      return row.grade;
  return Grade::Good;  // unreachable: the table covers every combination
}

uint32_t SlowThresholdAt(const std::vector<MeasuredAnswer>& answers, uint8_t kind, double at) {
  std::vector<uint32_t> times;
  for (const MeasuredAnswer& a : answers)
    if (a.kind == kind && CountsForSpeed(a) && a.at < at && a.at >= at - kSpeedWindowDays)
      times.push_back(a.answerMs);
  if (times.size() < static_cast<size_t>(kMinSpeedSamples)) return kNoSlowThreshold;
  std::sort(times.begin(), times.end());
  return times[PercentileRank(times.size()) - 1];
}

std::vector<uint32_t> SlowThresholds(const std::vector<MeasuredAnswer>& answers) {
  std::vector<TimeWindow> windows(256);
  for (const MeasuredAnswer& a : answers)
    if (CountsForSpeed(a)) windows[a.kind].Reserve(a.answerMs);
  for (TimeWindow& w : windows) w.Seal();
  std::vector<uint32_t> thresholds;
  thresholds.reserve(answers.size());
  size_t added = 0, removed = 0;
  for (const MeasuredAnswer& a : answers) {
    for (; added < answers.size() && answers[added].at < a.at; ++added)
      if (CountsForSpeed(answers[added])) windows[answers[added].kind].Add(answers[added].answerMs, 1);
    for (; removed < added && answers[removed].at < a.at - kSpeedWindowDays; ++removed)
      if (CountsForSpeed(answers[removed])) windows[answers[removed].kind].Add(answers[removed].answerMs, -1);
    thresholds.push_back(windows[a.kind].Threshold());
  }
  return thresholds;
}
