#!/usr/bin/env bash
# Qt for Windows and Qt for WebAssembly go into the cache only whole: with a
# stand-in cmake that fails at configure, at build and at install (writing
# half a prefix first, as a full disk would), the build stops, says which
# step failed, exits non-zero and leaves nothing in the cache, also where the
# caller tests its status (`qt="$(ensure...)" || exit`), which turns set -e
# off inside; a folder there without the mark of a finished build is built
# anew, never used; a finished one is used without building again. No Qt is
# fetched and no emscripten needed: a stand-in source tree whose configure
# calls cmake, as Qt's does, and stand-ins for emcc and emscripten's files.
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
  if [ "$FAKE_CMAKE_FAILS_AT" != install ]; then
    echo 'set(Qt6_FOUND TRUE)' > "$prefix/lib/cmake/Qt6/Qt6Config.cmake"
    echo '# the browser build' > "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
  fi
fi
if [ "$step" = "$FAKE_CMAKE_FAILS_AT" ]; then
  echo "cmake: write error: No space left on device" >&2
  exit 1
fi
STANDIN
printf '#!/bin/sh\nexec cmake "$@"\n' > "$work/source/configure"
printf '#!/bin/sh\necho "x86_64-w64-mingw32-g++-posix (GCC) 12-posix"\n' > "$work/bin/x86_64-w64-mingw32-g++-posix"
printf '#!/bin/sh\nprintf 6.4.2+dfsg-10\n' > "$work/bin/dpkg-query"
printf '#!/bin/sh\necho "emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()"\n' \
  > "$work/bin/emcc"
