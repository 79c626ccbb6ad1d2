#pragma once
// Reads the answer history as measured and computes the learning figures
// from it on a worker thread of its own, so that a window stays responsive
// while a large history is read. Asking whether it has finished, and showing
// or saying what it gave, are the caller's.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "history/HistoryStatus.h"
#include "statistics/StudyFigures.h"
#include "statistics/StudyHistory.h"

// What a read gave. On failure `status` says why, the history is empty and
// the figures are zeros; after a cancel the figures may be zeros too.
struct StudyRead {
  HistoryStatus status;
  StudyHistory history;
  StudyFigures figures;
};

// The figures of `history` under its memory model's parameters (the fitted
// ones when a fit was kept).
StudyFigures FiguresOf(const StudyHistory& history, double targetRetention,
                       const std::vector<SetQuestion>& set, int64_t nowMs);

class StudyReader {
 public:
  StudyReader() = default;
  ~StudyReader();  // cancels a read under way and waits for it
  StudyReader(const StudyReader&) = delete;
  StudyReader& operator=(const StudyReader&) = delete;

  // Starts reading the history at `programPath` (a program path); once per
  // reader. The figures count the questions of `set` at `nowMs`.
  void Start(std::string programPath, std::vector<SetQuestion> set, double targetRetention, int64_t nowMs);
  bool Started() const { return m_started; }
  // The read in progress is not broken off; the figures after it are skipped.
  void Cancel() { m_cancel = true; }
  bool Finished() const { return m_finished; }
  // Waits for the read to end and hands over what it gave; once.
  StudyRead Take();

 private:
  StudyRead m_read;  // the worker's until m_finished
  std::thread m_worker;
  bool m_started = false;
  std::atomic<bool> m_cancel{false};
  std::atomic<bool> m_finished{false};
};
