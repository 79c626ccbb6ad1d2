/*
 * Keeps the one living recorder in a static pointer that the constructor sets and the destructor
 * clears.
 */
#include "platform/SoundRecorder.h"

#include <cassert>

SoundRecorder* SoundRecorder::active_ = nullptr;

SoundRecorder::SoundRecorder() {
  assert(active_ == nullptr);
  active_ = this;
}

SoundRecorder::~SoundRecorder() { active_ = nullptr; }
