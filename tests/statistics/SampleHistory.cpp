// Not a test: records a made-up answer history for the questions of a working
// folder, for scripts/screenshot-statistics.sh.
//
//   sample_history FOLDER COUNT
//
// Writes COUNT answers to FOLDER/kvz/history.sqlite3 (which must not exist)
// for the questions of FOLDER/kvz/pc.kvz, about ten a day, the last an hour
// ago (see MadeUpHistory).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "store/QuestionFile.h"
#include "tests/support/HistoryFile.h"
#include "tests/support/MadeUpHistory.h"

int main(int argc, char** argv) {
  const int count = argc == 3 ? std::atoi(argv[2]) : 0;
  if (count <= 0 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: sample_history FOLDER COUNT\n");
    return 2;
  }
  QuestionStore store;
  QuestionFile file;
  file.Load(store);
  std::mt19937_64 random(15);
  const std::vector<MadeUpQuestion> questions = MadeUpQuestions(store, random);
  if (questions.empty()) {
    std::fprintf(stderr, "sample_history: no questions in %s/kvz/pc.kvz\n", argv[1]);
    return 1;
  }
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  HistoryFile("kvz/history.sqlite3")
      .Add(MadeUpAnswers(static_cast<size_t>(count), std::max(1, count / 10), questions, now - 3600 * 1000,
                         random));
  return 0;
}
