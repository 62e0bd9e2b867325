#!/usr/bin/env bash
# Makes a fresh Wine prefix for the Windows tests, or shuts its Wine server
# down when they are done.
# Usage: wine_prefix.sh create|stop <prefix>
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
here="$(dirname "${BASH_SOURCE[0]}")"
action="$1"
source "$here/wine_env.sh" "$2"
unset DISPLAY WAYLAND_DISPLAY

case "$action" in
  create)
    # A server of a prefix from before would keep its files open.
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$HOME"
    mkdir -p "$HOME"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot --init
    wineserver -w
    # One server with Wine's services for all the tests, up until "stop",
    # attached to no test's output.
    wineserver -p30 </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
    ;;
  stop)
    wineserver -k 2>/dev/null || true
    ;;
  *)
    echo "usage: $0 create|stop <prefix>" >&2
    exit 2
    ;;
esac
