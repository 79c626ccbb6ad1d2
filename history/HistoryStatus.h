#pragma once
// What became of a step on the answer history, and its cause in words for the
// user (CP932). Every window that says a history failure (during play, in a
// review, in the statistics) takes the cause from Cause(), so that one fault
// reads the same wherever it is met.
#include <string>

struct HistoryStatus {
  enum Outcome {
    Done,
    SystemFailed,    // `code` is the errno of the system's refusal
    DatabaseFailed,  // `code` is SQLite's result code, primary or extended
    NewerVersion,    // the file is of a newer schema, `code`; it was left as it is
    Missing,         // there is no history yet (opened to read only)
    NotOpen,         // nothing was opened, or the open failed
  };
  Outcome outcome = Done;
  int code = 0;

  bool Ok() const { return outcome == Done; }

  // The status of a failed SQLite call: the system's refusal when SQLite's
  // code comes from one (a file that cannot be opened, read or written) and
  // `systemError` says which, else SQLite's code.
  static HistoryStatus OfSqlite(int code, int systemError);

  // "ディスクに空きがありません", "SQLite のデータベースではありません", ...;
  // "" for Done and Missing.
  std::string Cause() const;
};

// SQLite's result code (primary or extended) in words: "データベースが壊れています"
// for SQLITE_CORRUPT; a code without words of its own says so with its number.
std::string SqliteErrorText(int code);
