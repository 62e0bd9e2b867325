#!/usr/bin/python3
"""A stand-in for a screen reader on the accessibility bus: it listens to the
events a reader such as Orca listens to, and on SIGTERM prints how many came.
Prints "ready" once it listens (which also starts the bus, if need be)."""
import signal
import sys

import pyatspi

EVENTS = ("object:children-changed", "object:property-change", "object:state-changed", "object:text-changed",
          "object:value-changed", "object:selection-changed", "object:active-descendant-changed", "focus:",
          "window:activate")

heard = 0


def count(_event):
    global heard
    heard += 1


def stop(*_):
    pyatspi.Registry.stop()


pyatspi.Registry.getDesktop(0)
for kind in EVENTS:
    pyatspi.Registry.registerEventListener(count, kind)
signal.signal(signal.SIGTERM, stop)
print("ready", flush=True)
pyatspi.Registry.start()
print(heard, flush=True)
sys.exit(0)
