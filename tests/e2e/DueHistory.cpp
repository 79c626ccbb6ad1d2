// Not a test: writes the answer history that due_flags_e2e.sh starts from.
//
//   due_history FOLDER DUE RECENT
//
// Records one right answer for each of the first DUE questions of
// FOLDER/kvz/pc.kvz (the store's order: by kind, then as the store holds
// them) 30 days ago, when their chance of recall has fallen to about 67 %
// (due at any target), and for the next RECENT ones an hour ago (not due);
// the rest stay new. FOLDER/kvz/history.sqlite3 must not exist.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "store/QuestionFile.h"
#include "store/QuestionIdentity.h"
#include "tests/support/HistoryFile.h"

int main(int argc, char** argv) {
  if (argc != 4 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: due_history FOLDER DUE RECENT\n");
    return 2;
  }
  QuestionStore store;
  QuestionFile file;
  file.Load(store);
  const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  const int64_t hour = 3600 * 1000;
  const int due = std::atoi(argv[2]), recent = std::atoi(argv[3]);
  std::vector<Answer> answers;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next) {
      const int k = static_cast<int>(answers.size());
      if (k >= due + recent) break;
      answers.push_back({now - (k < due ? 30 * 24 * hour : hour),
                         static_cast<int64_t>(QuestionIdentity(*r, store.GenreName(r->genre))),
                         static_cast<uint8_t>(KindNumber(kind)), r->genre, true, 3000});
    }
  HistoryFile("kvz/history.sqlite3").Add(answers);
  return 0;
}
