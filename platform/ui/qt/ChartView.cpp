/*
 * Draws a chart from the Model that callers edit through Content and then report with Changed.
 * Each Rebuild discards every series and axis and builds them again. The category axis comes
 * first, its labels thinned or turned upright to fit the widget's width. Then come one or two
 * value axes, fixed or rounded up from the data, and then each series, attached to the category
 * axis and its own value axis. While HoldRedraw holds, changes only set m_changed, and releasing
 * the hold rebuilds once.
 */
#include "platform/ui/qt/ChartView.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

#include "platform/ui/qt/TextCodec.h"

namespace {

constexpr int kLabelGap = 12;        // pixels between two category labels
constexpr int kUprightLabelGap = 2;  // between two upright ones
constexpr int kValueAxisWidth = 50;  // pixels a value axis takes from the plot's width
constexpr int kSideMargins = 10;
constexpr double kBarWidth = 0.7;  // of a category's width
constexpr int kChartMargin = 2;

// A value axis from 0 to `top` with `ticks` tick lines, 0 included; with no positive value the
// default gives a 0..1 axis with two ticks.
struct Scale {
  double top = 1;
  int ticks = 2;
};

// From 0 to the first multiple of a round step (1, 2 or 5 times a power of
// ten) at or above `largest`, in at most five steps; whole steps for whole values.
Scale RoundScale(double largest, bool whole) {
  if (!(largest > 0)) return {};
  const double rough = largest / 5;
  // With largest 37, rough is 7.4 and power is 1, so the step is 10, the first of 1, 2, 5 and 10
  // times power to reach 7.4; that gives 4 steps, an axis from 0 to 40 and 5 ticks.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (power * factor >= rough) {
      step = power * factor;
      break;
    }
  // With largest 2 the step would be 0.5; whole data raises it to 1, giving 0..2 with 3 ticks.
  if (whole) step = std::max(step, 1.0);
  // The small subtraction keeps a largest value that is already a multiple of the step, such as 40
  // with step 10, from gaining an extra step through rounding error.
  const double steps = std::ceil(largest / step - 1e-9);
  return {steps * step, static_cast<int>(steps) + 1};
}

QString Display(const std::string& bytes) { return TextCodec::ToDisplay(bytes); }

}  // namespace

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
  setRenderHint(QPainter::Antialiasing);
  chart()->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
  chart()->setBackgroundRoundness(0);
  chart()->layout()->setContentsMargins(0, 0, 0, 0);
  chart()->legend()->setAlignment(Qt::AlignBottom);
}

void ChartView::Changed() {
  m_changed = true;
  if (!m_held) Rebuild();
}

void ChartView::HoldRedraw(bool hold) {
  m_held = hold;
  if (!m_held && m_changed) Rebuild();
}

void ChartView::Rebuild() {
  m_changed = false;
  QChart* view = chart();
  view->removeAllSeries();
  // removeAxis only takes the axis off the chart and gives up ownership, so it is deleted here.
  for (QAbstractAxis* axis : view->axes()) {
    view->removeAxis(axis);
    delete axis;
  }
  view->setTitleFont(font());
  view->legend()->setFont(font());
  view->setTitle(Display(m_model.title));
  AddCategoryAxis();
  view->setMargins(QMargins(kChartMargin, kChartMargin, RightMargin(), kChartMargin));
  QValueAxis* left = AddValueAxis(0);
  QValueAxis* right = NeedsRightAxis() ? AddValueAxis(1) : nullptr;
  for (const Series& series : m_model.series) AddSeries(series, series.rightAxis ? right : left);
  view->legend()->setVisible(m_model.series.size() >= 2);
}

bool ChartView::NeedsRightAxis() const {
  return std::any_of(m_model.series.begin(), m_model.series.end(),
                     [](const Series& series) { return series.rightAxis; });
}

// A category's label is centred on it: without a right axis beside the plot,
// the last one needs room for half its width.
int ChartView::RightMargin() const {
  if (NeedsRightAxis() || Upright() || m_model.categories.empty()) return kChartMargin;
  return kChartMargin + QFontMetrics(font()).horizontalAdvance(Display(m_model.categories.back())) / 2;
}

int ChartView::LabelRoom() const {
  return std::max(1, width() - kSideMargins - kValueAxisWidth * (NeedsRightAxis() ? 2 : 1));
}

