// The chart control on a template of its own: its series as set and as the
// toolkit's chart holds them, the axes' scales from one value to many, the
// second axis, and the category labels thinning out in a narrow chart.
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/CChartCtrl.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/qt/Automation.h"
#include "platform/ui/qt/TextCodec.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestResources.h"

namespace {

// The id of the template that SetUp installs, which the window is built from.
constexpr int kChartDialog = 9001;
constexpr int kWide = 100;    // 600 px wide
constexpr int kNarrow = 101;  // 225 px wide

// Built once: a single dialog template holding the two chart controls, with the other three parts
// of the table empty.
const ResourceTable& ChartResources() {
  static const ResourceTable table{{{kChartDialog,
                                     "chart",
                                     420,
                                     240,
                                     "MS Shell Dlg",
                                     8,
                                     0,
                                     0,
                                     {{kWide, ControlKind::Chart, "", 10, 10, 400, 120, 0},
                                      {kNarrow, ControlKind::Chart, "", 10, 140, 150, 90, 0}}}},
                                   {},
                                   {},
                                   {}};
  return table;
}

// DDX_Control binds each member to its control by id, so calls on wide and narrow reach the charts
// the template made.
class ChartWindow : public CDialog {
 public:
  ChartWindow() : CDialog(kChartDialog) {}
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kWide, wide);
    DDX_Control(dx, kNarrow, narrow);
  }
  CChartCtrl wide;
  CChartCtrl narrow;
};

class ChartTest : public WindowTest {
 protected:
  // The table has to be installed before the driver opens the window, or the window would be built
  // from another template.
  void SetUp() override {
    Resources::Install(ChartResources());
    ASSERT_TRUE(driver.Open(window));
  }
  // The base teardown runs first, while this table is still in place; the shared table then comes
  // back for later tests.
  void TearDown() override {
    WindowTest::TearDown();
    Resources::Install(WindowTestResources());
  }

  QChart* Chart(int id) { return static_cast<QChartView*>(Automation::Control(window, id))->chart(); }
  // Returns nullptr when no vertical axis sits on that side, which is how the tests check that the
  // right axis is absent.
  QValueAxis* ValueAxis(int id, Qt::Alignment side) {
    for (QAbstractAxis* axis : Chart(id)->axes(Qt::Vertical))
      if (axis->alignment() == side) return static_cast<QValueAxis*>(axis);
    return nullptr;
  }
  // Reads the labels the toolkit's category axis actually holds, which after thinning can be fewer
  // than GetCategories returns.
  std::vector<std::string> ShownLabels(int id) {
    std::vector<std::string> labels;
    auto* axis = static_cast<QCategoryAxis*>(Chart(id)->axes(Qt::Horizontal).front());
    for (const QString& label : axis->categoriesLabels()) labels.push_back(label.toStdString());
    return labels;
  }

  ChartWindow window;
};

