#!/usr/bin/env bash
# Runs a test program as a native Wayland client of a headless weston of its
# own (software rendering, 1280x1024), which ends when the test ends.
set -euo pipefail
command -v weston >/dev/null || { echo "weston is not installed (./test installs it)" >&2; exit 1; }
runtime=$(mktemp -d)
weston_pid=
finish() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap finish EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket=punkt --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$runtime/punkt" ] && break
  sleep 0.05
done
if [ ! -S "$runtime/punkt" ]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=punkt QT_QPA_PLATFORM=wayland "$@"
