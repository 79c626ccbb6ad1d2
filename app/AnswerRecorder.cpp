#include "app/AnswerRecorder.h"

#include <vector>

#include "platform/ui/WinApi.h"
#include "res/Messages.h"

HistoryStatus AnswerRecorder::Open() {
  return m_history.IsOpen() ? HistoryStatus() : m_history.Open(m_path, m_questions);
}

std::string AnswerRecorder::Record(const Quiz::Question& question, const Judgement& judgement) {
  HistoryStatus status = Open();
  if (status.Ok())
    status = m_history.Record({WallClockMillis(), question.identity,
                               static_cast<uint8_t>(KindNumber(question.kind)),
                               m_questions.GenreName(question.genre), judgement.correct, judgement.answerMs,
                               static_cast<int32_t>(judgement.revealedChars),
                               static_cast<int32_t>(judgement.textChars), judgement.interrupted});
  if (status.Ok() || m_failureSaid) return "";
  m_failureSaid = true;
  return Messages::HistoryNotKept(m_path, status.Cause());
}

// A review only reads: with no recording connection open, it reads through
// one of its own that creates nothing.
std::string AnswerRecorder::Review(QuestionStore& store, ReviewPeriod period) {
  AnswerHistory reader;
  AnswerHistory& history = m_history.IsOpen() ? m_history : reader;
  HistoryStatus status = m_history.IsOpen() ? HistoryStatus() : reader.OpenToRead(m_path);
  if (status.outcome == HistoryStatus::Missing) return Messages::NothingToReview();
  std::vector<uint64_t> missed;
  if (status.Ok()) status = history.MissedSince(ReviewPeriodStart(period, WallClockMillis()), missed);
  if (!status.Ok()) return Messages::HistoryNotRead(m_path, status.Cause());
  const ReviewCount count = MarkForReview(store, missed);
  return Messages::Reviewed(count.missed, count.set);
}
