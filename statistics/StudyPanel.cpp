/*
 * Lays out and fills the learning tab of the statistics window. Bind attaches the controls to
 * their dialog items, and SetUp, which needs them attached, gives the lists their columns, the
 * charts their titles and the progress bar its range. ShowFigures fills the forecast chart, the
 * stage list, the due-reviews text and the buzz lists and chart. ShowFitIdle and ShowFitProgress
 * switch the fit's controls between waiting and running. Three flags (tab shown, buzz answers
 * present, fit running) decide in Show which controls are visible, so each method that changes a
 * flag calls Show again.
 */
#include "statistics/StudyPanel.h"

#include "history/LocalCalendar.h"
#include "res/ResourceIds.h"
#include "statistics/ListRows.h"
#include "statistics/StatisticsTexts.h"
#include "statistics/StudyTexts.h"
#include "store/QuestionKind.h"

namespace {

using namespace ListRows;

// Range of the progress bar; ShowFitProgress maps a share of 0 to 1 onto 0 to 1000 steps.
constexpr int kProgressSteps = 1000;
const char kBuzzCaption[] =
    "正解したときに表示されていた問題文の割合（中央値。途中で他の画面を開いた回答は除く）";
const char kNoBuzz[] = "正解したときに表示されていた問題文の割合は、まだ記録されていません";
// Order of the stage list's rows; byStage is indexed by each stage's enum value.
constexpr MemoryStage kStages[] = {MemoryStage::New, MemoryStage::Learning, MemoryStage::Known,
                                   MemoryStage::Forgotten};

void ShowIf(CWnd& control, bool shown) { control.ShowWindow(shown ? SW_SHOW : SW_HIDE); }

}  // namespace

void StudyPanel::Bind(CDataExchange* dx) {
  DDX_Control(dx, IDC_STAT_DUE_CHART, m_forecast);
  DDX_Control(dx, IDC_STAT_STAGES, m_stages);
  DDX_Control(dx, IDC_STAT_DUE_REVIEWS, m_dueReviews);
  DDX_Control(dx, IDC_STAT_BUZZ_CAPTION, m_buzzCaption);
  DDX_Control(dx, IDC_STAT_BUZZ_KINDS, m_buzzKinds);
  DDX_Control(dx, IDC_STAT_BUZZ_GENRES, m_buzzGenres);
  DDX_Control(dx, IDC_STAT_BUZZ_WEEKS, m_buzzWeeks);
  DDX_Control(dx, IDC_STAT_FIT, m_fit);
  DDX_Control(dx, IDC_STAT_FIT_LABEL, m_fitLabel);
  DDX_Control(dx, IDC_STAT_FIT_PROGRESS, m_fitProgress);
  DDX_Control(dx, IDC_STAT_FIT_RESULT, m_fitResult);
}

void StudyPanel::SetUp() {
  AddColumns(m_stages, {{"状態", 80}, {"問題数", 70}});
  AddColumns(m_buzzKinds, {{"種類", 80}, {"正解", 50}, {"表示", 50}});
  AddColumns(m_buzzGenres, {{"ジャンル", 80}, {"正解", 50}, {"表示", 50}});
  m_forecast.SetRedraw(FALSE);  // drawn with its first figures
  m_forecast.SetTitle("今後30日間に復習の期限が来る問題（今日は期限切れを含む）");
  // Kept from drawing until ShowBuzzWeeks gives it data; the left axis is fixed at 0 to 100
  // because the bars are percentages.
  m_buzzWeeks.SetRedraw(FALSE);
  m_buzzWeeks.SetTitle("週ごとの表示の割合");
  m_buzzWeeks.SetAxisRange(CChartCtrl::LeftAxis, 0, 100);
  m_buzzWeeks.SetAxisLabelFormat(CChartCtrl::LeftAxis, "%.0f%%");
  m_fitProgress.SetRange(0, kProgressSteps);
}

void StudyPanel::Show(bool shown) {
  m_shown = shown;
  for (CWnd* control : std::initializer_list<CWnd*>{&m_forecast, &m_stages, &m_dueReviews, &m_buzzCaption,
                                                    &m_fit, &m_fitResult})
    ShowIf(*control, shown);
  for (CWnd* control : std::initializer_list<CWnd*>{&m_buzzKinds, &m_buzzGenres, &m_buzzWeeks})
    ShowIf(*control, shown && m_buzzKnown);
  ShowIf(m_fitLabel, shown && m_fitting);
  ShowIf(m_fitProgress, shown && m_fitting);
}

