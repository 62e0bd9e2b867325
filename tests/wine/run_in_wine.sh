#!/usr/bin/env bash
# Runs a Windows program under Wine, as CTest's emulator for the test
# programs built for Windows.
# Usage: run_in_wine.sh <prefix> <folders of DLLs, colon-separated> <program.exe> [arguments]
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/wine_env.sh"
dll_dirs="$2"
shift 2

# Wine 8 hands the Windows program no QT_ variable of the build machine's
# own (they name Linux plugins and themes), only those given as WINEQT_.
while IFS='=' read -r name _; do
  case "$name" in
    QT_*) export "WINE$name=${!name}" ;;
  esac
done < <(env)
# Qt Test writes through the debugger's channel on Windows unless told to
# use standard error.
export WINEQT_FORCE_STDERR_LOGGING=1
# The DLLs from where they were built, on Windows' search path. Wine's Z:
# is the build machine's root.
windows_path=""
IFS=':' read -r -a dirs <<< "$dll_dirs"
for dir in "${dirs[@]}"; do
  windows_path+="Z:${dir//\//\\};"
done
export WINEPATH="$windows_path"
# No X display: the tests run on Qt's offscreen platform.
unset DISPLAY WAYLAND_DISPLAY
# The output through a file: Wine's own services, should this program be
# the one to start them, keep what they inherit open long after it ends.
output="$(mktemp)"
trap 'rm -f "$output"' EXIT
status=0
wine "$@" > "$output" 2>&1 < /dev/null || status=$?
cat "$output"
exit "$status"
