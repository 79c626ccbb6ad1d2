#pragma once
// A readable dump of a whole store, one line a record in list order, so that
// tests can compare two stores or check one against the expected text.
#include <string>

class QuestionStore;

class StoreDump {
 public:
  // "0 g3(雑学) f1 [text] a[○] o----" lines (an absent option is "-"), then "counts 1 0 0 0 0".
  static std::string Of(const QuestionStore& store);
};
