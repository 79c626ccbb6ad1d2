#pragma once
// The folder that TAVREL works in for one run, and its settings file. Open
// enters the folder that the command line asks for (the current one, FOLDER,
// or the user's own question folder), holds it against a second TAVREL, and
// fills the user's own folder with the sample set and the sounds the first
// time. The question file, the sounds and the lock are then found relative to
// the working folder, as everywhere in the program. Where each place is comes
// from Places; showing a refusal is the caller's.
#include <string>

#include "app/CommandLine.h"
#include "app/Places.h"
#include "platform/files/FolderLock.h"
#include "settings/SettingsFile.h"

class WorkFolder {
 public:
  // What Open works from: the environment and the executable's folder (native).
  struct System {
    Places::Environment environment;
    std::string executableFolder;

    // This process's own.
    static System Read();
  };

  // True once the working folder is entered, held and filled and the settings
  // file is chosen; otherwise `problem` says why not (CP932, naming the path
  // and the cause) and the run should end.
  bool Open(const CommandLine& line, const System& system, std::string& problem);

  // The settings file that Open chose: beside the executable, or the user's
  // own for an installed TAVREL.
  SettingsFile Settings() const { return SettingsFile(m_settingsPath); }

 private:
  bool Enter(const CommandLine& line, const System& system, std::string& problem);
  bool Fill(const System& system, std::string& problem);
  void ChooseSettings(const System& system);

  FolderLock m_lock;
  std::string m_settingsPath;  // program path
};
