#pragma once
// Converts the program's CP932 bytes to the toolkit's Unicode strings and back:
// the window classes use it whenever they hand a text to Qt or read one from
// it, so that every text on screen crosses here. Other texts change encoding
// elsewhere: a UTF-8 question file's lines in Utf8::ToCp932
// (platform/base/Utf8ToCp932.h), program paths to and from the system's file
// names in ProgramPath.
#include <QString>

#include <string>
#include <string_view>

class TextCodec {
 public:
  // Every byte sequence has a display form: a byte that starts no CP932
  // character shows as U+FFFD, so the text around it still reads. The escapes
  // of a program path ("caf" kEscape C3 kEscape A9) show as the characters
  // they keep ("café").
  static QString ToDisplay(std::string_view bytes);

  // False when some character has no CP932 form; `out` is then unspecified.
  static bool FromDisplay(const QString& text, std::string& out);

  // Replaces `text` by what it reads after a trip through CP932 (U+301C WAVE
  // DASH becomes U+FF5E, the character CP932 stores), so that a field shows
  // exactly what it will hand back. False, and `text` unchanged, when some
  // character has no CP932 form at all.
  static bool Normalize(QString& text);
};
