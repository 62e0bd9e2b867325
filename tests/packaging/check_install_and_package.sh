#!/usr/bin/env bash
# Installs the built program into a staging folder and builds its Debian
# package, then checks what a desktop and apt will see: the files in their
# places, a valid desktop entry that names the installed program and icon,
# and a package with those files and its run-time dependencies.
# Usage: check_install_and_package.sh <build directory>
set -euo pipefail
build_dir="$(cd "$1" && pwd)"

for tool in desktop-file-validate dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is missing (./test installs desktop-file-utils, dpkg-dev and file)" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

icon_sizes=(16 24 32 48 64 128 256)
expected_files() {
  echo "usr/bin/punktspiegelung"
  echo "usr/share/applications/punktspiegelung.desktop"
  echo "usr/share/icons/hicolor/scalable/apps/punktspiegelung.svg"
  local size
  for size in "${icon_sizes[@]}"; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/punktspiegelung.png"
  done
}
expected_files | sort >"$work/expected"

# Width and height from a PNG's header, as "WxH".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

desktop_key() {
  sed -n "s/^$1=//p" "$2"
}

# --- cmake --install into a staging folder ---------------------------------
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >"$work/install.log"
(cd "$stage" && find . -type f -printf '%P\n' | sort) >"$work/installed"
if ! diff -u "$work/expected" "$work/installed"; then
  fail "cmake --install put other files than expected (above: - missing, + extra)"
fi

[ -x "$stage/usr/bin/punktspiegelung" ] || fail "the installed program is not executable"
for size in "${icon_sizes[@]}"; do
  png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/punktspiegelung.png"
  [ -f "$png" ] || continue
  actual="$(png_size "$png")"
  [ "$actual" = "${size}x${size}" ] || fail "the icon in ${size}x${size} is $actual pixels"
done

entry="$stage/usr/share/applications/punktspiegelung.desktop"
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
  exec_name="$(desktop_key Exec "$entry")"
  [ -x "$stage/usr/bin/${exec_name%% *}" ] || fail "Exec=$exec_name is not the installed program"
  icon_name="$(desktop_key Icon "$entry")"
  [ -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] \
    || fail "Icon=$icon_name names no installed icon"
  [ "$(desktop_key Name "$entry")" = "Punktspiegelung" ] || fail "the entry's Name is not Punktspiegelung"
  [ "$(desktop_key Categories "$entry")" = "Education;Math;" ] || fail "the entry is not under Education;Math;"
fi

# --- the Debian package ----------------------------------------------------
if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not build the package"
  exit 1
fi
packages=("$work"/package/punktspiegelung_*.deb)
if [ "${#packages[@]}" -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  fail "cpack made no single punktspiegelung_*.deb: $(ls "$work/package")"
  exit 1
fi
deb="${packages[0]}"
case "$(basename "$deb")" in
  "punktspiegelung_"*"_$(dpkg --print-architecture).deb") ;;
  *) fail "the package file $(basename "$deb") is not named for this architecture" ;;
esac

# Regular files only; dpkg-deb -c lists them as ./usr/...
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/packaged"
if ! diff -u "$work/expected" "$work/packaged"; then
  fail "the package holds other files than expected (above: - missing, + extra)"
fi

[ "$(dpkg-deb -f "$deb" Package)" = "punktspiegelung" ] || fail "the package is not named punktspiegelung"
[ "$(dpkg-deb -f "$deb" Section)" = "education" ] || fail "the package is not in section education"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package names no maintainer"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Each dependency by package name, without version or alternatives.
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/^ *//; s/ *$//' | sed '/^$/d' | sort -u >"$work/depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 qt6-qpa-plugins; do
  grep -qx "$needed" "$work/depends" || fail "the package does not depend on $needed"
done
if grep -E -- '-dev$|^(cmake|g\+\+|gcc|make|pkg-config)$' "$work/depends"; then
  fail "the package depends on build tools (above)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Install and package checks passed: $(basename "$deb")"
