#pragma once
// The kinds of question, and in one table what each kind is: its keyword, the
// fields of its records, its answer buttons and keys, and its form in the
// editor. What a kind does with those (how its line is read and written, how
// it is laid out and judged, how the editor fills and checks its form) is a
// switch over the kinds in the code that does it; the compiler names every
// such switch that misses a kind.
//
// A kind's number (0 to 4) is kept in answer histories and indexes the
// store's lists and the editor's tabs: it never changes.
#include <cstdint>
#include <string_view>

// What a record of each kind holds:
//   TrueFalse     text, answer "○" or "×"
//   FourChoice    text, options 0-3, answer a copy of the correct option
//   Association   text "hint1\$\$\#hint2\$\$\#hint3\$\$\#hint4\$\$\#", as FourChoice
//   FourCharWord  text, option 0 the 20 bytes offered, answer the 8-byte word
//   Ordering      text, options 0-3 the items a-d, answer four letters "cadb"
enum class QuestionKind : uint8_t {
  TrueFalse = 0,
  FourChoice = 1,
  Association = 2,
  FourCharWord = 3,
  Ordering = 4,
};

inline constexpr int kKindCount = 5;

// Every kind, in number order: kKinds[n] is the kind numbered n.
inline constexpr QuestionKind kKinds[kKindCount] = {
    QuestionKind::TrueFalse,    QuestionKind::FourChoice, QuestionKind::Association,
    QuestionKind::FourCharWord, QuestionKind::Ordering,
};

constexpr int KindNumber(QuestionKind kind) { return static_cast<int>(kind); }

// The editor's fields for a question of the kind, besides the genre box and
// "出題する". The question field shows unless the text holds hints, which have
// four fields of their own.
struct EditorForm {
  int marks;         // answer marks (radio buttons), from the first
  int fields;        // text fields, from the first: choices, items, or the offered characters and the word
  bool orderAnswer;  // the field of an answer's letters
};

struct KindFacts {
  // The kind's text in a question file, on the editor's tab and in the statistics.
  const char* keyword;
  // Options its records use: choices, items, or the characters offered.
  int options;
  // The text is four hints, each followed by "\$\$\#".
  bool hintsInText;
  // Its answer buttons: this many of the wide ones or, when `small`, of the small ones.
  int buttons;
  bool small;
  // Keys beside the digits that press the buttons in turn ("OX": O the first).
  std::string_view letterKeys;
  EditorForm form;
};

const KindFacts& FactsOf(QuestionKind kind);

inline const char* KindName(QuestionKind kind) { return FactsOf(kind).keyword; }
