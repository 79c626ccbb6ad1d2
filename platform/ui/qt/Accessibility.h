#pragma once
// How screen readers see the platform's own widgets where the toolkit's
// answers fall short: a radio button is a radio button though the toolkit's
// exclusivity is off, a dialog's window is a frame (the main window) or a
// dialog (one with an owner), a pop-up menu open over a window is one of that
// window's parts, and a dialog's controls come in the order of its template.
// The toolkit answers for everything else.
class Accessibility {
 public:
  // Once per program; later calls do nothing.
  static void Install();
};
