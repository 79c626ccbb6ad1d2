#include "platform/ui/Backend.h"

#include <chrono>
#include <utility>

#include "platform/ui/qt/QtBackend.h"

namespace {

Backend* g_installed = nullptr;

}  // namespace

Backend& Backend::Current() {
  static QtBackend toolkit;
  return g_installed ? *g_installed : toolkit;
}

Backend* Backend::Install(Backend* backend) { return std::exchange(g_installed, backend); }

int64_t Backend::WallClockMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
