"""Fingers and keys on the drawing area of the web lesson, on a page of its
own: touches in Chromium over its DevTools protocol (with touch emulation),
the drawing area's keys, undo, redo and the copied picture in both browsers.
What each step did is read from the live region's words, which the page
collects in order, so that a step that acts twice is seen."""

import subprocess
import time

from browsers import Chromium, Server, wait_for

# Client pixels at the design size.
TAP = (486, 290)
EMPTY = (300, 450)  # grid only, away from S and the axes
FOCUS_MARK = (0, 84, 166)
DRAWING_AREA_TOP = (826, 16, 0, 20)  # its upper edge, where its focus ring lies

SET_A = "A gesetzt bei x 2, y 1,46, Bildpunkt A Strich bei x minus 2, y minus 1,46"
CARRIED_A = "A abgelegt bei x 4, y 2,46, Bildpunkt A Strich bei x minus 4, y minus 2,46"
CANCELLED_A = "A abgelegt bei x 2, y 2,46, Bildpunkt A Strich bei x minus 2, y minus 2,46"
SET_ON_EMPTY = "A gesetzt bei x minus 1,72, y minus 1,74, Bildpunkt A Strich bei x 1,72, y 1,74"

COLLECT_WORDS = (
    "window.heard = []; new MutationObserver((records) => { for (const record of records)"
    " for (const node of record.addedNodes) heard.push(node.textContent); })"
    ".observe(document.getElementById('announcements'), {childList: true}); true")


