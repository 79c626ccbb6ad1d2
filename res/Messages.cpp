#include "res/Messages.h"

#include "platform/base/ProgramPath.h"
#include "platform/base/SystemError.h"

namespace {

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
  return ReadFailed(path, SystemErrorText(error));
}

std::string ReadFailed(const std::string& path, const std::string& cause) {
  return Failure("読み込みに失敗しました", path, cause);
}

std::string LinesSkipped(const std::string& path, long count, long firstLine) {
  return Shown(path) + " の " + std::to_string(count) + " 行は問題として読み込めませんでした（最初は " +
         std::to_string(firstLine) + " 行目）";
}

std::string LinesSkippedAtStart(const std::string& path, long count, long firstLine) {
  return LinesSkipped(path, count, firstLine) + "\n保存するときは、先に元のファイルを別の名前で残します。";
}

std::string UnreadableAtStart(const std::string& path, int error) {
  return ReadFailed(path, error) + "\nこのファイルには保存しません。";
}

std::string KeptAs(const std::string& keptPath) {
  return "読み込めなかった行を含む元のファイルを " + Shown(keptPath) + " に残しました";
}

std::string NotSaved(const std::string& path) {
  return Shown(path) + " は読み込めなかったので、保存しませんでした";
}

std::string SaveFailedAtClose(const std::string& path, int error) {
  return WriteFailed(path, error) +
         "\n\n「再試行」でもう一度保存します。「キャンセル」で保存せずに閉じます。";
}

std::string AlreadyRunning(const std::string& folder) {
  return "TAVREL はすでにこのフォルダで動いています\n" + Shown(folder) +
         "\n先に動いている TAVREL を閉じてから始めてください。";
}

}  // namespace Messages
