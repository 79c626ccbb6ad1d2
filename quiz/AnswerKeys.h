#pragma once
// The keys that answer from the keyboard: which of a question's answer buttons
// a key presses, and the hint each button shows for its keys. ○× takes O and X
// as well as 1 and 2; the kinds with four wide buttons take 1 to 4; the ten
// small buttons of FourCharWord take 1 to 9 and then 0, as the keyboard's top
// row runs. Keys are digits and upper-case letters; the window maps them.
#include <string>

namespace AnswerKeys {

// Every key that names an answer button of some kind.
constexpr char kKeys[] = "0123456789OX";

// The button that `key` presses among those of a question of kind `type`
// (0 = the first), or -1 when it names none, as with no question on show.
int ButtonFor(int type, char key);

// "O/1" on ○×'s first button, "3" on a choice's third, "0" on the tenth small one.
std::string HintFor(int type, int button);

}  // namespace AnswerKeys
