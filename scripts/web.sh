# The lesson in the browser: the packages it needs, Qt for WebAssembly and
# the build of the folder a web server serves. Source it after
# scripts/common.sh and scripts/windows.sh (whose download of Debian's Qt
# source it shares); it defines variables and functions only.
#
# Qt for WebAssembly is built here with Debian's emscripten from Debian's own
# qt6-base source, the same Qt 6.4.2 as the Linux build, without a patch.
# It is built once and kept outside the clone, under a name made of the
# version and a hash of everything that decides its result (configure
# options, emscripten's version), in a temporary folder that is renamed into
# place when complete; a mark written last inside it tells a finished build,
# and a folder without the mark is never used but built anew.

# Debian's emscripten with its compiler, linker and optimiser; brotli and
# gzip for the copies a server sends compressed.
WEB_BUILD_PACKAGES=(emscripten binaryen clang-14 lld-14 ninja-build dpkg-dev xz-utils debian-archive-keyring
  brotli gzip)
# The browsers the web lesson is tested in: Chromium over its DevTools
# protocol, WebKitGTK (Safari's engine) through its WebDriver and Firefox ESR
# over WebDriver BiDi, the last two on a virtual display.
WEB_TEST_PACKAGES=(chromium webkit2gtk-driver firefox-esr python3 python3-websocket xvfb)

WEB_QT_VERSION=6.4.2

# Widgets only, single-threaded (threads in the browser need headers a
# plain static server does not send), every third-party library bundled.
WEB_QT_OPTIONS=(
  -platform wasm-emscripten -release -static -no-feature-thread
  -nomake tests -nomake examples
  -no-dbus -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
)

# Where Debian's emscripten keeps its files; PUNKT_EMSCRIPTEN_DIR names
# another (the tests' stand-in).
web_emscripten_dir() {
  echo "${PUNKT_EMSCRIPTEN_DIR:-/usr/share/emscripten}"
}

# The emscripten tools run with Debian's own JavaScript modules, also where
# the machine's node comes from elsewhere and would not look there.
web_environment() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  EMSDK="$(web_emsdk_dir)" || return
  export EMSDK
}

web_emscripten_version() {
  local version
  version="$(emcc --version | head -n 1 | grep -o '[0-9]*\.[0-9]*\.[0-9]*' | head -n 1)" || return
  [ -n "$version" ] || { echo "emcc --version names no version" >&2; return 1; }
  echo "$version"
}

# Qt finds emscripten through $EMSDK, the folder of an emscripten SDK, whose
# .emscripten file names the tools' folder. Debian's emscripten is no such
# SDK; a folder of links to its files and to the em* commands stands in.
web_emsdk_dir() {
  local version
  version="$(web_emscripten_version)" || return
  echo "$(windows_cache_dir)/emsdk-$version"
}

# The same bytes as ever for a given Qt, so that a cache stays valid.
web_qt_key() {
  local version emscripten
  version="$(windows_qt_source_version)" || return
  emscripten="$(web_emscripten_version)" || return
  {
    printf '%s' "$version"
    printf '%s\n' "${WEB_QT_OPTIONS[@]}"
    printf '%s\n' "$emscripten"
  } | sha256sum | cut -c1-12
}

web_qt_prefix() {
  local key
  key="$(web_qt_key)" || return
  echo "$(windows_cache_dir)/qt-$WEB_QT_VERSION-wasm-$key"
}

WEB_COMPLETE_MARK=.punkt-complete

web_cache_complete() {
  cache_entry_complete "$1" "$WEB_COMPLETE_MARK"
}

