// How the figures are written: counts, shares and times, and the charts'
// bucket labels.
#include <gtest/gtest.h>

#include "statistics/StatisticsTexts.h"
#include "tests/support/TimeZone.h"

namespace {

using namespace StatisticsTexts;

TEST(StatisticsTexts, CountsShareAndSeconds) {
  EXPECT_EQ(Count(0), "0");
  EXPECT_EQ(Count(999), "999");
  EXPECT_EQ(Count(1000), "1,000");
  EXPECT_EQ(Count(1234567), "1,234,567");
  const Figures none;
  // Figures with nothing answered show "-" for both share and time.
  EXPECT_EQ(Share(none), "-");
  EXPECT_EQ(Seconds(none), "-");
  // With 1 right of 3, the share is 33.3%; the 2750 ms median shows as 2.8 seconds, rounded to one
  // decimal.
  const Figures some{3, 1, 2750};
  EXPECT_EQ(Share(some), "33.3%");
  EXPECT_EQ(Seconds(some), "2.8 秒");
  // The summary joins count, share and median with full-width spaces; 61234 ms shows as 61.2
  // seconds.
  EXPECT_EQ(Summary(Figures{1000000, 500000, 61234}),
            "回答 1,000,000 問　正解率 50.0%　解答時間の中央値 61.2 秒");
}

TEST(StatisticsTexts, BucketLabels) {
  const TimeZone zone("Asia/Tokyo");
  constexpr int64_t kJune15 = 1718377200000;  // 2024-06-15 00:00 in Tokyo
  EXPECT_EQ(BucketLabel(Series::Day, kJune15), "6/15");
  // June 15 is a Saturday, so five days earlier is Monday June 10, where its week's bucket starts.
  EXPECT_EQ(BucketLabel(Series::Week, kJune15 - 5 * 24 * 3600 * 1000), "6/10");
  EXPECT_EQ(BucketLabel(Series::Month, kJune15), "2024/6");
  EXPECT_EQ(TimeBucketLabel(0), "0-1");
  // Time buckets are uneven in seconds: bucket 3 spans 3 to 5, and the last is open above 60.
  EXPECT_EQ(TimeBucketLabel(3), "3-5");
  EXPECT_EQ(TimeBucketLabel(TimeHistogram::kBuckets - 1), "60-");
}

}  // namespace
