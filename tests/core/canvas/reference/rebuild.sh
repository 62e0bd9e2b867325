#!/usr/bin/env bash
# Draws the canvas reference fixtures again: builds draw_reference.c with
# mingw-w64, runs it under wine64 on cases.txt and writes
# canvas_reference.txt, which the canvas tests read. Needs the Debian
# packages mingw-w64 and wine64; the tests themselves need neither.
source "$(dirname "${BASH_SOURCE[0]}")/../../../../scripts/stop_on_failure.sh"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d /tmp/canvas-reference.XXXXXX)"
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

wine=$(command -v wine64 || command -v wine || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
  echo "rebuild.sh: wine64 not found (apt-get install wine64)" >&2
  exit 1
fi
PATH="$(dirname "$wine"):$PATH"

x86_64-w64-mingw32-gcc -std=c99 -O2 -Wall -Wextra -o "$work/draw_reference.exe" "$here/draw_reference.c" -lgdi32 -lm
# A private prefix, no debug output, no display needed.
WINEPREFIX="$work/prefix" WINEDEBUG=-all DISPLAY='' "$wine" "$work/draw_reference.exe" \
  < "$here/cases.txt" > "$work/canvas_reference.txt"
mv "$work/canvas_reference.txt" "$here/canvas_reference.txt"
echo "Wrote $here/canvas_reference.txt"
