// Not a test: records a made-up answer history for the questions of a working
// folder, for scripts/screenshot-statistics.sh.
//
//   sample_history FOLDER COUNT
//
// Writes COUNT answers to FOLDER/kvz/history.sqlite3 (which must not exist)
// in sittings of about a dozen, a day and a half apart on average, the last
// an hour ago, for the questions
// of FOLDER/kvz/pc.kvz; some questions are harder than others, and a few
// answers are for questions no longer in the file.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "store/QuestionFile.h"
#include "store/QuestionIdentity.h"
#include "tests/support/HistoryFile.h"

namespace {

struct Question {
  int64_t identity;
  uint8_t kind;
  uint8_t genre;
  double rightChance;
};

std::vector<Question> QuestionsOf(const QuestionStore& store, std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<Question> questions;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next)
      questions.push_back({static_cast<int64_t>(QuestionIdentity(*r, store.GenreName(r->genre))),
                           static_cast<uint8_t>(KindNumber(r->kind)), r->genre, 0.35 + 0.6 * unit(random)});
  questions.push_back({123456789, KindNumber(QuestionKind::Ordering), 3, 0.3});  // deleted since
  return questions;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: sample_history FOLDER COUNT\n");
    return 2;
  }
  QuestionStore store;
  QuestionFile file;
  file.Load(store);
  std::mt19937 random(15);
  const std::vector<Question> questions = QuestionsOf(store, random);
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  std::uniform_real_distribution<double> unit(0, 1);
  std::lognormal_distribution<double> time(std::log(3500.0), 0.7);
  const int count = std::atoi(argv[2]);
  std::vector<Answer> answers;
  int64_t at = 0;
  while (static_cast<int>(answers.size()) < count) {
    at += static_cast<int64_t>((2 + unit(random) * 60) * 3600 * 1000);  // the next sitting
    for (int k = 8 + static_cast<int>(unit(random) * 10); k > 0 && static_cast<int>(answers.size()) < count;
         --k) {
      const Question& q =
          questions[static_cast<size_t>(unit(random) * static_cast<double>(questions.size()))];
      const auto ms = static_cast<uint32_t>(std::min(90000.0, time(random)));
      at += ms + 3000;
      answers.push_back({at, q.identity, q.kind, q.genre, unit(random) < q.rightChance, ms});
    }
  }
  const int64_t shift = now - 3600 * 1000 - at;
  for (Answer& answer : answers) answer.answeredAt += shift;
  HistoryFile("kvz/history.sqlite3").Add(answers);
  return 0;
}
