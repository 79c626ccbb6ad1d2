#include "app/AnswerRecorder.h"

#include <vector>

#include "platform/base/SystemError.h"
#include "platform/ui/WinApi.h"
#include "res/Messages.h"

HistoryStatus AnswerRecorder::Open() { return m_history.IsOpen() ? HistoryStatus() : m_history.Open(m_path); }

std::string AnswerRecorder::Record(const Quiz::Question& question, bool correct, uint32_t answerMs) {
  HistoryStatus status = Open();
  if (status.Ok())
    status = m_history.Record({WallClockMillis(), question.identity,
                               static_cast<uint8_t>(KindNumber(question.kind)), question.genre, correct,
                               answerMs});
  if (status.Ok() || m_failureSaid) return "";
  m_failureSaid = true;
  return Messages::HistoryNotKept(m_path, Cause(status));
}

std::string AnswerRecorder::Review(QuestionStore& store, ReviewPeriod period) {
  std::vector<uint64_t> missed;
  HistoryStatus status = Open();
  if (status.Ok()) status = m_history.MissedSince(ReviewPeriodStart(period, WallClockMillis()), missed);
  if (!status.Ok()) return Messages::HistoryNotRead(m_path, Cause(status));
  const ReviewCount count = MarkForReview(store, missed);
  return Messages::Reviewed(count.missed, count.set);
}

std::string AnswerRecorder::Cause(const HistoryStatus& status) const {
  switch (status.outcome) {
    case HistoryStatus::NewerVersion:
      return Messages::NewerHistory(status.code);
    case HistoryStatus::DatabaseFailed:
      return Messages::DatabaseError(status.code, status.text);
    default:
      return SystemErrorText(status.code);
  }
}
