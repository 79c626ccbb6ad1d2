#pragma once
// The toolkit side of a list view. The dialog hears of each row whose
// selection or data changes through the model; besides, after each click or
// key that moved the focus or changed the selection, the list reports the row
// that holds the focus, last. The toolkit moves the focus at a press and
// narrows a selection at the release, so without this last word the dialog
// would end on a row that lost the selection instead of the row the user
// ended on.
#include <QTreeWidget>

#include <functional>

class ListView : public QTreeWidget {
 public:
  explicit ListView(QWidget* parent);
  // `report` gets the focused row's index after such an input.
  void ReportFocusedRow(std::function<void(int row)> report) { m_report = std::move(report); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Runs the toolkit's handling of one input, then reports as said above.
  void Handle(const std::function<void()>& input);

  std::function<void(int row)> m_report;
  int m_selectionChanges = 0;
};
