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

// At start-up, for the question file: lines skipped, and what the first save
// will do about them; a file that could not be read, and that it stays as it is.
std::string LinesSkippedAtStart(const std::string& path, long count, long firstLine);
std::string UnreadableAtStart(const std::string& path, int error);

// When a window that saves the question file closes: where the file as loaded
// was kept; that an unreadable file was not saved; a failed save, with the
// choice between trying again and closing without saving.
std::string KeptAs(const std::string& keptPath);
std::string NotSaved(const std::string& path);
std::string SaveFailedAtClose(const std::string& path, int error);

// A second start on a working folder that a running TAVREL uses.
std::string AlreadyRunning(const std::string& folder);

}  // namespace Messages
