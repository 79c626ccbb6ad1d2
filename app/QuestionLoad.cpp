#include "app/QuestionLoad.h"

QuestionLoad::QuestionLoad(QuestionFile& file, QuestionStore& store, Run run)
    : m_read(std::async(run == Run::OnWorker ? std::launch::async : std::launch::deferred,
                        [&file, &store] { return &file.Load(store); })) {}

const QuestionFileReader::Report& QuestionLoad::Join() {
  if (!m_report) m_report = m_read.get();
  return *m_report;
}
