#pragma once
// A chart of values by category: the categories along the bottom, bar and
// line series over them, values on the left axis and, for a series that asks
// for it, on a second axis on the right (a share in percent beside counts,
// say). Texts are CP932.
//
//   chart.SetTitle("回答数と正解率");
//   chart.SetCategories({"6/1", "6/2", "6/3"});
//   chart.AddSeries(CChartCtrl::Bars, "回答数", {12, 0, 30});
//   chart.AddSeries(CChartCtrl::Line, "正解率", {75, kNoValue, 90}, CChartCtrl::RightAxis);
//   chart.SetAxisRange(CChartCtrl::RightAxis, 0, 100);
//   chart.SetAxisLabelFormat(CChartCtrl::RightAxis, "%.0f%%");
//
// Each change redraws the chart, unless SetRedraw(FALSE) holds the redraw
// back until SetRedraw(TRUE), which draws once what changed meanwhile.
//
// An axis without a fixed range runs from 0 to a round value at or above its
// largest value, ticked at round steps (whole steps for whole values), and from
// 0 to 1 when it has no value above 0. When the category labels would crowd
// each other, every n-th is shown, counted back from the last; a chart that
// must name each category turns its labels upright instead (Upright), and
// thins them only when even so they would crowd. The legend shows when there
// are two series or more.
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/CWnd.h"

class CChartCtrl : public CWnd {
 public:
  enum SeriesKind { Bars, Line };
  enum Axis { LeftAxis, RightAxis };
  enum LabelFit { ThinOut, Upright };
  // A value that is not there: no bar, and a line passes over it.
  static constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

  void SetRedraw(BOOL redraw);
  void SetTitle(const char* title);
  // New categories remove every series.
  void SetCategories(const std::vector<std::string>& labels);
  // Values beyond the categories are left out, missing ones are kNoValue.
  // Returns the series' index, or -1.
  int AddSeries(SeriesKind kind, const char* name, const std::vector<double>& values, Axis axis = LeftAxis);
  void RemoveAllSeries();
  void SetAxisTitle(Axis axis, const char* title);
  // A fixed range; the axis follows its values again after SetAxisRange(axis, 0, 0).
  void SetAxisRange(Axis axis, double minimum, double maximum);
  // A printf format for the axis's labels, of one double: "%.0f", "%.0f%%".
  void SetAxisLabelFormat(Axis axis, const char* format);
  // How crowded category labels make room; ThinOut at first.
  void SetCategoryLabelFit(LabelFit fit);

  std::vector<std::string> GetCategories() const;
  int GetSeriesCount() const;
  std::vector<double> GetSeriesValues(int series) const;
};
