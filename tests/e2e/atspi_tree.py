#!/usr/bin/env python3
"""Prints an application's accessibility tree as a screen reader gets it over AT-SPI.

atspi_tree.py APPLICATION [WINDOW-TITLE-PREFIX]
One line per object: depth, role, name and description, tab-separated. Only windows whose name starts with the
prefix are walked. Exits 2 when the application (or such a window) is not on the accessibility bus.
"""
import sys

import pyatspi


def walk(accessible, depth, out):
    try:
        role = accessible.getRoleName()
        name = accessible.name or ""
        description = accessible.description or ""
    except Exception:  # an object that went away while we read
        return
    out.append(f"{depth}\t{role}\t{name}\t{description}")
    try:
        count = accessible.childCount
    except Exception:
        return
    for i in range(min(count, 500)):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    application, prefix = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else "")
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != application:
            continue
        out = []
        for window in app:
            if window is not None and (window.name or "").startswith(prefix):
                walk(window, 0, out)
        if out:
            print("\n".join(out))
            return 0
    print("applications on the bus: " + ", ".join(a.name for a in desktop if a is not None), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
