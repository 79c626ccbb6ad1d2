#include "fuzz/ScratchFolder.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr char kPrefix[] = "tavrel-fuzz-";

// The process that a folder of ours was made for, or 0 for another name.
pid_t OwnerOf(const fs::path& folder) {
  const std::string name = folder.filename().string();
  if (name.rfind(kPrefix, 0) != 0) return 0;
  const std::string digits = name.substr(sizeof kPrefix - 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<pid_t>(std::strtol(digits.c_str(), nullptr, 10));
}

// A target that crashes never reaches its exit, and AFL++ starts it again:
// each new process removes the folders of processes that have ended.
void RemoveLeftOvers(const fs::path& base) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(base, ignored)) {
    const pid_t owner = OwnerOf(entry.path());
    if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ignored);
  }
}

class Folder {
 public:
  Folder() {
    const char* base = std::getenv("TMPDIR");
    const fs::path parent = base ? base : "/tmp";
    RemoveLeftOvers(parent);
    m_path = (parent / (kPrefix + std::to_string(::getpid()))).string();
    std::error_code ignored;
    fs::remove_all(m_path, ignored);  // an ended process's that had the same number
    if (::mkdir(m_path.c_str(), 0700) != 0) std::abort();
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
  }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace

const std::string& ScratchFolder() {
  static const Folder folder;
  return folder.path();
}
