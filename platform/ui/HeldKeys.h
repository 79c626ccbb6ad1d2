#pragma once
// Which keys are down, so that a key held down presses once. A keyboard
// repeats a held key in more than one form: presses the toolkit flags as
// repeated, presses with no release between them, and (X11 without detectable
// repeat) a release and a press that carry the same time. None of these is a
// new press: a key presses again only after a release that no press follows at
// once. Forget lets every key press again, for when releases may have gone
// elsewhere; it does not make a repeat a press.
//
//   held.Press('3', 1000, false);  // true: pressed
//   held.Release('3', 1660);       // the keyboard's repeat, as a release...
//   held.Press('3', 1660, false);  // ...and a press at the same time: false
#include <cstdint>
#include <map>

class HeldKeys {
 public:
  // True when `key`, pressed at `time` (milliseconds of the toolkit's event
  // clock), is a new press; false for a repeat. `flaggedRepeat`: the toolkit
  // marked the press as repeated.
  bool Press(unsigned key, uint64_t time, bool flaggedRepeat);
  void Release(unsigned key, uint64_t time);
  // Every key counts as up.
  void Forget();

 private:
  struct Key {
    bool down = false;
    bool released = false;
    uint64_t releasedAt = 0;
  };
  std::map<unsigned, Key> m_keys;
};
