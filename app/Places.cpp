#include "app/Places.h"

#include <filesystem>

namespace Places {

namespace {

// TAVREL_SHARED_DATA: the shared data's folder relative to the executable's
// in the install layout ("../share/tavrel"); the build sets it.
constexpr const char kSharedDataFromExecutable[] = TAVREL_SHARED_DATA;

bool Absolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// $XDG_..._HOME, or $HOME/`fallback` when unset or relative, with "/TAVREL".
std::string UserFolder(const std::string& xdgValue, const Environment& environment, const char* fallback) {
  if (Absolute(xdgValue)) return xdgValue + "/TAVREL";
  if (Absolute(environment.home)) return environment.home + "/" + fallback + "/TAVREL";
  return std::string();
}

}  // namespace

std::string UserQuestionFolder(const Environment& environment) {
  return UserFolder(environment.xdgDataHome, environment, ".local/share");
}

std::string UserSettingsFile(const Environment& environment) {
  const std::string folder = UserFolder(environment.xdgConfigHome, environment, ".config");
  return folder.empty() ? folder : folder + "/TAVREL.ini";
}

std::string SharedData(const std::string& executableFolder) {
  return (std::filesystem::path(executableFolder) / kSharedDataFromExecutable).lexically_normal().string();
}

SettingsPlace ChooseSettingsPlace(const ExecutableFolder& folder) {
  if (folder.installed) return SettingsPlace::UserConfig;
  return folder.holdsSettings || folder.writable ? SettingsPlace::BesideExecutable
                                                 : SettingsPlace::UserConfig;
}

}  // namespace Places
