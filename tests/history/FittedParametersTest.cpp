// The fitted parameters in the history's database: kept and read back
// exactly in a table of their own, beside answers that stay as they are; none
// kept, a row that no fit wrote, and files that are not to be written; and
// the rule that only a fit that beats the defaults is kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "history/AnswerHistory.h"
#include "history/FittedParameters.h"
#include "history/HistorySchema.h"
#include "store/QuestionStore.h"
#include "tests/history/HistoryDatabase.h"
#include "tests/support/TempFolder.h"

namespace {

// Within the fit's bounds, and with digits that a shorter form would lose.
constexpr Parameters kFitted = {0.4, 1.7,  3.1,  11.2, 5.9, 0.7, 2.2,  0.01, 1.6,  0.2,    0.9,
                                1.8, 0.09, 0.33, 1.3,  0.5, 2.4, 0.45, 0.2,  0.08, 1.0 / 3};
// Its last three digits are not zero, so the exact comparison on reading back sees the
// milliseconds.
constexpr int64_t kFittedAt = 1718452800123;

// Only the outcome and the two losses differ between cases; the parameters are always kFitted.
FitResult Result(FitResult::Outcome outcome, double defaultLoss, double fittedLoss) {
  FitResult result;
  result.outcome = outcome;
  result.parameters = kFitted;
  result.defaultLoss = defaultLoss;
  result.fittedLoss = fittedLoss;
  return result;
}

class FittedParametersTest : public ::testing::Test {
 protected:
  // Every test starts with a database at the current schema holding one answer, which the first
  // test checks is left unchanged.
  void SetUp() override {
    AnswerHistory history;
    const QuestionStore noQuestions;
    ASSERT_TRUE(history.Open(Path(), noQuestions).Ok());
    ASSERT_TRUE(history.Record({1000, 7, 0, "雑学", true, 1500}).Ok());
  }
  std::string Path() const { return m_folder.ProgramPathOf("history.sqlite3"); }
  std::string Native() const { return m_folder.Native() + "/history.sqlite3"; }
  // `fitted` is set before loading, so a Load that gives the defaults must clear it.
  FittedParameters Load(HistoryStatus::Outcome expected = HistoryStatus::Done) {
    FittedParameters fitted;
    fitted.fitted = true;  // to see it reset
    EXPECT_EQ(LoadFittedParameters(Path(), fitted).outcome, expected);
    return fitted;
  }
  // Tells whether a save wrote anything at all, since the table exists only after one.
  bool HasTable() {
    return HistoryDatabase(Native()).One(
               "SELECT count(*) FROM sqlite_master WHERE name = 'fitted_parameters'") == "1";
  }

