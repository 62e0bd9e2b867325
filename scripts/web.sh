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
# protocol, WebKitGTK (Safari's engine) through its WebDriver, on a virtual
# display.
WEB_TEST_PACKAGES=(chromium webkit2gtk-driver python3 python3-websocket xvfb)

WEB_QT_VERSION=6.4.2

# Widgets only, single-threaded (threads in the browser need headers a
# plain static server does not send), every third-party library bundled.
WEB_QT_OPTIONS=(
  -platform wasm-emscripten -release -static -no-feature-thread
  -nomake tests -nomake examples
  -no-dbus -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
)

# The emscripten tools run with Debian's own JavaScript modules, also where
# the machine's node comes from elsewhere and would not look there.
web_environment() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  EMSDK="$(web_emsdk_dir)"
  export EMSDK
}

web_emscripten_version() {
  emcc --version | head -n 1 | grep -o '[0-9]*\.[0-9]*\.[0-9]*' | head -n 1
}

# Qt finds emscripten through $EMSDK, the folder of an emscripten SDK, whose
# .emscripten file names the tools' folder. Debian's emscripten is no such
# SDK; a folder of links to its files and to the em* commands stands in.
web_emsdk_dir() {
  echo "$(windows_cache_dir)/emsdk-$(web_emscripten_version)"
}

web_qt_key() {
  {
    windows_qt_source_version
    printf '%s\n' "${WEB_QT_OPTIONS[@]}"
    web_emscripten_version
  } | sha256sum | cut -c1-12
}

web_qt_prefix() {
  echo "$(windows_cache_dir)/qt-$WEB_QT_VERSION-wasm-$(web_qt_key)"
}

WEB_COMPLETE_MARK=.punkt-complete

# Makes the stand-in SDK folder; call under the cache's lock.
make_web_emsdk() {
  local dir="$1" cache="$2"
  [ -f "$dir/$WEB_COMPLETE_MARK" ] && return 0
  rm -rf "$dir"
  local work
  work="$(mktemp -d "$cache/.wasm-building-emsdk-XXXXXX")"
  mkdir "$work/emscripten"
  local entry
  for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -s "$entry" "$work/emscripten/$(basename "$entry")"
  done
  for entry in /usr/bin/em*; do
    [ -e "$work/emscripten/$(basename "$entry")" ] || ln -s "$entry" "$work/emscripten/$(basename "$entry")"
  done
  echo "EMSCRIPTEN_ROOT = '/emscripten'" > "$work/.emscripten"
  touch "$work/$WEB_COMPLETE_MARK"
  mv -T "$work" "$dir"
}

build_web_qt() {
  local prefix="$1" work="$2"
  local version
  version="$(windows_qt_source_version)"
  case "$version" in
    "$WEB_QT_VERSION"+*) ;;
    *) echo "qt6-base-dev is $version, not Qt $WEB_QT_VERSION" >&2; return 1 ;;
  esac
  local tarball
  tarball="$(fetch_qt_source "$work" "$version")"
  echo "Building Qt $WEB_QT_VERSION for WebAssembly into $prefix (once; a few minutes)"
  mkdir -p "$work/qtbase" "$work/build"
  tar -xf "$tarball" -C "$work/qtbase" --strip-components=1
  rm -f "$tarball"
  (
    cd "$work/build"
    "$work/qtbase/configure" -prefix "$prefix" "${WEB_QT_OPTIONS[@]}" -qt-host-path /usr -- \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > "$work/configure.log" 2>&1 ||
      { tail -n 40 "$work/configure.log" >&2; exit 1; }
    cmake --build . --parallel "$(build_jobs)" > "$work/build.log" 2>&1 ||
      { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2; tail -n 20 "$work/build.log" >&2; exit 1; }
    cmake --install . --prefix "$work/prefix" > "$work/install.log" 2>&1 ||
      { tail -n 20 "$work/install.log" >&2; exit 1; }
  )
  # The mark goes in last: whatever stops the build before leaves a folder
  # that is never taken for a finished Qt.
  touch "$work/prefix/$WEB_COMPLETE_MARK"
  rm -rf "$prefix"
  mv -T "$work/prefix" "$prefix"
}

# Builds Qt for WebAssembly unless the cache holds it complete; prints its
# prefix last. One build at a time, whichever clone asks.
ensure_web_qt() {
  local prefix cache
  web_environment
  prefix="$(web_qt_prefix)"
  cache="$(windows_cache_dir)"
  if [ ! -f "$prefix/$WEB_COMPLETE_MARK" ] || [ ! -f "$EMSDK/$WEB_COMPLETE_MARK" ]; then
    mkdir -p "$cache"
    (
      flock 9
      make_web_emsdk "$EMSDK" "$cache"
      [ -f "$prefix/$WEB_COMPLETE_MARK" ] && exit 0
      # Whatever a build before left half done: nobody holds the lock for
      # it. Named apart from the Windows Qt's work folders, which that
      # build clears under a lock of its own.
      rm -rf "$cache"/.wasm-building-*
      work="$(mktemp -d "$cache/.wasm-building-XXXXXX")"
      trap 'rm -rf "$work"' EXIT
      start=$SECONDS
      build_web_qt "$prefix" "$work"
      echo "Qt for WebAssembly built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s:" \
        "$(du -sh "$prefix" | cut -f1), $(find "$prefix" -type f | wc -l) files"
    ) 9> "$cache/.lock-wasm" >&2
  fi
  echo "$prefix"
}

# Builds the web lesson in the given folder; the folder to serve is its
# site/ folder.
build_web() {
  local dir="$1"
  ensure_packages "${BUILD_PACKAGES[@]}" "${WEB_BUILD_PACKAGES[@]}"
  local qt
  qt="$(ensure_web_qt)"
  web_environment
  # shellcheck disable=SC2046
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DPUNKT_BUILD_TESTS=OFF -DPUNKT_BUILD_BENCH=OFF $(cmake_launcher_args) >/dev/null
  cmake --build "$dir" -j "$(build_jobs)"
  cmake --build "$dir" --target web_site
}

# The web part of ./test: the web lesson built, and its end-to-end test in
# Chromium and WebKit, which the Linux build in `linux_dir` joins as the
# yardstick for the pictures.
run_web_tests() {
  local linux_dir="$1" dir=build/web-test start=$SECONDS
  ensure_packages "${WEB_TEST_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
  echo "== $dir (the browser: Chromium and WebKit)"
  build_web "$dir"
  echo "The web build took $((SECONDS - start)) s"
  # shellcheck disable=SC2046
  cmake -S . -B "$linux_dir" -DPUNKT_WEB_SITE="$PWD/$dir/site" $(cmake_launcher_args) >/dev/null
  cmake --build "$linux_dir" -j "$(build_jobs)" --target punktspiegelung
  run_as_on_a_new_machine ctest --test-dir "$linux_dir" --output-on-failure -R "^tst_e2e_web\$"
  echo "The web part took $((SECONDS - start)) s"
}
