#include "platform/files/ProfileText.h"

#include "platform/base/Cp932.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

char AsciiLower(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte + 32) : byte; }

// Only single-byte letters fold: "ア" (83 41) and "ヂ" (83 61) differ.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Cp932::StartsTwoByteCharacter(a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

bool IsSpace(char byte) { return byte == ' ' || byte == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The first ']' that is a character of its own (a trail byte may be 0x5D).
size_t SectionEnd(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (Cp932::StartsTwoByteCharacter(text[i]))
      ++i;
    else if (text[i] == ']')
      return i;
  }
  return kNone;
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // the section's or the key's, trimmed
  std::string_view value;  // the key's, trimmed
};

// "[name]" (a missing ']' closes at the line end), "key=value", or anything
// else: blank lines, ';' comments, lines without '='.
ParsedLine Parse(std::string_view line) {
  const std::string_view text = Trim(WithoutLineEnd(line));
  ParsedLine parsed;
  if (text.empty() || text.front() == ';') return parsed;
  if (text.front() == '[') {
    const std::string_view inside = text.substr(1);
    parsed.kind = LineKind::Section;
    parsed.name = Trim(inside.substr(0, SectionEnd(inside)));
    return parsed;
  }
  const size_t equals = text.find('=');  // 0x3D is never a trail byte
  if (equals == kNone) return parsed;
  parsed.kind = LineKind::Key;
  parsed.name = Trim(text.substr(0, equals));
  parsed.value = Trim(text.substr(equals + 1));
  return parsed;
}

}  // namespace

struct ProfileText::Place {
  size_t keyStart = kNone;  // the first matching key's line, from its start
  size_t keyEnd = kNone;    // to past its line end
  size_t insertAt = kNone;  // the end of the first occurrence's last key or header line
};

ProfileText::ProfileText(std::string_view bytes) : m_bytes(bytes) {}

// The lines are walked in place, each with its line end (the last may have none).
ProfileText::Place ProfileText::Locate(std::string_view section, std::string_view key) const {
  Place place;
  bool inSection = false;       // under a header with the section's name
  bool inFirstSection = false;  // under the first such header
  const std::string_view bytes(m_bytes);
  for (size_t start = 0, end = 0; start < bytes.size(); start = end) {
    const size_t lineFeed = bytes.find('\n', start);
    end = lineFeed == kNone ? bytes.size() : lineFeed + 1;
    const ParsedLine line = Parse(bytes.substr(start, end - start));
    if (line.kind == LineKind::Section) {
      inSection = SameName(line.name, section);
      inFirstSection = inSection && place.insertAt == kNone;
      if (inFirstSection) place.insertAt = end;
    } else if (line.kind == LineKind::Key && inSection) {
      if (inFirstSection) place.insertAt = end;
      if (SameName(line.name, key)) {
        place.keyStart = start;
        place.keyEnd = end;
        return place;
      }
    }
  }
  return place;
}

bool ProfileText::Find(std::string_view section, std::string_view key, std::string& value) const {
  const Place place = Locate(section, key);
  if (place.keyStart == kNone) return false;
  value = Parse(std::string_view(m_bytes).substr(place.keyStart, place.keyEnd - place.keyStart)).value;
  return true;
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string line;
  line.append(key).append("=").append(value).append("\r\n");
  const Place place = Locate(section, key);
  if (place.keyStart != kNone) {
    m_bytes.replace(place.keyStart, place.keyEnd - place.keyStart, line);
  } else if (place.insertAt != kNone) {
    m_bytes.insert(EndLine(place.insertAt), line);
  } else {
    EndLine(m_bytes.size());
    m_bytes.append("[").append(section).append("]\r\n").append(line);
  }
}

// Gives the line that ends at `end` its CR LF when it is the last and has no
// line end, so that a line can follow it; returns where that line now ends.
size_t ProfileText::EndLine(size_t end) {
  if (end == 0 || m_bytes[end - 1] == '\n') return end;
  const char* lineEnd = m_bytes[end - 1] == '\r' ? "\n" : "\r\n";
  m_bytes.insert(end, lineEnd);
  return end + std::char_traits<char>::length(lineEnd);
}

std::string ProfileText::Bytes() const { return m_bytes; }
