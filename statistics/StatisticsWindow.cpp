/*
 * Runs the statistics dialog. OnInitDialog reads the history into m_log once. Each period tab
 * computes its Report on its first choice, caches it in m_reports, and fills the lists and charts
 * from it. The learning tab starts a StudyReader and polls it on one timer. A fit runs on
 * ParameterFit's thread, which writes its share to an atomic that a second timer polls; a kept fit
 * reloads the parameters and recomputes the study figures. ShowInstead hides the period figures
 * behind a message, and ShowTab undoes that. Closing cancels both workers and kills both timers.
 */
#include "statistics/StatisticsWindow.h"

#include "platform/base/ProgramPath.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/WinApi.h"
#include "res/Messages.h"
#include "res/ResourceIds.h"
#include "statistics/ListRows.h"
#include "statistics/StatisticsTexts.h"
#include "statistics/StudyTexts.h"

namespace {

using namespace ListRows;
using namespace StatisticsTexts;

// The first kPeriodTabs captions line up with kPeriods and m_reports by tab index. The fifth
// caption is the learning tab, kStudyTab.
constexpr int kPeriodTabs = 4;
const char* const kTabCaptions[] = {"今日", "7日間", "30日間", "すべて", "記憶と予定"};
const Period kPeriods[kPeriodTabs] = {Period::Today, Period::Last7Days, Period::Last30Days, Period::All};
constexpr int kFirstTab = 3;  // すべて
constexpr int kStudyTab = 4;
constexpr UINT_PTR kFitTimer = 1;
constexpr UINT kFitPollMs = 100;
// OnTimer tells the two timers apart by id, and any id but this one is taken as the fit timer.
constexpr UINT_PTR kStudyReadTimer = 2;
constexpr UINT kStudyReadPollMs = 20;  // the figures show this late at most after the read
const char kReading[] = "読み込んでいます…";
const char kNoHistory[] = "まだ記録がありません";
const char kNoneInPeriod[] = "この期間の回答はありません";
const char kNotInStore[] = "（問題集にない問題）";
const char kNoneMissed[] = "この期間に間違えた問題はありません";
const char* const kSeriesTitles[] = {"日ごとの回答数と正解率", "週ごとの回答数と正解率",
                                     "月ごとの回答数と正解率"};

}  // namespace

StatisticsWindow::StatisticsWindow(std::string historyPath, const QuestionStore& store,
                                   QuestionText questionText, int64_t nowMs, double targetRetention)
    : CDialog(IDD_STATISTICS),
      m_historyPath(std::move(historyPath)),
      m_store(store),
      m_questionText(std::move(questionText)),
      m_nowMs(nowMs),
      m_targetRetention(targetRetention) {
  MapNotify(IDC_STAT_PERIODS, TCN_SELCHANGE, &StatisticsWindow::OnPeriodChange);
  MapCommand(IDC_STAT_FIT, &StatisticsWindow::OnFit);
  MapTimer(&StatisticsWindow::OnTimer);
}

void StatisticsWindow::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_STAT_PERIODS, m_periods);
  DDX_Control(dx, IDC_STAT_SUMMARY, m_summary);
  DDX_Control(dx, IDC_STAT_EMPTY, m_instead);
  DDX_Control(dx, IDC_STAT_KINDS, m_kinds);
  DDX_Control(dx, IDC_STAT_GENRES, m_genres);
  DDX_Control(dx, IDC_STAT_WEAKEST, m_weakest);
  DDX_Control(dx, IDC_STAT_DAILY, m_daily);
  DDX_Control(dx, IDC_STAT_TIMES, m_times);
  m_studyPanel.Bind(dx);
}

