#pragma once
// The answers of a history as compact columns: entry i of every column is one
// answer, and the answers stand in the order of their time. HistoryReader fills
// it in one scan of the database; Statistics computes every period's figures
// from it without going back to the file. A million answers take 23 MB.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Answer {
  int64_t answeredAt = 0;  // ms since the Unix epoch, UTC
  int64_t question = 0;    // the question's identity
  uint8_t kind = 0;        // a QuestionKind's number
  uint8_t genre = 0;       // the record's genre byte
  bool correct = false;
  uint32_t answerMs = 0;  // from the question's start to the judging press
};

class AnswerLog {
 public:
  void Reserve(size_t count);
  void Append(const Answer& answer);
  // Appends the other log's answers after these.
  void Append(const AnswerLog& other);
  // Puts the answers in time order, equal times in the order appended. The
  // history is written in time order, so as a rule this only checks.
  void SortByTime();

  size_t Size() const { return m_answeredAt.size(); }
  bool Empty() const { return m_answeredAt.empty(); }
  const std::vector<int64_t>& AnsweredAt() const { return m_answeredAt; }
  const std::vector<int64_t>& Question() const { return m_question; }
  const std::vector<uint8_t>& Kind() const { return m_kind; }
  const std::vector<uint8_t>& Genre() const { return m_genre; }
  const std::vector<uint8_t>& Correct() const { return m_correct; }  // 1 right, 0 wrong
  const std::vector<uint32_t>& AnswerMs() const { return m_answerMs; }

 private:
  template <class T>
  static void Permute(std::vector<T>& column, const std::vector<size_t>& order);

  std::vector<int64_t> m_answeredAt;
  std::vector<int64_t> m_question;
  std::vector<uint8_t> m_kind;
  std::vector<uint8_t> m_genre;
  std::vector<uint8_t> m_correct;
  std::vector<uint32_t> m_answerMs;
};
