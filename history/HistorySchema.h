#pragma once
// The answer history's database, as every reader and writer of it must see
// it: an SQLite file beside the question file in the working folder, one row
// an answer. AnswerHistory writes it; other windows may read it through
// SQLite directly with these names.
//
// Version 2, table `answers`:
//   answered_at     milliseconds since the Unix epoch (UTC) of the press that
//                   judged the question
//   question        the question's identity (store/QuestionIdentity.h), as a
//                   signed 64-bit integer: the same 64 bits
//   kind            the question's kind by its number (store/QuestionKind.h)
//   genre_name      the question's genre by its text (CP932), built-in or
//                   extra; NULL for an answer of version 1 whose genre could
//                   not be told any more (see below)
//   correct         1 when the judgement was right, else 0
//   answer_ms       milliseconds from the start of the question to that press
//   revealed_chars  characters of the question text shown at that press
//   text_chars      characters of the whole text; markup pairs ("\$", "\#")
//                   are no characters, as the read-out shows none of them.
//                   Both NULL when the answer's buzz point is unknown
//   interrupted     1 when a dialog was open while the question was on show:
//                   the clock ran on behind it, so answer_ms and the buzz
//                   point say nothing of the player; else 0
//
// Version 1 had no buzz point and no interrupted, and `genre INTEGER` in the
// place of genre_name: the genre's number in the run that answered, which
// named extra genres of that run only. A version-1 file is upgraded the first
// time this TAVREL writes to it, in one transaction: each row's genre_name is
// that of the question of the same identity in the question set, else the
// built-in genre's name for the numbers 0 to 4, else NULL; its buzz point
// stays NULL and interrupted 0. Readers still read a version-1 file as it is.
//
// The schema's version is the file's PRAGMA user_version. A file of a newer
// version than kVersion is left alone: it belongs to a newer TAVREL.
namespace HistorySchema {

// A program path, relative to the working folder ("kvz/history.sqlite3" natively).
inline constexpr const char* kFile = "kvz\\history.sqlite3";

inline constexpr int kVersion = 2;
inline constexpr int kFirstVersion = 1;

inline constexpr const char* kCreateAnswers =
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, answered_at INTEGER NOT NULL, question INTEGER NOT NULL, "
    "kind INTEGER NOT NULL, genre_name TEXT, correct INTEGER NOT NULL, answer_ms INTEGER NOT NULL, "
    "revealed_chars INTEGER, text_chars INTEGER, interrupted INTEGER NOT NULL DEFAULT 0);";

// The table of version 1, as older files hold it.
inline constexpr const char* kCreateVersionOneAnswers =
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, answered_at INTEGER NOT NULL, question INTEGER NOT NULL, "
    "kind INTEGER NOT NULL, genre INTEGER NOT NULL, correct INTEGER NOT NULL, answer_ms INTEGER NOT NULL);";

// The missed answers by time, with their questions: what a review reads.
// `correct` is in it too, so that the index covers the review's query and the
// table is never read (SQLite does not count the index's WHERE as covering).
inline constexpr const char* kCreateMissedIndex =
    "CREATE INDEX answers_missed ON answers(answered_at, question, correct) WHERE correct = 0;";

// Each question's answers in time order: what the schedule reads of one
// question.
inline constexpr const char* kCreateQuestionIndex =
    "CREATE INDEX answers_by_question ON answers(question, answered_at);";

}  // namespace HistorySchema