BOOL StatisticsWindow::OnInitDialog() {
  CDialog::OnInitDialog();
  // The tabs are inserted in caption order, so a tab's index is its caption's index.
  for (const char* caption : kTabCaptions) m_periods.InsertItem(m_periods.GetItemCount(), caption);
  m_periods.SetCurSel(kFirstTab);
  SetUpTables();
  const HistoryRead read = HistoryReader::Read(ProgramPath::ToNative(m_historyPath), m_log, m_store);
  // Any other outcome goes on with whatever m_log then holds.
  if (read.outcome == HistoryRead::Unreadable || read.outcome == HistoryRead::UnknownFormat)
    ShowInstead(Messages::ReadFailed(m_historyPath, read.Status().Cause()));
  else if (m_log.Empty())
    ShowInstead(kNoHistory);
  else
    ShowPeriod(kFirstTab);
  return TRUE;
}

void StatisticsWindow::SetUpTables() {
  AddColumns(m_kinds, {{"種類", 86}, {"回答数", 70}, {"正解率", 64}, {"中央値", 70}});
  AddColumns(m_genres, {{"ジャンル", 126}, {"回答数", 70}, {"正解率", 64}, {"中央値", 70}});
  AddColumns(m_weakest, {{"苦手な問題", 172}, {"種類", 66}, {"誤答", 40}, {"回答", 40}, {"中央値", 60}});
  m_weakest.SetColumnWidth(0, LVSCW_FILL);  // a question's text is as long as it is: it takes the rest
  m_daily.SetRedraw(FALSE);                 // drawn with its first figures
  m_daily.SetAxisRange(CChartCtrl::RightAxis, 0, 100);
  m_daily.SetAxisLabelFormat(CChartCtrl::RightAxis, "%.0f%%");
  m_times.SetRedraw(FALSE);
  m_times.SetTitle("解答時間の分布（秒）");
  m_times.SetCategoryLabelFit(CChartCtrl::Upright);  // a bar without its range would say nothing
  m_studyPanel.SetUp();
}

void StatisticsWindow::OnCancel() {
  // Both workers are cancelled and both timers killed before the dialog closes, so OnTimer does
  // not poll a worker afterwards.
  m_fit.Cancel();
  m_studyReader.Cancel();
  KillTimer(kFitTimer);
  KillTimer(kStudyReadTimer);
  CDialog::OnCancel();
}

void StatisticsWindow::OnPeriodChange(Notification* /*notification*/, LRESULT* /*result*/) {
  // With an empty log, tab changes do nothing, so the no-history or failure text stays in place on
  // every tab, the learning tab included.
  if (!m_log.Empty()) ShowTab(m_periods.GetCurSel());
}

void StatisticsWindow::ShowTab(int tab) {
  const bool study = tab == kStudyTab;
  for (CWnd* figure : PeriodFigures()) figure->ShowWindow(study ? SW_HIDE : SW_SHOW);
  // Clears any message left by ShowInstead, so the chosen tab starts from its own figures.
  m_instead.ShowWindow(SW_HIDE);
  m_studyPanel.Show(false);
  if (study)
    ShowStudy();
  else
    ShowPeriod(tab);
}

void StatisticsWindow::ShowPeriod(int tab) {
  // Rejects the learning tab and a negative selection, either of which would index past kPeriods
  // and m_reports.
  if (tab < 0 || tab >= kPeriodTabs) return;
  std::optional<Report>& report = m_reports[tab];
  // m_nowMs never changes, so a cached report stays valid for the window's life.
  if (!report) report = Statistics::Compute(m_log, kPeriods[tab], m_nowMs);
  // With no answers in the period, only the summary changes; the tables and charts are still
  // refilled from the empty report.
  m_summary.SetWindowText(report->total.answered ? Summary(report->total).c_str() : kNoneInPeriod);
  ShowGroups(m_kinds, report->byKind, true);
  ShowGroups(m_genres, report->byGenre, false);
  ShowSeries(report->series);
  ShowTimes(report->times);
  ShowWeakest(report->weakest);
}

