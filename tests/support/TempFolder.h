#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
// It can stand in as the working folder for that time.
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Makes this folder the working folder until the destructor restores the old one.
  void Enter();

  const std::string& Native() const { return m_native; }
  // The program path of a file in the folder, from its program name (CP932,
  // '\' separators): "\tmp\tavrel-XXXXXX\kvz\pc.kvz".
  std::string ProgramPathOf(const std::string& name) const;

  // Files by native name relative to the folder; folders on the way are made.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Every file below the folder, relative names, sorted.
  std::vector<std::string> Files() const;

 private:
  std::string m_native;
  std::string m_previousWorkingFolder;
};
