#pragma once
// Lets into a one-line field only text that CP932 can hold, shown as CP932
// will hand it back; optionally turns letters to lower case as they come in.
#include <QValidator>

class Cp932Validator : public QValidator {
 public:
  Cp932Validator(bool lowerCase, QObject* parent) : QValidator(parent), m_lowerCase(lowerCase) {}
  State validate(QString& input, int& position) const override;

 private:
  bool m_lowerCase;
};
