/*
 * Counts the main thread's voluntary context switches inside the default GLib context's poll, by
 * installing a wrapper that forwards to the saved poll; Watch saves that poll before installing
 * the wrapper.
 */
#include "bench/LoopSleeps.h"

#include <glib.h>
#include <sys/resource.h>

namespace {

GPollFunc g_defaultPoll = nullptr;
long g_inLoop = 0;
long g_polls = 0;

gint CountingPoll(GPollFD* fds, guint count, gint timeout) {
  const long before = LoopSleeps::OfThread();
  const gint ready = g_defaultPoll(fds, count, timeout);
  // Only the sleeps taken during the forwarded poll are added, so sleeps elsewhere on the thread
  // stay out of InLoop.
  g_inLoop += LoopSleeps::OfThread() - before;
  ++g_polls;
  return ready;
}

}  // namespace

void LoopSleeps::Watch() {
  g_defaultPoll = g_main_context_get_poll_func(g_main_context_default());
  g_main_context_set_poll_func(g_main_context_default(), &CountingPoll);
}

long LoopSleeps::InLoop() { return g_inLoop; }

bool LoopSleeps::Seen() { return g_polls > 0; }

long LoopSleeps::OfThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}
