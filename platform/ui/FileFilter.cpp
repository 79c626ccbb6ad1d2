/*
 * Splits a '|'-separated filter character by character, so two-byte CP932 characters stay whole.
 * Each description is paired with its ';'-separated patterns to build one name filter. The default
 * suffix comes from the given extension, or else from the first pattern.
 */
#include "platform/ui/FileFilter.h"

#include "platform/base/Cp932.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Walks characters: the trail byte of a two-byte character may be '|' (0x7C,
// as in "ポ", 83 7C) and is never taken for a separator.
std::vector<std::string> FileFilter::Split(const std::string& text, char separator) {
  // Starts with one empty part, so an empty text gives one empty part, and n separators give n + 1
  // parts.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (Cp932::CharacterLength(text, i) == 2) {
      parts.back() += text.substr(i++, 2);
    } else if (text[i] == separator) {
      parts.emplace_back();
    } else {
      parts.back() += text[i];
    }
  }
  return parts;
}

std::vector<std::string> FileFilter::ToNameFilters(const std::string& windowsFilter) {
  std::vector<std::string> filters;
  const std::vector<std::string> parts = Split(windowsFilter, '|');
  // Stops at the first empty description, which the closing "||" makes. "a|*.x||" splits into "a",
  // "*.x", "", "", so the loop ends at index 2.
  for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
    std::string patterns;
    for (const std::string& pattern : Split(parts[i + 1], ';')) {
      const std::string trimmed = Trim(pattern);
      if (trimmed.empty()) continue;
      patterns += (patterns.empty() ? "" : " ") + (trimmed == "*.*" ? std::string("*") : trimmed);
    }
    std::string description = parts[i];
    const std::string shown = "(" + parts[i + 1] + ")";
    // A description that already ends with its patterns in parentheses loses them. "All Files
    // (*.*)" with "*.*" therefore becomes "All Files (*)", not a repeat.
    if (EndsWith(description, shown))
      description = Trim(description.substr(0, description.size() - shown.size()));
    filters.push_back(description + " (" + patterns + ")");
  }
  return filters;
}

std::string FileFilter::PlainExtension(const std::string& pattern) {
  std::string extension = pattern;
  if (extension.rfind("*.", 0) == 0)
    extension.erase(0, 2);
  else if (extension.rfind('.', 0) == 0)
    extension.erase(0, 1);
  // A wildcard or another dot left over means there is no plain extension: "*.kvz" gives "kvz",
  // while "*.*" gives "".
  return extension.find_first_of("*?.") == std::string::npos ? extension : std::string();
}

std::string FileFilter::DefaultSuffix(const std::string& defaultExt, const std::string& windowsFilter) {
  if (defaultExt.empty()) return std::string();
  const std::string own = PlainExtension(defaultExt);
  if (!own.empty()) return own;
  const std::vector<std::string> parts = Split(windowsFilter, '|');
  return parts.size() >= 2 ? PlainExtension(Trim(Split(parts[1], ';').front())) : std::string();
}
