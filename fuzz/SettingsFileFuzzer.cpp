// Fuzz target for the settings file: the input is TAVREL.ini as a user or
// another program may have left it. Its text keeps every line byte for byte;
// the settings loaded from it, saved and loaded again, are the same settings;
// a second save changes no byte; and a save changes the value of no key but
// the settings' own.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFileSystem.h"
#include "platform/files/ProfileText.h"
#include "settings/SettingsFile.h"

namespace {

struct Probe {
  const char* section;
  const char* key;
};

// Keys that a save must leave alone, with names close to the settings' own:
// another section, a key of our section that is no setting, a section name
// that only starts like ours. The dictionary holds them so that inputs find them.
constexpr Probe kOtherKeys[] = {
    {"Other", "CharSpeed"}, {"TAVREL", "Extra"}, {"TAVREL2", "Sound"}, {"", "Correct"}, {"tavrel ", "x"},
};

bool Same(const Settings& a, const Settings& b) {
  return a.CharSpeed == b.CharSpeed && a.NextDelay == b.NextDelay && a.Sound == b.Sound &&
         a.AutoSave == b.AutoSave && a.Correct == b.Correct;
}

void CheckOtherKeys(const ProfileText& before, const ProfileText& after) {
  for (const Probe& probe : kOtherKeys) {
    std::string was, is;
    const bool had = before.Find(probe.section, probe.key, was);
    FUZZ_CHECK(after.Find(probe.section, probe.key, is) == had && is == was);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const ProfileText given(input);
  FUZZ_CHECK(given.Bytes() == input);

  static MemoryFileSystem files;
  files.Put("TAVREL.ini", std::string(input));
  const SettingsFile file("TAVREL.ini", files);
  Settings loaded;
  file.Load(loaded);
  FUZZ_CHECK(file.Save(loaded) == 0);
  const std::string saved = files.Contents("TAVREL.ini");
  CheckOtherKeys(given, ProfileText(saved));

  Settings again;
  file.Load(again);
  FUZZ_CHECK(Same(loaded, again));
  FUZZ_CHECK(file.Save(again) == 0 && files.Contents("TAVREL.ini") == saved);
  return 0;
}
