#include "app/QuestionLoad.h"

namespace {

// A thread that cannot be started leaves the read to the join.
std::launch PolicyOf(QuestionLoad::Run run) {
  return run == QuestionLoad::Run::OnWorker ? std::launch::async | std::launch::deferred
                                            : std::launch::deferred;
}

}  // namespace

QuestionLoad::QuestionLoad(QuestionFile& file, QuestionStore& store, Run run)
    : m_read(std::async(PolicyOf(run), [&file, &store] { return &file.Load(store); })) {}

const QuestionFileReader::Report& QuestionLoad::Join() {
  if (!m_report) m_report = m_read.get();
  return *m_report;
}
