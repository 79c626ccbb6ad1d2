#pragma once
// Loads and saves the Settings in the profile file "TAVREL.ini" beside the
// executable, section "TAVREL", one "key=value" line per field:
//
//   [TAVREL]
//   CharSpeed=100
//   NextDelay=3000
//   Correct=0
//   Sound=1
//   AutoSave=1
//   AskBeforeForgetting=0
//   TargetRetention=90
//
// The last two keep due flags: a value outside their range (AskBeforeForgetting
// 0 or 1, TargetRetention 70 to 97, a text that is no number reading as 0)
// gives the default, so a hand-edited 2 or 99 turns nothing on by chance.
// The first five keep any integer. Other sections and
// keys of the file are left as they are. When to load and save is the main
// window's and the settings dialog's.
#include <string>

#include "platform/files/FileSystem.h"
#include "settings/Settings.h"

class SettingsFile {
 public:
  // The file beside the running executable, whatever the working folder.
  SettingsFile();
  // The file at a program path of the caller's choosing, among `files`.
  explicit SettingsFile(std::string path, FileSystem& files = FileSystem::Native());

  // "\home\me\tavrel\TAVREL.ini" for the executable "\home\me\tavrel\tavrel".
  const std::string& Path() const { return m_path; }

  // Sets every field: a key's stored integer, or the field's default when the
  // key or the file is missing, the file cannot be read, or the integer is
  // outside the key's range.
  void Load(Settings& settings) const;
  // Writes all the keys, changed or not: 0 once they are written, otherwise
  // the errno of the failure, with the file as it was. Telling the user is
  // the caller's.
  int Save(const Settings& settings) const;

 private:
  std::string m_path;
  FileSystem& m_files;
};