  TempFolder m_folder;
};

TEST_F(FittedParametersTest, KeptAndReadBackExactlyBesideTheAnswers) {
  EXPECT_FALSE(Load().fitted);
  // A save of the defaults, then a fit that replaces it; the count of 1 below shows the table
  // keeps one row.
  ASSERT_TRUE(SaveFittedParameters(Path(), {kDefaultParameters, true, 1, 0.5, 0.4}).Ok());
  ASSERT_TRUE(
      SaveFittedParameters(Path(), {kFitted, true, kFittedAt, 0.41234, 0.39876}).Ok());  // replaces it
  const FittedParameters read = Load();
  EXPECT_TRUE(read.fitted);
  EXPECT_EQ(read.parameters, kFitted);
  EXPECT_EQ(read.fittedAt, kFittedAt);
  // Exact comparisons: the losses and the parameters come back with every digit.
  EXPECT_EQ(read.defaultLoss, 0.41234);
  EXPECT_EQ(read.fittedLoss, 0.39876);
  HistoryDatabase db(Native());
  EXPECT_EQ(db.One("SELECT count(*) FROM fitted_parameters"), "1");
  EXPECT_EQ(db.One("PRAGMA user_version"), std::to_string(HistorySchema::kVersion));
  EXPECT_EQ(db.Rows("SELECT answered_at, question, kind, genre_name, correct, answer_ms FROM answers"),
            std::vector<std::string>{"1000 7 0 雑学 1 1500"});
}

TEST_F(FittedParametersTest, NoHistoryIsTheDefaultsAndCreatesNothing) {
  // With no file, Load reports Done with the defaults, and Save fails with ENOENT; neither creates
  // the file.
  std::filesystem::remove(Native());
  const FittedParameters read = Load();
  EXPECT_FALSE(read.fitted);
  EXPECT_EQ(read.parameters, kDefaultParameters);
  EXPECT_FALSE(m_folder.Exists("history.sqlite3"));
  const HistoryStatus saved = SaveFittedParameters(Path(), {kFitted, true, kFittedAt, 0.5, 0.4});
  EXPECT_EQ(saved.outcome, HistoryStatus::SystemFailed);
  EXPECT_EQ(saved.code, ENOENT);
  EXPECT_FALSE(m_folder.Exists("history.sqlite3"));
}

// A row that a hand or another program changed is no fit's: the defaults.
TEST_F(FittedParametersTest, ARowThatNoFitWroteGivesTheDefaults) {
  // Each case saves again first, so its change applies to a fresh row of a real fit.
  ASSERT_TRUE(SaveFittedParameters(Path(), {kFitted, true, kFittedAt, 0.5, 0.4}).Ok());
  const struct {
    const char* name;
    const char* change;
  } cases[] = {
      {"text_for_a_number", "UPDATE fitted_parameters SET w3 = 'elf'"},
      {"infinite", "UPDATE fitted_parameters SET w5 = 9e999"},
      {"decay_out_of_bounds", "UPDATE fitted_parameters SET w20 = 0"},
      {"text_for_a_loss", "UPDATE fitted_parameters SET fitted_loss = 'x'"},
      {"no_row", "DELETE FROM fitted_parameters"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SaveFittedParameters(Path(), {kFitted, true, kFittedAt, 0.5, 0.4}).Ok()) << c.name;
    HistoryDatabase(Native()).Rows(c.change);
    const FittedParameters read = Load();
    EXPECT_FALSE(read.fitted) << c.name;
    EXPECT_EQ(read.parameters, kDefaultParameters) << c.name;
    // The defaults come with a fit time of 0.
    EXPECT_EQ(read.fittedAt, 0) << c.name;
  }
}

TEST_F(FittedParametersTest, ANewerOrReadOnlyFileIsLeftAsItIs) {
  // A version above the current one: Save is refused with NewerVersion and the bytes stay the
  // same; Load reports the same outcome with no fit.
  HistoryDatabase(Native()).Rows("PRAGMA user_version=9");
  const std::string newer = m_folder.Read("history.sqlite3");
  const HistoryStatus refused = SaveFittedParameters(Path(), {kFitted, true, kFittedAt, 0.5, 0.4});
  EXPECT_EQ(refused.outcome, HistoryStatus::NewerVersion);
  EXPECT_EQ(m_folder.Read("history.sqlite3"), newer);
  EXPECT_FALSE(Load(HistoryStatus::NewerVersion).fitted);

  // Back at an older version but without write bits, the save fails as a system refusal with
  // EROFS, and the file is unchanged.
  HistoryDatabase(Native()).Rows("PRAGMA user_version=1");
  std::filesystem::permissions(Native(), std::filesystem::perms(0444));
  const std::string readOnly = m_folder.Read("history.sqlite3");
  const HistoryStatus status = SaveFittedParameters(Path(), {kFitted, true, kFittedAt, 0.5, 0.4});
  EXPECT_EQ(status.outcome, HistoryStatus::SystemFailed);
  EXPECT_EQ(status.code, EROFS);
  EXPECT_EQ(m_folder.Read("history.sqlite3"), readOnly);
}

// Only the Fitted outcome with a loss strictly below the defaults' is kept; an equal loss is not,
// and a cancelled fit is not even when its loss is lower.
TEST_F(FittedParametersTest, OnlyAFitThatBeatsTheDefaultsIsKept) {
  const struct {
    const char* name;
    FitResult result;
    bool kept;
  } cases[] = {
      {"worse_than_the_defaults", Result(FitResult::Fitted, 0.40, 0.41), false},
      {"as_good_as_the_defaults", Result(FitResult::Fitted, 0.40, 0.40), false},
      {"cancelled", Result(FitResult::Cancelled, 0.40, 0.30), false},
      {"too_few_answers", Result(FitResult::TooFewAnswers, 0, 0), false},
      {"better", Result(FitResult::Fitted, 0.40, 0.39), true},
  };
  for (const auto& c : cases) {
    // Set to the opposite of the expected value, so KeepFit must set it in every case.
    bool kept = !c.kept;
    EXPECT_TRUE(KeepFit(Path(), c.result, kFittedAt, kept).Ok()) << c.name;
    EXPECT_EQ(kept, c.kept) << c.name;
    EXPECT_EQ(HasTable(), c.kept) << c.name;  // nothing at all is written for a fit not kept
  }
  // Only the "better" case wrote, so its parameters and its loss of 0.39 are what Load reads.
  const FittedParameters read = Load();
  EXPECT_TRUE(read.fitted);
  EXPECT_EQ(read.parameters, kFitted);
  EXPECT_EQ(read.fittedLoss, 0.39);
  // A later fit that does not win leaves the kept one as it is.
  bool kept = true;
  // A fit that loses still returns Ok, with `kept` false, and the stored fit time stays kFittedAt.
  ASSERT_TRUE(KeepFit(Path(), Result(FitResult::Fitted, 0.30, 0.35), kFittedAt + 1, kept).Ok());
  EXPECT_FALSE(kept);
  EXPECT_EQ(Load().fittedAt, kFittedAt);
}

}  // namespace
