#pragma once
// The five kinds of question. The number indexes the store's lists, its askable
// counts, the type-name table and the editor's tabs.
#include <cstdint>

enum QuestionType : uint8_t {
  TrueFalse = 0,
  FourChoice = 1,
  Association = 2,
  FourCharWord = 3,
  Ordering = 4,
};

constexpr int kQuestionTypeCount = 5;
