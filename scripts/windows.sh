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
# complete: a build that was interrupted is never taken for a finished one.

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

windows_qt_key() {
  {
    windows_qt_source_version
    printf '%s\n' "${WINDOWS_QT_OPTIONS[@]}"
    cat "$WINDOWS_TOOLCHAIN_FILE"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
  } | sha256sum | cut -c1-12
}

windows_qt_prefix() {
  echo "$(windows_cache_dir)/qt-$WINDOWS_QT_VERSION-mingw64-$(windows_qt_key)"
}

# The Debian mirror the machine's apt uses (a school's own, say), where it
# names one; PUNKT_DEBIAN_MIRROR chooses another.
debian_mirror() {
  local found=""
  if [ -n "${PUNKT_DEBIAN_MIRROR:-}" ]; then
    found="$PUNKT_DEBIAN_MIRROR"
  elif [ -f /etc/apt/sources.list.d/debian.sources ]; then
    found="$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)"
  fi
  if [ -z "$found" ] && [ -f /etc/apt/sources.list ]; then
    found="$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) {print $i; exit}}' \
      /etc/apt/sources.list)"
  fi
  echo "${found:-http://deb.debian.org/debian}"
}

# Downloads the source package with a private apt configuration that has a
# deb-src entry, leaving the machine's own apt lists alone; apt checks the
# files against the signed index. Moves the orig tarball into the folder
# given and writes its path.
fetch_qt_source() {
  local into="$1" version="$2"
  local mirror
  mirror="$(debian_mirror)"
  # apt downloads as its own unprivileged user, who must reach the folder:
  # one in the temporary folder, not under a home that only its owner enters.
  local apt_dir
  apt_dir="$(mktemp -d "${TMPDIR:-/tmp}/punkt-qt-source.XXXXXX")"
  chmod 755 "$apt_dir"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/source"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
    > "$apt_dir/sources.list"
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
    chown _apt "$apt_dir/source" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  fi
  local -a apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  )
  local tarball="qt6-base_${version%-*}.orig.tar.xz"
  if apt-get "${apt_options[@]}" update -qq >&2 &&
    (cd "$apt_dir/source" && apt-get "${apt_options[@]}" source --download-only -qq "qt6-base=$version" >&2) &&
    [ -f "$apt_dir/source/$tarball" ]; then
    mv "$apt_dir/source/$tarball" "$into/$tarball"
    rm -rf "$apt_dir"
    echo "$into/$tarball"
  else
    rm -rf "$apt_dir"
    echo "fetch_qt_source: could not download the source of qt6-base $version" >&2
    return 1
  fi
}

build_windows_qt() {
  local prefix="$1" work="$2"
  local version
  version="$(windows_qt_source_version)"
  case "$version" in
    "$WINDOWS_QT_VERSION"+*) ;;
    *) echo "qt6-base-dev is $version, not Qt $WINDOWS_QT_VERSION" >&2; return 1 ;;
  esac
  local tarball
  tarball="$(fetch_qt_source "$work" "$version")"
  echo "Cross-building Qt $WINDOWS_QT_VERSION for Windows into $prefix (once; about 25 minutes on two cores)"
  mkdir -p "$work/qtbase" "$work/build"
  # The upstream source as Debian ships it, without Debian's patches, which
  # are for Linux.
  tar -xf "$tarball" -C "$work/qtbase" --strip-components=1
  (
    cd "$work/build"
    "$work/qtbase/configure" -prefix "$prefix" "${WINDOWS_QT_OPTIONS[@]}" -qt-host-path /usr -- \
      -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_TOOLCHAIN_FILE" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > "$work/configure.log" 2>&1 ||
      { tail -n 40 "$work/configure.log" >&2; exit 1; }
    cmake --build . --parallel "$(build_jobs)" > "$work/build.log" 2>&1 ||
      { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2; tail -n 20 "$work/build.log" >&2; exit 1; }
    cmake --install . --prefix "$work/prefix" > "$work/install.log" 2>&1 ||
      { tail -n 20 "$work/install.log" >&2; exit 1; }
  )
  mv -T "$work/prefix" "$prefix"
}

# Builds the cross Qt unless it is in the cache; prints its prefix last.
# One build at a time, whichever clone asks.
ensure_windows_qt() {
  local prefix cache
  prefix="$(windows_qt_prefix)"
  cache="$(windows_cache_dir)"
  if [ ! -d "$prefix" ]; then
    mkdir -p "$cache"
    (
      flock 9
      [ -d "$prefix" ] && exit 0
      # Whatever a build before left half done: nobody holds the lock for it.
      rm -rf "$cache"/.building-*
      work="$(mktemp -d "$cache/.building-XXXXXX")"
      trap 'rm -rf "$work"' EXIT
      start=$SECONDS
      build_windows_qt "$prefix" "$work"
      echo "Qt for Windows built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s:" \
        "$(du -sh "$prefix" | cut -f1), $(find "$prefix" -type f | wc -l) files"
    ) 9> "$cache/.lock" >&2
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
  qt="$(ensure_windows_qt)"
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
