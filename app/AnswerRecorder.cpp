/*
 * Opens the answer history only when the first judgement needs it, turns each judgement into a
 * row, and serves reviews through a read-only reader when no recording connection is open. Every
 * call hands back the message for the window, "" for none.
 */
#include "app/AnswerRecorder.h"

#include <vector>

#include "history/Review.h"
#include "platform/ui/WinApi.h"
#include "res/Messages.h"

HistoryStatus AnswerRecorder::Open() {
  // Open is tried again on every Record until it succeeds, so a later judgement retries after a
  // failure.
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
  // Success, or a failure already said this run, gives "", so only the first failure's cause
  // reaches the window.
  if (status.Ok() || m_failureSaid) return "";
  m_failureSaid = true;
  return Messages::HistoryNotKept(m_path, status.Cause());
}

HistoryStatus AnswerRecorder::Read(const std::function<HistoryStatus(AnswerHistory&)>& read) {
  if (m_history.IsOpen()) return read(m_history);
  AnswerHistory reader;
  // A separate reader leaves the recording connection unopened, so a review creates no history.
  const HistoryStatus status = reader.OpenToRead(m_path);
  return status.Ok() ? read(reader) : status;
}

// A review only reads.
std::string AnswerRecorder::Review(QuestionStore& store, Period period) {
  std::vector<uint64_t> missed;
  const HistoryStatus status = Read([&](AnswerHistory& history) {
    return history.MissedSince(PeriodStart(period, WallClockMillis()), missed);
  });
  // A missing history is no failure here: it only means nothing was answered yet.
  if (status.outcome == HistoryStatus::Missing) return Messages::NothingToReview();
  if (!status.Ok()) return Messages::HistoryNotRead(m_path, status.Cause());
  const ReviewCount count = MarkForReview(store, missed);
  return Messages::Reviewed(count.missed, count.set);
}
