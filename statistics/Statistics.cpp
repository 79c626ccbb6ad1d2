#include "statistics/Statistics.h"

#include <algorithm>
#include <functional>
#include <future>

#include "history/LocalCalendar.h"
#include "statistics/QuestionNumbers.h"
#include "store/QuestionKind.h"

namespace {

constexpr int kChartedDays = 30;
constexpr int kDailyAllTimeDays = 60;
constexpr int kWeeklyAllTimeWeeks = 53;

// The answers [first, last) of the log.
struct Range {
  size_t first = 0;
  size_t last = 0;
  size_t Size() const { return last - first; }
};

Range Since(const AnswerLog& log, int64_t start) {
  const std::vector<int64_t>& at = log.AnsweredAt();
  return {static_cast<size_t>(std::lower_bound(at.begin(), at.end(), start) - at.begin()), at.size()};
}

double MedianOf(uint32_t* first, uint32_t* last) {
  const ptrdiff_t count = last - first;
  if (count == 0) return 0;
  uint32_t* middle = first + count / 2;
  std::nth_element(first, middle, last);
  if (count % 2) return *middle;
  return (static_cast<double>(*std::max_element(first, middle)) + *middle) / 2;
}

// The groups' figures as one; `times` holds every timed answer of them.
Figures Together(const std::vector<Figures>& groups, std::vector<uint32_t>& times) {
  Figures together;
  for (const Figures& group : groups) {
    together.answered += group.answered;
    together.correct += group.correct;
  }
  together.medianMs = MedianOf(times.data(), times.data() + times.size());
  return together;
}

// The figures of each group, `keyOf(i)` naming answer i's group (`groups` or
// more: none): counted in one pass; then the times are laid out group by group
// for each group's median. An interrupted answer counts, but its time is left
// out: the clock ran on behind a dialog. When `together` is given, it gets the
// figures of all the groups' answers as one, from the same laid-out times.
template <class KeyOf>
std::vector<Figures> ByGroup(const AnswerLog& log, Range range, size_t groups, KeyOf keyOf,
                             Figures* together = nullptr) {
  const std::vector<uint8_t>& correct = log.Correct();
  const std::vector<uint8_t>& interrupted = log.Interrupted();
  std::vector<Figures> figures(groups);
  std::vector<size_t> timed(groups, 0);
  for (size_t i = range.first; i < range.last; ++i) {
    const size_t key = keyOf(i);
    if (key >= groups) continue;
    ++figures[key].answered;
    figures[key].correct += correct[i];
    timed[key] += 1 - interrupted[i];
  }
  std::vector<size_t> start(groups + 1, 0);
  for (size_t group = 0; group < groups; ++group) start[group + 1] = start[group] + timed[group];
  std::vector<uint32_t> times(start.back());
  std::vector<size_t> next(start.begin(), start.end() - 1);
  const std::vector<uint32_t>& answerMs = log.AnswerMs();
  for (size_t i = range.first; i < range.last; ++i) {
    const size_t key = keyOf(i);
    if (!interrupted[i] && key < groups) times[next[key]++] = answerMs[i];
  }
  for (size_t group = 0; group < groups; ++group)
    figures[group].medianMs = MedianOf(times.data() + start[group], times.data() + start[group + 1]);
  if (together) *together = Together(figures, times);
  return figures;
}

std::vector<GroupFigures> Answered(const std::vector<Figures>& figures, bool keepUnanswered) {
  std::vector<GroupFigures> groups;
  for (size_t key = 0; key < figures.size(); ++key)
    if (keepUnanswered || figures[key].answered) groups.push_back({static_cast<int>(key), figures[key]});
  return groups;
}

// One more than the largest genre key of the range: a history holds few
// genres, and each group's figures and times take room.
size_t GenreKeysUsed(const AnswerLog& log, Range range) {
  const auto first = log.Genre().begin() + static_cast<ptrdiff_t>(range.first);
  const auto last = log.Genre().begin() + static_cast<ptrdiff_t>(range.last);
  return range.Size() ? size_t{*std::max_element(first, last)} + 1 : 0;
}

TimeHistogram TimesOf(const AnswerLog& log, Range range) {
  TimeHistogram histogram;
  const auto& upper = TimeHistogram::kUpperMs;
  for (size_t i = range.first; i < range.last; ++i)
    if (!log.Interrupted()[i])
      ++histogram.counts[std::upper_bound(upper.begin(), upper.end(), log.AnswerMs()[i]) - upper.begin()];
  return histogram;
}

// Most misses first, then the slowest median, then by identity, so that the
// order never depends on the order the questions were first met in.
bool Weaker(const WeakQuestion& a, const WeakQuestion& b) {
  if (a.Misses() != b.Misses()) return a.Misses() > b.Misses();
  if (a.figures.medianMs != b.figures.medianMs) return a.figures.medianMs > b.figures.medianMs;
  return a.question < b.question;
}

// The questions of a range, numbered in the order first met.
struct QuestionsMet {
  std::vector<int64_t> identities;  // by number
  std::vector<uint32_t> misses;     // by number
  std::vector<uint32_t> numberOf;   // answer i's question's, at i - range.first
};

QuestionsMet Meet(const AnswerLog& log, Range range) {
  QuestionNumbers numbers;
  QuestionsMet met;
  met.numberOf.resize(range.Size());
  for (size_t i = range.first; i < range.last; ++i) {
    bool added = false;
    const uint32_t number = numbers.NumberOf(log.Question()[i], added);
    if (added) {
      met.identities.push_back(log.Question()[i]);
      met.misses.push_back(0);
    }
    met.misses[number] += 1 - log.Correct()[i];
    met.numberOf[i - range.first] = number;
  }
  return met;
}

// The numbers of the questions that may be among the weakest: missed at least
// as often as the kWeakest-th most missed, and at least once.
std::vector<uint32_t> Candidates(const std::vector<uint32_t>& misses) {
  std::vector<uint32_t> most;
  for (uint32_t count : misses)
    if (count > 0) most.push_back(count);
  if (most.empty()) return {};
  const auto last = most.begin() + static_cast<ptrdiff_t>(std::min(Statistics::kWeakest, most.size()) - 1);
  std::nth_element(most.begin(), last, most.end(), std::greater<>());
  std::vector<uint32_t> candidates;
  for (size_t number = 0; number < misses.size(); ++number)
    if (misses[number] >= *last) candidates.push_back(static_cast<uint32_t>(number));
  return candidates;
}

// Figures and medians are taken only of the questions that can be among the
// weakest: a long history holds a great many questions, and few are missed
// the most.
std::vector<WeakQuestion> WeakestOf(const AnswerLog& log, Range range) {
  const QuestionsMet met = Meet(log, range);
  const std::vector<uint32_t> candidates = Candidates(met.misses);
  constexpr uint32_t kNone = UINT32_MAX;
  std::vector<uint32_t> candidateOf(met.identities.size(), kNone);
  for (size_t c = 0; c < candidates.size(); ++c) candidateOf[candidates[c]] = static_cast<uint32_t>(c);
  const auto keyOf = [&](size_t i) { return candidateOf[met.numberOf[i - range.first]]; };
  const std::vector<Figures> figures = ByGroup(log, range, candidates.size(), keyOf);
  std::vector<WeakQuestion> weakest(candidates.size());
  for (size_t c = 0; c < candidates.size(); ++c) weakest[c] = {met.identities[candidates[c]], 0, figures[c]};
  for (size_t i = range.first; i < range.last; ++i)  // each one's kind is that of its last answer
    if (keyOf(i) != kNone) weakest[keyOf(i)].kind = log.Kind()[i];
  const size_t kept = std::min(Statistics::kWeakest, weakest.size());
  std::partial_sort(weakest.begin(), weakest.begin() + static_cast<ptrdiff_t>(kept), weakest.end(), Weaker);
  weakest.resize(kept);
  return weakest;
}

int64_t NextBucket(Series::Step step, int64_t start) {
  switch (step) {
    case Series::Day:
      return LocalCalendar::AddDays(start, 1);
    case Series::Week:
      return LocalCalendar::AddDays(start, 7);
    case Series::Month:
      break;
  }
  return LocalCalendar::AddMonths(start, 1);
}

// All time charts by the longest step that still shows the history in detail.
Series::Step AllTimeStep(int64_t oldest, int64_t latest) {
  if (oldest >= LocalCalendar::AddDays(latest, 1 - kDailyAllTimeDays)) return Series::Day;
  if (oldest >= LocalCalendar::AddDays(LocalCalendar::WeekStart(latest), -7 * (kWeeklyAllTimeWeeks - 1)))
    return Series::Week;
  return Series::Month;
}

// An upper bound of the buckets from `start` through `latest`: a day is at
// least 23 hours long, a month at least 28 days. A history with an answer
// decades ahead charts tens of thousands of days, kept in one allocation.
size_t BucketsAtMost(Series::Step step, int64_t start, int64_t latest) {
  constexpr int64_t kShortestDayMs = 23 * 3600 * 1000LL;
  const int64_t days[] = {1, 7, 28};
  return static_cast<size_t>((latest - start) / (days[step] * kShortestDayMs) + 2);
}

int64_t BucketStart(Series::Step step, int64_t ms) {
  switch (step) {
    case Series::Day:
      return LocalCalendar::DayStart(ms);
    case Series::Week:
      return LocalCalendar::WeekStart(ms);
    case Series::Month:
      break;
  }
  return LocalCalendar::MonthStart(ms);
}

// Counts each answer from the first bucket on into the bucket that holds it.
void Fill(const AnswerLog& log, Series& series) {
  const Range range = Since(log, series.buckets.front().start);
  size_t bucket = 0;
  for (size_t i = range.first; i < range.last; ++i) {
    while (bucket + 1 < series.buckets.size() && series.buckets[bucket + 1].start <= log.AnsweredAt()[i])
      ++bucket;
    ++series.buckets[bucket].answered;
    series.buckets[bucket].correct += log.Correct()[i];
  }
}

}  // namespace

