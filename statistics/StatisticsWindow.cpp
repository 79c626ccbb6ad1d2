#include "statistics/StatisticsWindow.h"

#include "platform/base/ProgramPath.h"
#include "platform/ui/CDataExchange.h"
#include "res/Messages.h"
#include "res/ResourceIds.h"
#include "statistics/StatisticsTexts.h"

namespace {

using namespace StatisticsTexts;

constexpr int kTabs = 4;
const char* const kPeriodTabs[kTabs] = {"今日", "7日間", "30日間", "すべて"};
const Period kPeriods[kTabs] = {Period::Today, Period::Last7Days, Period::Last30Days, Period::All};
constexpr int kFirstTab = 3;  // すべて
const char kNoHistory[] = "まだ記録がありません";
const char kNoneInPeriod[] = "この期間の回答はありません";
const char kNotInStore[] = "（問題集にない問題）";
const char kNoneMissed[] = "この期間に間違えた問題はありません";
const char* const kSeriesTitles[] = {"日ごとの回答数と正解率", "週ごとの回答数と正解率",
                                     "月ごとの回答数と正解率"};

struct Column {
  const char* caption;
  int width;
};

void AddColumns(CListCtrl& list, std::initializer_list<Column> columns) {
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  int index = 0;
  for (const Column& column : columns) list.InsertColumn(index++, column.caption, LVCFMT_LEFT, column.width);
}

// Columns from `first` on as wide as their widest text or caption, so that no
// count is ever cut short.
void FitColumns(CListCtrl& list, int first = 0) {
  for (int column = first; column < list.GetColumnCount(); ++column)
    list.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
}

void AddRow(CListCtrl& list, std::initializer_list<std::string> cells) {
  const int row = list.InsertItem(list.GetItemCount(), cells.begin()->c_str());
  int column = 0;
  for (const std::string& cell : cells) list.SetItemText(row, column++, cell.c_str());
}

}  // namespace

StatisticsWindow::StatisticsWindow(std::string historyPath, const QuestionStore& store,
                                   QuestionText questionText, int64_t nowMs)
    : CDialog(IDD_STATISTICS),
      m_historyPath(std::move(historyPath)),
      m_store(store),
      m_questionText(std::move(questionText)),
      m_nowMs(nowMs) {
  MapNotify(IDC_STAT_PERIODS, TCN_SELCHANGE, &StatisticsWindow::OnPeriodChange);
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
}

BOOL StatisticsWindow::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* caption : kPeriodTabs) m_periods.InsertItem(m_periods.GetItemCount(), caption);
  m_periods.SetCurSel(kFirstTab);
  SetUpTables();
  const HistoryRead read =
      HistoryReader::Read(ProgramPath::ToNative(m_historyPath), m_log, VersionOneGenres(m_store));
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
}

void StatisticsWindow::OnPeriodChange(Notification* /*notification*/, LRESULT* /*result*/) {
  if (!m_log.Empty()) ShowPeriod(m_periods.GetCurSel());
}

void StatisticsWindow::ShowPeriod(int tab) {
  if (tab < 0 || tab >= kTabs) return;
  std::optional<Report>& report = m_reports[tab];
  if (!report) report = Statistics::Compute(m_log, kPeriods[tab], m_nowMs);
  m_summary.SetWindowText(report->total.answered ? Summary(report->total).c_str() : kNoneInPeriod);
  ShowGroups(m_kinds, report->byKind, true);
  ShowGroups(m_genres, report->byGenre, false);
  ShowSeries(report->series);
  ShowTimes(report->times);
  ShowWeakest(report->weakest);
}

void StatisticsWindow::ShowInstead(const std::string& text) {
  for (CWnd* figure :
       std::initializer_list<CWnd*>{&m_summary, &m_kinds, &m_genres, &m_weakest, &m_daily, &m_times})
    figure->ShowWindow(SW_HIDE);
  m_instead.SetWindowText(text.c_str());
  m_instead.ShowWindow(SW_SHOW);
}

void StatisticsWindow::ShowGroups(CListCtrl& list, const std::vector<GroupFigures>& groups, bool kinds) {
  list.DeleteAllItems();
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
    shares.push_back(bucket.answered ? 100.0 * static_cast<double>(bucket.correct) / bucket.answered
                                     : CChartCtrl::kNoValue);
  }
  m_daily.SetRedraw(FALSE);
  m_daily.SetTitle(kSeriesTitles[series.step]);
  m_daily.SetCategories(labels);
  m_daily.AddSeries(CChartCtrl::Bars, "回答数", answered);
  m_daily.AddSeries(CChartCtrl::Line, "正解率", shares, CChartCtrl::RightAxis);
  m_daily.SetRedraw(TRUE);
}

void StatisticsWindow::ShowTimes(const TimeHistogram& times) {
  std::vector<std::string> labels;
  std::vector<double> counts;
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
    const std::optional<std::string> text = m_questionText ? m_questionText(question.question) : std::nullopt;
    AddRow(m_weakest, {text ? *text : kNotInStore, KindName(kKinds[question.kind]), Count(question.Misses()),
                       Count(question.figures.answered), Seconds(question.figures)});
  }
  if (weakest.empty()) AddRow(m_weakest, {kNoneMissed});
  FitColumns(m_weakest, 1);
}

// An old answer whose genre could not be told any more has one of its own.
std::string StatisticsWindow::GenreName(int genre) const {
  const std::vector<std::string>& names = m_log.GenreNames();
  const bool named = genre < static_cast<int>(names.size()) && !names[static_cast<size_t>(genre)].empty();
  return named ? names[static_cast<size_t>(genre)] : "（不明）";
}