chmod +x "$work/bin"/* "$work/source/configure"
mkdir -p "$work/emscripten/cmake"
echo "LLVM_ROOT = '/usr/bin'" > "$work/emscripten/.emscripten"

cache_home="$work/cache"
cache="$cache_home/punktspiegelung"

# Each Qt: its cache's entry point, its folders' names, its mark, the name
# its messages give it.
declare -A ensure=([windows]=ensure_windows_qt [web]=ensure_web_qt)
declare -A key_of=([windows]=windows_qt_key [web]=web_qt_key)
declare -A folder=([windows]=qt-6.4.2-mingw64 [web]=qt-6.4.2-wasm)
declare -A work_folder=([windows]=.building- [web]=.wasm-building-)
declare -A mark=([windows]=punktspiegelung-build-complete [web]=.punkt-complete)
declare -A name_of=([windows]="Qt for Windows" [web]="Qt for WebAssembly")

# Runs the scripts' functions as the package builds do, with the stand-ins.
in_scripts() {
  env PATH="$work/bin:$PATH" XDG_CACHE_HOME="$cache_home" PUNKT_QT_SOURCE="$work/source" \
    PUNKT_EMSCRIPTEN_DIR="$work/emscripten" FAKE_CMAKE_LOG="$work/steps" \
    bash -c 'source "$0/scripts/stop_on_failure.sh"; source "$0/scripts/common.sh"; source "$0/scripts/windows.sh"
             source "$0/scripts/web.sh"; eval "$1"' "$root" "$1"
}

# Runs the Qt's entry point as the package build calls it ("plain") or
# testing its status ("tested"), with the step that fails ("" for none);
# leaves the exit status in $status.
build_qt() {
  local qt="$1" call="$2" failing="$3" tested=""
  [ "$call" = tested ] && tested=" || exit 3"
  status=0
  FAKE_CMAKE_FAILS_AT="$failing" in_scripts "qt=\"\$(${ensure[$qt]})\"$tested; echo \"using \$qt\"" \
    > "$work/out" 2> "$work/err" || status=$?
}

prefixes() {
  find "$cache" -mindepth 1 -maxdepth 1 -name 'qt-*' -printf '%f\n' 2>/dev/null
}

# The folder that the old scripts left from a failed install: no mark.
leave_unmarked_prefix() {
  local qt="$1" key
  key="$(in_scripts "${key_of[$qt]}")"
  mkdir -p "$cache/${folder[$qt]}-$key/bin"
  echo half > "$cache/${folder[$qt]}-$key/bin/Qt6Core.dll"
}

# Qt | how it is called | name | what the cache holds before | the failing step | the steps run
cases="windows|plain|configure fails|empty|configure|configure
windows|plain|build fails|empty|build|configure build
windows|tested|install fails after writing half a prefix|empty|install|configure build install
windows|plain|a prefix without the mark, then build fails|unmarked|build|configure build
windows|plain|a prefix without the mark is built anew|unmarked||configure build install
windows|plain|a finished prefix is used without building|finished||
web|plain|configure fails|empty|configure|configure
web|tested|configure fails|empty|configure|configure
web|plain|build fails|empty|build|configure build
web|tested|build fails|empty|build|configure build
web|plain|install fails after writing half a prefix|empty|install|configure build install
web|tested|install fails after writing half a prefix|empty|install|configure build install
web|plain|a prefix without the mark, then build fails|unmarked|build|configure build
web|plain|a prefix without the mark is built anew|unmarked||configure build install
web|tested|a finished prefix is used without building|finished||"
while IFS='|' read -r qt call case_name before failing steps; do
  name="${name_of[$qt]}, called $call: $case_name"
  rm -rf "$cache_home" "$work/steps"
  touch "$work/steps"
  case "$before" in
    unmarked) leave_unmarked_prefix "$qt" ;;
    finished) build_qt "$qt" plain "" && rm -f "$work/steps" && touch "$work/steps" ;;
  esac
  build_qt "$qt" "$call" "$failing"
  [ "$(paste -sd' ' "$work/steps")" = "$steps" ] || fail "$name: the steps run were '$(paste -sd' ' "$work/steps")', not '$steps'"
  if find "$cache" -mindepth 1 -maxdepth 1 -name "${work_folder[$qt]}*" 2>/dev/null | grep -q .; then
    fail "$name: a build folder was left in the cache"
  fi
  if [ -n "$failing" ]; then
    [ "$status" -ne 0 ] || fail "$name: the build exits 0"
    [ -z "$(prefixes)" ] || fail "$name: the cache holds $(prefixes)"
    grep -q "the $failing step failed" "$work/err" || fail "$name: the failure is not reported: $(tail -n 3 "$work/err")"
    # Where the caller tests the status, it is the caller that stops.
    [ "$call" = tested ] || grep -q "stopped, exit status" "$work/err" ||
      fail "$name: the script does not say that it stopped"
    ! grep -q '^using' "$work/out" || fail "$name: the build went on with $(cat "$work/out")"
    ! grep -q "${name_of[$qt]} built in" "$work/err" || fail "$name: the build is reported as done"
  else
    [ "$status" -eq 0 ] || fail "$name: the build exits $status: $(tail -n 3 "$work/err")"
    [ "$(prefixes | wc -l)" -eq 1 ] || fail "$name: the cache holds '$(prefixes)', not one Qt"
    prefix="$cache/$(prefixes | head -n 1)"
    [ -f "$prefix/${mark[$qt]}" ] || fail "$name: the prefix has no mark"
    [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] || fail "$name: the prefix is not the one built now"
    [ "$(cat "$work/out")" = "using $prefix" ] || fail "$name: the build gives '$(cat "$work/out")'"
    if [ "$before" = finished ] && [ "$qt" = web ]; then
      grep -q "from the cache, finished before: $prefix" "$work/err" || fail "$name: the log does not say the Qt was reused"
    fi
    if [ "$qt" = web ]; then
      [ -f "$cache/emsdk-3.1.6/.punkt-complete" ] && [ -L "$cache/emsdk-3.1.6/emscripten/.emscripten" ] ||
        fail "$name: no finished emscripten SDK folder beside the Qt"
    fi
  fi
done <<<"$cases"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Cross Qt cache checks passed"
