#!/usr/bin/python3
"""The web lesson against a bare Qt window on the same page, in headless
Chromium: what a first visit downloads, and the time from navigating to the
first painted frame of the Qt window, cold (a first visit: nothing kept,
the browser's cache off) and warm (a later visit: the service worker's
store and the browser's cache as the first visit left them). By turns, the
lesson then the bare window, so that the host's load falls on both.

    web_first_frame.py <lesson's folder> <bare window's folder> [runs]

Both folders are served on 127.0.0.1 as a server with precompressed files
serves them (nginx's brotli_static and gzip_static): the .br copy where the
browser takes brotli, else the .gz copy, else the file. Run with the
system's Python, which has Debian's python3-websocket.
"""

import functools
import http.server
import os
import socketserver
import statistics
import sys
import threading
import time
import urllib.parse

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browsers import Chromium  # noqa: E402

# Before the page's own scripts: watches the WebGL context of the page's
# canvas, into which Qt's compositor draws each frame (a clear to its
# background, then the window's picture). The first draw after which the
# canvas's centre is no longer the colour the frame was cleared to is the
# Qt window's first painted frame. Its time counts from the navigation's
# start (performance.now), as do the steps on the way: the wasm compiled
# (while it downloads) and instantiated, the program started (Qt's loader
# has the page hide its status line just before main runs), and Qt's
# compositor's first frame begun (it makes the canvas's context then, once
# a window has been shown and exposed). Only until the first painted frame:
# a pixel read a draw.
FIRST_FRAME_WATCH = r"""
(() => {
  const marks = window.benchMarks = {};
  for (const name of ["compileStreaming", "instantiate"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      return original.apply(this, args).then((result) => {
        marks[name] = marks[name] || performance.now();
        return result;
      });
    };
  }
  document.addEventListener("DOMContentLoaded", () => {
    const status = document.getElementById("status");
    new MutationObserver(() => {
      if (status.hidden && marks.started === undefined) {
        marks.started = performance.now();
      }
    }).observe(status, { attributes: true });
  });
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const gl = getContext.call(this, type, attributes);
    if (gl && /webgl/.test(type) && !gl.benchWatched && this.id === "lesson") {
      gl.benchWatched = true;
      marks.context = performance.now();
      watch(gl);
    }
    return gl;
  };
  function centre(gl) {
    const pixel = new Uint8Array(4);
    gl.readPixels(gl.drawingBufferWidth >> 1, gl.drawingBufferHeight >> 1, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE,
                  pixel);
    return pixel.join(",");
  }
  function watch(gl) {
    let cleared = "0,0,0,255";
    const toCanvas = () => marks.frame === undefined && gl.getParameter(gl.FRAMEBUFFER_BINDING) === null;
    const clear = gl.clear;
    gl.clear = function (...args) {
      const result = clear.apply(this, args);
      if (toCanvas()) {
        cleared = centre(gl);
      }
      return result;
    };
    for (const name of ["drawArrays", "drawElements"]) {
      const draw = gl[name];
      gl[name] = function (...args) {
        const result = draw.apply(this, args);
        if (toCanvas() && centre(gl) !== cleared) {
          marks.frame = performance.now();
        }
        return result;
      };
    }
  }
})();
"""


# The steps on the way to the first frame, as the page notes them.
STEPS = [("downloaded", "the wasm downloaded"), ("compileStreaming", "the wasm compiled"),
         ("instantiate", "the wasm instantiated"), ("started", "the program started"),
         ("context", "the compositor's first frame begun")]


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    """A static server's answer, with each request noted: (path, encoding
    sent, bytes of the body)."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, requests, **kwargs):
        self._requests = requests
        super().__init__(*args, **kwargs)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        encoding, body = None, path
        for name, suffix in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(path + suffix):
                encoding, body = name, path + suffix
                break
        file = open(body, "rb")
        size = os.fstat(file.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(size))
        self.send_header("Last-Modified", self.date_time_string(int(os.path.getmtime(path))))
        self.end_headers()
        self._requests.append((urllib.parse.urlsplit(self.path).path, encoding, size))
        return file

    def log_message(self, *args):
        pass


class Site:
    """A folder served on 127.0.0.1 at a port of its own (an origin of its
    own, so that what the browser keeps for one is not the other's)."""

    def __init__(self, name, folder):
        self.name, self.folder, self.requests = name, folder, []
        handler = functools.partial(PrecompressedHandler, directory=folder, requests=self.requests)
        socketserver.TCPServer.allow_reuse_address = True
        self._server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        self.origin = "http://127.0.0.1:%d" % self._server.server_address[1]
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    def close(self):
        self._server.shutdown()
        self._server.server_close()

    def download(self, paths):
        """Bytes of the given files as served plain, with brotli and with gzip."""
        sizes = {"plain": 0, "brotli": 0, "gzip": 0}
        for path in paths:
            local = os.path.join(self.folder, path.lstrip("/"))
            if path.endswith("/"):
                local = os.path.join(local, "index.html")
            for kind, suffix in (("plain", ""), ("brotli", ".br"), ("gzip", ".gz")):
                sizes[kind] += os.path.getsize(local + suffix if os.path.isfile(local + suffix) else local)
        return sizes


class Bench:
    def __init__(self):
        self.browser = Chromium()
        self.browser.send("Network.enable")
        self.browser.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME_WATCH)
        self.browser.set_viewport(1001, 701)

    def _leave(self):
        # Nothing of the last page runs on while the next one loads.
        self.browser.send("Page.navigate", url="about:blank")
        deadline = time.monotonic() + 10
        while self.browser.evaluate("location.href") != "about:blank" and time.monotonic() < deadline:
            time.sleep(0.05)

    def forget(self, site):
        """As before a first visit: no service worker, no kept files."""
        self.browser.send("Storage.clearDataForOrigin", origin=site.origin, storageTypes="all")
        self.browser.send("Network.clearBrowserCache")

    def first_frame(self, site, cold):
        """Milliseconds from navigating to the first painted frame and to
        each step on the way, by the names of STEPS."""
        self._leave()
        if cold:
            self.forget(site)
        self.browser.send("Network.setCacheDisabled", cacheDisabled=cold)
        self.browser.send("Page.navigate", url=site.origin + "/")
        deadline = time.monotonic() + 120
        while True:
            if self.browser.evaluate("location.origin === %r && benchMarks.frame !== undefined"
                                     % site.origin):
                break
            if time.monotonic() > deadline:
                raise TimeoutError("no first frame of %s; the page said: %s" % (site.name, self.browser.console))
            time.sleep(0.02)
        marks = self.browser.evaluate(
            "({...benchMarks, downloaded: performance.getEntriesByName("
            "location.origin + '/punktspiegelung.wasm')[0].responseEnd})")
        # The service worker's first keeping of the files ends before the
        # next run, so that its downloads fall on this one alone.
        self.browser.evaluate("Promise.race([navigator.serviceWorker.ready, "
                              "new Promise((done) => setTimeout(done, 20000))]).then(() => true)")
        return marks

    def first_visit_download(self, site):
        """The files a first visit fetches, its service worker's included,
        by their paths as the server saw them, and every request: a first
        visit as a learner's is, nothing kept and the browser's cache on."""
        self._leave()
        self.forget(site)
        del site.requests[:]
        self.first_frame(site, cold=False)
        time.sleep(1.0)
        return sorted({path for path, _, _ in site.requests}), list(site.requests)

    def close(self):
        self.browser.close()


