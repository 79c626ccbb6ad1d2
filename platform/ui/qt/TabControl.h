#pragma once
// The toolkit side of a tab control: a row of tabs over a framed panel that
// other controls of the dialog lie on. Only the user's choice of a tab is
// reported (the bar's currentChanged); the program's own changes block it.
#include <QTabBar>
#include <QWidget>

class TabControl : public QWidget {
 public:
  explicit TabControl(QWidget* parent);
  QTabBar* Bar() const { return m_bar; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* m_bar;
};
