# The lesson for Windows: the packages it needs, Qt for Windows and the
# build. Source it after scripts/common.sh; it defines variables and
# functions only.
#
# Qt for Windows is cross-built here from Debian's own qt6-base source, the
# same Qt 6.4.2 as the Linux build.
#
# The build takes 20 minutes and more on two cores, so it is done once and
# kept outside the clone, under a name made of the version and a hash of
# everything that decides its result (configure options, toolchain file,
# compiler), and shared by every clone, every package build and ./test. It is
# built in a temporary folder beside that place and renamed into it only when
# complete, with a mark written last: a build that failed or was interrupted
# is never taken for a finished one (scripts/cross_qt.sh, shared with the
# browser's Qt).

source "$(dirname "${BASH_SOURCE[0]}")/cross_qt.sh"

# To cross-build the lesson and to make the installer (wixl) and read it (msitools).
WINDOWS_BUILD_PACKAGES=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils debian-archive-keyring wixl msitools)
# To run the Windows programs and the installer here.
WINDOWS_RUN_PACKAGES=(wine wine64)

WINDOWS_QT_VERSION=6.4.2
WINDOWS_TOOLCHAIN_FILE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/mingw-w64-x86_64.cmake"

# Widgets and Qt Test only, every third-party library bundled. The tablet
# feature needs wintab.h, which neither the dfsg source nor mingw-w64 has;
# Direct2D stays in, since qwindows.dll 6.4.2 does not link without it.
WINDOWS_QT_OPTIONS=(
  -release -shared -xplatform win32-g++
  -nomake tests -nomake examples
  -no-opengl -no-dbus -no-feature-tabletevent
  -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
)

windows_cache_dir() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/punktspiegelung"
}

# The Debian version of the Qt whose host tools (moc, rcc, uic) build for the
# target: the source must be the very same.
windows_qt_source_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev
}

# The same bytes as ever for a given Qt, so that a cache stays valid.
windows_qt_key() {
  local version compiler
  version="$(windows_qt_source_version)" || return
  compiler="$(x86_64-w64-mingw32-g++-posix --version | head -n 1)" || return
  {
    printf '%s' "$version"
    printf '%s\n' "${WINDOWS_QT_OPTIONS[@]}"
    cat "$WINDOWS_TOOLCHAIN_FILE"
    printf '%s\n' "$compiler"
  } | sha256sum | cut -c1-12
}

windows_qt_prefix() {
  local key
  key="$(windows_qt_key)" || return
  echo "$(windows_cache_dir)/qt-$WINDOWS_QT_VERSION-mingw64-$key"
}

# The Debian archives to look for Qt's source in, one "URI suite component"
# a line: those the machine's apt takes Debian's packages from (a school's own
# mirror, say), whichever of them has the installed version (bookworm's
# main after a point release, bookworm-updates, bookworm-security);
# PUNKT_DEBIAN_MIRROR chooses another mirror for the first two.
debian_source_archives() {
  local mirror="${PUNKT_DEBIAN_MIRROR:-}" found=""
  if [ -z "$mirror" ]; then
    found="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
      'Identifier: Packages' 'Origin: Debian' 2>/dev/null | sort -u)" || found=""
  fi
  if [ -n "$found" ]; then
    printf '%s\n' "$found"
    return 0
  fi
  mirror="${mirror:-http://deb.debian.org/debian}"
  printf '%s\n' "$mirror bookworm main" "$mirror bookworm-updates main" \
    "${PUNKT_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security} bookworm-security main"
}

# Downloads the source package with a private apt configuration that has a
# deb-src entry for each archive above, leaving the machine's own apt lists
# alone; apt checks the files against the indexes, signed by Debian's
# archive keyring. Moves the orig tarball into the folder given and writes
# its path.
fetch_qt_source() {
  local into="$1" version="$2"
  # apt downloads as its own unprivileged user, who must reach the folder:
  # one in the temporary folder, not under a home that only its owner enters.
  local apt_dir
  apt_dir="$(mktemp -d "${TMPDIR:-/tmp}/punkt-qt-source.XXXXXX")" || return
  if ! fetch_qt_source_into "$apt_dir" "$into" "$version"; then
    echo "fetch_qt_source: could not download the source of qt6-base $version from" \
      "$(cut -d' ' -f3,4 "$apt_dir/sources.list" 2>/dev/null | paste -sd, || true)" >&2
    rm -rf "$apt_dir"
    return 1
  fi
  rm -rf "$apt_dir"
  echo "$into/qt6-base_${version%-*}.orig.tar.xz"
}

