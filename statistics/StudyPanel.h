#pragma once
// The statistics window's tab of learning, as controls: a chart of the set's
// questions due on each of the next 30 days, the set's questions by stage,
// the due reviews beside the target, the buzz point by kind, by genre and by
// week (or that none was recorded), and the fit of the memory model: its
// button, a progress bar while it runs, and what it did or why it cannot
// start. Computing the figures and running the fit are the window's.
#include <functional>
#include <string>

#include "platform/ui/CButton.h"
#include "platform/ui/CChartCtrl.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CStatic.h"
#include "statistics/StudyFigures.h"

class StudyPanel {
 public:
  // A genre's name by its number in this run.
  using GenreName = std::function<std::string(int genre)>;

  void Bind(CDataExchange* dx);
  void SetUp();
  // Shows or hides every control of the tab; the progress bar only shows while a fit runs.
  void Show(bool shown);
  void ShowFigures(const StudyFigures& figures, double targetRetention, int64_t nowMs,
                   const GenreName& genreName);

  // The button enabled or not, with `text` below it: why it cannot start,
  // which parameters are in use, what a fit did.
  void ShowFitIdle(bool canFit, const std::string& text);
  // The button disabled, the progress bar at `share` (0 to 1).
  void ShowFitProgress(double share);

 private:
  void ShowForecast(const StudyFigures& figures, int64_t nowMs);
  void ShowStages(const StudyFigures& figures);
  void ShowBuzz(const BuzzFigures& buzz, const GenreName& genreName);
  void ShowBuzzWeeks(const BuzzFigures& buzz);

  bool m_shown = false;
  bool m_fitting = false;
  bool m_buzzKnown = false;
  CChartCtrl m_forecast;
  CListCtrl m_stages;
  CStatic m_dueReviews;
  CStatic m_buzzCaption;
  CListCtrl m_buzzKinds;
  CListCtrl m_buzzGenres;
  CChartCtrl m_buzzWeeks;
  CButton m_fit;
  CStatic m_fitLabel;
  CProgressCtrl m_fitProgress;
  CStatic m_fitResult;
};
