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
  // A dialog template's font: face (CP932) and size in points.
  static QFont DialogFont(const std::string& face, int points);

 private:
  static QString Family(const std::string& face);
};
