#pragma once
// How the statistics window writes its figures, in CP932: counts with
// thousands separators ("1,234"), shares in percent and times in seconds with
// one decimal ("78.5%", "3.2 秒"), "-" for a share or time of no answers, and
// the labels of the charts' buckets.
#include <cstdint>
#include <string>

#include "statistics/Statistics.h"

namespace StatisticsTexts {

// `count` is 0 or more.
std::string Count(int64_t count);
// `share` from 0 to 1 in percent: "78.5%".
std::string Percent(double share);
std::string Share(const Figures& figures);
std::string Seconds(const Figures& figures);
// "回答 1,234 問　正解率 78.5%　解答時間の中央値 3.2 秒"
std::string Summary(const Figures& figures);
// A bucket by its first day: "6/15" for a day or a week, "2024/6" for a month.
std::string BucketLabel(Series::Step step, int64_t start);
// The seconds of a time bucket: "0-1", "1-2", ..., "60-".
std::string TimeBucketLabel(int bucket);

}  // namespace StatisticsTexts
