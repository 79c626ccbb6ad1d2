#pragma once
// Converts between program paths and native ones. Program paths are CP932
// bytes with '\' separators, as TAVREL writes them everywhere ("kvz\pc.kvz");
// native paths are the system's bytes (UTF-8 as a rule) with '/'. Used by the
// file layer and the dialogs.
//
// Every native path has a program form that converts back to exactly the same
// bytes. A native character that CP932 cannot hold as itself ("é", "한", "😀",
// a "¥" that CP932 would turn into '\', a '\' inside a name, a byte that is no
// UTF-8) is kept as escapes: each of its native bytes b becomes the pair
// kEscape b. kEscape starts no CP932 character, so no CP932 name can be taken
// for an escape, and like any lead byte it takes the byte after it along when a
// text is walked, so an escaped 0x5C is never a separator.
#include <string>
#include <string_view>

class ProgramPath {
 public:
  static constexpr char kEscape = '\xFF';

  // "kvz\pc.kvz" gives "kvz/pc.kvz". A trail byte 0x5C of a two-byte character
  // ("能" is 94 5C) is never taken for a separator. Bytes that start no CP932
  // character are kept as they are, so the path still names them.
  static std::string ToNative(std::string_view programPath);

  // "/home/ユーザー/pc.kvz" gives "\home\ユーザー\pc.kvz" in CP932;
  // "/tmp/café" gives "\tmp\caf" kEscape C3 kEscape A9.
  static std::string FromNative(std::string_view nativePath);

  // The folder of a program path with its last separator: "kvz\pc.kvz" gives
  // "kvz\" and "pc.kvz" gives "".
  static std::string Folder(std::string_view programPath);

  // The path as a user of this system writes it, for messages: "kvz/pc.kvz".
  // Still CP932 with its escapes, which the windows show as the characters
  // they stand for.
  static std::string ForDisplay(std::string_view programPath);
};
