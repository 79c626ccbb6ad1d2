#pragma once
// The facts of a question and of its line in a question file that the reader,
// the writer, the editor and the quiz all rely on: where the working folder's
// file lies, the answers of a ○× question and the fixed widths. What differs
// from kind to kind is in QuestionKind's table.
#include <cstddef>

namespace QuestionFormat {

// The working folder's question file.
inline constexpr const char* kQuestionFile = "kvz\\pc.kvz";

// The two answers of a TrueFalse question.
inline constexpr char kTrue[] = "○";
inline constexpr char kFalse[] = "×";

inline constexpr size_t kOfferedBytes = 20;  // FourCharWord: the ten two-byte characters offered
inline constexpr size_t kWordBytes = 8;      // FourCharWord: the four-character answer
inline constexpr size_t kOrderBytes = 4;     // Ordering: the answer's four letters, a to d

}  // namespace QuestionFormat
