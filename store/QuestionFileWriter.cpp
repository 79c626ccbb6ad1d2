#include "store/QuestionFileWriter.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/ProgramPath.h"

namespace {

// Temporary names in the target's folder: "kvz.tmp", "kvz.tmp1", "kvz.tmp2"...
constexpr int kNameTries = 100;

std::string TemporaryName(const std::string& folder, int attempt) {
  return folder + "kvz.tmp" + (attempt ? std::to_string(attempt) : std::string());
}

// Tries the temporary names in turn, skipping the target's own name, until
// `take` succeeds or fails for another reason than a name already taken.
template <typename Take>
std::string FirstFreeName(const std::string& folder, const std::string& target, Take take) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::string name = TemporaryName(folder, attempt);
    if (name == target) continue;
    if (take(name)) return name;
    if (errno != EEXIST) break;
  }
  return std::string();
}

void AppendField(std::string& line, const OwnedText& field) {
  line += TextOf(field);
  line += ',';
}

int AnswerIndex(const QuestionRecord& record) {
  for (int i = 0; i < 4; ++i)
    if (std::strcmp(TextOf(record.options[i]), TextOf(record.answer)) == 0) return i;
  return 4;
}

void AppendLine(std::string& line, const QuestionStore& store, const QuestionRecord& record) {
  line += store.GenreName(record.genre);
  line += ',';
  line += store.TypeName(record.type);
  line += ',';
  AppendField(line, record.text);
  switch (record.type) {
    case TrueFalse:
      AppendField(line, record.answer);
      break;
    case FourChoice:
    case Association:
      for (const OwnedText& option : record.options) AppendField(line, option);
      line += static_cast<char>('0' + AnswerIndex(record));
      line += ',';
      break;
    case FourCharWord:
      AppendField(line, record.options[0]);
      AppendField(line, record.answer);
      break;
    case Ordering:
      for (const OwnedText& option : record.options) AppendField(line, option);
      AppendField(line, record.answer);
      break;
  }
  line += std::to_string(record.askFlag);
  line += "\r\n";
}

}  // namespace

QuestionFileWriter::QuestionFileWriter(const QuestionStore& store, FileSystem& files)
    : store_(store), files_(files) {}

int QuestionFileWriter::WriteQuestionFile(const char* path) {
  const std::string target(path);
  const std::string folder = ProgramPath::Folder(target);
  std::string temporary;
  std::FILE* file = CreateTemporary(folder, target, temporary);
  if (!file) return 0;
  if (!WriteLines(file) || !files_.Flush(file) || !files_.Sync(file)) {
    files_.Close(file);
    files_.Remove(temporary);
    return 0;
  }
  if (!files_.Close(file)) {
    files_.Remove(temporary);
    return 0;
  }
  return Replace(target, temporary, folder);
}

std::FILE* QuestionFileWriter::CreateTemporary(const std::string& folder, const std::string& target,
                                               std::string& temporary) {
  std::FILE* file = nullptr;
  temporary = FirstFreeName(folder, target, [&](const std::string& name) {
    file = files_.CreateNew(name);
    return file != nullptr;
  });
  return file;
}

// A second name for the old target, so that it can be put back if the new one
// cannot be made durable. "" when there is no old target or no hard links.
std::string QuestionFileWriter::LinkBackup(const std::string& folder, const std::string& target) {
  if (!files_.Exists(target)) return std::string();
  return FirstFreeName(folder, target,
                       [&](const std::string& name) { return files_.Link(target, name); });
}

bool QuestionFileWriter::WriteLines(std::FILE* file) {
  // Lines are gathered into blocks: one write call per line costs more than
  // building the line.
  constexpr size_t kBlockSize = 64 * 1024;
  std::string block;
  block.reserve(kBlockSize * 2);
  for (int type = 0; type < kQuestionTypeCount; ++type) {
    for (const QuestionRecord* record = store_.Head(type); record; record = record->next) {
      AppendLine(block, store_, *record);
      if (block.size() >= kBlockSize) {
        if (!files_.Write(file, block.data(), block.size())) return false;
        block.clear();
      }
    }
  }
  return block.empty() || files_.Write(file, block.data(), block.size());
}

int QuestionFileWriter::Replace(const std::string& target, const std::string& temporary,
                                const std::string& folder) {
  const bool hadTarget = files_.Exists(target);
  const std::string backup = LinkBackup(folder, target);
  if (!files_.Rename(temporary, target)) {
    files_.Remove(temporary);
    if (!backup.empty()) files_.Remove(backup);
    return 0;
  }
  if (!files_.SyncFolder(folder)) {
    // The rename may not survive a crash: put the old state back.
    if (!backup.empty())
      files_.Rename(backup, target);
    else if (!hadTarget)
      files_.Remove(target);
    return 0;
  }
  if (!backup.empty()) files_.Remove(backup);
  return 1;
}
