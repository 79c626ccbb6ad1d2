/*
 * Reads the question file once, on a future or on the joining thread.
 */
#include "app/QuestionLoad.h"

void QuestionLoad::Start() {
  m_read = std::async(std::launch::async | std::launch::deferred, [this] { return &m_file.Load(m_store); });
}

const QuestionFileReader::Report& QuestionLoad::Join() {
  // Without Start, m_read is not valid, so the read runs here on the caller's thread.
  if (!m_report) m_report = m_read.valid() ? m_read.get() : &m_file.Load(m_store);
  return *m_report;
}
