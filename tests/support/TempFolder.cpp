/*
 * Creates a unique directory under the system temporary folder. Every file helper resolves its
 * names under that directory. Enter swaps the working directory, and the destructor restores it
 * before removing the tree, so the process is not left inside a deleted folder.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/base/ProgramPath.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tavrel-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the real folder name.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_native = pattern;
}

TempFolder::~TempFolder() {
  // The previous folder is set only by Enter, so a folder that was never entered leaves the
  // working directory alone.
  if (!m_previousWorkingFolder.empty()) fs::current_path(m_previousWorkingFolder);
  std::error_code ignored;
  // Removal errors go to an error_code, so the destructor does not throw.
  fs::remove_all(m_native, ignored);
}

void TempFolder::Enter() {
  m_previousWorkingFolder = fs::current_path().string();
  fs::current_path(m_native);
}

std::string TempFolder::ProgramPathOf(const std::string& name) const {
  // The folder's own path is converted to program form, and the name is joined with a backslash as
  // it stands.
  return ProgramPath::FromNative(m_native) + "\\" + name;
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const fs::path path = fs::path(m_native) / name;
  // create_directories makes the missing parent folders of a nested name.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(fs::path(m_native) / name, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened reads as an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

bool TempFolder::Exists(const std::string& name) const { return fs::exists(fs::path(m_native) / name); }

std::vector<std::string> TempFolder::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(m_native))
    if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), m_native).string());
  std::sort(names.begin(), names.end());
  return names;
}
