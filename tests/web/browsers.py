"""The browsers the web lesson is tested in, driven as a learner would use it.

A static server on 127.0.0.1 for the lesson's folder; headless Chromium over
its DevTools protocol; WebKitGTK (the engine of Safari) through
WebKitWebDriver. Both give the same few calls: open the page at a viewport,
click, drag, type, press keys, read a value of the page and take a picture
of the viewport. Only Python's standard library and Debian's
python3-websocket.
"""

import base64
import ctypes
import functools
import http.server
import json
import os
import shutil
import socket
import socketserver
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    # What any static server does: the wasm with its own type, nothing else.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Server:
    """The folder served on 127.0.0.1 at a free port, in a thread."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        socketserver.TCPServer.allow_reuse_address = True
        self._server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        self.url = "http://127.0.0.1:%d/" % self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def close(self):
        if self._thread.is_alive():
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()


def start_xvfb(size="1280x1024x24"):
    """A virtual display of its own: Xvfb picks the number. Returns the
    process and the display's name."""
    read, write = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size, "-nolisten", "tcp",
                                "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        return process, ":" + numbers.readline().strip()


def park_pointer(display, x, y):
    """Moves the display's own pointer to x, y: WebKitGTK's automation moves
    a pointer of its own, but the display's sends the page moves of its own
    whenever the browser's window grows over it."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 2 + [ctypes.c_int] * 2
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError("cannot open the display %s" % display)
    try:
        xlib.XWarpPointer(connection, 0, xlib.XDefaultRootWindow(connection), 0, 0, 0, 0, x, y)
    finally:
        xlib.XCloseDisplay(connection)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def wait_for(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("waited %.0f s for %s" % (timeout, what))
        time.sleep(0.05)


class Chromium:
    """Headless Chromium, one page, over the DevTools protocol."""

    name = "Chromium"

    def __init__(self, binary="chromium"):
        self._profile = tempfile.mkdtemp(prefix="punkt-chromium-")
        arguments = [binary, "--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--remote-debugging-port=0", "--user-data-dir=" + self._profile,
                     "--hide-scrollbars", "--force-device-scale-factor=1", "about:blank"]
        # Chromium's sandbox refuses to start as root, as in a CI container.
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")
        self._process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self._profile, "DevToolsActivePort")
        wait_for(lambda: os.path.exists(port_file) and open(port_file).read().count("\n") >= 1, 30,
                 "Chromium's DevTools port")
        port = open(port_file).read().split("\n")[0]
        targets = json.load(urllib.request.urlopen("http://127.0.0.1:%s/json" % port))
        page = next(t for t in targets if t["type"] == "page")
        self._socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                   suppress_origin=True)
        self._next_id = 0
        # What the page writes to its console, for a failure's report.
        self.console = []
        self.send("Page.enable")
        self.send("Runtime.enable")

    def send(self, method, **params):
        self._next_id += 1
        self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self._socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                             for a in message["params"]["args"]))
            elif message.get("method") == "Runtime.exceptionThrown":
                self.console.append(str(message["params"]["exceptionDetails"]))
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})

    def set_viewport(self, width, height, ratio=1):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                  mobile=False)

    def open(self, url, width, height):
        self.set_viewport(width, height)
        self.send("Page.navigate", url=url)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def shot(self):
        """The viewport as PNG bytes."""
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])

    def _mouse(self, kind, point, button="left", buttons=0, clicks=1):
        self.send("Input.dispatchMouseEvent", type=kind, x=point[0], y=point[1], button=button,
                  buttons=buttons, clickCount=clicks)

    def hover(self, point):
        # With no button: after a move that names the left one, though none
        # is held, the lesson's controls take no hover look.
        self._mouse("mouseMoved", point, "none")

    def click(self, point, button="left"):
        mask = {"left": 1, "right": 2}[button]
        self._mouse("mouseMoved", point)
        self._mouse("mousePressed", point, button, mask)
        self._mouse("mouseReleased", point, button, 0)

    def drag(self, start, end, steps=10):
        self._mouse("mouseMoved", start)
        self._mouse("mousePressed", start, "left", 1)
        for step in range(1, steps + 1):
            point = (start[0] + (end[0] - start[0]) * step / steps, start[1] + (end[1] - start[1]) * step / steps)
            self._mouse("mouseMoved", point, "none", 1)
            time.sleep(0.02)
        self._mouse("mouseReleased", end, "left", 0)

    _keys = {"Enter": ("Enter", 13, "\r"), "Tab": ("Tab", 9, ""), "Backspace": ("Backspace", 8, ""),
             "Escape": ("Escape", 27, ""), "ArrowRight": ("ArrowRight", 39, ""), "ArrowDown": ("ArrowDown", 40, ""),
             "Space": (" ", 32, " ")}

    def key(self, name, ctrl=False):
        """A named key (Enter, Tab ...) or a letter, with Ctrl or without."""
        if name in self._keys:
            key, code, text = self._keys[name]
        else:
            key, code, text = name, ord(name.upper()), name
        if ctrl:
            text = ""
        modifiers = 2 if ctrl else 0
        if ctrl:
            self.send("Input.dispatchKeyEvent", type="rawKeyDown", key="Control", code="ControlLeft",
                      windowsVirtualKeyCode=17, modifiers=2)
        self.send("Input.dispatchKeyEvent", type="rawKeyDown" if not text else "keyDown", key=key,
                  windowsVirtualKeyCode=code, modifiers=modifiers, text=text,
                  code=("Key" + name.upper()) if len(name) == 1 and name.isalpha() else name)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, windowsVirtualKeyCode=code, modifiers=modifiers)
        if ctrl:
            self.send("Input.dispatchKeyEvent", type="keyUp", key="Control", code="ControlLeft",
                      windowsVirtualKeyCode=17, modifiers=0)

    def enable_touch(self):
        """A touch screen: the page gets touch events, as on a tablet."""
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def touch(self, kind, *fingers):
        """touchStart, touchMove, touchEnd or touchCancel with the fingers
        down after it, each (x, y); a finger's id is its place in the list.
        The end and the cancel lift all fingers; the next touch's fingers
        have new ids, as a browser's have."""
        base = getattr(self, "_touch_base", 0)
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": base + finger} for finger, (x, y) in enumerate(fingers)])
        if kind in ("touchEnd", "touchCancel"):
            self._touch_base = base + 10

    def type(self, text):
        for character in text:
            code = ord(character.upper()) if character.isalnum() else {",": 188, ".": 190, "-": 189}.get(
                character, 0)
            self.send("Input.dispatchKeyEvent", type="keyDown", key=character, text=character,
                      windowsVirtualKeyCode=code)
            self.send("Input.dispatchKeyEvent", type="keyUp", key=character, windowsVirtualKeyCode=code)
            time.sleep(0.03)

    def close(self):
        try:
            self._socket.close()
        finally:
            self._process.terminate()
            try:
                self._process.wait(10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
            # Chromium's helper processes end a moment after it and may
            # still write there.
            for _ in range(40):
                shutil.rmtree(self._profile, ignore_errors=True)
                if not os.path.exists(self._profile):
                    break
                time.sleep(0.25)


def _free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class KeysAsActions:
    """Keys and typing as WebDriver's actions, which WebDriver and WebDriver
    BiDi spell alike; the browser's class gives _actions(steps, kind)."""

    _keys = {"Enter": "\ue007", "Tab": "\ue004", "Backspace": "\ue003", "Escape": "\ue00c",
             "ArrowRight": "\ue014", "ArrowDown": "\ue015", "Space": "\ue00d"}

    def key(self, name, ctrl=False):
        value = self._keys.get(name, name)
        steps = ([{"type": "keyDown", "value": "\ue009"}] if ctrl else []) + [
            {"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}] + (
            [{"type": "keyUp", "value": "\ue009"}] if ctrl else [])
        self._actions(steps, "key")

    def type(self, text):
        for character in text:
            self._actions([{"type": "keyDown", "value": character}, {"type": "keyUp", "value": character}], "key")
            time.sleep(0.03)


class WebKit(KeysAsActions):
    """WebKitGTK's MiniBrowser through WebKitWebDriver, on the display given."""

    name = "WebKit"

    def __init__(self, driver="WebKitWebDriver", browser=None):
        browser = browser or next(
            path for path in ("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                              "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser") if os.path.exists(path))
        self._port = _free_port()
        # MiniBrowser is a GTK window: on a virtual display of its own.
        self._xvfb, display = start_xvfb("1600x1600x24")
        # In the far corner, beyond the largest window the tests make.
        park_pointer(display, 1599, 1599)
        environment = {name: value for name, value in os.environ.items() if name != "WAYLAND_DISPLAY"}
        environment.update(DISPLAY=display, GDK_BACKEND="x11")
        self._process = subprocess.Popen([driver, "--port=%d" % self._port, "--host=127.0.0.1"], env=environment,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._base = "http://127.0.0.1:%d" % self._port
        wait_for(self._driver_ready, 30, "WebKitWebDriver")
        capabilities = {"capabilities": {"alwaysMatch": {
            "browserName": "MiniBrowser",
            "webkitgtk:browserOptions": {"binary": browser, "args": ["--automation"]}}}}
        self._session = self._request("POST", "/session", capabilities)["sessionId"]

    def _driver_ready(self):
        try:
            return self._request("GET", "/status", session=False)["ready"]
        except OSError:
            return False

    def _request(self, method, path, body=None, session=False):
        url = self._base + (("/session/" + self._session) if session else "") + path
        data = json.dumps(body if body is not None else {}).encode() if method == "POST" else None
        request = urllib.request.Request(url, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=120) as response:
            return json.load(response)["value"]

    def set_viewport(self, width, height):
        # The window's outer size is what WebDriver sets: the difference to
        # the viewport is measured and added.
        for _ in range(4):
            inner = self.evaluate("[window.innerWidth, window.innerHeight]")
            rect = self._request("GET", "/window/rect", session=True)
            if inner == [width, height]:
                return
            self._request("POST", "/window/rect", {"width": rect["width"] + width - inner[0],
                                                   "height": rect["height"] + height - inner[1]}, session=True)
            time.sleep(0.3)
        raise RuntimeError("WebKit's viewport stays %s, not %dx%d" % (inner, width, height))

    def open(self, url, width, height):
        self._request("POST", "/url", {"url": url}, session=True)
        self.set_viewport(width, height)

    def evaluate(self, expression):
        return self._request("POST", "/execute/async", {
            "script": "const done = arguments[arguments.length - 1];"
                      "Promise.resolve(eval(arguments[0])).then(done, (e) => done({error: String(e)}));",
            "args": [expression]}, session=True)

    def shot(self):
        return base64.b64decode(self._request("GET", "/screenshot", session=True))

    def _actions(self, steps, kind="pointer", name=None):
        source = {"type": kind, "id": name or kind + "1", "actions": steps}
        if kind == "pointer":
            source["parameters"] = {"pointerType": "mouse"}
        self._request("POST", "/actions", {"actions": [source]}, session=True)

    def hover(self, point):
        self._actions([{"type": "pointerMove", "x": int(point[0]), "y": int(point[1]), "duration": 0}])

    def click(self, point, button="left"):
        number = {"left": 0, "right": 2}[button]
        if button == "left":
            self._actions([{"type": "pointerMove", "x": int(point[0]), "y": int(point[1]), "duration": 0},
                           {"type": "pointerDown", "button": number}, {"type": "pointerUp", "button": number}])
            return
        # WebKitGTK's automation keeps the right button held after its
        # release, and every later click and drag carries it: the right
        # click comes as the pointer events a browser sends for it instead.
        self.evaluate(
            "(() => { const target = document.elementFromPoint(%d, %d);"
            " for (const [type, buttons] of [['pointerdown', 2], ['pointerup', 0]]) {"
            "  target.dispatchEvent(new PointerEvent(type, {bubbles: true, cancelable: true, composed: true,"
            "   pointerId: 1, pointerType: 'mouse', isPrimary: true, button: 2, buttons: buttons,"
            "   clientX: %d, clientY: %d})); }"
            " return true; })()" % (point[0], point[1], point[0], point[1]))

    def drag(self, start, end, steps=10):
        # One request a step: WebKit's automation sends the moves of one
        # request without the held button.
        self._actions([{"type": "pointerMove", "x": int(start[0]), "y": int(start[1]), "duration": 0},
                       {"type": "pointerDown", "button": 0}])
        for step in range(1, steps + 1):
            self._actions([{"type": "pointerMove", "duration": 0,
                            "x": int(round(start[0] + (end[0] - start[0]) * step / steps)),
                            "y": int(round(start[1] + (end[1] - start[1]) * step / steps))}])
            time.sleep(0.02)
        self._actions([{"type": "pointerUp", "button": 0}])

    def close(self):
        try:
            self._request("DELETE", "", session=True)
        except OSError:
            pass
        finally:
            stop(self._process)
            stop(self._xvfb)
