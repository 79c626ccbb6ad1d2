#!/usr/bin/python3
"""TAVREL's windows as a screen reader reads them, through AT-SPI.

  accessible_tree.py tree ROLE TITLE
      the window of that role (frame, dialog, alert) titled TITLE and what it
      shows, one object a line: role, name, states
  accessible_tree.py where ROLE NAME [N]
      the screen centre "x y" of the N-th (1: the first) object on show with
      that role and name, to click it

Only objects on show are listed, as a screen reader meets them, and of their
states those that tell a user something: checked, focused and not enabled.
"""
import sys

import pyatspi

STATES = [("checked", pyatspi.STATE_CHECKED), ("focused", pyatspi.STATE_FOCUSED)]


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tavrel":
            return app
    return None


def shown(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def line(obj, depth):
    state = obj.getState()
    states = [name for name, value in STATES if state.contains(value)]
    if not state.contains(pyatspi.STATE_ENABLED):
        states.append("disabled")
    text = f"{'  ' * depth}{obj.getRoleName()} \"{obj.name}\""
    return text + (f" [{' '.join(states)}]" if states else "")


def walk(obj, depth=0):
    """The lines of obj and of its children on show."""
    lines = [line(obj, depth)]
    for child in obj:
        if child is not None and shown(child):
            lines += walk(child, depth + 1)
    return lines


def find(obj, wanted):
    """The objects on show under obj, obj included, that wanted accepts."""
    found = [obj] if wanted(obj) else []
    for child in obj:
        if child is not None and shown(child):
            found += find(child, wanted)
    return found


def main(argv):
    app = application()
    if app is None:
        print("no application named tavrel on the accessibility bus")
        return 1
    if argv[1] == "tree":
        windows = [window for window in app if window is not None and shown(window)
                   and window.getRoleName() == argv[2] and window.name == argv[3]]
        if not windows:
            print(f"no {argv[2]} titled {argv[3]}")
            return 1
        print("\n".join(walk(windows[0])))
        return 0
    if argv[1] == "where":
        nth = int(argv[4]) if len(argv) > 4 else 1
        found = find(app, lambda obj: obj.getRoleName() == argv[2] and obj.name == argv[3])
        if len(found) < nth:
            print(f"no {argv[2]} named {argv[3]} on show")
            return 1
        box = found[nth - 1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
