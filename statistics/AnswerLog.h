#pragma once
// The answers of a history as compact columns: entry i of every column is one
// answer, and the answers stand in the order of their time. HistoryReader fills
// it in one scan of the database; Statistics computes every period's figures
// from it without going back to the file. A million answers take 25 MB.
// Genres are kept by their names, each name once: an answer holds its name's
// key, the name's place in GenreNames(), in the order the names came.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Answer {
  int64_t answeredAt = 0;  // ms since the Unix epoch, UTC
  int64_t question = 0;    // the question's identity
  uint8_t kind = 0;        // a QuestionKind's number
  uint16_t genre = 0;      // the key of its genre's name (AnswerLog::GenreKey)
  bool correct = false;
  uint32_t answerMs = 0;     // from the question's start to the judging press
  bool interrupted = false;  // a dialog was open meanwhile: answerMs says nothing of the player
};

class AnswerLog {
 public:
  // The genre that no name could be told for (an old answer's) is named "".
  static constexpr const char* kNoGenre = "";
  // Keys go up to 65535; the names beyond that many share the key of kNoGenre.
  static constexpr size_t kMaxGenreNames = UINT16_MAX + 1;

  void Reserve(size_t count);
  void Append(const Answer& answer);
  // Appends the other log's answers after these, their genres' names taken
  // over as keys of this log.
  void Append(const AnswerLog& other);
  // The key of the genre named `name`, the name added when it is new.
  uint16_t GenreKey(std::string_view name);
  // Puts the answers in time order, equal times in the order appended. The
  // history is written in time order, so as a rule this only checks.
  void SortByTime();

  size_t Size() const { return m_answeredAt.size(); }
  bool Empty() const { return m_answeredAt.empty(); }
  const std::vector<int64_t>& AnsweredAt() const { return m_answeredAt; }
  const std::vector<int64_t>& Question() const { return m_question; }
  const std::vector<uint8_t>& Kind() const { return m_kind; }
  const std::vector<uint16_t>& Genre() const { return m_genre; }
  const std::vector<uint8_t>& Correct() const { return m_correct; }  // 1 right, 0 wrong
  const std::vector<uint32_t>& AnswerMs() const { return m_answerMs; }
  const std::vector<uint8_t>& Interrupted() const { return m_interrupted; }  // 1 interrupted, else 0
  // The genres' names by key.
  const std::vector<std::string>& GenreNames() const { return m_genreNames; }

 private:
  template <class T>
  static void Permute(std::vector<T>& column, const std::vector<size_t>& order);

  std::vector<int64_t> m_answeredAt;
  std::vector<int64_t> m_question;
  std::vector<uint8_t> m_kind;
  std::vector<uint16_t> m_genre;
  std::vector<uint8_t> m_correct;
  std::vector<uint32_t> m_answerMs;
  std::vector<uint8_t> m_interrupted;
  std::vector<std::string> m_genreNames;
  std::unordered_map<std::string, uint16_t> m_genreKeys;
};
