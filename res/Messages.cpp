/*
 * Builds the CP932 message texts by joining fixed lines with the displayed file path and a count
 * or a cause. Failures go through Failure, which lays out the fixed line, a line break, then the
 * path and the cause after a colon. The start-up and close messages add their own further lines to
 * these.
 */
#include "res/Messages.h"

#include "platform/base/ProgramPath.h"
#include "platform/base/SystemError.h"

namespace {

// Every path passes through ProgramPath::ForDisplay, so each message names a file the same way.
std::string Shown(const std::string& path) { return ProgramPath::ForDisplay(path); }

std::string Failure(const char* firstLine, const std::string& path, const std::string& cause) {
  return std::string(firstLine) + "\n" + Shown(path) + ": " + cause;
}

}  // namespace

namespace Messages {

std::string WriteFailed(const std::string& path, int error) {
  return Failure("書き込みに失敗しました", path, SystemErrorText(error));
}

std::string ReadFailed(const std::string& path, int error) {
  // SystemErrorText turns the error number into words, and the text then goes through the overload
  // that takes a cause.
  return ReadFailed(path, SystemErrorText(error));
}

std::string ReadFailed(const std::string& path, const std::string& cause) {
  return Failure("読み込みに失敗しました", path, cause);
}

std::string LinesSkipped(const std::string& path, long count, long firstLine) {
  return Shown(path) + " の " + std::to_string(count) + " 行は問題として読み込めませんでした（最初は " +
         std::to_string(firstLine) + " 行目）";
}

std::string Utf8LinesSkipped(const std::string& path, long count, long firstLine) {
  return LinesSkipped(path, count, firstLine) +
         "\nUTF-8 で書かれた行は、Shift-JIS でそのまま書けない文字（絵文字など）があると読み込めません。";
}

std::string LinesSkippedAtStart(const std::string& path, long count, long firstLine) {
  return LinesSkipped(path, count, firstLine) + "\n保存するときは、先に元のファイルを別の名前で残します。";
}

std::string UnreadableAtStart(const std::string& path, int error) {
  return ReadFailed(path, error) + "\nこのファイルには保存しません。";
}

std::string ReadAsUtf8AtStart(const std::string& path, long count, long firstLine) {
  std::string text = Shown(path) + " を UTF-8 のファイルとして読み込みました。\n";
  // With count 0 the skipped-lines part is left out, and the text goes straight on to the save
  // line.
  if (count) text += Utf8LinesSkipped(path, count, firstLine) + "\n";
  return text + "保存するときは Shift-JIS で書き、先に元のファイルを別の名前で残します。";
}

std::string KeptAs(const std::string& keptPath) {
  return "読み込めなかった行を含む元のファイルを " + Shown(keptPath) + " に残しました";
}

std::string KeptUtf8As(const std::string& keptPath) {
  return "UTF-8 で書かれた元のファイルを " + Shown(keptPath) + " に残しました";
}

std::string NotSaved(const std::string& path) {
  return Shown(path) + " は読み込めなかったので、保存しませんでした";
}

std::string SaveFailedAtClose(const std::string& path, int error) {
  // An empty line sets the retry-or-cancel choice apart from the failure.
  return WriteFailed(path, error) +
         "\n\n「再試行」でもう一度保存します。「キャンセル」で保存せずに閉じます。";
}

std::string AlreadyRunning(const std::string& folder) {
  return "TAVREL はすでにこのフォルダで動いています\n" + Shown(folder) +
         "\n先に動いている TAVREL を閉じてから始めてください。";
}

std::string HistoryNotKept(const std::string& path, const std::string& cause) {
  return "解答の履歴を記録できません\n" + Shown(path) + ": " + cause +
         "\n出題はこのまま続けます。記録できなかった解答は履歴に残りません。";
}

std::string HistoryNotRead(const std::string& path, const std::string& cause) {
  return "解答の履歴を読み込めませんでした\n" + Shown(path) + ": " + cause;
}

std::string NothingToReview() { return "解答の履歴はまだありません。出題フラグはそのままです"; }

// Four cases: none missed, none newly flagged, all flagged, or only some. Missed 5 with set 3 is
// the last case, which ends in （2 問は付いたままでした）.
std::string Reviewed(int missed, int set) {
  if (missed == 0) return "この期間に間違えた問題はありません";
  if (set == 0)
    return "この期間に間違えた " + std::to_string(missed) + " 問には、どれも出題フラグが付いています";
  const std::string flagged = std::to_string(set) + " 問に出題フラグを付けました";
  if (set == missed) return "この期間に間違えた " + flagged;
  return "この期間に間違えた " + std::to_string(missed) + " 問のうち、" + flagged + "（" +
         std::to_string(missed - set) + " 問は付いたままでした）";
}

// The same four cases as Reviewed, counting due questions instead of missed ones. Due 4 with set 4
// gives 忘れかけている 4 問に出題フラグを付けました.
std::string DueFlagsSet(int due, int set) {
  if (due == 0) return "忘れかけている問題は、いまはありません";
  if (set == 0) return "忘れかけている " + std::to_string(due) + " 問には、どれも出題フラグが付いています";
  const std::string flagged = std::to_string(set) + " 問に出題フラグを付けました";
  if (set == due) return "忘れかけている " + flagged;
  return "忘れかけている " + std::to_string(due) + " 問のうち、" + flagged + "（" +
         std::to_string(due - set) + " 問は付いたままでした）";
}

std::string NothingDueYet() { return "解答の履歴はまだありません。忘れかけている問題もありません"; }

std::string DueFlagsOff() {
  return "「忘れる前にもう一度出題する」は選ばれていません。設定 > 設定 "
         "で選ぶと、忘れかけている問題に出題フラグを付けます";
}

}  // namespace Messages