# Fills the stand-in SDK folder.
make_web_emsdk() {
  local into="$2" emscripten
  emscripten="$(web_emscripten_dir)"
  [ -f "$emscripten/.emscripten" ] ||
    { echo "emscripten: $emscripten/.emscripten is missing; is Debian's emscripten installed?" >&2; return 1; }
  mkdir -p "$into/emscripten" || return
  local entry
  for entry in "$emscripten"/* "$emscripten/.emscripten"; do
    ln -s "$entry" "$into/emscripten/$(basename "$entry")" || return
  done
  for entry in /usr/bin/em*; do
    [ -e "$entry" ] || continue
    [ -e "$into/emscripten/$(basename "$entry")" ] || ln -s "$entry" "$into/emscripten/$(basename "$entry")" || return
  done
  echo "EMSCRIPTEN_ROOT = '/emscripten'" > "$into/.emscripten"
}

# Each step checks itself, so that a failure stops the build wherever the
# function is called from, and says which step and where its log is.
build_web_qt() {
  local prefix="$1" into="$2" work="$3"
  local source
  source="$(installed_qt_source_tree "$work" "$WEB_QT_VERSION")" || return
  echo "Building Qt $WEB_QT_VERSION for WebAssembly into $prefix (once; a few minutes)"
  configure_build_install_qt "Qt for WebAssembly" "$source" "$work" "$prefix" "$into" \
    "${WEB_QT_OPTIONS[@]}" -qt-host-path /usr -- \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake || return
  [ -f "$into/lib/cmake/Qt6/qt.toolchain.cmake" ] ||
    { echo "Qt for WebAssembly: the installed prefix has no lib/cmake/Qt6/qt.toolchain.cmake" >&2; return 1; }
}

# Builds Qt for WebAssembly and the stand-in SDK unless the cache holds them
# complete; prints the Qt's prefix. One build at a time, whichever clone
# asks; under a lock apart from the Windows Qt's, whose work folders
# (.building-*) are named apart from these (.wasm-building-*).
ensure_web_qt() {
  local prefix
  web_environment || return
  prefix="$(web_qt_prefix)" || return
  if ! web_cache_complete "$prefix" || ! web_cache_complete "$EMSDK"; then
    with_cache_lock "$(windows_cache_dir)" .lock-wasm ensure_web_qt_locked "$prefix" || return
  else
    echo "Qt for WebAssembly from the cache, finished before: $prefix" >&2
  fi
  echo "$prefix"
}

ensure_web_qt_locked() {
  local prefix="$1"
  build_into_cache "The emscripten SDK folder" "$EMSDK" "$WEB_COMPLETE_MARK" .wasm-building-emsdk- \
    make_web_emsdk || return
  build_into_cache "Qt for WebAssembly" "$prefix" "$WEB_COMPLETE_MARK" .wasm-building- build_web_qt
}

# Builds the web lesson in the given folder; the folder to serve is its
# site/ folder. Further arguments go to CMake (the benchmarks turn
# themselves on).
build_web() {
  local dir="$1"
  shift
  ensure_packages "${BUILD_PACKAGES[@]}" "${WEB_BUILD_PACKAGES[@]}"
  local qt
  qt="$(ensure_web_qt)" || return
  web_environment || return
  # shellcheck disable=SC2046
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DPUNKT_BUILD_TESTS=OFF -DPUNKT_BUILD_BENCH=OFF $(cmake_launcher_args) "$@" >/dev/null
  cmake --build "$dir" -j "$(build_jobs)"
  cmake --build "$dir" --target web_site
}

# The web part of ./test: the web lesson built, and its end-to-end test in
# Chromium, WebKit and Firefox, which the Linux build in `linux_dir` joins as the
# yardstick for the pictures.
run_web_tests() {
  local linux_dir="$1" dir=build/web-test start=$SECONDS
  ensure_packages "${WEB_TEST_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
  echo "== $dir (the browser: Chromium, WebKit and Firefox)"
  build_web "$dir"
  echo "The web build took $((SECONDS - start)) s"
  # shellcheck disable=SC2046
  cmake -S . -B "$linux_dir" -DPUNKT_WEB_SITE="$PWD/$dir/site" $(cmake_launcher_args) >/dev/null
  cmake --build "$linux_dir" -j "$(build_jobs)" --target punktspiegelung
  run_as_on_a_new_machine ctest --test-dir "$linux_dir" --output-on-failure -R "^tst_e2e_web\$"
  echo "The web part took $((SECONDS - start)) s"
}
