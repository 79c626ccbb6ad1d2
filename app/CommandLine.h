#pragma once
// The command line of tavrel:
//
//   tavrel [FOLDER]        works in FOLDER, by default the current folder
//   tavrel --user-folder   works in the user's own question folder (the
//                          desktop entry starts it so)
//   tavrel --help | --version
//
// Parse only reads the arguments; what they mean for the folders is
// WorkFolder's. The texts here go to a terminal, so they are UTF-8 whatever
// the program's own texts are: they are written as UTF-8 literals (u8"...").
#include <string>
#include <vector>

struct CommandLine {
  enum class Action { Run, Help, Version, Wrong };

  // Everything after the program's name. "--help" or "--version" anywhere wins
  // over the rest; "--" ends the options, so that "-x" can name a folder.
  static CommandLine Parse(const std::vector<std::string>& arguments);

  // For Help and Version, prints the text on standard output and gives 0; for
  // Wrong, prints the problem on standard error and gives 2. Not for Run.
  int Answer() const;

  Action action = Action::Run;
  std::string folder;       // FOLDER as given (native bytes); "" when none
  bool userFolder = false;  // --user-folder
  // Wrong: what is wrong, one UTF-8 line without "tavrel: "; an argument in it
  // shows any byte that is no printable UTF-8 as \xNN.
  std::string problem;
};

// The line said when the toolkit finds no display to show the window on:
// what is missing and how to start TAVREL. `display` and `waylandDisplay`
// are the values of DISPLAY and WAYLAND_DISPLAY, null when unset.
std::string NoDisplayLine(const char* display, const char* waylandDisplay);
