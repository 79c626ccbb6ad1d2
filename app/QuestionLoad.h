#pragma once
// Reads the question file into the store on a worker thread, so that the read
// runs while the toolkit builds the main window. Until Join returns, the store
// and the file are the worker's and nothing else may touch them; from then on
// they are the caller's again. Saying what the read came to is the window's.
#include <future>

#include "store/QuestionFile.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionStore.h"

class QuestionLoad {
 public:
  // OnWorker starts the read at construction on a thread of its own (in Join
  // when no thread can be started). AtJoin reads in Join, on the joining
  // thread: the store stays untouched until the join, for a check that nothing
  // looks at it earlier.
  enum class Run { OnWorker, AtJoin };

  QuestionLoad(QuestionFile& file, QuestionStore& store, Run run = Run::OnWorker);
  // Waits for a read still running, so that the store outlives it.
  ~QuestionLoad() = default;

  // Waits for the read and gives its report; later calls give the same report.
  const QuestionFileReader::Report& Join();

 private:
  std::future<const QuestionFileReader::Report*> m_read;
  const QuestionFileReader::Report* m_report = nullptr;
};
