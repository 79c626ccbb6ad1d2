#include "app/WorkFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/ProgramPath.h"
#include "platform/base/SystemError.h"
#include "platform/files/FileSystem.h"
#include "res/Messages.h"

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  const std::string home = Variable("HOME");
  if (!home.empty()) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// "作業フォルダに入れません\n/home/me/quiz: ファイルまたはフォルダがありません", the
// path made absolute from the working folder.
std::string Failure(const char* firstLine, const fs::path& path, int error) {
  std::error_code ignored;
  const fs::path absolute = fs::absolute(path, ignored);
  const std::string shown = ProgramPath::FromNative((absolute.empty() ? path : absolute).string());
  return std::string(firstLine) + "\n" + ProgramPath::ForDisplay(shown) + ": " + SystemErrorText(error);
}

// Copies one sample file in under a temporary name and then renames it, so
// that a file of that name is only ever whole.
bool CopyIn(const fs::path& from, const fs::path& to, std::string& problem) {
  std::error_code error;
  if (!fs::exists(from, error)) {
    problem = Failure("見本の問題集と音がありません", from, error ? error.value() : ENOENT);
    return false;
  }
  const fs::path part = to.string() + ".tavrel-sample";
  fs::copy_file(from, part, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(part, to, error);
  if (!error) return true;
  problem = Failure("見本の問題集と音を入れられません", to, error.value());
  fs::remove(part, error);
  return false;
}

}  // namespace

WorkFolder::System WorkFolder::System::Read() {
  System system;
  system.environment = {HomeFolder(), Variable("XDG_DATA_HOME"), Variable("XDG_CONFIG_HOME")};
  std::error_code error;
  system.executableFolder = fs::read_symlink("/proc/self/exe", error).parent_path().string();
  return system;
}

bool WorkFolder::Open(const CommandLine& line, const System& system, std::string& problem) {
  if (!Enter(line, system, problem)) return false;
  // Two runs on one folder would each save over the other's progress. A folder
  // that cannot be locked at all (no locks on its file system) is used as it is.
  if (m_lock.Acquire("") == EWOULDBLOCK) {
    problem = Messages::AlreadyRunning(FolderLock::WorkingFolder());
    return false;
  }
  if (line.userFolder && !Fill(system, problem)) return false;
  ChooseSettings(system);
  return true;
}

bool WorkFolder::Enter(const CommandLine& line, const System& system, std::string& problem) {
  fs::path folder = line.folder;
  std::error_code error;
  if (line.userFolder) {
    folder = Places::UserQuestionFolder(system.environment);
    if (folder.empty()) {
      problem = "ホームフォルダがわからないので、問題フォルダを決められません（HOME がありません）";
      return false;
    }
    fs::create_directories(folder, error);
    if (error) {
      problem = Failure("問題フォルダを作れません", folder, error.value());
      return false;
    }
  }
  if (folder.empty()) return true;
  fs::current_path(folder, error);
  if (!error) return true;
  problem = Failure("作業フォルダに入れません", folder, error.value());
  return false;
}

// A folder that holds a question file, even a broken one or a link, is the
// user's: nothing is added to it.
bool WorkFolder::Fill(const System& system, std::string& problem) {
  std::error_code error;
  if (fs::symlink_status(Places::kQuestionFile, error).type() != fs::file_type::not_found) return true;
  const fs::path shared = Places::SharedData(system.executableFolder);
  for (const char* name : Places::kSampleFiles) {
    const fs::path file = name;
    if (fs::exists(file, error)) continue;  // a sound of the user's own stays
    fs::create_directories(file.parent_path(), error);
    if (error) {
      problem = Failure("問題フォルダを作れません", file.parent_path(), error.value());
      return false;
    }
    if (!CopyIn(shared / name, file, problem)) return false;
  }
  return true;
}

// A settings folder that cannot be made is said when the settings are saved.
void WorkFolder::ChooseSettings(const System& system) {
  const std::string& executableFolder = system.executableFolder;
  std::error_code error;
  Places::ExecutableFolder seen;
  seen.installed = fs::is_directory(Places::SharedData(executableFolder), error);
  seen.holdsSettings = fs::exists(fs::path(executableFolder) / "TAVREL.ini", error);
  seen.writable = FileSystem::Native().MayWrite(ProgramPath::FromNative(executableFolder));
  std::string native = executableFolder + "/TAVREL.ini";
  if (Places::ChooseSettingsPlace(seen) == Places::SettingsPlace::UserConfig) {
    native = Places::UserSettingsFile(system.environment);
    fs::create_directories(fs::path(native).parent_path(), error);
  }
  m_settingsPath = ProgramPath::FromNative(native);
}