fetch_qt_source_into() {
  local apt_dir="$1" into="$2" version="$3"
  chmod 755 "$apt_dir" || return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/source" || return
  local archives
  archives="$(debian_source_archives)" || return
  awk '{print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $0}' <<<"$archives" \
    > "$apt_dir/sources.list" || return
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
    chown _apt "$apt_dir/source" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" || return
  fi
  local -a apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  )
  local tarball="qt6-base_${version%-*}.orig.tar.xz"
  apt-get "${apt_options[@]}" update -qq >&2 || return
  (cd "$apt_dir/source" && apt-get "${apt_options[@]}" source --download-only -qq "qt6-base=$version" >&2) || return
  [ -f "$apt_dir/source/$tarball" ] || return
  mv "$apt_dir/source/$tarball" "$into/$tarball"
}

# The mark that a cross Qt in the cache is whole: written into it last, once
# every step of its build has succeeded. A folder without it is the rest of
# a build that failed or was stopped, and is never used.
WINDOWS_QT_MARK=punktspiegelung-build-complete

windows_qt_complete() {
  cache_entry_complete "$1" "$WINDOWS_QT_MARK"
}

# Each step checks itself, so that a failure stops the build wherever the
# function is called from, and says which step and where its log is.
build_windows_qt() {
  local prefix="$1" into="$2" work="$3"
  local source
  source="$(installed_qt_source_tree "$work" "$WINDOWS_QT_VERSION")" || return
  echo "Cross-building Qt $WINDOWS_QT_VERSION for Windows into $prefix (once; about 10 minutes on two cores)"
  configure_build_install_qt "Qt for Windows" "$source" "$work" "$prefix" "$into" \
    "${WINDOWS_QT_OPTIONS[@]}" -qt-host-path /usr -- \
    -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN_FILE" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}

# Builds the cross Qt unless it is in the cache, whole; prints its prefix.
# One build at a time, whichever clone asks.
ensure_windows_qt() {
  local prefix
  prefix="$(windows_qt_prefix)" || return
  if ! windows_qt_complete "$prefix"; then
    with_cache_lock "$(windows_cache_dir)" .lock \
      build_into_cache "Qt for Windows" "$prefix" "$WINDOWS_QT_MARK" .building- build_windows_qt || return
  fi
  echo "$prefix"
}

# Builds the lesson for 64-bit Windows in the given folder, from the same
# CMake tree as the Linux build, with the tests or without ("ON" or "OFF"),
# and makes the installer and the zip in its windows-package folder.
build_windows() {
  local dir="$1" tests="$2"
  ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_BUILD_PACKAGES[@]}"
  local qt
  qt="$(ensure_windows_qt)" || return
  # shellcheck disable=SC2046
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN_FILE" -DPUNKT_WINDOWS_QT="$qt" \
    -DPUNKT_BUILD_TESTS="$tests" -DPUNKT_BUILD_BENCH=OFF $(cmake_launcher_args) >/dev/null
  cmake --build "$dir" -j "$(build_jobs)"
  cmake --build "$dir" --target windows_package
}

# The Windows part of ./test: the test programs built for Windows and run
# under Wine, the package made, and the end-to-end test of the package,
# which the Linux build in `linux_dir` drives and compares with its own
# picture.
run_windows_tests() {
  local linux_dir="$1" dir=build/windows-test
  ensure_packages "${WINDOWS_RUN_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" openbox
  echo "== $dir (Windows, under Wine)"
  build_windows "$dir" ON
  run_as_on_a_new_machine ctest --test-dir "$dir" --output-on-failure -j "$(build_jobs)"
  local msi
  msi="$(ls "$PWD/$dir"/windows-package/punktspiegelung-*-x64.msi)"
  # shellcheck disable=SC2046
  cmake -S . -B "$linux_dir" -DPUNKT_WINDOWS_MSI="$msi" $(cmake_launcher_args) >/dev/null
  cmake --build "$linux_dir" -j "$(build_jobs)" --target tst_e2e_windows
  run_as_on_a_new_machine ctest --test-dir "$linux_dir" --output-on-failure -R "^tst_e2e_windows\$"
}
