#include "history/HistoryStatus.h"

#include <sqlite3.h>

#include "platform/base/SystemError.h"

namespace {

struct CodeText {
  int code;
  const char* text;
};

// By primary code. TAVREL's statements are fixed, so SQLITE_ERROR and
// SQLITE_CONSTRAINT come from a file whose tables are not the ones it made.
constexpr CodeText kTexts[] = {
    {SQLITE_ERROR, "表の形が TAVREL の解答の履歴と違います"},
    {SQLITE_PERM, "アクセスが許可されていません"},
    {SQLITE_ABORT, "処理が取り消されました"},
    {SQLITE_BUSY, "ほかのプログラムが使用中です"},
    {SQLITE_LOCKED, "ほかのプログラムが使用中です"},
    {SQLITE_NOMEM, "メモリが足りません"},
    {SQLITE_READONLY, "読み取り専用です"},
    {SQLITE_INTERRUPT, "処理が中断されました"},
    {SQLITE_IOERR, "入出力エラーが起きました"},
    {SQLITE_CORRUPT, "データベースが壊れています"},
    {SQLITE_FULL, "ディスクに空きがありません"},
    {SQLITE_CANTOPEN, "ファイルを開けません"},
    {SQLITE_PROTOCOL, "ほかのプログラムとの排他制御に失敗しました"},
    {SQLITE_SCHEMA, "読んでいる間にデータベースの形が変わりました"},
    {SQLITE_TOOBIG, "データが大きすぎます"},
    {SQLITE_CONSTRAINT, "表の制約が TAVREL の解答の履歴と違います"},
    {SQLITE_MISMATCH, "表の列の型が TAVREL の解答の履歴と違います"},
    {SQLITE_NOLFS, "大きなファイルを扱えません"},
    {SQLITE_AUTH, "アクセスが許可されていません"},
    {SQLITE_NOTADB, "SQLite のデータベースではありません"},
};

// The codes that stand for a refusal of the system, told better by its errno.
bool FromTheSystem(int code) {
  switch (code & 0xff) {
    case 0:  // the system refused before SQLite was asked
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string SqliteErrorText(int code) {
  for (const CodeText& known : kTexts)
    if (known.code == (code & 0xff)) return known.text;
  return "SQLite の不明なエラーです（番号 " + std::to_string(code) + "）";
}

HistoryStatus HistoryStatus::OfSqlite(int code, int systemError) {
  if (systemError != 0 && FromTheSystem(code)) return {SystemFailed, systemError};
  return {DatabaseFailed, code};
}

std::string HistoryStatus::Cause() const {
  switch (outcome) {
    case Done:
    case Missing:  // no failure: nothing to read yet
      return std::string();
    case SystemFailed:
      return SystemErrorText(code);
    case DatabaseFailed:
      return SqliteErrorText(code);
    case NewerVersion:
      return "新しい版の TAVREL が作った形式です（形式 " + std::to_string(code) +
             "）。このままにしておきます";
    case NotOpen:
      break;
  }
  return "解答の履歴を開いていません";
}
