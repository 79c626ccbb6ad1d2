/*
 * Reads tavrel's arguments into an action, a folder and a user-folder flag, prints help, version
 * or a problem for the terminal, and builds the line said when no display is found. Parse makes
 * two passes: the first looks only for help or version before "--", and the second reads options
 * and the folder, stopping at the first problem. Any argument put into a problem line goes through
 * Quoted.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <string_view>

#include "platform/base/Utf8.h"

namespace {

constexpr const char kHelp[] =
    u8"使い方: tavrel [フォルダ]\n"
    u8"        tavrel --user-folder\n"
    u8"\n"
    u8"日本語のクイズ問題を練習する TAVREL を起動します。問題ファイル kvz/pc.kvz と\n"
    u8"音 sound/0.wav、sound/1.wav は、動くフォルダの中にあります。\n"
    u8"\n"
    u8"  フォルダ        そのフォルダで動きます（省略すると今いるフォルダ）\n"
    u8"  --user-folder   自分用の問題フォルダ $XDG_DATA_HOME/TAVREL（ふつうは\n"
    u8"                  ~/.local/share/TAVREL）で動きます。問題ファイルがなければ、\n"
    u8"                  見本の問題集と音を入れてから始めます。メニューからの起動です\n"
    u8"  --help          この説明を表示して終わります\n"
    u8"  --version       版を表示して終わります\n"
    u8"\n"
    u8"設定は実行ファイルと同じフォルダの TAVREL.ini に残ります。インストールした\n"
    u8"TAVREL では $XDG_CONFIG_HOME/TAVREL/TAVREL.ini（ふつうは ~/.config/TAVREL/）です。\n";

constexpr const char kHowToStart[] =
    u8"デスクトップのメニューか、デスクトップで開いた端末から起動してください。";

// Null and empty count alike as unset, so DISPLAY set to "" is treated as missing.
bool Set(const char* value) { return value && *value; }

// Bytes of the UTF-8 character that starts at `at`, 0 when none does there
// or when it is a C1 control character (U+0080 to U+009F).
size_t Utf8CharacterLength(const std::string& text, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  // Leads 0xC2 to 0xDF give 2 bytes, 0xE0 to 0xEF give 3, and 0xF0 and above give 4. Continuation
  // bytes and the overlong leads 0xC0 and 0xC1 give 0.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // The whole sequence must fit in the text. A 0xC2 lead followed by a byte below 0xA0 is a C1
  // control: for example, C2 85 is U+0085, and it is refused.
  if (length == 0 || at + length > text.size() ||
      (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0))
    return 0;
  return Utf8::IsMultiByteText(std::string_view(text).substr(at, length)) ? length : 0;
}

// An argument as a problem line quotes it: printable ASCII and UTF-8
// characters as they are, any other byte (a control character, a line end,
// a byte of another encoding) as \xNN, so that the line stays one line of
// UTF-8 that cannot drive the terminal.
std::string Quoted(const std::string& argument) {
  std::string quoted;
  for (size_t at = 0; at < argument.size();) {
    const unsigned char byte = static_cast<unsigned char>(argument[at]);
    // For example, "a\tb" keeps a and b and turns the tab into \x09. 0x7F fails the printable
    // range and is escaped too.
    const size_t length = byte >= 0x20 && byte < 0x7F ? 1 : Utf8CharacterLength(argument, at);
    if (length) {
      quoted.append(argument, at, length);
      at += length;
    } else {
      char escape[5];
      // Five bytes hold the backslash, x, two hex digits and the terminator.
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      quoted += escape;
      ++at;
    }
  }
  return quoted;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") line.action = Action::Help;
    // Help wins whatever the order: version never replaces an earlier help, and a later help
    // overwrites version.
    if (argument == "--version" && line.action != Action::Help) line.action = Action::Version;
  }
  if (line.action != Action::Run) return line;

  bool options = true;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && argument == "--user-folder") {
      line.userFolder = true;
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      line.action = Action::Wrong;
      line.problem = u8"知らないオプションです: " + Quoted(argument);
      return line;
    } else if (!line.folder.empty() || argument.empty()) {
      line.action = Action::Wrong;
      line.problem = argument.empty() ? u8"フォルダの名前が空です"
                                      : u8"フォルダは一つだけ指定できます: " + Quoted(argument);
      return line;
    } else {
      line.folder = argument;
    }
  }
  // This is checked after the loop, so --user-folder and a folder clash in either order.
  if (line.userFolder && !line.folder.empty()) {
    line.action = Action::Wrong;
    line.problem = u8"--user-folder とフォルダは一緒に指定できません: " + Quoted(line.folder);
  }
  return line;
}

int CommandLine::Answer() const {
  switch (action) {
    case Action::Help:
      std::fputs(kHelp, stdout);
      return 0;
    case Action::Version:
      std::fputs("TAVREL " TAVREL_VERSION "\n", stdout);
      return 0;
    default:
      std::fprintf(stderr, u8"tavrel: %s\n使い方は tavrel --help で表示します。\n", problem.c_str());
      return 2;
  }
}

std::string NoDisplayLine(const char* display, const char* waylandDisplay) {
  std::string screens;
  if (Set(display)) screens = display;
  // With both set, the screens read, for example, ":0、wayland-0".
  if (Set(waylandDisplay)) screens += (screens.empty() ? "" : u8"、") + std::string(waylandDisplay);
  if (screens.empty())
    return std::string(
               u8"tavrel: ウィンドウを出す画面がありません（DISPLAY も WAYLAND_DISPLAY もありません）。") +
           kHowToStart;
  return u8"tavrel: 画面 " + screens + u8" に接続できません。" + kHowToStart;
}
