#pragma once
// Turns the font names and sizes that the windows ask for into fonts that a
// Debian desktop has: the IPA fonts for the Japanese faces, the desktop's UI
// font for "MS Shell Dlg". Used when dialogs are built and controls get fonts.
#include <QFont>

#include <string>

#include "platform/ui/CFont.h"

class FontMapper {
 public:
  static QFont ToQFont(const CFont& font);
  // A dialog template's font: face (CP932) and size in points. It comes loaded
  // for Japanese text (the font list, its faces for kana and kanji, their
  // shaping), which a font otherwise loads at the first text measured in it:
  // a dialog pays for it while it is built, not at its first text set, which
  // a window may set only after waiting for something else.
  static QFont DialogFont(const std::string& face, int points);

 private:
  static QString Family(const std::string& face);
};
