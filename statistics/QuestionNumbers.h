#pragma once
// Numbers the questions met in a period 0, 1, 2... in the order they are first
// met, so that their figures can lie in plain arrays. A long history holds
// hundreds of thousands of questions: the numbers are kept in one open table
// of slots rather than a node for each question.
#include <cstddef>
#include <cstdint>
#include <vector>

class QuestionNumbers {
 public:
  // The number of the question with this identity; `added` says whether it
  // was met for the first time, and took the next number.
  uint32_t NumberOf(int64_t identity, bool& added);
  size_t Size() const { return m_size; }

 private:
  static constexpr uint32_t kFree = UINT32_MAX;
  struct Slot {
    int64_t identity = 0;
    uint32_t number = kFree;
  };

  size_t SlotOf(int64_t identity) const;
  void Grow();

  std::vector<Slot> m_slots = std::vector<Slot>(1024);  // a power of two, at most half taken
  size_t m_size = 0;
};
