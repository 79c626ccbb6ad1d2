#pragma once
// The statistics window on template 145: the figures of the answer history for
// the period chosen on its tabs (今日, 7日間, 30日間, すべて, the last at first):
// answers, share right and median time; the same by kind and by genre; answers
// and share right over time; the answer times; the weakest questions. Its last
// tab, 記憶と予定, shows what is being learnt (StudyPanel) and fits the memory
// model to the player on a worker thread, which closing the window cancels.
// It reads the history once as it opens and computes a tab when it is first
// chosen; the learning tab reads the answers as measured then, on a worker
// thread (StudyReader): it says 「読み込んでいます…」 until they are read, the
// other tabs usable meanwhile, and the window's end waits for that read. An empty
// history says 「まだ記録がありません」, an unreadable one names the file and
// the cause. Which question an identity stands for is the caller's to say.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/CChartCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTabCtrl.h"
#include "statistics/HistoryReader.h"
#include "statistics/Statistics.h"
#include "statistics/StudyHistory.h"
#include "statistics/StudyPanel.h"
#include "statistics/StudyReader.h"
#include "store/QuestionStore.h"

class StatisticsWindow : public CDialog {
 public:
  // The text of the question with this identity as the list shows it (CP932,
  // one line; QuestionTexts gives it); nullopt when no question has it.
  using QuestionText = std::function<std::optional<std::string>(int64_t identity)>;

  // `historyPath` is a program path; `store` names the genres (of a history of the first version too,
  // VersionOneGenres) and is the set whose questions are learnt; `nowMs` is the clock value the periods count
  // back from and the schedule counts on from (ms since the epoch);
  // `targetRetention` (0 to 1 exclusive) is the chance of recall below which
  // a question is due.
  StatisticsWindow(std::string historyPath, const QuestionStore& store, QuestionText questionText,
                   int64_t nowMs, double targetRetention);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Cancels a fit under way.
  void OnCancel() override;

 private:
  void OnPeriodChange(Notification* notification, LRESULT* result);
  void OnFit();
  void OnTimer(UINT_PTR id);
  void SetUpTables();
  void ShowTab(int tab);
  void ShowPeriod(int tab);
  void ShowStudy();
  void StartStudyRead();
  void EndStudyRead();
  void ShowStudyFigures(const StudyFigures& figures);
  void EndFit(const FitResult& result);
  // Shows `text` in place of the figures, which hide.
  void ShowInstead(const std::string& text);
  void ShowGroups(CListCtrl& list, const std::vector<GroupFigures>& groups, bool kinds);
  void ShowSeries(const Series& series);
  void ShowTimes(const TimeHistogram& times);
  void ShowWeakest(const std::vector<WeakQuestion>& weakest);
  std::string GenreName(int genre) const;
  std::array<CWnd*, 6> PeriodFigures();

  std::string m_historyPath;
  const QuestionStore& m_store;
  QuestionText m_questionText;
  int64_t m_nowMs;
  double m_targetRetention;
  AnswerLog m_log;
  std::optional<Report> m_reports[4];  // by tab (今日, 7日間, 30日間, すべて), once computed
  CTabCtrl m_periods;
  CStatic m_summary;
  CStatic m_instead;
  CListCtrl m_kinds;
  CListCtrl m_genres;
  CListCtrl m_weakest;
  CChartCtrl m_daily;
  CChartCtrl m_times;
  std::optional<StudyHistory> m_study;  // once the learning tab was chosen and its history read
  std::string m_studyFailure;           // what its read said, if it failed
  StudyPanel m_studyPanel;
  StudyReader m_studyReader;          // from the learning tab's first choice until m_study is read
  std::atomic<double> m_fitShare{0};  // written by the fit's thread
  ParameterFit m_fit;                 // after m_fitShare: its thread ends first
};