bool ChartView::Upright() const {
  // Crowded means ShownLabels(false) would hide any label; with no categories both vectors are
  // empty and the labels stay level.
  return m_model.uprightLabels && ShownLabels(false) != std::vector<bool>(m_model.categories.size(), true);
}

std::vector<bool> ChartView::ShownLabels(bool upright) const {
  const int count = static_cast<int>(m_model.categories.size());
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const std::string& label : m_model.categories)
    widest = std::max(widest, metrics.horizontalAdvance(Display(label)));
  const int each = upright ? metrics.height() + kUprightLabelGap : widest + kLabelGap;
  // The ceiling of the labels' total width over the room: 10 labels 60 pixels apart in 250 pixels
  // give every = 3.
  const int every = std::max(1, (count * each + LabelRoom() - 1) / LabelRoom());
  std::vector<bool> shown(static_cast<size_t>(count));
  // Counting from the last always shows the last label: with 10 labels and every = 3, labels 9, 6,
  // 3 and 0 show.
  for (int i = 0; i < count; ++i) shown[static_cast<size_t>(i)] = (count - 1 - i) % every == 0;
  return shown;
}

void ChartView::AddCategoryAxis() {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setLabelsFont(font());
  axis->setGridLineVisible(false);
  axis->setTruncateLabels(false);  // the labels are thinned so that each has room
  const int count = static_cast<int>(m_model.categories.size());
  axis->setStartValue(-0.5);
  // Category i sits at value i with half a category on either side; with no categories the axis
  // still spans one.
  axis->setRange(-0.5, std::max(count, 1) - 0.5);
  const bool upright = Upright();
  if (upright) axis->setLabelsAngle(-90);
  const std::vector<bool> shown = ShownLabels(upright);
  for (int i = 0; i < count; ++i)
    if (shown[static_cast<size_t>(i)]) axis->append(Display(m_model.categories[static_cast<size_t>(i)]), i);
  chart()->addAxis(axis, Qt::AlignBottom);
}

QValueAxis* ChartView::AddValueAxis(int side) {
  const Axis& setting = m_model.axes[side];
  auto* axis = new QValueAxis;
  axis->setTruncateLabels(false);  // a count of a million shows whole
  axis->setLabelsFont(font());
  axis->setTitleFont(font());
  axis->setTitleText(Display(setting.title));
  axis->setLabelFormat(QString::fromLatin1(setting.format.c_str()));
  if (setting.fixed) {
    axis->setRange(setting.minimum, setting.maximum);
    axis->setTickCount(5);
  } else {
    double largest = 0;
    bool whole = true;
    // Only this side's series count, and NaN values are skipped; a side with no positive value
    // keeps largest 0 and the default scale.
    for (const Series& series : m_model.series)
      if (series.rightAxis == (side == 1))
        for (double value : series.values)
          if (!std::isnan(value)) {
            largest = std::max(largest, value);
            whole = whole && value == std::floor(value);
          }
    const Scale scale = RoundScale(largest, whole);
    axis->setRange(0, scale.top);
    axis->setTickCount(scale.ticks);
  }
  chart()->addAxis(axis, side == 0 ? Qt::AlignLeft : Qt::AlignRight);
  return axis;
}

void ChartView::AddSeries(const Series& series, QValueAxis* valueAxis) {
  QAbstractSeries* added = nullptr;
  const size_t count = std::min(series.values.size(), m_model.categories.size());
  if (series.line) {
    auto* line = new QLineSeries;
    line->setName(Display(series.name));
    line->setPointsVisible(true);  // a lone value shows too
    for (size_t i = 0; i < count; ++i)
      if (!std::isnan(series.values[i])) line->append(static_cast<double>(i), series.values[i]);
    added = line;
  } else {
    auto* set = new QBarSet(Display(series.name));
    // A bar set's values are positional, so a missing value is kept as 0 to leave later bars on
    // their own categories.
    for (size_t i = 0; i < count; ++i) set->append(std::isnan(series.values[i]) ? 0 : series.values[i]);
    auto* bars = new QBarSeries;
    bars->setBarWidth(kBarWidth);
    bars->append(set);
    added = bars;
  }
  chart()->addSeries(added);
  // The only horizontal axis is the category axis that Rebuild adds before any series.
  added->attachAxis(chart()->axes(Qt::Horizontal).front());
  added->attachAxis(valueAxis);
}
