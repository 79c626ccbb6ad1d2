/*
 * Looks an errno value up in a fixed table of user texts, where the first match wins. A value not
 * in the table gets a text that names the error.
 */
#include "platform/base/SystemError.h"

#include <cerrno>
#include <cstring>

namespace {

struct ErrorText {
  int error;
  const char* text;
};

// Several errors share one text, such as EMFILE and ENFILE.
constexpr ErrorText kTexts[] = {
    {ENOSPC, "ディスクに空きがありません"},
    {EDQUOT, "ディスクの使用量の上限に達しています"},
    {EACCES, "アクセスが許可されていません"},
    {EPERM, "この操作は許可されていません"},
    {EROFS, "読み取り専用です"},
    {EISDIR, "フォルダです"},
    {ENOTDIR, "途中にフォルダでないものがあります"},
    {ENOENT, "ファイルまたはフォルダがありません"},
    {ELOOP, "シンボリックリンクが循環しています"},
    {ENAMETOOLONG, "名前が長すぎます"},
    {EIO, "入出力エラーが起きました"},
    {EMFILE, "開いているファイルが多すぎます"},
    {ENFILE, "開いているファイルが多すぎます"},
    {EBUSY, "使用中です"},
    {ETXTBSY, "使用中です"},
    {EFBIG, "ファイルが大きすぎます"},
};

}  // namespace

std::string SystemErrorText(int error) {
  for (const ErrorText& known : kTexts)
    if (known.error == error) return known.text;
  // strerror would speak the locale's language in its encoding; the name is plain ASCII.
  const char* name = ::strerrorname_np(error);
  // strerrorname_np gives the constant's name, such as "EXDEV"; when it has none, the number is
  // shown instead.
  return std::string("エラー ") + (name ? name : std::to_string(error));
}