// The history as measured is read when the tab is first chosen, 「読み込んでいます…」
// said until it is, a failure said in place of the figures each time.
void StatisticsWindow::ShowStudy() {
  // The read starts only on the first choice. Choosing the tab again while it runs shows the
  // reading text again.
  if (!m_study && !m_studyReader.Started()) StartStudyRead();
  if (!m_study) return ShowInstead(kReading);
  if (!m_studyFailure.empty()) return ShowInstead(m_studyFailure);
  m_studyPanel.Show(true);
}

void StatisticsWindow::StartStudyRead() {
  m_studyReader.Start(m_historyPath, SetQuestionsOf(m_store), m_targetRetention, m_nowMs);
  // The reader is polled every kStudyReadPollMs by OnTimer rather than signalling the window
  // itself.
  SetTimer(kStudyReadTimer, kStudyReadPollMs);
}

// The figures show at once if the learning tab is still the one chosen, else
// when it is chosen again.
void StatisticsWindow::EndStudyRead() {
  KillTimer(kStudyReadTimer);
  StudyRead read = m_studyReader.Take();
  m_study = std::move(read.history);
  if (read.status.Ok())
    ShowStudyFigures(read.figures);
  else
    m_studyFailure = Messages::ReadFailed(m_historyPath, read.status.Cause());
  // Goes through ShowTab rather than ShowStudy so that the reading text is hidden first.
  if (m_periods.GetCurSel() == kStudyTab) ShowTab(kStudyTab);
}

void StatisticsWindow::ShowStudyFigures(const StudyFigures& figures) {
  m_studyPanel.ShowFigures(figures, m_targetRetention, m_nowMs,
                           [this](int genre) { return GenreName(genre); });
  // Without enough answers, the idle text says what a fit needs, from the review count and the
  // question count.
  const bool canFit = m_study->CanFit();
  m_studyPanel.ShowFitIdle(canFit, canFit ? StudyTexts::InUse(m_study->fitted)
                                          : StudyTexts::FitNeeds(m_study->reviews.reviews.size(),
                                                                 m_study->reviews.QuestionCount()));
}

void StatisticsWindow::OnFit() {
  // Reset so that the first poll does not show the end of an earlier fit. The callback runs on the
  // fit's thread, hence the atomic.
  m_fitShare = 0;
  m_fit.Start(m_study->reviews, [this](double share) { m_fitShare = share; });
  m_studyPanel.ShowFitProgress(0);
  SetTimer(kFitTimer, kFitPollMs);
}

void StatisticsWindow::OnTimer(UINT_PTR id) {
  if (id == kStudyReadTimer) {
    if (m_studyReader.Finished()) EndStudyRead();
    return;
  }
  // Progress is shown before the Finished check, so the last poll also shows the final share.
  m_studyPanel.ShowFitProgress(m_fitShare);
  if (!m_fit.Finished()) return;
  KillTimer(kFitTimer);
  // Finished was true, so Wait collects the result of a thread that has ended.
  EndFit(m_fit.Wait());
}

// A kept fit is used at once: the figures are those of the fitted model.
void StatisticsWindow::EndFit(const FitResult& result) {
  bool kept = false;
  const HistoryStatus status = KeepFit(m_historyPath, result, WallClockMillis(), kept);
  std::string said = StudyTexts::FitOutcome(result, kept);
  if (!status.Ok()) said += "\n" + StudyTexts::NotKept(m_historyPath, status);
  if (kept) {
    // Reloads the parameters from the file so that m_study->fitted matches what was kept, then
    // recomputes the figures with them.
    LoadFittedParameters(m_historyPath, m_study->fitted);
    ShowStudyFigures(FiguresOf(*m_study, m_targetRetention, SetQuestionsOf(m_store), m_nowMs));
  }
  // The fit stays available after every outcome, kept or not.
  m_studyPanel.ShowFitIdle(true, said);
}

std::array<CWnd*, 6> StatisticsWindow::PeriodFigures() {
  return {&m_summary, &m_kinds, &m_genres, &m_weakest, &m_daily, &m_times};
}

