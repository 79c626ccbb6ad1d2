#pragma once
// Reads the question file into the store, on a worker thread once Start asks
// for it, so that the read runs while the toolkit starts and builds the main
// window; without Start, Join reads on the joining thread. From Start until
// Join returns, the store and the file are the worker's and nothing else may
// touch them. Saying what the read came to is the window's.
#include <future>

#include "store/QuestionFile.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionStore.h"

class QuestionLoad {
 public:
  QuestionLoad(QuestionFile& file, QuestionStore& store) : m_file(file), m_store(store) {}
  // Waits for a read still running, so that the store outlives it.
  ~QuestionLoad() = default;

  // Starts the read on a thread of its own (a thread that cannot be started
  // leaves the read to Join). Once, before Join.
  void Start();
  // Waits for the read, or reads now when none was started, and gives its
  // report; later calls give the same report.
  const QuestionFileReader::Report& Join();

 private:
  QuestionFile& m_file;
  QuestionStore& m_store;
  std::future<const QuestionFileReader::Report*> m_read;
  const QuestionFileReader::Report* m_report = nullptr;
};
