#pragma once
// Where TAVREL's files are, decided from what the caller read of the system:
// the environment's values and the executable's folder. Plain functions on
// native paths; looking at the system and making folders is WorkFolder's.
//
// An installed TAVREL ("/usr/bin/tavrel" with its shared data in
// "/usr/share/tavrel") keeps the settings in the user's config folder and never
// writes beside itself. A TAVREL that is not installed (a build folder, a
// portable copy) keeps them beside the executable, as it always has, unless
// that folder can take no file.
#include <string>

namespace Places {

// The environment's values; "" for a variable that is unset.
struct Environment {
  std::string home;  // $HOME, or the user's home from the password database when unset
  std::string xdgDataHome;
  std::string xdgConfigHome;
};

// The user's own question folder, which a start from the desktop menu works
// in: "$XDG_DATA_HOME/TAVREL", or "$HOME/.local/share/TAVREL" when the variable
// is unset, empty or relative (relative values count as unset). "" when no
// absolute folder comes out.
std::string UserQuestionFolder(const Environment& environment);

// "$XDG_CONFIG_HOME/TAVREL/TAVREL.ini", by default under "$HOME/.config"; ""
// as above.
std::string UserSettingsFile(const Environment& environment);

// The shared data (the sample set and the sounds) of an installed TAVREL
// whose executable lies in `executableFolder`: "/usr/bin" gives
// "/usr/share/tavrel", as the build's install layout has them.
std::string SharedData(const std::string& executableFolder);

// The files that fill a question folder from the shared data, relative to
// both; the question file comes last, so that its presence means "filled".
constexpr const char* kSampleFiles[] = {"sound/0.wav", "sound/1.wav", "kvz/pc.kvz"};
constexpr const char* kQuestionFile = "kvz/pc.kvz";

// What the executable's folder is.
struct ExecutableFolder {
  bool installed = false;      // its shared data is there
  bool holdsSettings = false;  // a TAVREL.ini lies in it
  bool writable = false;       // this process may make files in it
};

// "TAVREL.ini" beside the executable, or the user's settings file.
enum class SettingsPlace { BesideExecutable, UserConfig };
SettingsPlace ChooseSettingsPlace(const ExecutableFolder& folder);

}  // namespace Places
