/*
 * Saves an icon's drawing as a square PNG of the given side: first whole-pixel enlargement, then a
 * smooth scale to the exact size.
 */
#include "platform/ui/IconImage.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include "platform/ui/ResourceTemplates.h"

bool SaveIconAsPng(HICON icon, int size, const std::string& nativePath) {
  if (!icon || size <= 0) return false;
  QImage image(icon->xpm);
  if (image.isNull()) return false;
  const int drawn = image.width();
  // A 16-pixel drawing at size 40 gives 3 blocks: 48 pixels, then smoothed to 40. At size 16
  // nothing is scaled.
  const int blocks = (size + drawn - 1) / drawn;  // whole pixels per drawn pixel, enough to reach the size
  if (blocks > 1)
    image = image.scaled(drawn * blocks, drawn * blocks, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (image.width() != size)
    image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image.save(QFile::decodeName(QByteArray::fromStdString(nativePath)), "PNG");
}
