#include "store/QuestionFile.h"

#include <cerrno>

#include "platform/base/ProgramPath.h"
#include "platform/files/KeepCopy.h"
#include "store/QuestionFileWriter.h"

QuestionFile::QuestionFile(FileSystem& files) : files_(files) {}

const QuestionFileReader::Report& QuestionFile::Load(QuestionStore& store) {
  QuestionFileReader reader(store, files_);
  reader.LoadQuestionFile();
  report_ = reader.LastReport();
  if (report_.error == ENOENT) report_.error = 0;  // nothing to read yet
  state_ = report_.error ? State::Unreadable : report_.skippedLines ? State::LostLines : State::Whole;
  return report_;
}

QuestionFile::SaveResult QuestionFile::Save(const QuestionStore& store) {
  SaveResult result;
  if (state_ == State::Unreadable) {
    result.outcome = SaveResult::NotRead;
    return result;
  }
  if (state_ == State::LostLines) {
    if (!KeepLoadedFile(result.keptAs)) {
      result.outcome = SaveResult::Failed;
      result.error = errno ? errno : EIO;
      return result;
    }
    state_ = State::Whole;  // what the file held is safe now
  }
  if (!QuestionFileWriter(store, files_).WriteQuestionFile(kPath)) {
    result.outcome = SaveResult::Failed;
    result.error = errno;
  }
  return result;
}

// True once the file is kept, or when it is gone and holds nothing to keep.
bool QuestionFile::KeepLoadedFile(std::string& keptAs) {
  const std::string file = files_.ResolveLinks(kPath);
  if (file.empty()) return false;
  if (!files_.Exists(file)) return true;
  keptAs = KeepCopy(files_, file, [&](long n) { return KeptName(file, n); });
  return !keptAs.empty();
}

std::string QuestionFile::KeptName(const std::string& path, long number) {
  const size_t nameStart = ProgramPath::Folder(path).size();
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot <= nameStart) dot = path.size();
  return path.substr(0, dot) + "-backup-" + std::to_string(number) + path.substr(dot);
}
