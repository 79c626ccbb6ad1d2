/*
 * Opens an X connection of its own at construction and keeps it only when the server offers the
 * XTest extension, then sends fake pointer motion, button and key events through it until
 * destruction closes it.
 */
#include "bench/XInput.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

Display* Of(void* display) { return static_cast<Display*>(display); }

}  // namespace

XInput::XInput() {
  Display* display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  // Without XTest there is no connection at all, so Ready() is false; the other methods use
  // m_display without checking it and need Ready() first.
  if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
    XCloseDisplay(display);
    display = nullptr;
  }
  m_display = display;
}

XInput::~XInput() {
  if (m_display) XCloseDisplay(Of(m_display));
}

void XInput::FocusAt(unsigned long window, int x, int y) {
  XTestFakeMotionEvent(Of(m_display), -1, x, y, CurrentTime);
  XSetInputFocus(Of(m_display), window, RevertToParent, CurrentTime);
  // XSync waits until the server has handled the motion and the focus change, where Key and Click
  // only send their events with XFlush.
  XSync(Of(m_display), False);
}

void XInput::Key(char key) {
  const char name[] = {key, '\0'};
  const KeyCode code = XKeysymToKeycode(Of(m_display), XStringToKeysym(name));
  XTestFakeKeyEvent(Of(m_display), code, True, CurrentTime);
  XTestFakeKeyEvent(Of(m_display), code, False, CurrentTime);
  XFlush(Of(m_display));
}

void XInput::Click(int x, int y) {
  XTestFakeMotionEvent(Of(m_display), -1, x, y, CurrentTime);
  XTestFakeButtonEvent(Of(m_display), 1, True, CurrentTime);
  XTestFakeButtonEvent(Of(m_display), 1, False, CurrentTime);
  XFlush(Of(m_display));
}
