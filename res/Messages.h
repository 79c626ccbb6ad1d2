#pragma once
// The texts of the messages that say what became of a file, CP932. Each names
// the file as a user of this system writes it ("kvz/pc.kvz") and the cause in
// words; a failure opens with the fixed line of its situation. The windows
// show them.
#include <string>

namespace Messages {

// "書き込みに失敗しました\nkvz/pc.kvz: ディスクに空きがありません"
std::string WriteFailed(const std::string& path, int error);
// "読み込みに失敗しました\nkvz/pc.kvz: アクセスが許可されていません"
std::string ReadFailed(const std::string& path, int error);
// The same with the cause in words: "読み込みに失敗しました\nkvz/history.sqlite3: ..."
std::string ReadFailed(const std::string& path, const std::string& cause);
// "kvz/pc.kvz の 3 行は問題として読み込めませんでした（最初は 12 行目）"
std::string LinesSkipped(const std::string& path, long count, long firstLine);
// The same for a file with UTF-8 lines, with a line on why such a line may be
// skipped: a character that Shift-JIS cannot hold as it is.
std::string Utf8LinesSkipped(const std::string& path, long count, long firstLine);

// At start-up, for the question file: lines skipped, and what the first save
// will do about them; a file that could not be read, and that it stays as it is.
std::string LinesSkippedAtStart(const std::string& path, long count, long firstLine);
std::string UnreadableAtStart(const std::string& path, int error);
// At start-up, for a question file read as UTF-8: that it was, the lines
// skipped if any (`count` 0 for none), and that the first save keeps the
// original before it writes Shift-JIS.
std::string ReadAsUtf8AtStart(const std::string& path, long count, long firstLine);

// When a window that saves the question file closes: where the file as loaded
// was kept (one that lost lines, one read as UTF-8); that an unreadable file
// was not saved; a failed save, with the choice between trying again and
// closing without saving.
std::string KeptAs(const std::string& keptPath);
std::string KeptUtf8As(const std::string& keptPath);
std::string NotSaved(const std::string& path);
std::string SaveFailedAtClose(const std::string& path, int error);

// A second start on a working folder that a running TAVREL uses.
std::string AlreadyRunning(const std::string& folder);

// The answer history, with the cause in words (HistoryStatus::Cause): that
// answers cannot be kept (said once a run, as play goes on), that the history
// cannot be read for a review; that a review found no history at all.
std::string HistoryNotKept(const std::string& path, const std::string& cause);
std::string HistoryNotRead(const std::string& path, const std::string& cause);
std::string NothingToReview();
// After a review: of the `missed` questions missed in the period, `set` had
// their ask flag set again (the others still had it).
std::string Reviewed(int missed, int set);

// Due flags (忘れる前にもう一度出題する): of the set's `due` questions whose chance
// of recall fell below the target, `set` had their ask flag set (the others
// still had it); that with no history yet nothing is due; that 今日の予定 does
// nothing while the setting is off.
std::string DueFlagsSet(int due, int set);
std::string NothingDueYet();
std::string DueFlagsOff();
}  // namespace Messages
