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
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  native_ = pattern;
}

TempFolder::~TempFolder() {
  if (!previousWorkingFolder_.empty()) fs::current_path(previousWorkingFolder_);
  std::error_code ignored;
  fs::remove_all(native_, ignored);
}

void TempFolder::Enter() {
  previousWorkingFolder_ = fs::current_path().string();
  fs::current_path(native_);
}

std::string TempFolder::ProgramPathOf(const std::string& name) const {
  return ProgramPath::FromNative(native_) + "\\" + name;
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const fs::path path = fs::path(native_) / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(fs::path(native_) / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool TempFolder::Exists(const std::string& name) const { return fs::exists(fs::path(native_) / name); }

std::vector<std::string> TempFolder::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(native_))
    if (!entry.is_directory()) names.push_back(fs::relative(entry.path(), native_).string());
  std::sort(names.begin(), names.end());
  return names;
}
