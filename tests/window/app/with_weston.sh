#!/usr/bin/env bash
# Runs a test program as a native Wayland client of a headless weston of its
# own (software rendering, 1280x1024 in the clients' pixels), which ends when
# the test ends. With --scale=N first, the output scales by N (whole
# numbers), as a desktop at N00 % does; the test finds N in
# PUNKT_OUTPUT_SCALE.
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/stop_on_failure.sh"
scale=1
if [[ "${1:-}" == --scale=* ]]; then
  scale=${1#--scale=}
  shift
fi
command -v weston >/dev/null || { echo "weston is not installed (./test installs it)" >&2; exit 1; }
runtime=$(mktemp -d)
weston_pid=
finish() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap finish EXIT
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman \
  --width=$((1280 * scale)) --height=$((1024 * scale)) --scale="$scale" \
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
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=punkt QT_QPA_PLATFORM=wayland PUNKT_OUTPUT_SCALE=$scale "$@"
