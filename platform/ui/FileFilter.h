#pragma once
// Reads a file-dialog filter, each entry a description and its patterns
// between '|', with "||" at the end ("問題ファイル (*.kvz)|*.kvz|All Files
// (*.*)|*.*||"), into the toolkit's name filters, one per entry:
// "問題ファイル (*.kvz)", "All Files (*)". Patterns separated by ';' become
// space-separated, and "*.*" becomes "*", which on Linux also matches names
// without a dot. Texts stay CP932.
#include <string>
#include <vector>

class FileFilter {
 public:
  static std::vector<std::string> ToNameFilters(const std::string& windowsFilter);
  // The extension that a name without one gets: `defaultExt` without its
  // leading "*." or "."; when that is a wildcard, the first filter's first
  // pattern's extension, if it is a plain one ("*.kvz" gives "kvz"); else "".
  static std::string DefaultSuffix(const std::string& defaultExt, const std::string& windowsFilter);

 private:
  static std::vector<std::string> Split(const std::string& text, char separator);
  static std::string PlainExtension(const std::string& pattern);
};
