#pragma once
// The toolkit side of a chart control. It keeps what the program set, as it
// was set, and rebuilds its chart from that after every change: the category
// axis along the bottom (its labels turned upright or thinned to every n-th
// when they would crowd), a value axis on the left and, when a series asks for it, one on the
// right, then the series.
#include <QChartView>
#include <QValueAxis>

#include <string>
#include <vector>

class ChartView : public QChartView {
 public:
  struct Series {
    bool line = false;  // bars otherwise
    std::string name;
    std::vector<double> values;  // one a category; NaN for none
    bool rightAxis = false;
  };
  struct Axis {
    std::string title;
    std::string format = "%.0f";
    bool fixed = false;
    double minimum = 0;
    double maximum = 0;
  };
  struct Model {
    std::string title;
    std::vector<std::string> categories;
    std::vector<Series> series;
    Axis axes[2];                // left, right
    bool uprightLabels = false;  // crowded category labels turn upright before they thin out
  };

  explicit ChartView(QWidget* parent);
  Model& Content() { return m_model; }
  const Model& Content() const { return m_model; }
  // The content changed: the chart is rebuilt now, or when the redraw is no
  // longer held.
  void Changed();
  void HoldRedraw(bool hold);

 private:
  void Rebuild();
  bool NeedsRightAxis() const;
  void AddCategoryAxis();
  // Whether the labels stand upright: asked for, and crowded side by side.
  bool Upright() const;
  // The labels shown: every n-th, counted back from the last, so that none
  // crowds the next, side by side or upright.
  std::vector<bool> ShownLabels(bool upright) const;
  // The pixels along the bottom that the labels share.
  int LabelRoom() const;
  int RightMargin() const;
  QValueAxis* AddValueAxis(int side);
  void AddSeries(const Series& series, QValueAxis* valueAxis);

  Model m_model;
  bool m_held = false;
  bool m_changed = false;
};
