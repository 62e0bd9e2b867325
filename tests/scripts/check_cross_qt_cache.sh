#!/usr/bin/env bash
# Qt for Windows goes into the cache only whole: with a stand-in cmake that
# fails at configure, at build and at install (writing half a prefix first,
# as a full disk would), the build stops, says which step failed, exits
# non-zero and leaves nothing in the cache; a folder there without the mark
# of a finished build is built anew, never used; a finished one is used
# without building again. No Qt is fetched: a stand-in source tree whose
# configure calls cmake, as Qt's does.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir -p "$work/bin" "$work/source"
cat > "$work/bin/cmake" <<'STANDIN'
#!/bin/sh
# Logs each step; the step named by FAKE_CMAKE_FAILS_AT fails as on a full
# disk, the install after writing half a prefix.
case "$1" in --build) step=build ;; --install) step=install ;; *) step=configure ;; esac
echo "$step" >> "$FAKE_CMAKE_LOG"
if [ "$step" = install ]; then
  prefix=
  while [ $# -gt 0 ]; do [ "$1" = --prefix ] && prefix="$2"; shift; done
  mkdir -p "$prefix/bin" "$prefix/lib/cmake/Qt6"
  echo half > "$prefix/bin/Qt6Core.dll"
  [ "$FAKE_CMAKE_FAILS_AT" = install ] || echo 'set(Qt6_FOUND TRUE)' > "$prefix/lib/cmake/Qt6/Qt6Config.cmake"
fi
if [ "$step" = "$FAKE_CMAKE_FAILS_AT" ]; then
  echo "cmake: write error: No space left on device" >&2
  exit 1
fi
STANDIN
printf '#!/bin/sh\nexec cmake "$@"\n' > "$work/source/configure"
printf '#!/bin/sh\necho "x86_64-w64-mingw32-g++-posix (GCC) 12-posix"\n' > "$work/bin/x86_64-w64-mingw32-g++-posix"
printf '#!/bin/sh\nprintf 6.4.2+dfsg-10\n' > "$work/bin/dpkg-query"
chmod +x "$work/bin"/* "$work/source/configure"

cache_home="$work/cache"
cache="$cache_home/punktspiegelung"

# Runs the cache's one entry point as the Windows build calls it, with the
# step that fails ("" for none); leaves the exit status in $status.
build_qt() {
  status=0
  env PATH="$work/bin:$PATH" XDG_CACHE_HOME="$cache_home" PUNKT_QT_SOURCE="$work/source" \
    FAKE_CMAKE_LOG="$work/steps" FAKE_CMAKE_FAILS_AT="$1" \
    bash -c 'source "$0/scripts/stop_on_failure.sh"; source "$0/scripts/common.sh"; source "$0/scripts/windows.sh"
             qt="$(ensure_windows_qt)"; echo "using $qt"' "$root" > "$work/out" 2> "$work/err" || status=$?
}

prefixes() {
  find "$cache" -mindepth 1 -maxdepth 1 -name 'qt-*' -printf '%f\n' 2>/dev/null
}

# The folder that the old scripts left from a failed install: no mark.
leave_unmarked_prefix() {
  local key
  key="$(PATH="$work/bin:$PATH" bash -c 'source "$0/scripts/common.sh"; source "$0/scripts/windows.sh"; windows_qt_key' "$root")"
  mkdir -p "$cache/qt-6.4.2-mingw64-$key/bin"
  echo half > "$cache/qt-6.4.2-mingw64-$key/bin/Qt6Core.dll"
}

# name | what the cache holds before | the failing step | the steps run
cases="configure fails|empty|configure|configure
build fails|empty|build|configure build
install fails after writing half a prefix|empty|install|configure build install
a prefix without the mark, then build fails|unmarked|build|configure build
a prefix without the mark is built anew|unmarked||configure build install
a finished prefix is used without building|finished||"
while IFS='|' read -r name before failing steps; do
  rm -rf "$cache_home" "$work/steps"
  touch "$work/steps"
  case "$before" in
    unmarked) leave_unmarked_prefix ;;
    finished) build_qt "" && rm -f "$work/steps" && touch "$work/steps" ;;
  esac
  build_qt "$failing"
  [ "$(paste -sd' ' "$work/steps")" = "$steps" ] || fail "$name: the steps run were '$(paste -sd' ' "$work/steps")', not '$steps'"
  if find "$cache" -mindepth 1 -maxdepth 1 -name '.building-*' 2>/dev/null | grep -q .; then
    fail "$name: a build folder was left in the cache"
  fi
  if [ -n "$failing" ]; then
    [ "$status" -ne 0 ] || fail "$name: the build exits 0"
    [ -z "$(prefixes)" ] || fail "$name: the cache holds $(prefixes)"
    grep -q "the $failing step failed" "$work/err" || fail "$name: the failure is not reported: $(tail -n 3 "$work/err")"
    grep -q "stopped, exit status" "$work/err" || fail "$name: the script does not say that it stopped"
    ! grep -q '^using' "$work/out" || fail "$name: the build went on with $(cat "$work/out")"
    ! grep -q 'Qt for Windows built in' "$work/err" || fail "$name: the build is reported as done"
  else
    [ "$status" -eq 0 ] || fail "$name: the build exits $status: $(tail -n 3 "$work/err")"
    [ "$(prefixes | wc -l)" -eq 1 ] || fail "$name: the cache holds '$(prefixes)', not one Qt"
    prefix="$cache/$(prefixes | head -n 1)"
    [ -f "$prefix/punktspiegelung-build-complete" ] || fail "$name: the prefix has no mark"
    [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] || fail "$name: the prefix is not the one built now"
    [ "$(cat "$work/out")" = "using $prefix" ] || fail "$name: the build gives '$(cat "$work/out")'"
  fi
done <<<"$cases"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Windows Qt cache checks passed"
