#pragma once
// The rules between a question and the editor's fields: how a question fills
// them, which fields are refused and with what message, and how accepted fields
// are written into a record. The editor window moves the texts between its
// controls and an EditorFields and shows the messages.
#include <string>

#include "editor/EditorFields.h"
#include "store/QuestionRecord.h"

class QuestionForm {
 public:
  // Sets the fields that a question of `kind` shows from `record`; the others
  // keep what they hold. `lineLength` is the question field's line in bytes.
  // The genre is the record's own, an extra one included: the genre box lists
  // every genre of the store at its number.
  static void Fill(QuestionKind kind, const QuestionRecord& record, int lineLength, EditorFields& fields);

  // The message that refuses the fields for a question of `kind`, or nullptr
  // when they can be written.
  static const char* Refusal(QuestionKind kind, const EditorFields& fields);

  // Writes accepted fields into `record`: genre, text, the kind's fields and
  // the ask flag. Every text set is a new allocation; `kind` is not touched.
  static void Write(QuestionKind kind, const EditorFields& fields, QuestionRecord& record);

  // What screen readers call a kind's text fields and answer marks, by place
  // (CP932); nullptr where the kind shows none.
  struct SpokenNames {
    const char* fields[4];
    const char* marks[4];
  };
  static const SpokenNames& SpokenNamesOf(QuestionKind kind);

  // The question text with CR LF after each run of `lineLength` bytes, never
  // inside a two-byte character; markup is shown as it stands.
  static std::string WrapQuestion(const char* text, int lineLength);
};
