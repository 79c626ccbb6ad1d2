/*
 * Computes the learning figures. SetQuestionsOf lists the store's records as identities with
 * genres. Compute schedules only the reviews of those questions to get the due counts and the
 * stages. It counts due reviews since the 30-day period's start by replaying each question's
 * memory state, and takes buzz-point medians through Medians, grouped by kind, by genre and by
 * charted week. Times in the reviews are days since the epoch, and answers' `at` is converted to
 * ms with MsOf.
 */
#include "statistics/StudyFigures.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "history/LocalCalendar.h"
#include "statistics/Statistics.h"
#include "store/QuestionIdentity.h"

namespace {

constexpr double kMsPerDay = 86400000.0;

// Converts days to rounded ms; 1.5 days gives 129600000.
int64_t MsOf(double days) { return std::llround(days * kMsPerDay); }

// Reorders `values`. nth_element puts the upper middle value in place with none larger before it,
// so for an even count the lower middle is the largest value before it. For {4,1,3,2}, middle is
// 3, the lower one is 2, and the result is 2.5.
double MedianOf(std::vector<double>& values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2) return *middle;
  return (*std::max_element(values.begin(), middle) + *middle) / 2;
}

// Groups by key, each with the median of its shares.
class Medians {
 public:
  void Add(int64_t key, double share) { m_shares[key].push_back(share); }
  // An unseen key yields a group with 0 answers and median 0, and it is also added to the map, so
  // Keys would list it afterwards.
  BuzzGroup Of(int64_t key) {
    std::vector<double>& shares = m_shares[key];
    return {key, static_cast<int64_t>(shares.size()), MedianOf(shares)};
  }
  std::vector<int64_t> Keys() const {
    std::vector<int64_t> keys;
    for (const auto& [key, shares] : m_shares) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }

 private:
  std::unordered_map<int64_t, std::vector<double>> m_shares;
};

bool BuzzCounts(const MeasuredAnswer& a) {
  // A negative reveal count or a text of no characters is left out; the latter keeps BuzzShare
  // from dividing by zero.
  return a.correct && !a.interrupted && a.revealedChars != MeasuredAnswer::kUnknownBuzz &&
         a.revealedChars >= 0 && a.textChars > 0;
}

double BuzzShare(const MeasuredAnswer& a) {
  // Capped at 1: 30 of 40 characters gives 0.75, and 50 of 40 gives 1.
  return static_cast<double>(std::min(a.revealedChars, a.textChars)) / a.textChars;
}

// The starts of the weeks charted up to the week of `nowMs`.
std::vector<int64_t> ChartedWeeks(int64_t firstMs, int64_t nowMs) {
  // The week kBuzzWeeks-1 weeks before this one, so that with this week there are kBuzzWeeks, 26,
  // weeks at most.
  const int64_t earliest =
      LocalCalendar::WeekStart(LocalCalendar::AddDays(nowMs, -7 * (StudyStatistics::kBuzzWeeks - 1)));
  std::vector<int64_t> weeks;
  // Starts at the later of that week and the first counted answer's week, and ends with the week
  // holding nowMs.
  for (int64_t week = std::max(earliest, LocalCalendar::WeekStart(firstMs)); week <= nowMs;
       week = LocalCalendar::AddDays(week, 7))
    weeks.push_back(week);
  return weeks;
}

std::vector<BuzzGroup> ByWeek(const std::vector<MeasuredAnswer>& answers, int64_t firstMs, int64_t nowMs) {
  const std::vector<int64_t> weeks = ChartedWeeks(firstMs, nowMs);
  Medians medians;
  for (const MeasuredAnswer& a : answers) {
    const int64_t at = MsOf(a.at);
    // Answers before the first charted week or after nowMs fall in no week.
    if (!BuzzCounts(a) || weeks.empty() || at < weeks.front() || at > nowMs) continue;
    // upper_bound minus one is the latest week start at or before `at`, which exists because `at`
    // is at least weeks.front().
    medians.Add(*(std::upper_bound(weeks.begin(), weeks.end(), at) - 1), BuzzShare(a));
  }
  std::vector<BuzzGroup> groups;
  // Every charted week gets a group, even one with no answers.
  for (int64_t week : weeks) groups.push_back(medians.Of(week));
  return groups;
}

