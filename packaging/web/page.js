// The page around the lesson: it sizes the canvas that Qt draws the window
// into to the largest rectangle of the window's proportions that the
// viewport holds, centred; the program (window_system_web.cpp) scales its
// screen to that rectangle, tells the page the window's size, puts the
// announcer's words into the live region, gives the drawing area its
// element over the canvas and asks where the mouse rests.
"use strict";

// The window's size in its own pixels until the program tells it.
let lessonSize = { width: 1001, height: 701 };

// Where the mouse rests in the viewport, in CSS pixels; null while its place
// is unknown: before it first moved, once it left the page, and after a
// touch or a pen, which leave nothing resting over the page.
let restingPointer = null;

function followPointer(event) {
  restingPointer = event.pointerType === "mouse" ?
    { x: event.clientX, y: event.clientY, buttons: event.buttons } : null;
}

function pointerLeftPage(event) {
  if (!event.relatedTarget) {
    restingPointer = null;
  }
}

// The resting mouse from the canvas's top-left corner in CSS pixels, with
// its held buttons as the browser counts them, or null: a browser need not
// move the pointer when the canvas is sized anew under it, so the program
// asks after it has scaled the window.
function punktPointerOnCanvas() {
  if (!restingPointer) {
    return null;
  }
  const canvas = document.getElementById("lesson").getBoundingClientRect();
  return [restingPointer.x - canvas.left, restingPointer.y - canvas.top, restingPointer.buttons];
}

// Whole CSS pixels, the height rounded down: the window's last row is cut by
// less than a pixel rather than a strip of the canvas left unpainted.
function fitCanvas() {
  const canvas = document.getElementById("lesson");
  const places = document.getElementById("places");
  const viewWidth = document.documentElement.clientWidth;
  const viewHeight = document.documentElement.clientHeight;
  const width = Math.max(1, Math.min(viewWidth,
    Math.floor(viewHeight * lessonSize.width / lessonSize.height)));
  const height = Math.max(1, Math.floor(width * lessonSize.height / lessonSize.width));
  const left = Math.floor((viewWidth - width) / 2);
  const top = Math.floor((viewHeight - height) / 2);
  for (const element of [canvas, places]) {
    element.style.width = width + "px";
    element.style.height = height + "px";
    element.style.left = left + "px";
    element.style.top = top + "px";
  }
}

function punktLessonSized(width, height) {
  lessonSize = { width: width, height: height };
  fitCanvas();
}

// A new element each time, so that the same words twice are heard twice.
function punktAnnounce(text) {
  const line = document.createElement("p");
  line.textContent = text;
  document.getElementById("announcements").replaceChildren(line);
}

// An element for a part of the window, placed over it in shares of the
// window, with the part's name and role.
function punktShowElement(id, role, name, description, left, top, width, height) {
  const places = document.getElementById("places");
  let element = document.getElementById("place-" + id);
  if (!element) {
    element = document.createElement("div");
    element.id = "place-" + id;
    places.appendChild(element);
  }
  element.setAttribute("role", role);
  element.setAttribute("aria-label", name);
  if (description) {
    element.setAttribute("aria-description", description);
  }
  element.style.left = 100 * left + "%";
  element.style.top = 100 * top + "%";
  element.style.width = 100 * width + "%";
  element.style.height = 100 * height + "%";
}

// Over the canvas, which stays in the page from the start: Qt takes its
// screen's size from it, and draws nothing again into a canvas that was
// hidden when it started.
function showStatus(text) {
  const status = document.getElementById("status");
  status.textContent = text;
  status.hidden = false;
}

function startLesson() {
  fitCanvas();
  window.addEventListener("resize", fitCanvas);
  for (const type of ["pointermove", "pointerdown", "pointerup"]) {
    document.addEventListener(type, followPointer, { capture: true, passive: true });
  }
  document.addEventListener("pointerout", pointerLeftPage, { capture: true, passive: true });
  // Pinching and tapping twice zoom a page in Safari whatever the viewport
  // says; the lesson's own gestures come as touches all the same.
  for (const type of ["gesturestart", "gesturechange", "dblclick"]) {
    document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }
  // A right click deletes a point: no browser menu over the lesson, which
  // would also keep the button's release from it.
  document.addEventListener("contextmenu", (event) => event.preventDefault());
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
  }
  const canvas = document.getElementById("lesson");
  const loader = window.lessonLoader = QtLoader({
    canvasElements: [canvas],
    stderrEnabled: true,
    showLoader: () => showStatus("Die Lektion wird geladen …"),
    showError: (text) => showStatus("Die Lektion konnte nicht starten: " + text),
    showExit: () => showStatus("Die Lektion ist beendet. Neu laden, um sie wieder zu öffnen."),
    showCanvas: () => {
      document.getElementById("status").hidden = true;
      canvas.focus();
      return canvas;
    },
  });
  loader.loadEmscriptenModule("punktspiegelung");
}
