#include "fuzz/ScratchFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

class Folder {
 public:
  Folder() {
    const char* base = std::getenv("TMPDIR");
    m_path = std::string(base ? base : "/tmp") + "/tavrel-fuzz-XXXXXX";
    if (!::mkdtemp(m_path.data())) std::abort();
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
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
