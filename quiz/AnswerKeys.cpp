#include "quiz/AnswerKeys.h"

#include "store/QuestionType.h"

namespace {

// The digit of each button, in button order.
constexpr char kDigits[] = "1234567890";

// The button that a digit names among the first `count`.
int DigitButton(char key, int count) {
  for (int button = 0; button < count; ++button)
    if (kDigits[button] == key) return button;
  return -1;
}

}  // namespace

namespace AnswerKeys {

int ButtonFor(int type, char key) {
  switch (type) {
    case TrueFalse:
      return key == 'O' ? 0 : key == 'X' ? 1 : DigitButton(key, 2);
    case FourChoice:
    case Association:
    case Ordering:
      return DigitButton(key, 4);
    case FourCharWord:
      return DigitButton(key, 10);
  }
  return -1;
}

std::string HintFor(int type, int button) {
  const std::string digit(1, kDigits[button]);
  if (type == TrueFalse) return (button == 0 ? "O/" : "X/") + digit;
  return digit;
}

}  // namespace AnswerKeys