def ratio_line(what, unit, lesson, bare, digits=0):
    return "  %-34s the lesson %9.*f %s, a bare Qt window %9.*f %s: %.2f x" % (
        what, digits, lesson, unit, digits, bare, unit, lesson / bare)


def report_download(bench, lesson, bare):
    print("What a first visit downloads (the page, its scripts, the wasm, the icons, the manifest and what "
          "the service worker keeps), as served:")
    listing = {}
    for site in (lesson, bare):
        paths, requests = bench.first_visit_download(site)
        listing[site.name] = (paths, site.download(paths), site.download(["/punktspiegelung.wasm"]))
        sent = sum(size for _, _, size in requests)
        encodings = sorted({encoding or "none" for _, encoding, _ in requests})
        print("  %s: %d files in %d requests, %.2f MB sent (Chromium took %s)" % (
            site.name, len(paths), len(requests), sent / 1e6, "/".join(encodings)))
    for kind in ("brotli", "gzip", "plain"):
        print(ratio_line("all, %s" % kind, "MB", listing["lesson"][1][kind] / 1e6, listing["bare"][1][kind] / 1e6, 2))
        print(ratio_line("of it the wasm, %s" % kind, "MB", listing["lesson"][2][kind] / 1e6,
                         listing["bare"][2][kind] / 1e6, 2))
    if listing["lesson"][0] != listing["bare"][0]:
        print("  (the two fetched different files: %s / %s)" % (listing["lesson"][0], listing["bare"][0]))


def report_first_frame(bench, lesson, bare, runs):
    for cold, title in ((True, "cold, a first visit (nothing kept, the cache off)"),
                        (False, "warm, a later visit (the service worker's store, the cache on)")):
        if not cold:
            # The visit that fills the service worker's store and the cache.
            for site in (lesson, bare):
                bench.first_frame(site, cold=True)
                bench.first_frame(site, cold=False)
        marks = {"lesson": [], "bare": []}
        for _ in range(runs):
            for site in (lesson, bare):
                marks[site.name].append(bench.first_frame(site, cold))
        frames = {name: [mark["frame"] for mark in kept] for name, kept in marks.items()}
        print("First painted frame of the Qt window, ms from navigating, %s:" % title)
        print(ratio_line("median of %d" % runs, "ms", statistics.median(frames["lesson"]),
                         statistics.median(frames["bare"])))
        print("  %-34s the lesson %.0f-%.0f ms, a bare Qt window %.0f-%.0f ms" % (
            "fastest-slowest", min(frames["lesson"]), max(frames["lesson"]), min(frames["bare"]),
            max(frames["bare"])))
        print("  on the way (medians, ms from navigating):")
        for mark, what in STEPS:
            print("    %-36s the lesson %9.0f ms, a bare Qt window %9.0f ms" % (
                what, statistics.median(m[mark] for m in marks["lesson"]),
                statistics.median(m[mark] for m in marks["bare"])))


def main():
    lesson_folder, bare_folder = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    lesson, bare = Site("lesson", lesson_folder), Site("bare", bare_folder)
    bench = Bench()
    try:
        report_download(bench, lesson, bare)
        report_first_frame(bench, lesson, bare, runs)
    finally:
        bench.close()
        lesson.close()
        bare.close()


if __name__ == "__main__":
    main()
