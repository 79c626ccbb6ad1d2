#include "platform/ui/Backend.h"

#include <chrono>
#include <utility>

namespace {

class Windowless : public Backend {
 public:
  void WakeAt(uint64_t) override {}
  void NoWakeUp() override {}
  void RunModal(CDialog&) override {}
  void EndModal(CDialog&) override {}
  int MessageBox(CWnd*, const char*, const std::string&, UINT) override { return IDCANCEL; }
  bool ChooseFile(FileChoice, std::string&) override { return false; }
  UINT TrackPopup(const CMenu&, CPoint, CWnd*) override { return 0; }
};

Backend* g_installed = nullptr;

}  // namespace

Backend& Backend::Current() {
  // Built on the first call and kept; installing null makes it current again.
  static Windowless standIn;
  return g_installed ? *g_installed : standIn;
}

// Returns the old pointer so a caller can put it back later with Install(old).
Backend* Backend::Install(Backend* backend) { return std::exchange(g_installed, backend); }

uint64_t Backend::SteadyClockMicros() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t Backend::WallClockMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
