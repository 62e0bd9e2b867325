#!/usr/bin/env bash
# Installs the built program into a staging folder and builds its Debian
# package, then checks what a desktop, a software centre, man and apt will
# see: the files in their places, a valid desktop entry that names the
# installed program and icon, valid AppStream metadata that names the entry
# and the program, a manual page that man shows, a program that answers
# --version without a display, and a package with those files and its
# run-time dependencies that Debian's lintian finds no error or warning in,
# with a program hardened as Debian's own.
# Usage: check_install_and_package.sh <build directory>
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
build_dir="$(cd "$1" && pwd)"

for tool in desktop-file-validate dpkg-deb dpkg-shlibdeps file appstreamcli man lexgrog lintian readelf nm; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is missing (./test installs desktop-file-utils, dpkg-dev, file, appstream, man-db and lintian)" >&2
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
  echo "usr/share/metainfo/punktspiegelung.metainfo.xml"
  echo "usr/share/man/man1/punktspiegelung.1.gz"
  echo "usr/share/doc/punktspiegelung/copyright"
  echo "usr/share/doc/punktspiegelung/changelog.gz"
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

# The text of a simple XML element that stands on one line: xml_text id file
xml_text() {
  sed -n "s:.*<$1\( [^>]*\)\{0,1\}>\(.*\)</$1>.*:\2:p" "$2"
}

# The severity and tag of each issue appstreamcli reports ("W cid-..."), one
# a line; pedantic hints are not asked for. Its exit code says "failed" for a
# warning too, so the issues are read instead.
appstream_issues() {
  { appstreamcli "$@" --no-net 2>&1 || true; } | sed -n 's/^ *\([EWI]\): [^ ]* \([a-z0-9-]*\).*/\1 \2/p' | sort -u
}

# The program as a terminal without a display runs it.
run_without_display() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$@"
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

# --- AppStream metadata for software centres -------------------------------
# The id is not in reverse-DNS form until the project has a domain of its own;
# that warning is expected, and nothing else.
metainfo="$stage/usr/share/metainfo/punktspiegelung.metainfo.xml"
expected_issues="W cid-desktopapp-is-not-rdns"
if [ -f "$metainfo" ]; then
  issues="$(appstream_issues validate "$metainfo")"
  [ "$issues" = "$expected_issues" ] || fail "appstreamcli validate reports: $issues"
  # The tree check also reads the desktop entry that the metadata launches.
  issues="$(appstream_issues validate-tree "$stage")"
  [ "$issues" = "$expected_issues" ] || fail "appstreamcli validate-tree reports: $issues"
  [ "$(xml_text id "$metainfo")" = "punktspiegelung" ] || fail "the AppStream id is not the desktop entry's name"
  launchable="$(xml_text launchable "$metainfo")"
  [ -f "$stage/usr/share/applications/$launchable" ] || fail "the metadata launches $launchable, which is not installed"
  binary="$(xml_text binary "$metainfo")"
  [ -x "$stage/usr/bin/$binary" ] || fail "the metadata provides the program $binary, which is not installed"
fi

# --- the manual page and the installed program --------------------------------
program="$stage/usr/bin/punktspiegelung"
manual="$stage/usr/share/man/man1/punktspiegelung.1.gz"
if [ -f "$manual" ]; then
  gzip -t "$manual" || fail "the manual page is not gzipped"
  # As Debian's lintian reads a manual page: any warning of groff is a fault.
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>"$work/man.warnings" >/dev/null \
    || fail "man cannot format the manual page"
  [ ! -s "$work/man.warnings" ] || fail "groff warns about the manual page: $(head -3 "$work/man.warnings")"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -P cat -l "$manual" >"$work/man.txt" 2>&1 || fail "man -l does not show the manual page"
  for heading in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN UMGEBUNGSVARIABLEN DATEIEN; do
    grep -qx "$heading" "$work/man.txt" || fail "the manual page has no section $heading"
  done
  grep -q QT_SCALE_FACTOR "$work/man.txt" || fail "the manual page does not name QT_SCALE_FACTOR"
  # apropos and whatis find the page by its name line.
  whatis_line="$(lexgrog "$manual" 2>&1)" || fail "lexgrog finds no name line: $whatis_line"
  case "$whatis_line" in
    *'"punktspiegelung - '*) ;;
    *) fail "the name line names another program: $whatis_line" ;;
  esac
  # Each option the program's help offers is in the manual page.
  run_without_display "$program" --help >"$work/help.txt" || fail "the installed program does not answer --help"
  for option in $(grep -o -- '^  -[a-z], --[a-z]*' "$work/help.txt" | tr -d ','); do
    grep -q -- "$option" "$work/man.txt" || fail "the manual page does not describe $option"
  done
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

