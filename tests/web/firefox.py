"""Firefox ESR, one page, over WebDriver BiDi: the WebSocket that Firefox
opens itself with --remote-debugging-port, so no separate driver is needed.
The same few calls as the other browsers in browsers.py.

Not headless: headless Firefox gives a page no WebGL, which Qt's web
platform needs for its canvas; a window on a virtual display of its own
gets it (Mesa's software renderer).
"""

import base64
import json
import os
import shutil
import subprocess
import tempfile

import websocket

from browsers import KeysAsActions, park_pointer, start_xvfb, stop, wait_for

# A fresh profile that starts straight on the page: no first-run or
# what's-new pages, no default-browser question, no telemetry, no updates,
# nothing fetched from the internet, one device pixel to the CSS pixel.
# Firefox's remote agent sets more of the same itself.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "startup.homepage_welcome_url": "",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "app.update.auto": False,
    "extensions.update.enabled": False,
    "services.settings.server": "data:,",
    "app.normandy.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "layout.css.devPixelsPerPx": "1.0",
    # The page's own right-click handling, not the browser's menu.
    "dom.event.contextmenu.enabled": True,
}


def _user_js():
    return "".join("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value))
                   for name, value in PREFERENCES.items())


def _plain(value):
    """A BiDi remote value as a Python value."""
    kind = value["type"]
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        number = value["value"]
        if isinstance(number, str):
            return {"NaN": float("nan"), "-0": -0.0, "Infinity": float("inf"),
                    "-Infinity": float("-inf")}[number]
        return number
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "array":
        return [_plain(item) for item in value["value"]]
    if kind == "object":
        return {key if isinstance(key, str) else str(_plain(key)): _plain(item) for key, item in value["value"]}
    raise ValueError("no plain value for a %s" % kind)


class Firefox(KeysAsActions):
    name = "Firefox"

    def __init__(self, binary="firefox-esr"):
        self._profile = tempfile.mkdtemp(prefix="punkt-firefox-")
        with open(os.path.join(self._profile, "user.js"), "w") as file:
            file.write(_user_js())
        self._xvfb, display = start_xvfb("1600x1600x24")
        # Firefox, too, sends the page moves of the display's own pointer
        # whenever its window grows over it: in the far corner, beyond the
        # largest window the tests make.
        park_pointer(display, 1599, 1599)
        environment = {name: value for name, value in os.environ.items() if name != "WAYLAND_DISPLAY"}
        environment.update(DISPLAY=display, MOZ_CRASHREPORTER_DISABLE="1")
        self._process = subprocess.Popen(
            [binary, "--no-remote", "--new-instance", "--profile", self._profile,
             "--remote-debugging-port=0", "about:blank"],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._socket = None
        try:
            self._connect()
        except BaseException:
            self._end(wait=0)
            raise

    def _connect(self):
        # Firefox writes the port it took into the profile.
        server = wait_for(self._server_address, 30, "Firefox's WebDriver BiDi port")
        self._socket = websocket.create_connection("ws://%s:%d/session" % (server["ws_host"], server["ws_port"]),
                                                   timeout=60, suppress_origin=True)
        self._next_id = 0
        # What the page writes to its console, for a failure's report.
        self.console = []
        self.send("session.new", capabilities={})
        self.send("session.subscribe", events=["log.entryAdded"])
        self._context = self.send("browsingContext.getTree")["contexts"][0]["context"]

    def _server_address(self):
        if self._process.poll() is not None:
            raise RuntimeError("Firefox ended at its start with %d" % self._process.returncode)
        try:
            with open(os.path.join(self._profile, "WebDriverBiDiServer.json")) as file:
                return json.load(file)
        except (OSError, ValueError):
            return None

    def send(self, method, **params):
        self._next_id += 1
        self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self._socket.recv())
            if message.get("method") == "log.entryAdded":
                self.console.append(message["params"].get("text") or "")
            if message.get("id") == self._next_id:
                if message.get("type") == "error":
                    raise RuntimeError("%s: %s %s" % (method, message.get("error"), message.get("message")))
                return message.get("result", {})

    def set_viewport(self, width, height, ratio=1):
        self.send("browsingContext.setViewport", context=self._context,
                  viewport={"width": width, "height": height}, devicePixelRatio=ratio)

    def open(self, url, width, height):
        self.set_viewport(width, height)
        self.send("browsingContext.navigate", context=self._context, url=url, wait="interactive")

    def evaluate(self, expression):
        result = self.send("script.evaluate", expression=expression, target={"context": self._context},
                           awaitPromise=True)
        if result["type"] == "exception":
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"].get("text")))
        return _plain(result["result"])

    def shot(self):
        """The viewport as PNG bytes."""
        return base64.b64decode(self.send("browsingContext.captureScreenshot", context=self._context,
                                          origin="viewport")["data"])

    def _actions(self, steps, kind="pointer"):
        source = {"type": kind, "id": kind + "1", "actions": steps}
        if kind == "pointer":
            source["parameters"] = {"pointerType": "mouse"}
        self.send("input.performActions", context=self._context, actions=[source])

    @staticmethod
    def _move(point):
        return {"type": "pointerMove", "x": int(round(point[0])), "y": int(round(point[1])), "duration": 0}

    def hover(self, point):
        self._actions([self._move(point)])

    def click(self, point, button="left"):
        number = {"left": 0, "right": 2}[button]
        self._actions([self._move(point), {"type": "pointerDown", "button": number},
                       {"type": "pointerUp", "button": number}])

    def drag(self, start, end, steps=10):
        moves = [self._move((start[0] + (end[0] - start[0]) * step / steps,
                             start[1] + (end[1] - start[1]) * step / steps)) for step in range(1, steps + 1)]
        # A pause between moves, as a hand's are spread in time.
        paced = [item for move in moves for item in ({"type": "pause", "duration": 20}, move)]
        self._actions([self._move(start), {"type": "pointerDown", "button": 0}] + paced +
                      [{"type": "pointerUp", "button": 0}])

    def close(self):
        try:
            # Ends the session and the browser; the answer may not come.
            self.send("browser.close")
        except (OSError, RuntimeError, websocket.WebSocketException):
            pass
        finally:
            self._end()

    def _end(self, wait=10):
        try:
            if self._socket is not None:
                self._socket.close()
        finally:
            try:
                self._process.wait(wait)
            except subprocess.TimeoutExpired:
                stop(self._process)
            stop(self._xvfb)
            shutil.rmtree(self._profile, ignore_errors=True)
