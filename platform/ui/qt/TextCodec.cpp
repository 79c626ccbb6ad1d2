#include "platform/ui/qt/TextCodec.h"

#include <vector>

#include "platform/base/IconvConverter.h"
#include "platform/base/ProgramPath.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A run of path escapes (ProgramPath::kEscape and a native byte each) from
// `at` on: the native bytes, which are UTF-8 as a rule.
QString DecodeEscapes(std::string_view bytes, size_t& at) {
  std::string native;
  for (; at + 1 < bytes.size() && bytes[at] == ProgramPath::kEscape; at += 2) native += bytes[at + 1];
  return QString::fromUtf8(native.data(), static_cast<qsizetype>(native.size()));
}

QString DecodePiecewise(std::string_view bytes) {
  QString text;
  std::string utf8;
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == ProgramPath::kEscape && i + 1 < bytes.size()) {
      text += DecodeEscapes(bytes, i);
      continue;
    }
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    const size_t length = IsLeadByte(byte) && i + 1 < bytes.size() ? 2 : 1;
    if (IconvConverter::Cp932ToUtf8().Convert(bytes.substr(i, length), utf8)) {
      text += QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
      i += length;
    } else {
      text += QChar(static_cast<char16_t>(kReplacement));
      i += 1;
    }
  }
  return text;
}

// The character of every byte and every lead-trail pair, taken once from the
// converter, so that the many short texts of a list decode without it. 0
// marks a byte or pair with no single UTF-16 form (or none at all): such a
// text takes the converter.
class DecodeTable {
 public:
  DecodeTable() : m_pairs(0x10000, 0) {
    std::string utf8;
    for (int byte = 0; byte < 0x100; ++byte)
      m_single[byte] = Decode(std::string(1, static_cast<char>(byte)), utf8);
    for (int lead = 0x81; lead <= 0xFC; ++lead)
      if (IsLeadByte(static_cast<unsigned char>(lead)))
        for (int trail = 0x40; trail <= 0xFC; ++trail)
          m_pairs[lead << 8 | trail] = Decode({static_cast<char>(lead), static_cast<char>(trail)}, utf8);
  }

  // False when some piece needs the converter.
  bool Decode(std::string_view bytes, QString& text) const {
    text = QString(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype length = 0;
    for (size_t i = 0; i < bytes.size();) {
      const unsigned char byte = static_cast<unsigned char>(bytes[i]);
      char16_t c = 0;
      bool known = false;
      if (IsLeadByte(byte) && i + 1 < bytes.size()) {
        c = m_pairs[byte << 8 | static_cast<unsigned char>(bytes[i + 1])];
        known = c != 0;
        i += 2;
      } else {
        c = m_single[byte];
        known = c != 0 || byte == 0;
        i += 1;
      }
      if (!known) return false;
      out[length++] = QChar(c);
    }
    text.truncate(length);
    return true;
  }

 private:
  static char16_t Decode(const std::string& bytes, std::string& utf8) {
    if (!IconvConverter::Cp932ToUtf8().Convert(bytes, utf8)) return 0;
    const QString decoded = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return decoded.size() == 1 ? decoded.at(0).unicode() : 0;
  }

  char16_t m_single[0x100] = {};
  std::vector<char16_t> m_pairs;
};

}  // namespace

QString TextCodec::ToDisplay(std::string_view bytes) {
  static const DecodeTable table;
  QString text;
  if (table.Decode(bytes, text)) return text;
  std::string utf8;
  if (IconvConverter::Cp932ToUtf8().Convert(bytes, utf8))
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return DecodePiecewise(bytes);
}

bool TextCodec::FromDisplay(const QString& text, std::string& out) {
  const QByteArray utf8 = text.toUtf8();
  return IconvConverter::Utf8ToCp932().Convert(
      std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), out);
}

bool TextCodec::Normalize(QString& text) {
  std::string bytes;
  if (!FromDisplay(text, bytes)) return false;
  text = ToDisplay(bytes);
  return true;
}
