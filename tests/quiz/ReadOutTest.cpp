// The timed and the instant read-out, and the clock, against elapsed times.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "quiz/AnswerClock.h"
#include "quiz/ReadOut.h"

namespace {

struct Checkpoint {
  uint32_t elapsed;
  std::string shown;
};

struct ReadOutCase {
  const char* name;
  std::string text;
  int charSpeed;
  int width;
  std::vector<Checkpoint> checkpoints;  // in time order; the last one shows everything
};

void PrintTo(const ReadOutCase& c, std::ostream* os) { *os << c.name; }

// Traced from the checkpoints: at speed 100 the first character shows at 50 and the next at 150.
// "\$" delays the next character by 1600 and two of them by 3200; "\x" delays it by 100. At speed
// 51 the characters show at 25 and 75, and speed 0 shows everything at once. A lead byte or
// backslash left alone at the end is never shown, and a 0x5C trail byte does not start markup.
const ReadOutCase kCases[] = {
    {"pace_100", "あい", 100, 41, {{0, ""}, {49, ""}, {50, "あ"}, {149, "あ"}, {150, "あい"}}},
    {"one_pause", "あ\\$い", 100, 41, {{50, "あ"}, {1749, "あ"}, {1750, "あい"}}},
    {"two_pauses", "あ\\$\\$い", 100, 41, {{50, "あ"}, {3349, "あ"}, {3350, "あい"}}},
    {"other_pair_costs_2h", "あ\\xい", 100, 41, {{50, "あ"}, {249, "あ"}, {250, "あい"}}},
    {"line_break", "あ\\#い", 100, 41, {{150, "あ\r\n"}, {250, "あ\r\nい"}}},
    {"width_break_never_splits", "abcdefghあい", 100, 9, {{100000, "abcdefghあ\r\nい"}}},
    {"full_last_line", "あい", 100, 4, {{150, "あい\r\n"}}},
    {"odd_speed", "あい", 51, 41, {{24, ""}, {25, "あ"}, {74, "あ"}, {75, "あい"}}},
    {"byte_80_and_halfwidth_kana",
     "\x80\xB1\xB2",
     100,
     41,
     {{50, "\x80"}, {99, "\x80"}, {100, "\x80\xB1\xB2"}}},
    {"trail_byte_5c_then_markup_byte", "ソ#表$", 100, 41, {{100000, "ソ#表$"}}},
    {"speed_0_shows_at_once", "あい", 0, 41, {{4, "あい"}}},
    {"speed_1_keeps_pauses", "あ\\$い", 1, 41, {{10, "あ"}, {1504, "あ"}, {1505, "あい"}}},
    {"empty_text", "", 100, 41, {{0, ""}}},
    {"lone_last_lead_byte", "あ\x82", 100, 41, {{100000, "あ"}}},
    {"lone_last_backslash", "あ\\", 100, 41, {{100000, "あ"}}},
};

class TimedReadOut : public ::testing::TestWithParam<ReadOutCase> {};

TEST_P(TimedReadOut, ShowsEachPieceWhenItIsDue) {
  const ReadOutCase& c = GetParam();
  ReadOut readOut;
  readOut.Start(c.text.c_str());
  std::string shown;
  for (const Checkpoint& point : c.checkpoints) {
    // Advance reports true only when the shown text changed since the last checkpoint.
    EXPECT_EQ(readOut.Advance(point.elapsed, c.charSpeed, c.width), point.shown != shown) << point.elapsed;
    EXPECT_EQ(readOut.Shown(), point.shown) << point.elapsed;
    shown = point.shown;
  }
  EXPECT_TRUE(readOut.Finished());
}

// Waking only when the next step is due shows the same text as waking every
// millisecond, and no step comes due before NextDue.
TEST_P(TimedReadOut, NextDueNamesTheNextStepsTime) {
  const ReadOutCase& c = GetParam();
  ReadOut everyMs, whenDue;
  everyMs.Start(c.text.c_str());
  whenDue.Start(c.text.c_str());
  // The reference run advances one millisecond at a time until the read-out finishes.
  for (uint32_t elapsed = 0; !everyMs.Finished(); ++elapsed) everyMs.Advance(elapsed, c.charSpeed, c.width);
  while (!whenDue.Finished()) {
    const uint32_t due = whenDue.NextDue(c.charSpeed);
    // One millisecond before the due time nothing may change; at the due time the step must be
    // taken and the next due time must lie later.
    whenDue.Advance(due - 1, c.charSpeed, c.width);
    ASSERT_EQ(whenDue.NextDue(c.charSpeed), due);  // nothing was taken early
    whenDue.Advance(due, c.charSpeed, c.width);
    ASSERT_TRUE(whenDue.Finished() || whenDue.NextDue(c.charSpeed) > due);
  }
  EXPECT_EQ(whenDue.Shown(), everyMs.Shown());
}

INSTANTIATE_TEST_SUITE_P(ReadOut, TimedReadOut, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A "\#" line counts its markup toward the width only in the instant read-out.
TEST(InstantReadOut, BreaksLinesItsOwnWay) {
  const std::string text = "\\#abcdefg";
  ReadOut timed;
  timed.Start(text.c_str());
  // The timed read-out leaves the two markup bytes out of the width, so the line after the break
  // holds four characters, abcd.
  timed.Advance(100000, 100, 4);
  EXPECT_EQ(timed.Shown(), "\r\nabcd\r\nefg");
  ReadOut instant;
  instant.Start(text.c_str());
  // The instant read-out counts the two markup bytes toward the width of 4, so the first line
  // after the break holds only ab.
  instant.RevealRemaining(4);
  EXPECT_EQ(instant.Shown(), "\r\nab\r\ncdef\r\ng");
  EXPECT_TRUE(instant.Finished());
}

TEST(InstantReadOut, FinishesWhatTheTimedOneStarted) {
  const std::string text = "あ\\$い\\$う";
  ReadOut readOut;
  readOut.Start(text.c_str());
  // At 50 ms only あ is due; RevealRemaining then shows the rest, skipping both pauses.
  readOut.Advance(50, 100, 41);
  ASSERT_EQ(readOut.Shown(), "あ");
  readOut.RevealRemaining(41);
  EXPECT_EQ(readOut.Shown(), "あいう");
  readOut.RevealRemaining(41);  // already whole: nothing changes
  EXPECT_EQ(readOut.Shown(), "あいう");
  EXPECT_FALSE(readOut.Advance(100000, 100, 41));
}

TEST(InstantReadOut, LongTextsAreShownWhole) {
  const std::string text(3000, 'x');
  ReadOut readOut;
  readOut.Start(text.c_str());
  readOut.RevealRemaining(41);
  std::string withoutBreaks = readOut.Shown();
  // Line breaks are stripped, so the comparison checks only that no character was dropped.
  withoutBreaks.erase(std::remove(withoutBreaks.begin(), withoutBreaks.end(), '\r'), withoutBreaks.end());
  withoutBreaks.erase(std::remove(withoutBreaks.begin(), withoutBreaks.end(), '\n'), withoutBreaks.end());
  EXPECT_EQ(withoutBreaks, text);
}

// The buzz point's characters: one- and two-byte characters count one each,
// markup pairs, the read-out's own line breaks and a lone last byte none.
TEST(ReadOutCharacters, CountWhatIsShown) {
  const struct {
    const char* name;
    const char* text;
    // With width 4, "あbい" at 160 ms has shown あ and b, which makes 2 characters.
    uint32_t elapsed;  // at pace 100, width 4
    uint32_t shown;
    uint32_t whole;
  } cases[] = {
      {"two_byte_and_ascii", "あbい", 160, 2, 3},
      {"pairs_are_no_characters", "あ\\$\\#い\\x", 100000, 2, 2},
      {"width_breaks_add_none", "abcdefgh", 100000, 8, 8},
      {"lone_last_byte", "あ\x82", 100000, 1, 1},
      {"lone_last_backslash", "a\\", 100000, 1, 1},
      {"nothing_yet", "あい", 10, 0, 2},
  };
  for (const auto& c : cases) {
    ReadOut readOut;
    readOut.Start(c.text);
    readOut.Advance(c.elapsed, 100, 4);
    EXPECT_EQ(readOut.ShownChars(), c.shown) << c.name;
    EXPECT_EQ(readOut.TextChars(), c.whole) << c.name;
    readOut.RevealRemaining(4);
    EXPECT_EQ(readOut.ShownChars(), c.whole) << c.name;
  }
}

TEST(AnswerClock, ShowsSecondsAndHundredthsOncePerChange) {
  AnswerClock clock;
  clock.Start();
  const struct {
    uint32_t elapsed;
    const char* text;  // "" when the label keeps its text
  } steps[] = {{0, ""}, {9, ""}, {10, "0.01"}, {15, ""}, {12345, "12.34"}, {61007, "61.00"}, {61009, ""}};
  // Refresh returns text only when the shown hundredths change and truncates the rest: 12345 ms
  // reads 12.34 and 61007 reads 61.00, with seconds going past 60. Start resets the clock, so 9 ms
  // after the restart shows nothing new.
  for (const auto& step : steps) EXPECT_EQ(clock.Refresh(step.elapsed), step.text) << step.elapsed;
  clock.Start();
  EXPECT_EQ(clock.Refresh(9), "");
}

}  // namespace
