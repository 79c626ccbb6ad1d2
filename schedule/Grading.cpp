#include "schedule/Grading.h"

#include <algorithm>
#include <numeric>

namespace {

bool Matches(Fact rule, bool fact) { return rule == Fact::Any || (rule == Fact::Yes) == fact; }

bool CountsForSpeed(const MeasuredAnswer& a) { return a.correct && !a.interrupted; }

// The 1-based rank of the 80th percentile among `count` times: ceil(0.8 count).
size_t PercentileRank(size_t count) { return (4 * count + 4) / 5; }

// One answer of a kind, as the sliding window needs it.
struct KindAnswer {
  double at;
  uint32_t ms;
  uint32_t index;  // in the answers
  bool counts;     // enters the window
};

// From about this many times on, counting passes cost less than a comparison
// sort; below it their tables of 65,537 counts cost more than the sort.
constexpr size_t kCountingSortFrom = 1 << 14;

// Sorts times by their two 16-bit halves, low half first: two stable
// counting passes, where a comparison sort would cost as much as the window.
void SortTimes(std::vector<uint32_t>& times) {
  if (times.size() < kCountingSortFrom) {
    std::sort(times.begin(), times.end());
    return;
  }
  std::vector<uint32_t> sorted(times.size());
  for (int shift : {0, 16}) {
    std::vector<size_t> starts(0x10001, 0);
    for (uint32_t t : times) ++starts[((t >> shift) & 0xffff) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (uint32_t t : times) sorted[starts[(t >> shift) & 0xffff]++] = t;
    times.swap(sorted);
  }
}

// The 80th percentile of a sliding window of answer times: a count for each
// distinct time that may enter it, and the place of the percentile, which
// moves a few places as times come and go.
class PercentileWindow {
 public:
  explicit PercentileWindow(std::vector<uint32_t> times) : m_times(std::move(times)) {
    SortTimes(m_times);
    m_times.erase(std::unique(m_times.begin(), m_times.end()), m_times.end());
    m_counts.assign(m_times.size(), 0);
  }
  // The place of a time among them: a binary search without branches, as
  // a million unpredictable ones cost more than the rest of the pass.
  uint32_t PlaceOf(uint32_t ms) const {
    const uint32_t* first = m_times.data();
    for (size_t n = m_times.size(); n > 1; n -= n / 2) first = first[n / 2] < ms ? first + n / 2 : first;
    return static_cast<uint32_t>(first - m_times.data()) + (*first < ms);
  }
  void Add(uint32_t place) {
    ++m_counts[place];
    if (++m_size == 1) m_at = place, m_atOrBelow = 0;
    if (place <= m_at) ++m_atOrBelow;
    Settle();
  }
  void Remove(uint32_t place) {
    --m_counts[place];
    --m_size;
    if (place <= m_at) --m_atOrBelow;
    if (m_size > 0) Settle();
  }
  uint32_t Threshold() const {
    return m_size < static_cast<size_t>(kMinSpeedSamples) ? kNoSlowThreshold : m_times[m_at];
  }

 private:
  // Moves the place to the smallest time with PercentileRank(size) times at or below it.
  void Settle() {
    const size_t rank = PercentileRank(m_size);
    while (m_atOrBelow < rank) m_atOrBelow += m_counts[++m_at];
    while (m_atOrBelow - m_counts[m_at] >= rank) m_atOrBelow -= m_counts[m_at--];
  }

  std::vector<uint32_t> m_times;
  std::vector<uint32_t> m_counts;
  size_t m_size = 0;
  uint32_t m_at = 0;
  size_t m_atOrBelow = 0;
};

// Sets the thresholds of one kind's answers, given in time order.
void SetKindThresholds(const std::vector<KindAnswer>& kind, std::vector<uint32_t>& thresholds) {
  std::vector<uint32_t> times;
  for (const KindAnswer& a : kind)
    if (a.counts) times.push_back(a.ms);
  PercentileWindow window(std::move(times));
  std::vector<uint32_t> places(kind.size());
  for (size_t k = 0; k < kind.size(); ++k)
    if (kind[k].counts) places[k] = window.PlaceOf(kind[k].ms);
  size_t added = 0, removed = 0;
  for (const KindAnswer& a : kind) {
    for (; added < kind.size() && kind[added].at < a.at; ++added)
      if (kind[added].counts) window.Add(places[added]);
    for (; removed < added && kind[removed].at < a.at - kSpeedWindowDays; ++removed)
      if (kind[removed].counts) window.Remove(places[removed]);
    thresholds[a.index] = window.Threshold();
  }
}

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
  std::vector<std::vector<KindAnswer>> kinds(256);
  std::vector<size_t> sizes(256);
  for (const MeasuredAnswer& a : answers) ++sizes[a.kind];
  for (size_t kind = 0; kind < kinds.size(); ++kind) kinds[kind].reserve(sizes[kind]);
  for (size_t i = 0; i < answers.size(); ++i) {
    const MeasuredAnswer& a = answers[i];
    kinds[a.kind].push_back({a.at, a.answerMs, static_cast<uint32_t>(i), CountsForSpeed(a)});
  }
  std::vector<uint32_t> thresholds(answers.size());
  for (const std::vector<KindAnswer>& kind : kinds)
    if (!kind.empty()) SetKindThresholds(kind, thresholds);
  return thresholds;
}
