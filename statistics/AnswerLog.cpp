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
}

void AnswerLog::Append(const Answer& answer) {
  m_answeredAt.push_back(answer.answeredAt);
  m_question.push_back(answer.question);
  m_kind.push_back(answer.kind);
  m_genre.push_back(answer.genre);
  m_correct.push_back(answer.correct ? 1 : 0);
  m_answerMs.push_back(answer.answerMs);
}

void AnswerLog::Append(const AnswerLog& other) {
  m_answeredAt.insert(m_answeredAt.end(), other.m_answeredAt.begin(), other.m_answeredAt.end());
  m_question.insert(m_question.end(), other.m_question.begin(), other.m_question.end());
  m_kind.insert(m_kind.end(), other.m_kind.begin(), other.m_kind.end());
  m_genre.insert(m_genre.end(), other.m_genre.begin(), other.m_genre.end());
  m_correct.insert(m_correct.end(), other.m_correct.begin(), other.m_correct.end());
  m_answerMs.insert(m_answerMs.end(), other.m_answerMs.begin(), other.m_answerMs.end());
}

template <class T>
void AnswerLog::Permute(std::vector<T>& column, const std::vector<size_t>& order) {
  std::vector<T> sorted;
  sorted.reserve(column.size());
  for (size_t from : order) sorted.push_back(column[from]);
  column.swap(sorted);
}

void AnswerLog::SortByTime() {
  if (std::is_sorted(m_answeredAt.begin(), m_answeredAt.end())) return;
  std::vector<size_t> order(Size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return m_answeredAt[a] < m_answeredAt[b]; });
  Permute(m_answeredAt, order);
  Permute(m_question, order);
  Permute(m_kind, order);
  Permute(m_genre, order);
  Permute(m_correct, order);
  Permute(m_answerMs, order);
}
