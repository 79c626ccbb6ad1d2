/*
 * Reads and writes the Settings fields in a profile file through one table of keys. Each key holds
 * a name, a pointer to its Settings field and an allowed range. Load and Save both walk that table
 * in the same order, so adding a setting needs only a new row.
 */
#include "settings/SettingsFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/base/ProgramPath.h"
#include "platform/files/ModuleFile.h"
#include "platform/files/Profile.h"

namespace {

constexpr const char* kSection = "TAVREL";

struct Key {
  const char* name;
  // A pointer to member, so the same row reads and writes its field in any Settings.
  std::int32_t Settings::*field;
  std::int32_t lowest = INT32_MIN;  // a value read outside [lowest, highest] gives the default
  std::int32_t highest = INT32_MAX;
};

// The order in which the keys are read and written.
constexpr Key kKeys[] = {
    {"CharSpeed", &Settings::CharSpeed},
    {"NextDelay", &Settings::NextDelay},
    {"Correct", &Settings::Correct},
    {"Sound", &Settings::Sound},
    {"AutoSave", &Settings::AutoSave},
    {"AskBeforeForgetting", &Settings::AskBeforeForgetting, 0, 1},
    {"TargetRetention", &Settings::TargetRetention, kMinTargetRetention, kMaxTargetRetention},
};

std::string BesideExecutable() {
  char executable[PATH_MAX];
  GetModuleFileNameA(nullptr, executable, sizeof executable);
  return ProgramPath::Folder(executable) + "TAVREL.ini";
}

}  // namespace

SettingsFile::SettingsFile() : m_path(BesideExecutable()), m_files(FileSystem::Native()) {}

SettingsFile::SettingsFile(std::string path, FileSystem& files) : m_path(std::move(path)), m_files(files) {}

void SettingsFile::Load(Settings& settings) const {
  const Settings defaults;
  for (const Key& key : kKeys) {
    // The field's default is passed in, so a missing key or file reads as the default.
    const auto value = static_cast<std::int32_t>(
        GetPrivateProfileIntA(kSection, key.name, defaults.*key.field, m_path.c_str(), m_files));
    // Keys without a range take any integer; TargetRetention 99, above 97, gives its default 90.
    settings.*key.field = key.lowest <= value && value <= key.highest ? value : defaults.*key.field;
  }
}

int SettingsFile::Save(const Settings& settings) const {
  for (const Key& key : kKeys) {
    char value[16];
    // 16 bytes hold any 32-bit integer in decimal with its sign and terminator.
    std::snprintf(value, sizeof value, "%d", static_cast<int>(settings.*key.field));
    // Stops at the first key that fails and returns its errno; the keys after it are not written.
    if (!WritePrivateProfileStringA(kSection, key.name, value, m_path.c_str(), m_files)) return errno;
  }
  return 0;
}