void StudyPanel::ShowFigures(const StudyFigures& figures, double targetRetention, int64_t nowMs,
                             const GenreName& genreName) {
  ShowForecast(figures, nowMs);
  ShowStages(figures);
  m_dueReviews.SetWindowText(StudyTexts::DueReviewsText(figures.dueReviews, targetRetention).c_str());
  ShowBuzz(figures.buzz, genreName);
}

void StudyPanel::ShowForecast(const StudyFigures& figures, int64_t nowMs) {
  std::vector<std::string> labels;
  std::vector<double> due;
  // Day 0 is the day of nowMs, and duePerDay must hold at least kForecastDays entries.
  for (int day = 0; day < kForecastDays; ++day) {
    labels.push_back(StatisticsTexts::BucketLabel(Series::Day, LocalCalendar::AddDays(nowMs, day)));
    due.push_back(figures.duePerDay[static_cast<size_t>(day)]);
  }
  m_forecast.SetRedraw(FALSE);
  m_forecast.SetCategories(labels);
  m_forecast.AddSeries(CChartCtrl::Bars, "問題数", due);
  m_forecast.SetRedraw(TRUE);
}

void StudyPanel::ShowStages(const StudyFigures& figures) {
  m_stages.DeleteAllItems();
  for (MemoryStage stage : kStages)
    AddRow(m_stages, {StudyTexts::StageName(stage),
                      StatisticsTexts::Count(figures.byStage[static_cast<size_t>(stage)])});
  FitColumns(m_stages);
}

void StudyPanel::ShowBuzz(const BuzzFigures& buzz, const GenreName& genreName) {
  // Zero answers hides the buzz lists and chart through Show and switches the caption to the
  // no-record text.
  m_buzzKnown = buzz.answers > 0;
  m_buzzCaption.SetWindowText(m_buzzKnown ? kBuzzCaption : kNoBuzz);
  m_buzzKinds.DeleteAllItems();
  for (const BuzzGroup& group : buzz.byKind)
    AddRow(m_buzzKinds, {KindName(kKinds[group.key]), StatisticsTexts::Count(group.answers),
                         StudyTexts::BuzzShare(group)});
  m_buzzGenres.DeleteAllItems();
  for (const BuzzGroup& group : buzz.byGenre)
    AddRow(m_buzzGenres, {genreName(static_cast<int>(group.key)), StatisticsTexts::Count(group.answers),
                          StudyTexts::BuzzShare(group)});
  FitColumns(m_buzzKinds);
  FitColumns(m_buzzGenres);
  ShowBuzzWeeks(buzz);
  // Reapplies visibility with the new m_buzzKnown, leaving the tab shown or hidden as it was.
  Show(m_shown);
}

void StudyPanel::ShowBuzzWeeks(const BuzzFigures& buzz) {
  std::vector<std::string> labels;
  std::vector<double> medians;
  for (const BuzzGroup& week : buzz.byWeek) {
    labels.push_back(StatisticsTexts::BucketLabel(Series::Week, week.key));
    // A week without answers gets kNoValue rather than 0, so an empty week differs from a 0%
    // median; a median share of 0.425 gives 42.5.
    medians.push_back(week.answers ? 100 * week.medianShare : CChartCtrl::kNoValue);
  }
  m_buzzWeeks.SetRedraw(FALSE);
  m_buzzWeeks.SetCategories(labels);
  m_buzzWeeks.AddSeries(CChartCtrl::Bars, "表示の割合", medians);
  m_buzzWeeks.SetRedraw(TRUE);
}

void StudyPanel::ShowFitIdle(bool canFit, const std::string& text) {
  m_fitting = false;
  m_fit.EnableWindow(canFit);
  m_fitResult.SetWindowText(text.c_str());
  Show(m_shown);
}

void StudyPanel::ShowFitProgress(double share) {
  // Only the first progress call after idle disables the button, sets the running text and shows
  // the bar; later calls just move the bar.
  if (!m_fitting) {
    m_fitting = true;
    m_fit.EnableWindow(FALSE);
    m_fitResult.SetWindowText("調整しています。この画面を閉じると取りやめます");
    Show(m_shown);
  }
  // Rounded to the nearest step: a share of 0.4567 gives 456.7 + 0.5 = 457.2, so position 457.
  m_fitProgress.SetPos(static_cast<int>(share * kProgressSteps + 0.5));
}