// The reviews of the questions in `keep` alone.
ReviewHistory OnlyQuestions(const ReviewHistory& reviews, const std::unordered_set<uint64_t>& keep) {
  std::vector<uint64_t> questions;
  std::vector<Review> kept;
  for (size_t q = 0; q < reviews.QuestionCount(); ++q)
    if (keep.count(reviews.questions[q]))
      for (const Review* r = reviews.Begin(q); r != reviews.End(q); ++r) {
        questions.push_back(reviews.questions[q]);
        kept.push_back(*r);
      }
  // Each kept review carries its question's identity once, and GroupReviews groups them back by
  // question.
  return GroupReviews(questions, kept);
}

}  // namespace

std::vector<SetQuestion> SetQuestionsOf(const QuestionStore& store) {
  std::vector<SetQuestion> set;
  // Walks each kind's record list, so a question stored twice appears twice.
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = store.Head(kind); record; record = record->next)
      set.push_back({QuestionIdentity(*record, store.GenreName(record->genre)), record->genre});
  return set;
}

DueReviews StudyStatistics::DueReviewsSince(const ReviewHistory& reviews, const MemoryModel& model,
                                            double targetRetention, double since) {
  DueReviews due;
  for (size_t q = 0; q < reviews.QuestionCount(); ++q) {
    MemoryState memory;
    for (const Review* r = reviews.Begin(q); r != reviews.End(q); ++r) {
      // A question's first review never counts, and the chance of recall is taken just before the
      // answer. Memory is advanced through every review, those before `since` too, so the state at
      // `since` is right.
      if (!memory.IsNew() && r->at >= since && model.Retrievability(memory, r->at) < targetRetention) {
        ++due.reviews;
        // Counts 1 for any grade but Again.
        due.right += r->grade != Grade::Again;
      }
      memory = model.Answer(memory, *r);
    }
  }
  return due;
}

BuzzFigures StudyStatistics::BuzzOf(const std::vector<MeasuredAnswer>& answers,
                                    const std::vector<SetQuestion>& set, int64_t nowMs) {
  std::unordered_map<uint64_t, int> genreOf;
  for (const SetQuestion& question : set) genreOf.emplace(question.identity, question.genre);
  BuzzFigures buzz;
  Medians byKind, byGenre;
  // Starts at nowMs, so the first week can be no later than this one.
  int64_t firstMs = nowMs;
  for (const MeasuredAnswer& a : answers) {
    if (!BuzzCounts(a)) continue;
    ++buzz.answers;
    firstMs = std::min(firstMs, MsOf(a.at));
    byKind.Add(a.kind, BuzzShare(a));
    // Answers to questions no longer in the set still count in the total and by kind, but not by
    // genre.
    if (const auto genre = genreOf.find(a.question); genre != genreOf.end())
      byGenre.Add(genre->second, BuzzShare(a));
  }
  for (QuestionKind kind : kKinds) buzz.byKind.push_back(byKind.Of(KindNumber(kind)));
  for (int64_t genre : byGenre.Keys()) buzz.byGenre.push_back(byGenre.Of(genre));
  // With no counted answers byWeek stays empty, so ChartedWeeks never starts from nowMs alone.
  if (buzz.answers) buzz.byWeek = ByWeek(answers, firstMs, nowMs);
  return buzz;
}

StudyFigures StudyStatistics::Compute(const std::vector<MeasuredAnswer>& answers,
                                      const ReviewHistory& reviews, const MemoryModel& model,
                                      double targetRetention, const std::vector<SetQuestion>& set,
                                      int64_t nowMs) {
  std::unordered_set<uint64_t> inSet;
  for (const SetQuestion& question : set) inSet.insert(question.identity);
  const double now = nowMs / kMsPerDay;
  const Schedule schedule =
      MakeSchedule(OnlyQuestions(reviews, inSet), model, targetRetention, now, LocalDayAt);
  StudyFigures figures;
  figures.duePerDay = schedule.duePerDay;
  for (const SetQuestion& question : set) {
    const QuestionSchedule* scheduled = schedule.Find(question.identity);
    // A set question the schedule does not know counts as New. Duplicate records count once each.
    ++figures.byStage[static_cast<size_t>(scheduled ? scheduled->stage : MemoryStage::New)];
  }
  const double monthStart = PeriodStart(Period::Last30Days, nowMs) / kMsPerDay;
  figures.dueReviews = DueReviewsSince(reviews, model, targetRetention, monthStart);
  figures.buzz = BuzzOf(answers, set, nowMs);
  return figures;
}
