// Fuzz target for the command line: the input is the arguments, each ended by
// a NUL byte. "--help" or "-h" before "--" wins, then "--version"; a folder
// that is run in is one of the arguments as given; and a problem is one line
// of valid UTF-8, whatever bytes the arguments hold, since it goes to a
// terminal.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/Utf8Check.h"

namespace {

std::vector<std::string> Arguments(std::string_view input) {
  std::vector<std::string> arguments;
  for (size_t start = 0; start < input.size();) {
    const size_t end = std::min(input.find('\0', start), input.size());
    arguments.emplace_back(input.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

CommandLine::Action Expected(const std::vector<std::string>& arguments) {
  bool version = false;
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help" || argument == "-h") return CommandLine::Action::Help;
    version = version || argument == "--version";
  }
  return version ? CommandLine::Action::Version : CommandLine::Action::Run;
}

bool IsArgument(const std::string& text, const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (argument == text) return true;
  return false;
}

bool IsOneLine(const std::string& text) {
  for (const char byte : text)
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) return false;
  return !text.empty() && FuzzUtf8::IsValid(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> arguments =
      Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
  const CommandLine line = CommandLine::Parse(arguments);
  const CommandLine::Action expected = Expected(arguments);
  switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
      FUZZ_CHECK(line.action == expected);
      break;
    case CommandLine::Action::Run:
      FUZZ_CHECK(expected == line.action && line.problem.empty());
      FUZZ_CHECK(line.folder.empty() || (!line.userFolder && IsArgument(line.folder, arguments)));
      break;
    case CommandLine::Action::Wrong:
      FUZZ_CHECK(expected == CommandLine::Action::Run);
      FUZZ_CHECK(IsOneLine(line.problem));
      break;
  }
  return 0;
}
