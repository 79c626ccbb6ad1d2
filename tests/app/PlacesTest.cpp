// Where the user's folders, the shared data and the settings are, from the
// environment's values and what the executable's folder is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Places.h"

namespace {

// One row of the user-places table. Going by the expected paths, the three environment values are
// the home folder, the XDG data home and the XDG config home, in that order.
struct UserCase {
  const char* name;
  Places::Environment environment;
  std::string questions;
  std::string settings;
};
// Gives gtest the row's name to print, so a failing parameter is reported by name and not as a
// dump of the struct's bytes.
void PrintTo(const UserCase& c, std::ostream* os) { *os << c.name; }

// An XDG value counts only when it is absolute; otherwise the folder falls back to one under an
// absolute home. With neither, both results are "". For example, "relative_home" has home "me" and
// no XDG values, so both expected paths are empty.
const UserCase kUserCases[] = {
    {"defaults_under_home",
     {"/home/me", "", ""},
     "/home/me/.local/share/TAVREL",
     "/home/me/.config/TAVREL/TAVREL.ini"},
    {"xdg_folders", {"/home/me", "/data", "/conf"}, "/data/TAVREL", "/conf/TAVREL/TAVREL.ini"},
    {"relative_xdg_values_count_as_unset",
     {"/home/me", "data", "./conf"},
     "/home/me/.local/share/TAVREL",
     "/home/me/.config/TAVREL/TAVREL.ini"},
    {"no_usable_home", {"", "", ""}, "", ""},
    {"relative_home", {"me", "", ""}, "", ""},
    {"xdg_folders_need_no_home", {"", "/data", "/conf"}, "/data/TAVREL", "/conf/TAVREL/TAVREL.ini"},
};

class UserPlacesTest : public ::testing::TestWithParam<UserCase> {};

TEST_P(UserPlacesTest, FollowTheXdgRules) {
  EXPECT_EQ(Places::UserQuestionFolder(GetParam().environment), GetParam().questions);
  EXPECT_EQ(Places::UserSettingsFile(GetParam().environment), GetParam().settings);
}

// The lambda makes each row's name the instance suffix, as in
// Cases/UserPlacesTest.FollowTheXdgRules/xdg_folders. gtest requires these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UserPlacesTest, ::testing::ValuesIn(kUserCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The last folder of the executable's folder is replaced by share/tavrel. /usr/bin gives
// /usr/share/tavrel, and a deeper prefix such as /tmp/root/usr/local is kept whole.
TEST(SharedDataTest, LiesBesideTheExecutablesFolderUnderTheSamePrefix) {
  EXPECT_EQ(Places::SharedData("/usr/bin"), "/usr/share/tavrel");
  EXPECT_EQ(Places::SharedData("/tmp/root/usr/local/bin"), "/tmp/root/usr/local/share/tavrel");
}

// Going by the case names, the three flags of ExecutableFolder read as: installed, a settings file
// already beside it, folder writable.
struct SettingsCase {
  const char* name;
  Places::ExecutableFolder folder;
  Places::SettingsPlace place;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

using Place = Places::SettingsPlace;
// An installed executable always gets UserConfig. Otherwise the settings go beside the executable
// when its folder is writable or already holds the file, and fall back to UserConfig when it is
// neither.
const SettingsCase kSettingsCases[] = {
    // root may write /usr/bin; an installed TAVREL still writes nothing there
    {"installed_and_writable", {true, false, true}, Place::UserConfig},
    {"installed_with_a_file_beside_it", {true, true, false}, Place::UserConfig},
    {"build_folder", {false, false, true}, Place::BesideExecutable},
    {"read_only_portable_copy_with_its_file", {false, true, false}, Place::BesideExecutable},
    {"read_only_folder_without_a_file", {false, false, false}, Place::UserConfig},
};

class SettingsPlaceTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsPlaceTest, Chooses) {
  EXPECT_EQ(Places::ChooseSettingsPlace(GetParam().folder), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPlaceTest, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
