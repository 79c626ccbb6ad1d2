#pragma once
// Converts between program paths and native ones. Program paths are CP932
// bytes with '\' separators, as TAVREL writes them everywhere ("kvz\pc.kvz");
// native paths are UTF-8 with '/'. Used by the file layer and the dialogs.
#include <string>
#include <string_view>

class ProgramPath {
 public:
  // "kvz\pc.kvz" gives "kvz/pc.kvz". A trail byte 0x5C of a two-byte character
  // ("能" is 94 5C) is never taken for a separator. When some byte has no
  // Unicode form the bytes are kept as they are, so the path still names them.
  static std::string ToNative(std::string_view programPath);

  // "/home/ユーザー/pc.kvz" gives "\home\ユーザー\pc.kvz" in CP932. When some
  // character has no CP932 form the UTF-8 bytes are kept, separators changed.
  static std::string FromNative(std::string_view nativePath);

  // The folder of a program path with its last separator: "kvz\pc.kvz" gives
  // "kvz\" and "pc.kvz" gives "".
  static std::string Folder(std::string_view programPath);
};
