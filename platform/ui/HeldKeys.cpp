/*
 * Keeps one entry for each key ever seen. A press counts as new only when the key is up, the press
 * is not flagged as a repeat, and the key was not released at this same time.
 */
#include "platform/ui/HeldKeys.h"

bool HeldKeys::Press(unsigned key, uint64_t time, bool flaggedRepeat) {
  Key& state = m_keys[key];
  const bool repeat = state.down || flaggedRepeat || (state.released && state.releasedAt == time);
  state.down = true;
  return !repeat;
}

void HeldKeys::Release(unsigned key, uint64_t time) {
  Key& state = m_keys[key];
  state.down = false;
  state.released = true;
  state.releasedAt = time;
}

void HeldKeys::Forget() {
  for (auto& entry : m_keys) entry.second.down = false;
}