void StatisticsWindow::ShowInstead(const std::string& text) {
  for (CWnd* figure : PeriodFigures()) figure->ShowWindow(SW_HIDE);
  m_instead.SetWindowText(text.c_str());
  m_instead.ShowWindow(SW_SHOW);
}

void StatisticsWindow::ShowGroups(CListCtrl& list, const std::vector<GroupFigures>& groups, bool kinds) {
  list.DeleteAllItems();
  // A kind's key indexes kKinds, while a genre's key goes through GenreName.
  for (const GroupFigures& group : groups)
    AddRow(list, {kinds ? KindName(kKinds[group.key]) : GenreName(group.key), Count(group.figures.answered),
                  Share(group.figures), Seconds(group.figures)});
  FitColumns(list);
}

void StatisticsWindow::ShowSeries(const Series& series) {
  std::vector<std::string> labels;
  std::vector<double> answered;
  std::vector<double> shares;
  for (const Series::Bucket& bucket : series.buckets) {
    labels.push_back(BucketLabel(series.step, bucket.start));
    answered.push_back(static_cast<double>(bucket.answered));
    // A bucket with no answers gets kNoValue rather than 0, so the line is not dragged to 0%. For
    // example, 7 right of 10 answered plots 70.
    shares.push_back(bucket.answered ? 100.0 * static_cast<double>(bucket.correct) / bucket.answered
                                     : CChartCtrl::kNoValue);
  }
  m_daily.SetRedraw(FALSE);
  // series.step is Day, Week or Month, which index kSeriesTitles as 0, 1 and 2.
  m_daily.SetTitle(kSeriesTitles[series.step]);
  m_daily.SetCategories(labels);
  m_daily.AddSeries(CChartCtrl::Bars, "回答数", answered);
  m_daily.AddSeries(CChartCtrl::Line, "正解率", shares, CChartCtrl::RightAxis);
  m_daily.SetRedraw(TRUE);
}

void StatisticsWindow::ShowTimes(const TimeHistogram& times) {
  std::vector<std::string> labels;
  std::vector<double> counts;
  // All kBuckets buckets are charted, empty ones as 0, so the axis is always the same.
  for (int bucket = 0; bucket < TimeHistogram::kBuckets; ++bucket) {
    labels.push_back(TimeBucketLabel(bucket));
    counts.push_back(static_cast<double>(times.counts[static_cast<size_t>(bucket)]));
  }
  m_times.SetRedraw(FALSE);
  m_times.SetCategories(labels);
  m_times.AddSeries(CChartCtrl::Bars, "回答数", counts);
  m_times.SetRedraw(TRUE);
}

void StatisticsWindow::ShowWeakest(const std::vector<WeakQuestion>& weakest) {
  m_weakest.DeleteAllItems();
  for (const WeakQuestion& question : weakest) {
    // With no QuestionText given, or none for this identity, the row says the question is not in
    // the store.
    const std::optional<std::string> text = m_questionText ? m_questionText(question.question) : std::nullopt;
    AddRow(m_weakest, {text ? *text : kNotInStore, KindName(kKinds[question.kind]), Count(question.Misses()),
                       Count(question.figures.answered), Seconds(question.figures)});
  }
  // A single-cell row stands for an empty list.
  if (weakest.empty()) AddRow(m_weakest, {kNoneMissed});
  FitColumns(m_weakest, 1);
}

// An old answer whose genre could not be told any more has one of its own.
std::string StatisticsWindow::GenreName(int genre) const {
  const std::vector<std::string>& names = m_log.GenreNames();
  // A genre past the end of GenreNames, or one with an empty name, is shown as unknown.
  const bool named = genre < static_cast<int>(names.size()) && !names[static_cast<size_t>(genre)].empty();
  return named ? names[static_cast<size_t>(genre)] : "（不明）";
}
