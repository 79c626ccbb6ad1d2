#pragma once
// Real input through the X server for the benchmarks: key presses and clicks
// sent with the XTest extension on a connection of the benchmark's own, so
// that they reach the program's window as a user's would.
#include <cstdint>

class XInput {
 public:
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  // False without a display or without XTest on it.
  bool Ready() const { return m_display != nullptr; }
  // Gives `window` the keyboard focus and puts the pointer at a screen point in it.
  void FocusAt(unsigned long window, int x, int y);
  // Presses and releases the key of a printable ASCII character.
  void Key(char key);
  // Presses and releases the first mouse button at a screen point.
  void Click(int x, int y);

 private:
  void* m_display = nullptr;  // Display*, kept out of this header with Xlib's macros
};
