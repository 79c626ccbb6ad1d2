#pragma once
// The facts of a question and of its line in a question file that the reader,
// the writer, the editor and the quiz all rely on: where the working folder's
// file lies, the answers of a ○× question, the fixed widths, and which options
// each kind uses.
#include <cstddef>

#include "store/QuestionType.h"

namespace QuestionFormat {

// The working folder's question file.
inline constexpr const char* kQuestionFile = "kvz\\pc.kvz";

// The two answers of a TrueFalse question.
inline constexpr char kTrue[] = "○";
inline constexpr char kFalse[] = "×";

inline constexpr size_t kOfferedBytes = 20;  // FourCharWord: the ten two-byte characters offered
inline constexpr size_t kWordBytes = 8;      // FourCharWord: the four-character answer
inline constexpr size_t kOrderBytes = 4;     // Ordering: the answer's four letters, a to d

// Options a record of the kind holds: the four choices or items, the offered
// characters of a FourCharWord question, none for TrueFalse.
constexpr int UsedOptions(int type) { return type == TrueFalse ? 0 : type == FourCharWord ? 1 : 4; }

}  // namespace QuestionFormat
