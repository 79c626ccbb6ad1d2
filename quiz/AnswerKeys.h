#pragma once
// The keys that answer from the keyboard: which of a question's answer buttons
// a key presses, and the hint each button shows for its keys. Each kind's
// buttons take the digits as the keyboard's top row runs, 1 to 9 and then 0,
// and the letters that its facts name (○×: O and X). Keys are digits and
// upper-case letters; the window maps them.
#include <string>

#include "store/QuestionKind.h"

namespace AnswerKeys {

// Every key that names an answer button of some kind.
std::string AllKeys();

// The button that `key` presses among those of a question of `kind` (0 = the
// first), or -1 when it names none.
int ButtonFor(QuestionKind kind, char key);

// "O/1" on ○×'s first button, "3" on a choice's third, "0" on the tenth small one.
std::string HintFor(QuestionKind kind, int button);

}  // namespace AnswerKeys
