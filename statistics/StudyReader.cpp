/*
 * FiguresOf computes the figures under the history's stored model parameters. StudyReader runs the
 * read and that computation on one thread, which Start launches once and which Take or the
 * destructor joins before m_read is used.
 */
#include "statistics/StudyReader.h"

#include <cassert>

StudyFigures FiguresOf(const StudyHistory& history, double targetRetention,
                       const std::vector<SetQuestion>& set, int64_t nowMs) {
  return StudyStatistics::Compute(history.answers, history.reviews, MemoryModel(history.fitted.parameters),
                                  targetRetention, set, nowMs);
}

StudyReader::~StudyReader() {
  Cancel();
  if (m_worker.joinable()) m_worker.join();
}

void StudyReader::Start(std::string programPath, std::vector<SetQuestion> set, double targetRetention,
                        int64_t nowMs) {
  assert(!m_started);
  m_started = true;
  m_worker =
      std::thread([this, programPath = std::move(programPath), set = std::move(set), targetRetention, nowMs] {
        m_read.status = m_read.history.Read(programPath);
        // Cancel is checked only after the read, so it skips the figures but never the read.
        if (m_read.status.Ok() && !m_cancel)
          m_read.figures = FiguresOf(m_read.history, targetRetention, set, nowMs);
        m_finished = true;
      });
}

StudyRead StudyReader::Take() {
  assert(m_started);
  if (m_worker.joinable()) m_worker.join();
  return std::move(m_read);
}