# The package holds the very metadata and manual page that were checked above.
dpkg-deb -x "$deb" "$work/unpacked"
for file in usr/share/metainfo/punktspiegelung.metainfo.xml usr/share/man/man1/punktspiegelung.1.gz; do
  cmp -s "$stage/$file" "$work/unpacked/$file" || fail "the package's $file differs from the installed one"
done

# Package, program and manual page carry one version, the project's.
version="$(dpkg-deb -f "$deb" Version)"
answer="$(run_without_display "$program" --version 2>&1)" || fail "the installed program does not answer --version"
[ "$answer" = "punktspiegelung $version" ] || fail "--version prints '$answer' in package version $version"
grep -q "punktspiegelung $version" "$work/man.txt" || fail "the manual page is not of version $version"

[ "$(dpkg-deb -f "$deb" Package)" = "punktspiegelung" ] || fail "the package is not named punktspiegelung"
[ "$(dpkg-deb -f "$deb" Section)" = "education" ] || fail "the package is not in section education"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package names no maintainer"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Each dependency by package name, without version or alternatives.
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/^ *//; s/ *$//' | sed '/^$/d' | sort -u >"$work/depends"
# qt6-wayland: KDE's Wayland session runs the lesson as a native client.
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 qt6-qpa-plugins qt6-wayland; do
  grep -qx "$needed" "$work/depends" || fail "the package does not depend on $needed"
done
if grep -E -- '-dev$|^(cmake|g\+\+|gcc|make|pkg-config)$' "$work/depends"; then
  fail "the package depends on build tools (above)"
fi

# --- Debian's own checks --------------------------------------------------
# lintian as a Debian maintainer runs it; notes of its "I" level are hints
# (it takes German words for typos), errors and warnings are faults.
if ! lintian --tag-display-limit 0 --fail-on error,warning "$deb" >"$work/lintian" 2>&1; then
  cat "$work/lintian" >&2
  fail "lintian finds errors or warnings in the package, or cannot check it (above)"
fi

doc="$work/unpacked/usr/share/doc/punktspiegelung"
if [ -f "$doc/copyright" ]; then
  grep -q '^Copyright .* the Punktspiegelung developers' "$doc/copyright" || fail "the copyright file names not the project's copyright"
  grep -q '^Licence: not decided yet' "$doc/copyright" || fail "the copyright file does not say that the licence is not decided"
fi
if [ -f "$doc/changelog.gz" ]; then
  first="$(gzip -dc "$doc/changelog.gz" | head -n 1)"
  [ "$first" = "punktspiegelung ($version) bookworm; urgency=medium" ] || fail "the changelog starts '$first', not with version $version"
fi

# The packaged program as Debian hardens its own (hardening-check reads the
# same): the stack protector's and the fortified calls of the C library,
# bound at start, read-only relocations, position-independent.
packaged_program="$work/unpacked/usr/bin/punktspiegelung"
nm -D "$packaged_program" >"$work/symbols"
grep -q ' __stack_chk_fail' "$work/symbols" || fail "the program has no stack protector (no __stack_chk_fail)"
grep -q ' __[a-z]*_chk' <(grep -v __stack_chk_fail "$work/symbols") || fail "the program calls no fortified function (*_chk)"
readelf -dW "$packaged_program" | grep -q 'FLAGS.*BIND_NOW' || fail "the program's relocations are not bound at start (BIND_NOW)"
readelf -lW "$packaged_program" | grep -q GNU_RELRO || fail "the program has no read-only relocations (RELRO)"
readelf -hW "$packaged_program" | grep -q 'Type: *DYN' || fail "the program is not position-independent (PIE)"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Install and package checks passed: $(basename "$deb")"
