/*
 * Loads the question file through QuestionFileReader and records from its report whether the file
 * is whole, must be kept before saving, or is unreadable. Save acts on that state: it refuses an
 * unreadable file, copies a ToKeep file under a numbered name first, and then writes the store.
 */
#include "store/QuestionFile.h"

#include <cerrno>

#include "platform/base/ProgramPath.h"
#include "platform/files/KeepCopy.h"
#include "store/QuestionFileWriter.h"

QuestionFile::QuestionFile(FileSystem& files) : m_files(files) {}

const QuestionFileReader::Report& QuestionFile::Load(QuestionStore& store) {
  QuestionFileReader reader(store, m_files);
  reader.LoadQuestionFile();
  m_report = reader.LastReport();
  if (m_report.error == ENOENT) m_report.error = 0;  // nothing to read yet
  // An error outranks skipped lines or UTF-8, both of which only lead to keeping a copy.
  m_state = m_report.error                                 ? State::Unreadable
            : m_report.skippedLines || m_report.readAsUtf8 ? State::ToKeep
                                                           : State::Whole;
  return m_report;
}

QuestionFile::SaveResult QuestionFile::Save(const QuestionStore& store) {
  SaveResult result;
  if (m_state == State::Unreadable) {
    result.outcome = SaveResult::NotRead;
    return result;
  }
  if (m_state == State::ToKeep) {
    if (!KeepLoadedFile(result.keptAs)) {
      result.outcome = SaveResult::Failed;
      // A failed copy that left errno at 0 still reports an error, EIO.
      result.error = errno ? errno : EIO;
      return result;
    }
    result.keptUtf8 = m_report.readAsUtf8;
    m_state = State::Whole;  // what the file held is safe now
  }
  if (!QuestionFileWriter(store, m_files).WriteQuestionFile(kPath)) {
    result.outcome = SaveResult::Failed;
    result.error = errno;
  }
  return result;
}

// True once the file is kept, or when it is gone and holds nothing to keep.
bool QuestionFile::KeepLoadedFile(std::string& keptAs) {
  const std::string file = m_files.ResolveLinks(kPath);
  if (file.empty()) return false;
  // A file deleted since the load leaves nothing to keep, so saving goes on.
  if (!m_files.Exists(file)) return true;
  keptAs = KeepCopy(m_files, file, [&](long n) { return KeptName(file, n); });
  return !keptAs.empty();
}

std::string QuestionFile::KeptName(const std::string& path, long number) {
  const size_t nameStart = ProgramPath::Folder(path).size();
  size_t dot = path.rfind('.');
  // A dot inside the folder part is no extension, so the number goes at the end: a name without a
  // dot such as kvz\pc gives kvz\pc-backup-1.
  if (dot == std::string::npos || dot <= nameStart) dot = path.size();
  return path.substr(0, dot) + "-backup-" + std::to_string(number) + path.substr(dot);
}
