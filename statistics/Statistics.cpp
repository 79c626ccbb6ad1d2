#include "statistics/Statistics.h"

#include <algorithm>
#include <functional>
#include <future>
#include <unordered_map>

#include "history/LocalCalendar.h"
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

// The figures of each group, `keyOf(i)` naming answer i's group: counted in one
// pass; then the times are laid out group by group for each group's median.
// An interrupted answer counts, but its time is left out: the clock ran on
// behind a dialog.
template <class KeyOf>
std::vector<Figures> ByGroup(const AnswerLog& log, Range range, size_t groups, KeyOf keyOf) {
  const std::vector<uint8_t>& correct = log.Correct();
  const std::vector<uint8_t>& interrupted = log.Interrupted();
  std::vector<Figures> figures(groups);
  std::vector<size_t> timed(groups, 0);
  for (size_t i = range.first; i < range.last; ++i) {
    const size_t key = keyOf(i);
    ++figures[key].answered;
    figures[key].correct += correct[i];
    timed[key] += 1 - interrupted[i];
  }
  std::vector<size_t> start(groups + 1, 0);
  for (size_t group = 0; group < groups; ++group) start[group + 1] = start[group] + timed[group];
  std::vector<uint32_t> times(start.back());
  std::vector<size_t> next(start.begin(), start.end() - 1);
  const std::vector<uint32_t>& answerMs = log.AnswerMs();
  for (size_t i = range.first; i < range.last; ++i)
    if (!interrupted[i]) times[next[keyOf(i)]++] = answerMs[i];
  for (size_t group = 0; group < groups; ++group)
    figures[group].medianMs = MedianOf(times.data() + start[group], times.data() + start[group + 1]);
  return figures;
}

std::vector<GroupFigures> Answered(const std::vector<Figures>& figures, bool keepUnanswered) {
  std::vector<GroupFigures> groups;
  for (size_t key = 0; key < figures.size(); ++key)
    if (keepUnanswered || figures[key].answered) groups.push_back({static_cast<int>(key), figures[key]});
  return groups;
}

// One past the largest genre key of the range: the groups its answers fall
// in, where all kMaxGenreNames would cost megabytes for a few answers.
size_t GenreGroups(const AnswerLog& log, Range range) {
  const std::vector<uint16_t>& genre = log.Genre();
  if (range.Size() == 0) return 0;
  return *std::max_element(genre.begin() + static_cast<ptrdiff_t>(range.first),
                           genre.begin() + static_cast<ptrdiff_t>(range.last)) +
         size_t{1};
}

TimeHistogram TimesOf(const AnswerLog& log, Range range) {
  TimeHistogram histogram;
  const auto& upper = TimeHistogram::kUpperMs;
  for (size_t i = range.first; i < range.last; ++i)
    if (!log.Interrupted()[i])
      ++histogram.counts[std::upper_bound(upper.begin(), upper.end(), log.AnswerMs()[i]) - upper.begin()];
  return histogram;
}

// Most misses first, then the slowest median, then by identity so that the
// order never depends on the hash table's.
bool Weaker(const WeakQuestion& a, const WeakQuestion& b) {
  if (a.Misses() != b.Misses()) return a.Misses() > b.Misses();
  if (a.figures.medianMs != b.figures.medianMs) return a.figures.medianMs > b.figures.medianMs;
  return a.question < b.question;
}

std::vector<WeakQuestion> WeakestOf(const AnswerLog& log, Range range) {
  std::unordered_map<int64_t, uint32_t> index;
  std::vector<WeakQuestion> questions;
  std::vector<uint32_t> dense(range.Size());
  for (size_t i = range.first; i < range.last; ++i) {
    const auto [entry, added] = index.try_emplace(log.Question()[i], static_cast<uint32_t>(questions.size()));
    if (added) questions.emplace_back().question = log.Question()[i];
    questions[entry->second].kind = log.Kind()[i];
    dense[i - range.first] = entry->second;
  }
  const std::vector<Figures> figures =
      ByGroup(log, range, questions.size(), [&](size_t i) { return dense[i - range.first]; });
  for (size_t q = 0; q < questions.size(); ++q) questions[q].figures = figures[q];
  questions.erase(std::remove_if(questions.begin(), questions.end(),
                                 [](const WeakQuestion& question) { return question.Misses() == 0; }),
                  questions.end());
  const size_t kept = std::min(Statistics::kWeakest, questions.size());
  std::partial_sort(questions.begin(), questions.begin() + static_cast<ptrdiff_t>(kept), questions.end(),
                    Weaker);
  questions.resize(kept);
  return questions;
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
  report.total = ByGroup(log, range, 1, [](size_t) { return 0; }).front();
  report.byKind = Answered(ByGroup(log, range, kKindCount, [&](size_t i) { return log.Kind()[i]; }), true);
  report.byGenre =
      Answered(ByGroup(log, range, GenreGroups(log, range), [&](size_t i) { return log.Genre()[i]; }), false);
  report.series = SeriesOf(log, period, nowMs);
  report.times = TimesOf(log, range);
  report.weakest = weakest.get();
  return report;
}