TEST_F(ChartTest, BarsOnTheLeftAxisAndALineOnTheRightAsSet) {
  EXPECT_EQ(driver.Look(window, kWide).kind, "chart");
  window.wide.SetTitle("回答数と正解率");
  window.wide.SetCategories({"6/1", "6/2", "6/3"});
  EXPECT_EQ(window.wide.AddSeries(CChartCtrl::Bars, "回答数", {12, 0, 30}), 0);
  EXPECT_EQ(
      window.wide.AddSeries(CChartCtrl::Line, "正解率", {75, CChartCtrl::kNoValue}, CChartCtrl::RightAxis),
      1);
  window.wide.SetAxisRange(CChartCtrl::RightAxis, 0, 100);
  window.wide.SetAxisLabelFormat(CChartCtrl::RightAxis, "%.0f%%");

  EXPECT_EQ(window.wide.GetCategories(), (std::vector<std::string>{"6/1", "6/2", "6/3"}));
  ASSERT_EQ(window.wide.GetSeriesCount(), 2);
  EXPECT_EQ(window.wide.GetSeriesValues(0), (std::vector<double>{12, 0, 30}));
  const std::vector<double> shares = window.wide.GetSeriesValues(1);
  ASSERT_EQ(shares.size(), 3u);  // filled up to the categories
  EXPECT_EQ(shares[0], 75);
  EXPECT_TRUE(std::isnan(shares[1]) && std::isnan(shares[2]));

  QChart* chart = Chart(kWide);
  EXPECT_EQ(chart->title(), TextCodec::ToDisplay("回答数と正解率"));
  ASSERT_EQ(chart->series().size(), 2);
  auto* bars = qobject_cast<QBarSeries*>(chart->series()[0]);
  ASSERT_TRUE(bars);
  ASSERT_EQ(bars->barSets().size(), 1);
  const QBarSet* set = bars->barSets()[0];
  EXPECT_EQ(set->count(), 3);
  EXPECT_EQ(set->at(2), 30);
  auto* line = qobject_cast<QLineSeries*>(chart->series()[1]);
  ASSERT_TRUE(line);
  // Empty values become no point at all, so only index 0 is drawn.
  EXPECT_EQ(line->points(), (QList<QPointF>{{0, 75}}));  // no point where there is no value
  QValueAxis* right = ValueAxis(kWide, Qt::AlignRight);
  ASSERT_TRUE(right);
  EXPECT_TRUE(line->attachedAxes().contains(right));
  EXPECT_EQ(right->max(), 100);
  EXPECT_EQ(right->labelFormat().toStdString(), "%.0f%%");
  QValueAxis* left = ValueAxis(kWide, Qt::AlignLeft);
  EXPECT_TRUE(bars->attachedAxes().contains(left));
  // The largest bar is 30, already a round top, so the left axis stops there.
  EXPECT_EQ(left->max(), 30);
  // Shown here with two series; each one-series case in AxisScale expects it hidden.
  EXPECT_TRUE(chart->legend()->isVisible());
  EXPECT_EQ(ShownLabels(kWide), (std::vector<std::string>{"6/1", "6/2", "6/3"}));
}

// The largest value, and the left axis that shows it: its top and tick count.
struct ScaleCase {
  const char* name;
  std::vector<double> values;
  double top;
  int ticks;
};

// googletest prints a case through this, so failures show its name only.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

// The ticks split zero to the top into equal steps. For example, 2700 rounds to 3000 with ticks at
// 0, 1000, 2000 and 3000; 7 rounds to 8 with steps of 2; a million uses steps of 200000; 0.3 uses
// steps of 0.1.
const ScaleCase kScales[] = {
    {"no_value_above_zero", {0, CChartCtrl::kNoValue}, 1, 2},
    {"one", {1}, 1, 2},
    {"three", {3, 1}, 3, 4},
    {"seven", {7}, 8, 5},
    {"thousands", {2700, 12}, 3000, 4},
    {"a_million", {1000000}, 1000000, 6},
    {"fractions", {0.3}, 0.3, 4},
};

class AxisScale : public ChartTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(AxisScale, RunsFromZeroToARoundTop) {
  const ScaleCase& c = GetParam();
  // One category per value, since values beyond the categories are left out.
  window.wide.SetCategories(std::vector<std::string>(c.values.size(), "x"));
  window.wide.AddSeries(CChartCtrl::Bars, "n", c.values);
  QValueAxis* left = ValueAxis(kWide, Qt::AlignLeft);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->min(), 0);
  // Compared within floating-point rounding, which the 0.3 case needs.
  EXPECT_DOUBLE_EQ(left->max(), c.top);
  EXPECT_EQ(left->tickCount(), c.ticks);
  EXPECT_FALSE(ValueAxis(kWide, Qt::AlignRight));  // no series asked for it
  EXPECT_FALSE(Chart(kWide)->legend()->isVisible());
}

