#pragma once
// The answer history's database, as every reader and writer of it must see
// it: an SQLite file beside the question file in the working folder, one row
// an answer. AnswerHistory writes it; other windows may read it through
// SQLite directly with these names.
//
//   answered_at  milliseconds since the Unix epoch (UTC) of the press that
//                judged the question
//   question     the question's identity (store/QuestionIdentity.h), as a
//                signed 64-bit integer: the same 64 bits
//   kind         the question's kind by its number (store/QuestionKind.h)
//   genre        the record's genre byte in the run that answered (0 to 4 are
//                the built-in genres; 5 on name extra genres of that run only)
//   correct      1 when the judgement was right, else 0
//   answer_ms    milliseconds from the start of the question to that press
//
// The schema's version is the file's PRAGMA user_version. A file of a newer
// version than kVersion is left alone: it belongs to a newer TAVREL.
namespace HistorySchema {

// A program path, relative to the working folder ("kvz/history.sqlite3" natively).
inline constexpr const char* kFile = "kvz\\history.sqlite3";

inline constexpr int kVersion = 1;

inline constexpr const char* kCreateAnswers =
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, answered_at INTEGER NOT NULL, question INTEGER NOT NULL, "
    "kind INTEGER NOT NULL, genre INTEGER NOT NULL, correct INTEGER NOT NULL, answer_ms INTEGER NOT NULL);";

// The missed answers by time, with their questions: what a review reads.
// `correct` is in it too, so that the index covers the review's query and the
// table is never read (SQLite does not count the index's WHERE as covering).
inline constexpr const char* kCreateMissedIndex =
    "CREATE INDEX answers_missed ON answers(answered_at, question, correct) WHERE correct = 0;";

}  // namespace HistorySchema
