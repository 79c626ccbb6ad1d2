#include "store/QuestionFileWriter.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/files/FileReplacer.h"

namespace {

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
  line += KindName(record.kind);
  line += ',';
  AppendField(line, record.text);
  switch (record.kind) {
    case QuestionKind::TrueFalse:
      AppendField(line, record.answer);
      break;
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      for (const OwnedText& option : record.options) AppendField(line, option);
      line += static_cast<char>('0' + AnswerIndex(record));
      line += ',';
      break;
    case QuestionKind::FourCharWord:
      AppendField(line, record.options[0]);
      AppendField(line, record.answer);
      break;
    case QuestionKind::Ordering:
      for (const OwnedText& option : record.options) AppendField(line, option);
      AppendField(line, record.answer);
      break;
  }
  line += std::to_string(record.askFlag);
  line += "\r\n";
}

}  // namespace

QuestionFileWriter::QuestionFileWriter(const QuestionStore& store, FileSystem& files)
    : m_store(store), m_files(files) {}

int QuestionFileWriter::WriteQuestionFile(const char* path) {
  const int error = FileReplacer(m_files).Replace(path, [this](std::FILE* file) { return WriteLines(file); });
  errno = error;
  return error ? 0 : 1;
}

bool QuestionFileWriter::WriteLines(std::FILE* file) {
  // Lines are gathered into blocks: one write call per line costs more than
  // building the line. The room for the line that fills a block stays under
  // the 128 KiB from which allocators map fresh pages for every request.
  constexpr size_t kBlockSize = 64 * 1024;
  std::string block;
  block.reserve(kBlockSize + kBlockSize / 2);
  for (QuestionKind kind : kKinds) {
    for (const QuestionRecord* record = m_store.Head(kind); record; record = record->next) {
      // The record after next, and the texts that usually follow it in memory,
      // start loading while these lines are built: walking the list is
      // otherwise one wait for memory per record.
      if (record->next && record->next->next)
        for (int line = 0; line < 4; ++line)
          __builtin_prefetch(reinterpret_cast<const char*>(record->next->next) + 64 * line);
      AppendLine(block, m_store, *record);
      if (block.size() >= kBlockSize) {
        if (!m_files.Write(file, block.data(), block.size())) return false;
        block.clear();
      }
    }
  }
  return block.empty() || m_files.Write(file, block.data(), block.size());
}
