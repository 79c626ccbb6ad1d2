/*
 * Turns the statistics figures into the window's texts. Counts get thousands separators, and
 * shares and median times get one decimal through snprintf. A figure with no answers is written
 * "-". Chart labels come from LocalCalendar dates and TimeHistogram's bucket ends.
 */
#include "statistics/StatisticsTexts.h"

#include <cstdio>

#include "history/LocalCalendar.h"

namespace {

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string WholeSeconds(uint32_t ms) { return std::to_string(ms / 1000); }

}  // namespace

namespace StatisticsTexts {

std::string Count(int64_t count) {
  std::string digits = std::to_string(count);
  // Inserts a comma three digits from the right until three or fewer digits lead. For example,
  // "1234567" becomes "1234,567" and then "1,234,567".
  for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

std::string Percent(double share) { return OneDecimal(share * 100) + "%"; }

std::string Share(const Figures& figures) { return figures.answered ? Percent(figures.ShareRight()) : "-"; }

std::string Seconds(const Figures& figures) {
  return figures.answered ? OneDecimal(figures.medianMs / 1000) + " 秒" : "-";
}

std::string Summary(const Figures& figures) {
  return "回答 " + Count(figures.answered) + " 問　正解率 " + Share(figures) + "　解答時間の中央値 " +
         Seconds(figures);
}

std::string BucketLabel(Series::Step step, int64_t start) {
  const LocalDate date = LocalCalendar::DateOf(start);
  if (step == Series::Month) return std::to_string(date.year) + "/" + std::to_string(date.month);
  return std::to_string(date.month) + "/" + std::to_string(date.day);
}

std::string TimeBucketLabel(int bucket) {
  const auto& upper = TimeHistogram::kUpperMs;
  // Bucket i runs from the end of bucket i-1 to its own end. Bucket 3 gives "3-5", and the last
  // bucket, past kUpperMs, gives "60-".
  const std::string from = bucket == 0 ? "0" : WholeSeconds(upper[static_cast<size_t>(bucket - 1)]);
  return from + "-" +
         (bucket < static_cast<int>(upper.size()) ? WholeSeconds(upper[static_cast<size_t>(bucket)]) : "");
}

}  // namespace StatisticsTexts