Series Statistics::SeriesOf(const AnswerLog& log, Period period, int64_t nowMs) {
  const int64_t latest = log.Empty() ? nowMs : std::max(nowMs, log.AnsweredAt().back());
  Series series;
  int64_t start = LocalCalendar::AddDays(nowMs, 1 - kChartedDays);
  if (period == Period::All && !log.Empty()) {
    series.step = AllTimeStep(log.AnsweredAt().front(), latest);
    start = std::min(start, BucketStart(series.step, log.AnsweredAt().front()));
  }
  series.buckets.reserve(BucketsAtMost(series.step, start, latest));
  for (; start <= latest; start = NextBucket(series.step, start)) series.buckets.push_back({start});
  Fill(log, series);
  return series;
}

Report Statistics::Compute(const AnswerLog& log, Period period, int64_t nowMs, WorkerThreads threads) {
  const Range range = Since(log, PeriodStart(period, nowMs));
  // The weakest questions take the longest: they are found meanwhile.
  std::future<std::vector<WeakQuestion>> weakest =
      std::async(threads == WorkerThreads::Spread ? std::launch::async : std::launch::deferred, WeakestOf,
                 std::cref(log), range);
  Report report;
  // Every answer counts in the total, a kind past the known ones too: those
  // are a group of their own, left out of the kinds' figures.
  std::vector<Figures> byKind = ByGroup(
      log, range, kKindCount + 1, [&](size_t i) { return std::min<size_t>(log.Kind()[i], kKindCount); },
      &report.total);
  byKind.pop_back();
  report.byKind = Answered(byKind, true);
  report.byGenre = Answered(
      ByGroup(log, range, GenreKeysUsed(log, range), [&](size_t i) { return log.Genre()[i]; }), false);
  report.series = SeriesOf(log, period, nowMs);
  report.times = TimesOf(log, range);
  report.weakest = weakest.get();
  return report;
}
