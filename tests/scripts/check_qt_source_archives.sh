#!/usr/bin/env bash
# Qt's source is looked for wherever the machine's apt takes Debian's
# packages from, each archive signed by Debian's keyring: with a stand-in
# apt-get that knows the archives of a machine and has qt6-base's source in
# one of them, bookworm's main, bookworm-updates or bookworm-security, the
# download finds it there; where no archive has it, it fails and says so.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir -p "$work/bin"
cat > "$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
# "indextargets" prints the archives in FAKE_APT_ARCHIVES; "update" reads
# nothing; "source qt6-base=V" downloads the orig tarball into the folder it
# runs in only where the sources list names the suite FAKE_QT_SUITE with a
# deb-src entry signed by Debian's archive keyring.
list=
for argument in "$@"; do
  case "$argument" in
    Dir::Etc::SourceList=*) list="${argument#*=}" ;;
  esac
done
case " $* " in
  *" indextargets "*) printf '%s' "$FAKE_APT_ARCHIVES"; exit 0 ;;
  *" update "*) exit 0 ;;
  *" source "*)
    if grep -q "^deb-src \[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg\] [^ ]* $FAKE_QT_SUITE main\$" "$list"; then
      echo source > qt6-base_6.4.2+dfsg.orig.tar.xz
      exit 0
    fi
    echo "E: Can not find version '6.4.2+dfsg-10' of package 'qt6-base'" >&2
    exit 100 ;;
esac
exit 1
STANDIN
chmod +x "$work/bin/apt-get"

machine="http://deb.debian.org/debian/ bookworm main
http://deb.debian.org/debian/ bookworm-updates main
http://deb.debian.org/debian-security/ bookworm-security main
"
school="http://mirror.school.example/debian/ bookworm main
http://mirror.school.example/debian/ bookworm-updates main
http://mirror.school.example/debian-security/ bookworm-security main
"
# name | the archives apt knows | the suite that has the source | found
cases="in bookworm's main|machine|bookworm|yes
in bookworm-updates|machine|bookworm-updates|yes
in bookworm-security, after a security update|machine|bookworm-security|yes
in bookworm-security of the school's mirror|school|bookworm-security|yes
in bookworm-security, apt's lists not read yet|none|bookworm-security|yes
in bookworm-updates, apt's lists not read yet|none|bookworm-updates|yes
in no archive apt knows|machine|bookworm-backports|no"
while IFS='|' read -r name archives suite found; do
  case "$archives" in
    machine) known="$machine" ;;
    school) known="$school" ;;
    none) known="" ;;
  esac
  rm -rf "$work/into" && mkdir "$work/into"
  status=0
  env PATH="$work/bin:$PATH" FAKE_APT_ARCHIVES="$known" FAKE_QT_SUITE="$suite" \
    bash -c 'source "$0/scripts/stop_on_failure.sh"; source "$0/scripts/common.sh"; source "$0/scripts/windows.sh"
             tarball="$(fetch_qt_source "$1" 6.4.2+dfsg-10)"; echo "$tarball"' "$root" "$work/into" \
    > "$work/out" 2> "$work/err" || status=$?
  if [ "$found" = yes ]; then
    [ "$status" -eq 0 ] || fail "$name: the download fails: $(tail -n 3 "$work/err")"
    [ "$(cat "$work/out")" = "$work/into/qt6-base_6.4.2+dfsg.orig.tar.xz" ] || fail "$name: it gives '$(cat "$work/out")'"
    [ -f "$work/into/qt6-base_6.4.2+dfsg.orig.tar.xz" ] || fail "$name: no tarball where it was asked for"
  else
    [ "$status" -ne 0 ] || fail "$name: the download exits 0"
    grep -q "could not download the source of qt6-base 6.4.2+dfsg-10" "$work/err" || fail "$name: the failure is not reported"
  fi
done <<<"$cases"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Qt source archive checks passed"
