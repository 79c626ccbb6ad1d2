#pragma once
// How often the main thread sleeps, as the kernel counts it: its voluntary
// context switches (getrusage RUSAGE_THREAD), in all and inside the poll in
// which its event loop waits for the next event. The toolkit's loop runs on
// GLib's default main context, whose poll is wrapped. Kept apart from the
// toolkit's headers, whose keywords GLib's clash with.
class LoopSleeps {
 public:
  // Wraps the loop's poll from now on; call on the main thread.
  static void Watch();
  // Sleeps inside the loop's poll so far.
  static long InLoop();
  // False when the loop never polled through GLib (another event dispatcher).
  static bool Seen();
  // The calling thread's sleeps so far, everywhere.
  static long OfThread();
};
