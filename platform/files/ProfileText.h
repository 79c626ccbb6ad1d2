#pragma once
// The text of a profile (ini) file, with the look-up and the update of one key;
// every line that an update does not concern stays byte for byte. Reading and
// writing the file itself are left to the caller (the profile functions).
//
//   ; a comment
//   [TAVREL]
//   CharSpeed = 100
//
// Section and key names compare without regard to ASCII case, walking CP932
// two-byte characters; spaces and tabs around names and values do not count.
// A line without '=' in a section is no key. Lines may end in CR LF or LF.
#include <string>
#include <string_view>

class ProfileText {
 public:
  explicit ProfileText(std::string_view bytes);

  // The value of the first key `key` in section `section` (a section named twice
  // counts as one, in file order); false when there is no such key.
  bool Find(std::string_view section, std::string_view key, std::string& value) const;

  // Makes that key's line "key=value" CR LF: in place of the first such key,
  // else after the last key of the section's first occurrence (after its header
  // when it has none), else at the end under a new "[section]" line.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Bytes() const;

 private:
  struct Place;
  Place Locate(std::string_view section, std::string_view key) const;
  size_t EndLine(size_t end);

  std::string m_bytes;  // the text as it stands: a look-up walks its lines in place
};