def rgb_pixels(picture, rect):
    """The pixels of a rectangle (width, height, left, top) of a PNG, as (r, g, b)."""
    raw = subprocess.run(["convert", "png:-", "-crop", "%dx%d+%d+%d" % rect, "+repage", "-depth", "8", "rgb:-"],
                         input=picture, check=True, stdout=subprocess.PIPE).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def near(colour, wanted, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def focus_mark_pixels(picture, rect):
    return sum(1 for pixel in rgb_pixels(picture, rect) if near(pixel, FOCUS_MARK))


def around(point, reach=35):
    return (2 * reach, 2 * reach, point[0] - reach, point[1] - reach)


class TouchAndKeys:
    """Mixed into a browser's test case, which gives browser, fresh_lesson()."""

    def heard(self):
        return self.page.value("heard")

    def hears(self, words, what):
        """Waits until the step's words come, then lets a late second event
        (a mouse event made of a touch) show itself, and checks that the
        words came once: these words, or words that match them where they
        begin with ^."""
        before = len(self.said)
        wait_for(lambda: len(self.heard()) > before, 20, what)
        time.sleep(0.4)
        heard = self.heard()
        if not words.startswith("^"):
            self.assertEqual(heard[before:], [words], what)
        else:
            self.assertEqual(len(heard) - before, 1, "%s: %s" % (what, heard[before:]))
            self.assertRegex(heard[-1], words, what)
        self.said = heard

    def hears_nothing(self, what):
        time.sleep(0.8)
        self.assertEqual(self.heard(), self.said, what)

    def test_touch_and_keys(self):
        server = Server(self.site)
        try:
            if isinstance(self.browser, Chromium):
                # Whatever the offline test left switched off.
                self.browser.send("Network.emulateNetworkConditions", offline=False, latency=0,
                                  downloadThroughput=-1, uploadThroughput=-1)
            self.page = self.fresh_lesson(server.url)
            self.assertTrue(self.page.value(COLLECT_WORDS))
            self.said = []
            if isinstance(self.browser, Chromium):
                self.touches()
            else:
                # WebKitGTK's automation has no touch source: a tapped
                # point stands in for the touches' one, so the keys go on alike.
                self.browser.click(EMPTY)
                self.hears(SET_ON_EMPTY, "a click on empty ground")
            self.keys()
        finally:
            server.close()

    def unscaled(self, what):
        self.assertEqual(self.page.value("[visualViewport.scale, scrollX, scrollY, visualViewport.pageLeft,"
                                         " visualViewport.pageTop]"), [1, 0, 0, 0, 0], what)

    def slide(self, fingers_from, by, steps=10):
        """Moves the fingers down by `by` (dx, dy each) in steps."""
        for step in range(1, steps + 1):
            self.browser.touch("touchMove", *[(x + dx * step / steps, y + dy * step / steps)
                                              for (x, y), (dx, dy) in zip(fingers_from, by)])
            time.sleep(0.02)

    def touches(self):
        browser = self.browser
        browser.enable_touch()
        time.sleep(0.5)
        browser.touch("touchStart", TAP)
        browser.touch("touchEnd")
        self.hears(SET_A, "a tap adds one point")
        # 15 pixels beside A, with a second finger coming down and moving
        # while the first carries: A keeps its offset to the first finger.
        beside = (TAP[0] + 15, TAP[1])
        browser.touch("touchStart", beside)
        self.slide([beside], [(50, -25)], 5)
        carrying = (beside[0] + 50, beside[1] - 25)
        other = (200, 600)
        browser.touch("touchStart", carrying, other)
        self.slide([carrying, other], [(50, -25), (-80, -80)], 5)
        browser.touch("touchEnd")
        self.hears(CARRIED_A, "a touch 15 pixels beside A carries it, the second finger ignored")
        # A cancelled touch puts A down where it was carried to.
        start = (TAP[0] + 100 + 15, TAP[1] - 50)
        browser.touch("touchStart", start)
        self.slide([start], [(-100, 0)])
        browser.touch("touchCancel")
        self.hears(CANCELLED_A, "a cancelled touch ends the carry")
        self.hold((TAP[0], TAP[1] - 50))
        self.gestures()

    def hold(self, point):
        """Held still on a point: a ring shows from a tenth of a second,
        and the point goes after half a second."""
        browser = self.browser
        before = focus_mark_pixels(browser.shot(), around(point))
        started = time.monotonic()
        browser.touch("touchStart", point)
        time.sleep(max(0.0, 0.3 - (time.monotonic() - started)))
        shot = browser.shot()
        ring = focus_mark_pixels(shot, around(point)) - before
        wait_for(lambda: len(self.heard()) > len(self.said), 10, "the hold to delete A")
        held = time.monotonic() - started
        browser.touch("touchEnd")
        print("%s: %d pixels of the hold's ring at 0.3 s; deleted after %.2f s" % (browser.name, ring, held))
        self.hears("A gelöscht", "a hold deletes A")
        self.assertGreaterEqual(held, 0.45, "A went before the hold's time")
        self.assertGreaterEqual(ring, 20, "no ring around the held point; see %s" % self.keep("hold", shot))

    def gestures(self):
        browser = self.browser
        # A pinch: two fingers moving apart on empty ground.
        fingers = [(EMPTY[0] - 10, EMPTY[1]), (EMPTY[0] + 10, EMPTY[1])]
        browser.touch("touchStart", fingers[0])
        browser.touch("touchStart", *fingers)
        self.slide(fingers, [(-100, -60), (100, 60)])
        browser.touch("touchEnd")
        self.hears_nothing("a pinch adds no point")
        self.unscaled("a pinch zooms or scrolls the page")
        # Twice quickly: the first tap adds a point, the second lands on it
        # and leaves it where it is; the page does not zoom.
        for _ in range(2):
            browser.touch("touchStart", EMPTY)
            browser.touch("touchEnd")
            time.sleep(0.08)
        self.hears(SET_ON_EMPTY, "a double tap adds one point")
        self.hears_nothing("the double tap's second tap adds nothing")
        self.unscaled("a double tap zooms or scrolls the page")

    def keys(self):
        browser = self.browser
        # The drawing area is the last stop of Tab: its focus ring tells
        # when it is reached.
        for _ in range(20):
            browser.key("Tab")
            if wait_for_mark(self.page, browser):
                break
        else:
            self.fail("Tab never reached the drawing area")
        browser.key("ArrowRight")
        self.hears(r"^x (minus )?[0-9]+(,[0-9]+)?$", "an arrow moves the cross-hair and tells where")
        browser.key("Space")
        self.hears(r"^B gesetzt bei x (minus )?[0-9]+(,[0-9]+)?, y ", "Space sets B at the cross-hair")
        browser.key("z", ctrl=True)
        self.hears("rückgängig: B gelöscht", "Ctrl+Z takes B back")
        browser.key("y", ctrl=True)
        self.hears(r"^wiederhergestellt: B wieder da bei ", "Ctrl+Y brings B again")
        if isinstance(browser, Chromium):
            browser.send("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        browser.key("c", ctrl=True)
        self.hears("Bild der Zeichenfläche kopiert", "Ctrl+C copies the picture")
        if isinstance(browser, Chromium):
            types = self.page.value("navigator.clipboard.read().then((items) => items.flatMap((i) => i.types))")
            self.assertIn("image/png", types)
            size = self.page.value("navigator.clipboard.read().then((items) => items[0].getType('image/png'))"
                                   ".then((blob) => createImageBitmap(blob)).then((b) => [b.width, b.height])")
            print("%s: the clipboard holds a picture of %dx%d" % (browser.name, size[0], size[1]))
            self.assertGreater(size[0] * size[1], 0)


def wait_for_mark(page, browser, timeout=0.8):
    """Whether the drawing area's focus ring shows within the time."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        count = focus_mark_pixels(browser.shot(), DRAWING_AREA_TOP)
        if count > 200:
            return True
        time.sleep(0.1)
    return False
