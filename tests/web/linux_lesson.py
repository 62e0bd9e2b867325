"""The Linux build of the lesson on a virtual display of its own, without a
window manager, driven with xdotool and photographed with ImageMagick: the
yardstick the browsers' pictures are compared with. Points are in the
window's client pixels, as for the browsers at the design size.
"""

import os
import subprocess
import time

from browsers import start_xvfb, stop, wait_for


class LinuxLesson:
    name = "Linux"

    def __init__(self, program):
        self._xvfb, display = start_xvfb()
        self._environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        self._program = subprocess.Popen([program], env=self._environment, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        self._window = self._run("xdotool", "search", "--sync", "--onlyvisible", "--name", "Affine Bewegung"
                                 ).split()[0]
        self._origin = wait_for(self._place, 20, "the Linux window's place")
        time.sleep(1.0)

    def _run(self, *command):
        return subprocess.run(command, env=self._environment, check=True, stdout=subprocess.PIPE,
                              timeout=60).stdout.decode()

    def _place(self):
        info = self._run("xwininfo", "-id", self._window)
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        if int(values["Width"]) != 1001 or int(values["Height"]) != 701:
            return None
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])

    def _screen(self, point):
        return str(int(self._origin[0] + point[0])), str(int(self._origin[1] + point[1]))

    def shot(self):
        return subprocess.run(["import", "-window", "root", "-crop", "1001x701+%d+%d" % self._origin, "+repage",
                               "png:-"], env=self._environment, check=True, stdout=subprocess.PIPE,
                              timeout=60).stdout

    def click(self, point, button="left"):
        self._run("xdotool", "mousemove", *self._screen(point), "click", {"left": "1", "right": "3"}[button])

    def drag(self, start, end, steps=10):
        self._run("xdotool", "mousemove", *self._screen(start), "mousedown", "1")
        for step in range(1, steps + 1):
            point = (start[0] + (end[0] - start[0]) * step / steps, start[1] + (end[1] - start[1]) * step / steps)
            self._run("xdotool", "mousemove", *self._screen(point))
            time.sleep(0.02)
        self._run("xdotool", "mouseup", "1")

    def key(self, name, ctrl=False):
        self._run("xdotool", "key", ("ctrl+" if ctrl else "") + {"Enter": "Return"}.get(name, name).lower()
                  if len(name) == 1 else ("ctrl+" if ctrl else "") + {"Enter": "Return"}.get(name, name))

    def type(self, text):
        self._run("xdotool", "type", "--delay", "40", text)

    def close(self):
        stop(self._program)
        stop(self._xvfb)
