/*
 * Turns a CP932 face name into a family the desktop has, then builds QFonts from CFont data or
 * from a template's face and points. Both paths go through Family, and the template path also
 * measures sample text so that the Japanese fallback faces load at build time.
 */
#include "platform/ui/qt/FontMapper.h"

#include <QApplication>
#include <QFontMetrics>

#include "platform/ui/qt/TextCodec.h"

namespace {

// Dialog fonts are sized for 96 dots per inch: 8 points are 11 pixels.
int PointsToPixels(int points) { return (points * 4 + 1) / 3; }

}  // namespace

QString FontMapper::Family(const std::string& face) {
  const QString name = TextCodec::ToDisplay(face);
  if (name == QStringLiteral("ＭＳ ゴシック") || name == QStringLiteral("MS Gothic"))
    return QStringLiteral("IPAGothic");
  if (name == QStringLiteral("MS UI Gothic") || name == QStringLiteral("ＭＳ Ｐゴシック"))
    return QStringLiteral("IPAPGothic");
  // An empty face falls back to the application's family, just as the generic dialog face does.
  if (name == QStringLiteral("MS Shell Dlg") || name.isEmpty()) return QApplication::font().family();
  return name;
}

QFont FontMapper::ToQFont(const CFont& font) {
  QFont result(Family(font.Face()));
  // A height of zero or less gets the 8-point dialog size, 11 pixels. A positive height is used as
  // a pixel size.
  result.setPixelSize(font.Height() > 0 ? font.Height() : PointsToPixels(8));
  result.setWeight(static_cast<QFont::Weight>(font.Weight()));
  result.setItalic(font.Italic());
  result.setUnderline(font.Underline());
  result.setStrikeOut(font.StrikeOut());
  result.setFixedPitch(font.FixedPitch());
  return result;
}

QFont FontMapper::DialogFont(const std::string& face, int points) {
  QFont result(Family(face));
  result.setPixelSize(PointsToPixels(points));
  QFontMetrics(result).boundingRect(QStringLiteral("かなカナ漢字ＡＢ"));  // loads its faces for Japanese
  return result;
}
