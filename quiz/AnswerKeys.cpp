#include "quiz/AnswerKeys.h"

namespace {

// The digit of each button, in button order.
constexpr char kDigits[] = "1234567890";

// The button that a character names among the first `count` of `keys`.
int ButtonAmong(std::string_view keys, char key, int count) {
  const size_t button = keys.substr(0, count).find(key);
  return button == std::string_view::npos ? -1 : static_cast<int>(button);
}

}  // namespace

namespace AnswerKeys {

std::string AllKeys() {
  std::string keys = kDigits;
  for (QuestionKind kind : kKinds)
    for (char letter : FactsOf(kind).letterKeys)
      if (keys.find(letter) == std::string::npos) keys += letter;
  return keys;
}

int ButtonFor(QuestionKind kind, char key) {
  const KindFacts& facts = FactsOf(kind);
  const int byLetter = ButtonAmong(facts.letterKeys, key, facts.buttons);
  return byLetter >= 0 ? byLetter : ButtonAmong(kDigits, key, facts.buttons);
}

std::string HintFor(QuestionKind kind, int button) {
  const std::string_view letters = FactsOf(kind).letterKeys;
  const std::string digit(1, kDigits[button]);
  if (static_cast<size_t>(button) < letters.size()) return std::string(1, letters[button]) + "/" + digit;
  return digit;
}

}  // namespace AnswerKeys