// Each test is named after its case, which works because the names use underscores only.
INSTANTIATE_TEST_SUITE_P(Chart, AxisScale, ::testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

// Thirty labels on the 150-unit chart. The shown labels keep an equal step and end on 6/30; with a
// step of 7, for example, they would be 6/2, 6/9, 6/16, 6/23 and 6/30. substr(2) takes the day
// after "6/".
TEST_F(ChartTest, CrowdedLabelsThinOutCountedBackFromTheLast) {
  std::vector<std::string> days;
  for (int day = 1; day <= 30; ++day) days.push_back("6/" + std::to_string(day));
  window.narrow.SetCategories(days);
  window.narrow.AddSeries(CChartCtrl::Bars, "n", std::vector<double>(30, 1));
  const std::vector<std::string> shown = ShownLabels(kNarrow);
  ASSERT_GE(shown.size(), 2u);
  EXPECT_LT(shown.size(), 10u);
  EXPECT_EQ(shown.back(), "6/30");
  const int every =
      std::stoi(shown[shown.size() - 1].substr(2)) - std::stoi(shown[shown.size() - 2].substr(2));
  for (size_t i = 1; i < shown.size(); ++i)
    EXPECT_EQ(std::stoi(shown[i].substr(2)) - std::stoi(shown[i - 1].substr(2)), every);
  // Thinning is worked out again for each new set of categories.
  window.narrow.SetCategories({"6/1", "6/2", "6/3"});  // room enough for these
  EXPECT_EQ(ShownLabels(kNarrow), (std::vector<std::string>{"6/1", "6/2", "6/3"}));
}

// Asked to name each category, crowded labels stand upright; labels with
// room enough, and far too many, stay as they would.
TEST_F(ChartTest, UprightLabelsNameEachCategory) {
  const std::vector<std::string> ranges = {"0-1", "1-2", "2-3", "3-5", "5-7", "7-10", "10-15", "15-20"};
  window.narrow.SetCategoryLabelFit(CChartCtrl::Upright);
  window.narrow.SetCategories(ranges);
  window.narrow.AddSeries(CChartCtrl::Bars, "n", std::vector<double>(ranges.size(), 1));
  auto* axis = static_cast<QCategoryAxis*>(Chart(kNarrow)->axes(Qt::Horizontal).front());
  EXPECT_EQ(ShownLabels(kNarrow), ranges);
  // -90 degrees: turned upright so that all eight fit.
  EXPECT_EQ(axis->labelsAngle(), -90);
  window.narrow.SetCategories({"a", "b"});
  axis = static_cast<QCategoryAxis*>(Chart(kNarrow)->axes(Qt::Horizontal).front());
  EXPECT_EQ(ShownLabels(kNarrow), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(axis->labelsAngle(), 0);
  window.narrow.SetCategories(std::vector<std::string>(200, "x"));
  // Even upright, 200 labels do not fit, so they thin out as before.
  EXPECT_LT(ShownLabels(kNarrow).size(), 200u);
}

TEST_F(ChartTest, AHeldRedrawShowsTheChangesWhenReleased) {
  window.wide.SetCategories({"a", "b"});
  // While redraw is held, the control keeps what is set but leaves the toolkit's chart untouched
  // until redraw is released.
  window.wide.SetRedraw(FALSE);
  window.wide.SetTitle("t");
  window.wide.AddSeries(CChartCtrl::Bars, "n", {1, 2});
  EXPECT_EQ(window.wide.GetSeriesCount(), 1);  // kept as set
  EXPECT_TRUE(Chart(kWide)->series().isEmpty());
  EXPECT_TRUE(Chart(kWide)->title().isEmpty());
  window.wide.SetRedraw(TRUE);
  EXPECT_EQ(Chart(kWide)->series().size(), 1);
  EXPECT_EQ(Chart(kWide)->title(), QStringLiteral("t"));
}

TEST_F(ChartTest, NewCategoriesRemoveTheSeries) {
  window.wide.SetCategories({"a", "b"});
  window.wide.AddSeries(CChartCtrl::Bars, "n", {1, 2});
  // New categories remove every series, both in the control and in the chart.
  window.wide.SetCategories({"c"});
  EXPECT_EQ(window.wide.GetSeriesCount(), 0);
  EXPECT_TRUE(Chart(kWide)->series().isEmpty());
  // Two values against one category: the second value is dropped.
  window.wide.AddSeries(CChartCtrl::Line, "m", {5, 6});  // beyond the categories: left out
  EXPECT_EQ(window.wide.GetSeriesValues(0), std::vector<double>{5});
  window.wide.RemoveAllSeries();
  EXPECT_EQ(window.wide.GetSeriesCount(), 0);
}

}  // namespace
