/*
 * Lower-cases the text if asked, rejects what TextCodec::Normalize refuses, and otherwise replaces
 * the input with the normalized text, keeping the cursor within it.
 */
#include "platform/ui/qt/Cp932Validator.h"

#include <algorithm>

#include "platform/ui/qt/TextCodec.h"

QValidator::State Cp932Validator::validate(QString& input, int& position) const {
  QString text = m_lowerCase ? input.toLower() : input;
  if (!TextCodec::Normalize(text)) return Invalid;
  position = std::min(position, static_cast<int>(text.size()));
  input = text;
  return Acceptable;
}
