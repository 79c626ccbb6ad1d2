#include "tests/support/StoreDump.h"

#include "store/QuestionStore.h"

std::string StoreDump::Of(const QuestionStore& store) {
  std::string dump;
  for (int type = 0; type < kQuestionTypeCount; ++type) {
    for (const QuestionRecord* r = store.Head(type); r; r = r->next) {
      dump += std::to_string(r->type) + " g" + std::to_string(r->genre) + "(" + store.GenreName(r->genre) +
              ") f" + std::to_string(r->askFlag) + " [" + TextOf(r->text) + "] a[" + TextOf(r->answer) +
              "] o";
      for (const OwnedText& option : r->options)
        dump += option ? std::string("[") + option.get() + "]" : std::string("-");
      dump += "\n";
    }
  }
  dump += "counts";
  for (int type = 0; type < kQuestionTypeCount; ++type)
    dump += " " + std::to_string(store.AskableCount(type));
  return dump;
}
