/*
 * Writes one line per record, walking each kind's list in kKinds order. Each line holds the kind
 * number, the genre number and name, the ask flag, the text, the answer and the options. The dump
 * ends with each kind's askable count.
 */
#include "tests/support/StoreDump.h"

#include "store/QuestionStore.h"

std::string StoreDump::Of(const QuestionStore& store) {
  std::string dump;
  for (QuestionKind kind : kKinds) {
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next) {
      dump += std::to_string(KindNumber(r->kind)) + " g" + std::to_string(r->genre) + "(" +
              store.GenreName(r->genre) + ") f" + std::to_string(r->askFlag) + " [" + TextOf(r->text) +
              "] a[" + TextOf(r->answer) + "] o";
      for (const OwnedText& option : r->options)
        dump += option ? std::string("[") + option.get() + "]" : std::string("-");
      dump += "\n";
    }
  }
  dump += "counts";
  for (QuestionKind kind : kKinds) dump += " " + std::to_string(store.AskableCount(kind));
  return dump;
}
