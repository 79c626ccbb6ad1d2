#pragma once
// What the editor's fields hold, as CP932 texts, so that filling them from a
// question and building a question from them can be done without a window.
#include <string>

struct EditorFields {
  std::string question;        // the question field, with the line breaks it shows
  std::string choices[4];      // choices, items, or the offered characters and the word
  std::string hints[4];        // the four hints of an Association question
  std::string orderingAnswer;  // the answer letters of an Ordering question
  bool marks[4] = {};          // the answer marks (radio buttons)
  int genre = -1;              // the genre box's selection, -1 for none
  bool ask = false;            // "出題する"
};
