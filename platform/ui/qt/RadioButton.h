#pragma once
// The toolkit side of an auto radio button. A click checks it and clears the
// other radio buttons of its group (the dialog's controls from one group start
// to the next); the program's SetCheck touches only the button it names, so
// several can be checked at once, as the program may want.
#include <QRadioButton>

class RadioButton : public QRadioButton {
 public:
  RadioButton(int group, QWidget* parent);

 protected:
  void nextCheckState() override;

 private:
  int m_group;
};
