#!/usr/bin/python3
"""Reads the lesson over the accessibility bus (AT-SPI), as a screen reader
does, and prints what it found as JSON for the end-to-end tests.

  atspi_reader.py activate        start the accessibility bus, if need be
  atspi_reader.py focused         the object that has the focus
  atspi_reader.py tree            every showing object, depth first
  atspi_reader.py children NAME   the children of the showing object NAME
  atspi_reader.py listen SECONDS  the events that come meanwhile, one a line

An object is printed as {"role", "name", "description", "states", "value"};
states are the ones a reader announces. Exits 1 when the lesson is not on
the bus.
"""
import json
import sys

import pyatspi
from gi.repository import GLib

STATES = {
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_SHOWING: "showing",
    pyatspi.STATE_EDITABLE: "editable",
}


def describe(node):
    states = node.getState()
    found = {
        "role": node.getRoleName(),
        "name": node.name,
        "description": node.description,
        "states": [text for state, text in STATES.items() if states.contains(state)],
    }
    try:
        value = node.queryValue()
        found["value"] = [value.currentValue, value.minimumValue, value.maximumValue]
    except NotImplementedError:
        pass
    return found


def lesson():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name.startswith("Affine Bewegung"):
            return application
    sys.exit(1)


def showing_children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield child


def walk(node):
    yield node
    for child in showing_children(node):
        yield from walk(child)


def listen(seconds):
    def report(event):
        print(json.dumps({"type": event.type, "source": describe(event.source)}), flush=True)

    for kind in ("object:children-changed", "object:property-change:accessible-name",
                 "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(report, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print(json.dumps({"type": "listening"}), flush=True)
    pyatspi.Registry.start()


def main(arguments):
    command = arguments[0]
    if command == "activate":
        pyatspi.Registry.getDesktop(0).childCount
    elif command == "focused":
        focused = [node for node in walk(lesson()) if node.getState().contains(pyatspi.STATE_FOCUSED)]
        print(json.dumps(describe(focused[-1]) if focused else None))
    elif command == "tree":
        print(json.dumps([describe(node) for node in walk(lesson())]))
    elif command == "children":
        parents = [node for node in walk(lesson()) if node.name == arguments[1]]
        print(json.dumps([describe(child) for child in showing_children(parents[0])] if parents else None))
    elif command == "listen":
        listen(float(arguments[1]))


if __name__ == "__main__":
    main(sys.argv[1:])
