#!/usr/bin/python3
"""The web lesson in real browsers, served from 127.0.0.1 as a school's server
would serve it: headless Chromium, WebKitGTK and, where it is installed,
Firefox ESR do what a learner does, and at the design size each picture is
the Linux build's after the same steps.

    tst_e2e_web.py <site folder> <the Linux program> <folder for failures> [Chromium|WebKit|Firefox ...]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

# The source tree stays as it is: no compiled modules beside the scripts.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browsers import Chromium, Server, WebKit, wait_for  # noqa: E402
from firefox import Firefox  # noqa: E402
from linux_lesson import LinuxLesson  # noqa: E402
from touch_and_keys import TouchAndKeys  # noqa: E402

SITE, PROGRAM, FAILURES = sys.argv[1:4]
BROWSERS = sys.argv[4:] or ["Chromium", "WebKit"] + (["Firefox"] if shutil.which("firefox-esr") else [])
DESIGN = (1001, 701)

# Client pixels at the design size: the drawing area starts 27 pixels down.
FIGURE = [(486, 290), (586, 240), (436, 540)]
SHOW_TABLE = (849, 49)
S_X_CELL = (117, 612)
SWEEP_BUTTON = (912, 123)
SWEEP_BUTTON_AREA = (105, 23, 860, 113)  # width, height, left, top
NOWHERE = (995, 695)

# The learner's steps, each followed by a picture taken under its name.
STEPS = [
    ("start", []),
    ("three clicks", [("click", p) for p in FIGURE]),
    ("a right click deletes C", [("right", FIGURE[2])]),
    ("B dragged", [("drag", FIGURE[1], (636, 190))]),
    ("S typed into the table", [("click", SHOW_TABLE), ("click", S_X_CELL), ("type", "1,5"), ("key", "Enter")]),
    ("undone", [("ctrl", "z")]),
    ("redone", [("ctrl", "y")]),
    ("undone again", [("ctrl", "z")]),
]


def act(lesson, action):
    kind = action[0]
    if kind == "click":
        lesson.click(action[1])
    elif kind == "right":
        lesson.click(action[1], "right")
    elif kind == "drag":
        lesson.drag(action[1], action[2])
    elif kind == "type":
        lesson.type(action[1])
    elif kind == "key":
        lesson.key(action[1])
    elif kind == "ctrl":
        lesson.key(action[1], ctrl=True)
    time.sleep(0.3)


def differing_pixels(first, second, work):
    """The count of pixels that differ between two PNGs, by ImageMagick."""
    paths = []
    for index, picture in enumerate((first, second)):
        path = os.path.join(work, "compare-%d.png" % index)
        with open(path, "wb") as file:
            file.write(picture)
        paths.append(path)
    result = subprocess.run(["compare", "-metric", "AE", paths[0], paths[1], "null:"], stderr=subprocess.PIPE)
    return int(float(result.stderr.split()[0]))


def similarity_error(scaled, design, work):
    """How far a picture of the window at another scale is from the one at
    the design size, once brought to that size (RMSE, 0 to 1)."""
    for name, picture in (("scaled.png", scaled), ("design.png", design)):
        with open(os.path.join(work, name), "wb") as file:
            file.write(picture)
    subprocess.run(["convert", os.path.join(work, "scaled.png"), "-resize", "%dx%d!" % DESIGN,
                    os.path.join(work, "resized.png")], check=True)
    result = subprocess.run(["compare", "-metric", "RMSE", os.path.join(work, "resized.png"),
                             os.path.join(work, "design.png"), "null:"], stderr=subprocess.PIPE)
    return float(result.stderr.split(b"(")[1].split(b")")[0])


def crop(picture, rect, work):
    path = os.path.join(work, "uncropped.png")
    with open(path, "wb") as file:
        file.write(picture)
    return subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % rect, "+repage", "png:-"],
                          check=True, stdout=subprocess.PIPE).stdout


def linux_pictures():
    lesson = LinuxLesson(PROGRAM)
    try:
        pictures = {}
        for name, actions in STEPS:
            for action in actions:
                act(lesson, action)
            time.sleep(0.5)
            pictures[name] = lesson.shot()
        return pictures
    finally:
        lesson.close()


class WebLesson:
    """One browser on the served lesson, with what the tests read of the page."""

    def __init__(self, browser, url):
        self.browser = browser
        start = time.monotonic()
        browser.open(url, *DESIGN)
        # Asked right after the navigation began, a browser may still show
        # the blank page before it, complete and without the lesson's parts.
        wait_for(lambda: self.value("document.readyState === 'complete' && "
                                    "document.getElementById('status') !== null && "
                                    "document.getElementById('status').hidden"), 60, "the lesson to start")
        self.first_frame = time.monotonic() - start
        time.sleep(1.0)

    def value(self, expression):
        return self.browser.evaluate(expression)

    def canvas(self):
        rect = self.value("(() => { const r = document.getElementById('lesson').getBoundingClientRect();"
                          " return [r.left, r.top, r.width, r.height, innerWidth, innerHeight]; })()")
        return [round(v) for v in rect]

    def window_shot(self):
        left, top, width, height, _, _ = self.canvas()
        return crop(self.browser.shot(), (width, height, left, top), self.work)

    def announced(self):
        return self.value("document.getElementById('announcements').textContent")


class BrowserCase(TouchAndKeys, unittest.TestCase):
    browser_class = None
    linux = None
    site = SITE

    @classmethod
    def setUpClass(cls):
        if BrowserCase.linux is None:
            BrowserCase.linux = linux_pictures()
        cls.server = Server(SITE)
        cls.work = tempfile.mkdtemp(prefix="punkt-web-")
        cls.browser = cls.browser_class()
        cls.lesson = WebLesson(cls.browser, cls.server.url)
        cls.lesson.work = cls.work
        print("%s: first frame %.2f s after navigating" % (cls.browser.name, cls.lesson.first_frame))

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()
        shutil.rmtree(cls.work, ignore_errors=True)

    def fresh_lesson(self, url):
        lesson = WebLesson(self.browser, url)
        lesson.work = self.work
        return lesson

    def keep(self, name, picture):
        os.makedirs(FAILURES, exist_ok=True)
        path = os.path.join(FAILURES, "%s-%s.png" % (self.browser.name, name.replace(" ", "-")))
        with open(path, "wb") as file:
            file.write(picture)
        return path

    # One test: the steps build on each other, as a learner's do.
    def test_lesson(self):
        lesson = self.lesson
        self.assertEqual(lesson.value("document.title"), "Punktspiegelung")
        self.assertEqual(lesson.value("document.querySelector('[role=img]').getAttribute('aria-label')"),
                         "Zeichenfläche")
        self.assertFalse(lesson.value("document.documentElement.scrollHeight > innerHeight || "
                                      "document.documentElement.scrollWidth > innerWidth"))
        for name, actions in STEPS:
            for action in actions:
                act(self.browser, action)
                if name == "three clicks" and action == actions[0]:
                    time.sleep(0.3)
                    self.assertEqual(lesson.announced(),
                                     "A gesetzt bei x 2, y 1,46, Bildpunkt A Strich bei x minus 2, y minus 1,46")
            time.sleep(0.5)
            self.assertEqual(lesson.canvas(), [0, 0, DESIGN[0], DESIGN[1], DESIGN[0], DESIGN[1]])
            shot = lesson.window_shot()
            differing = differing_pixels(shot, self.linux[name], self.work)
            print("%s, %s: %d of %d pixels differ from Linux" % (self.browser.name, name, differing,
                                                                  DESIGN[0] * DESIGN[1]))
            if differing:
                self.keep(name + "-linux", self.linux[name])
                self.fail("%s: %d pixels differ from Linux's; see %s" % (name, differing, self.keep(name, shot)))
        self.sweep()
        self.viewports()

    # After the lesson: the page opened anew, with the server gone and the
    # network off, from what the service worker kept.
    def test_offline(self):
        if not isinstance(self.browser, Chromium):
            self.skipTest("the network is switched off over Chromium's DevTools protocol only")
        kept = self.lesson.value(
            "navigator.serviceWorker.ready.then(() => caches.keys()).then((names) => caches.open(names[0]))"
            ".then((cache) => cache.keys()).then((requests) => requests.map((r) => new URL(r.url).pathname))")
        for name in ("/", "/index.html", "/page.js", "/qtloader.js", "/punktspiegelung.js", "/punktspiegelung.wasm",
                     "/manifest.webmanifest", "/icon-256.png"):
            self.assertIn(name, kept)
        self.server.close()
        self.browser.send("Network.enable")
        self.browser.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                          uploadThroughput=-1)
        again = WebLesson(self.browser, self.server.url)
        again.work = self.work
        self.assertEqual(differing_pixels(again.window_shot(), self.linux["start"], self.work), 0)

    def sweep(self):
        lesson = self.lesson
        before = lesson.window_shot()
        act(self.browser, ("click", SWEEP_BUTTON))
        time.sleep(1.0)
        moving = lesson.window_shot()
        self.assertNotEqual(differing_pixels(before, moving, self.work), 0, "the sweep moves nothing")
        act(self.browser, ("click", SWEEP_BUTTON))
        time.sleep(0.5)
        stopped = lesson.window_shot()
        time.sleep(0.5)
        self.assertEqual(differing_pixels(stopped, lesson.window_shot(), self.work), 0, "the sweep goes on")
        # The stop tells where the sweep left S.
        self.assertRegex(lesson.announced(), r"^Simulation\. S steht bei x (minus )?[0-9]+(,[0-9]+)?, y 0\b")

    def viewports(self):
        lesson = self.lesson
        # Away from the controls: the pointer stays where it is in the page
        # while the window is scaled under it, and a control's hover look
        # would follow.
        self.browser.hover(NOWHERE)
        time.sleep(0.5)
        design = lesson.window_shot()
        for width, height in ((1366, 1024), (1024, 1366)):
            self.browser.set_viewport(width, height)
            time.sleep(1.5)
            left, top, shown_width, shown_height, view_width, view_height = lesson.canvas()
            self.assertEqual((view_width, view_height), (width, height))
            self.assertTrue(left >= 0 and top >= 0 and left + shown_width <= width and top + shown_height <= height)
            self.assertLessEqual(abs(left - (width - left - shown_width)), 1)
            self.assertLessEqual(abs(top - (height - top - shown_height)), 1)
            self.assertEqual(shown_width, min(width, height * DESIGN[0] // DESIGN[1]))
            scaled = lesson.window_shot()
            error = similarity_error(scaled, design, self.work)
            print("%s at %dx%d: the window %dx%d at %d,%d; RMSE %.4f from the design size" % (
                self.browser.name, width, height, shown_width, shown_height, left, top, error))
            self.assertLess(error, 0.08, self.keep("viewport-%dx%d" % (width, height), scaled))
        if not isinstance(self.browser, WebKit):
            self.sharp_at_twice_the_pixels()
        self.browser.set_viewport(*DESIGN)
        # The window is drawn anew at the design size some time after the
        # viewport changed, later on a busy machine. The pointer rests at the
        # same place in the page throughout, over other controls while the
        # window was scaled under it: back at the design size none of them
        # may keep a hover look.
        deadline = time.monotonic() + 15
        while True:
            time.sleep(1.0)
            back = lesson.window_shot()
            changed = differing_pixels(back, design, self.work)
            if changed == 0 or time.monotonic() > deadline:
                break
        if changed:
            self.keep("before", design)
            self.fail("the window changed with the viewport; see %s" % self.keep("back", back))
        self.hover_comes_with_the_scale(back)

    def hover_comes_with_the_scale(self, unhovered):
        """The other way: the page shrinks to the design size under a mouse
        resting beside the window, and at its place there is now the sweep's
        button, which takes its hover look."""
        lesson = self.lesson
        self.browser.hover(SWEEP_BUTTON)
        time.sleep(0.5)
        hovered = lesson.window_shot()
        print("%s: %d pixels of the sweep button's hover look" % (
            self.browser.name, differing_pixels(hovered, unhovered, self.work)))
        self.assertNotEqual(differing_pixels(hovered, unhovered, self.work), 0, "the button shows no hover look")
        self.browser.set_viewport(1024, 1366)
        time.sleep(1.5)
        # Above the window at this scale, which leaves the button.
        self.browser.hover(SWEEP_BUTTON)
        time.sleep(0.5)
        self.browser.set_viewport(*DESIGN)
        # Chromium redraws only the button on the canvas after this shrink
        # and leaves the rest of the window as it stood at the scale before
        # (also without the move told after a new scale): there the button
        # alone is compared.
        area = (DESIGN[0], DESIGN[1], 0, 0) if isinstance(self.browser, WebKit) else SWEEP_BUTTON_AREA
        deadline = time.monotonic() + 15
        while True:
            time.sleep(1.0)
            back = lesson.window_shot()
            changed = differing_pixels(crop(back, area, self.work), crop(hovered, area, self.work), self.work)
            if changed == 0 or time.monotonic() > deadline:
                break
        if changed:
            self.keep("hovered", hovered)
            self.fail("the button under the resting mouse has no hover look; see %s" % self.keep("hover-back", back))

    def sharp_at_twice_the_pixels(self):
        """A device of two pixels to the CSS pixel (a tablet's screen): the
        canvas holds them all, and the text is drawn for them, not stretched."""
        self.browser.set_viewport(1366, 1024, ratio=2)
        time.sleep(1.5)
        size = self.lesson.value("[document.getElementById('lesson').width, document.getElementById('lesson').height]")
        self.assertEqual(size, [2 * 1366, 2 * 956])
        self.assertEqual(self.lesson.value("devicePixelRatio"), 2)


BROWSER_CLASSES = {"Chromium": Chromium, "WebKit": WebKit, "Firefox": Firefox}
# A third engine for the lesson's own steps: the touches and the drawing
# area's keys, the same page code for every browser, are shown by the two
# others, and each browser's minute counts in ./test.
LESSON_ONLY = {"Firefox"}


def case_for(name):
    attributes = {"browser_class": BROWSER_CLASSES[name]}
    if name in LESSON_ONLY:
        attributes["test_touch_and_keys"] = unittest.skip("the touches and keys are tried in Chromium and WebKit")(
            lambda self: None)
    return type("Test" + name, (BrowserCase,), attributes)


if __name__ == "__main__":
    suite = unittest.TestSuite()
    for browser in BROWSERS:
        suite.addTests(unittest.defaultTestLoader.loadTestsFromTestCase(case_for(browser)))
    outcome = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    sys.exit(0 if outcome.wasSuccessful() else 1)
