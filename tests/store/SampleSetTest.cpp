// The question set that the program starts with when a working folder has none.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/base/ProgramPath.h"
#include "store/QuestionFileReader.h"

namespace {

const std::string kSample = std::string(TAVREL_SOURCE_DIR) + "/samples/kvz/pc.kvz";

TEST(SampleSet, EveryLineLoadsAndEveryKindAndGenreIsThere) {
  std::ifstream in(kSample, std::ios::binary);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  ASSERT_GE(lines, 40);

  QuestionStore store;
  ASSERT_EQ(QuestionFileReader(store).MergeQuestionFile(ProgramPath::FromNative(kSample).c_str()), 1);
  int records = 0;
  std::set<int> genres;
  for (QuestionKind kind : kKinds) {
    EXPECT_NE(store.Head(kind), nullptr) << KindNumber(kind);
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next, ++records) {
      genres.insert(r->genre);
      if (kind == QuestionKind::Association) {  // four hints, each followed by two pauses and a line break
        std::string text = r->text.get();
        int hints = 0;
        for (size_t at = 0; (at = text.find("\\$\\$\\#", at)) != std::string::npos; at += 6) ++hints;
        EXPECT_EQ(hints, 4) << text;
      }
    }
  }
  EXPECT_EQ(records, lines);
  EXPECT_EQ(genres, (std::set<int>{0, 1, 2, 3, 4}));
}

}  // namespace
