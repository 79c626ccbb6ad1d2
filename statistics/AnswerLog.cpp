/*
 * Keeps answers as parallel columns, one entry per answer in each, so every change must touch all
 * seven columns alike. Genre names are interned: GenreKey gives each new name the next key, and
 * appending another log remaps that log's keys by name through this log's GenreKey. SortByTime
 * reorders every column with one stable index order.
 */
#include "statistics/AnswerLog.h"

#include <algorithm>
#include <numeric>

void AnswerLog::Reserve(size_t count) {
  m_answeredAt.reserve(count);
  m_question.reserve(count);
  m_kind.reserve(count);
  m_genre.reserve(count);
  m_correct.reserve(count);
  m_answerMs.reserve(count);
  m_interrupted.reserve(count);
}

void AnswerLog::Append(const Answer& answer) {
  m_answeredAt.push_back(answer.answeredAt);
  m_question.push_back(answer.question);
  m_kind.push_back(answer.kind);
  m_genre.push_back(answer.genre);
  m_correct.push_back(answer.correct ? 1 : 0);
  m_answerMs.push_back(answer.answerMs);
  m_interrupted.push_back(answer.interrupted ? 1 : 0);
}

void AnswerLog::Append(const AnswerLog& other) {
  std::vector<uint16_t> keys;
  // keys[k] is this log's key for the other log's name k.
  for (const std::string& name : other.m_genreNames) keys.push_back(GenreKey(name));
  m_answeredAt.insert(m_answeredAt.end(), other.m_answeredAt.begin(), other.m_answeredAt.end());
  m_question.insert(m_question.end(), other.m_question.begin(), other.m_question.end());
  m_kind.insert(m_kind.end(), other.m_kind.begin(), other.m_kind.end());
  // A genre key past the other log's names has no name to remap, so it is copied unchanged.
  for (uint16_t genre : other.m_genre) m_genre.push_back(genre < keys.size() ? keys[genre] : genre);
  m_correct.insert(m_correct.end(), other.m_correct.begin(), other.m_correct.end());
  m_answerMs.insert(m_answerMs.end(), other.m_answerMs.begin(), other.m_answerMs.end());
  m_interrupted.insert(m_interrupted.end(), other.m_interrupted.begin(), other.m_interrupted.end());
}

// The last key is kept for kNoGenre, so that it is free when all others are taken.
uint16_t AnswerLog::GenreKey(std::string_view name) {
  std::string key(name);
  // Once 65535 names exist, any new name maps to kNoGenre, which takes the last key, 65535, if it
  // is not yet a name. Names already known keep their keys.
  if (m_genreNames.size() >= kMaxGenreNames - 1 && m_genreKeys.count(key) == 0) key = kNoGenre;
  // A new name gets the current count as its key: the first name 0, the next 1.
  const auto [entry, added] = m_genreKeys.try_emplace(key, static_cast<uint16_t>(m_genreNames.size()));
  if (added) m_genreNames.push_back(key);
  return entry->second;
}

template <class T>
void AnswerLog::Permute(std::vector<T>& column, const std::vector<size_t>& order) {
  std::vector<T> sorted;
  sorted.reserve(column.size());
  // Entry k of the result is column[order[k]].
  for (size_t from : order) sorted.push_back(column[from]);
  column.swap(sorted);
}

void AnswerLog::SortByTime() {
  // When the answers are already in order, nothing is copied.
  if (std::is_sorted(m_answeredAt.begin(), m_answeredAt.end())) return;
  std::vector<size_t> order(Size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return m_answeredAt[a] < m_answeredAt[b]; });
  // One order for every column keeps each answer's entries in line.
  Permute(m_answeredAt, order);
  Permute(m_question, order);
  Permute(m_kind, order);
  Permute(m_genre, order);
  Permute(m_correct, order);
  Permute(m_answerMs, order);
  Permute(m_interrupted, order);
}
