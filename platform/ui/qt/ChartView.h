#pragma once
// The toolkit side of a chart control. It keeps what the program set, as it
// was set, and rebuilds its chart from that after every change: the category
// axis along the bottom (its labels thinned to every n-th when they would
// crowd), a value axis on the left and, when a series asks for it, one on the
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
    Axis axes[2];  // left, right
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
  // The labels shown: every n-th, counted back from the last, so that none crowds the next.
  std::vector<bool> ShownLabels() const;
  QValueAxis* AddValueAxis(int side);
  void AddSeries(const Series& series, QValueAxis* valueAxis);

  Model m_model;
  bool m_held = false;
  bool m_changed = false;
};
