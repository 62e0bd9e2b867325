#!/usr/bin/env bash
# Runs a test program as an X11 client of an X server of its own, which ends
# with the test: "xvfb", with a Wayland socket named in the environment as in
# an X server nested in a Wayland session (the X server is not the
# compositor's), or "xwayland", Xwayland on a headless weston. The test
# finds the kind in PUNKT_X_SERVER.
# Usage: with_x_server.sh xvfb|xwayland <program> [arguments]
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/stop_on_failure.sh"
kind="$1"
shift
runtime="$(mktemp -d)"
chmod 700 "$runtime"
pids=()
finish() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$runtime"
}
trap finish EXIT

# Waits for a file to be there (a socket, the display number written).
wait_for() {
  local tries
  for tries in $(seq 200); do
    [ -s "$1" ] || [ -S "$1" ] && return 0
    sleep 0.05
  done
  echo "$2 did not start" >&2
  return 1
}

# The X server picks a free display and writes its number, so that tests
# running side by side never take the same.
case "$kind" in
  xvfb)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$runtime/display" >/dev/null 2>&1 &
    pids+=($!)
    wayland_display=wayland-0
    ;;
  xwayland)
    XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
      --socket=punkt --idle-time=0 >"$runtime/weston.log" 2>&1 &
    pids+=($!)
    wait_for "$runtime/punkt" weston
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=punkt Xwayland -displayfd 3 -noreset 3>"$runtime/display" \
      >"$runtime/xwayland.log" 2>&1 &
    pids+=($!)
    wayland_display=punkt
    ;;
  *)
    echo "usage: $0 xvfb|xwayland <program> [arguments]" >&2
    exit 2
    ;;
esac
wait_for "$runtime/display" "$kind"
status=0
DISPLAY=":$(head -n 1 "$runtime/display")" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$wayland_display" \
  QT_QPA_PLATFORM=xcb PUNKT_X_SERVER="$kind" "$@" || status=$?
exit "$status"
