/*
 * Keeps the chart's data in the ChartView's content and edits it there in place. Each content
 * setter calls Changed after its edit so the view learns of it. SetRedraw instead holds or
 * releases redrawing. When the widget is not a ChartView, each call does nothing or returns -1, 0
 * or an empty vector.
 */
#include "platform/ui/CChartCtrl.h"

#include "platform/ui/qt/ChartView.h"
#include "platform/ui/qt/NativeWidget.h"

namespace {

// dynamic_cast yields null both for a null widget and for any other widget type.
ChartView* View(QWidget* widget) { return dynamic_cast<ChartView*>(widget); }

}  // namespace

void CChartCtrl::SetRedraw(BOOL redraw) {
  // FALSE holds redrawing and TRUE releases it.
  if (ChartView* view = View(Widget(*this))) view->HoldRedraw(!redraw);
}

void CChartCtrl::SetTitle(const char* title) {
  if (ChartView* view = View(Widget(*this))) {
    view->Content().title = title ? title : "";
    view->Changed();
  }
}

void CChartCtrl::SetCategories(const std::vector<std::string>& labels) {
  if (ChartView* view = View(Widget(*this))) {
    view->Content().categories = labels;
    // Existing series are dropped because their values were sized to the old categories.
    view->Content().series.clear();
    view->Changed();
  }
}

int CChartCtrl::AddSeries(SeriesKind kind, const char* name, const std::vector<double>& values, Axis axis) {
  ChartView* view = View(Widget(*this));
  if (!view) return -1;
  // A Line kind makes a line series, any other kind does not, and only RightAxis selects the right
  // axis.
  ChartView::Series series{kind == Line, name ? name : "", values, axis == RightAxis};
  // Values are cut or padded with kNoValue to the category count. With 3 categories, 5 values keep
  // the first 3, while 2 values get kNoValue as the third.
  series.values.resize(view->Content().categories.size(), kNoValue);
  view->Content().series.push_back(std::move(series));
  view->Changed();
  // The new series is last, so its index is the count minus one.
  return GetSeriesCount() - 1;
}

void CChartCtrl::RemoveAllSeries() {
  if (ChartView* view = View(Widget(*this))) {
    view->Content().series.clear();
    view->Changed();
  }
}

void CChartCtrl::SetAxisTitle(Axis axis, const char* title) {
  if (ChartView* view = View(Widget(*this))) {
    view->Content().axes[axis].title = title ? title : "";
    view->Changed();
  }
}

void CChartCtrl::SetAxisRange(Axis axis, double minimum, double maximum) {
  if (ChartView* view = View(Widget(*this))) {
    ChartView::Axis& setting = view->Content().axes[axis];
    // The axis range is fixed only when minimum < maximum. A pair such as (0, 0) or (5, 1) is
    // stored but leaves the axis unfixed.
    setting.fixed = minimum < maximum;
    setting.minimum = minimum;
    setting.maximum = maximum;
    view->Changed();
  }
}

void CChartCtrl::SetAxisLabelFormat(Axis axis, const char* format) {
  if (ChartView* view = View(Widget(*this))) {
    // A null format restores "%.0f".
    view->Content().axes[axis].format = format ? format : "%.0f";
    view->Changed();
  }
}

void CChartCtrl::SetCategoryLabelFit(LabelFit fit) {
  if (ChartView* view = View(Widget(*this))) {
    view->Content().uprightLabels = fit == Upright;
    view->Changed();
  }
}

std::vector<std::string> CChartCtrl::GetCategories() const {
  const ChartView* view = View(Widget(*this));
  return view ? view->Content().categories : std::vector<std::string>();
}

int CChartCtrl::GetSeriesCount() const {
  const ChartView* view = View(Widget(*this));
  return view ? static_cast<int>(view->Content().series.size()) : 0;
}

std::vector<double> CChartCtrl::GetSeriesValues(int series) const {
  const ChartView* view = View(Widget(*this));
  // A negative or too-large index gives an empty vector.
  if (!view || series < 0 || series >= GetSeriesCount()) return {};
  return view->Content().series[static_cast<size_t>(series)].values;
}
