#!/usr/bin/env bash
# The real program on a machine without a display, as in a terminal over SSH
# or in a package check: --help and --version answer on standard output and
# exit 0, wrong arguments are refused on standard error with the usage and
# exit 2, and Qt's own options still reach Qt.
# Usage: check_command_line.sh <program> <expected version>
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/stop_on_failure.sh"
program="$1"
version="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the program with the given arguments and no display of any kind;
# leaves its exit code in $status (124 when it was still running after the
# given seconds) and its output in $work/out and $work/err.
run_for() {
  local seconds="$1"
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "$seconds" "$program" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
}
# A program that answers at once; one that opens its window instead is
# stopped, as -platform offscreen would keep it running.
run() {
  run_for 30 "$@"
}

# expect <exit code> <stream that must be empty> <arguments...>
expect() {
  local code="$1" silent="$2"
  shift 2
  run "$@"
  [ "$status" -eq "$code" ] || fail "'$*' exits with $status, not $code: $(head -3 "$work/err")"
  [ ! -s "$work/$silent" ] || fail "'$*' writes to std$silent: $(head -3 "$work/$silent")"
}

for arguments in --version -v "-platform offscreen --version"; do
  # shellcheck disable=SC2086
  expect 0 err $arguments
  [ "$(cat "$work/out")" = "punktspiegelung $version" ] \
    || fail "'$arguments' prints '$(cat "$work/out")', not 'punktspiegelung $version'"
done

for arguments in --help -h "-style Fusion --help"; do
  # shellcheck disable=SC2086
  expect 0 err $arguments
  grep -q '^Aufruf: punktspiegelung' "$work/out" || fail "'$arguments' prints no usage line"
  grep -q -- '--version' "$work/out" || fail "'$arguments' does not name --version"
done

for arguments in --bogus -x stray "-- --help" "-platform=offscreen" -platform; do
  # shellcheck disable=SC2086
  expect 2 out $arguments
  grep -q '^punktspiegelung: ' "$work/err" || fail "'$arguments' says not what was wrong"
  grep -q '^Aufruf: punktspiegelung' "$work/err" || fail "'$arguments' prints no usage with the refusal"
done
run --bogus
grep -q -- '--bogus' "$work/err" || fail "the refusal of --bogus does not name it"

# Without a display the lesson cannot start, unless Qt's own option gives it
# a platform that needs none: then it runs until it is stopped.
run
[ "$status" -ne 0 ] || fail "the lesson started without a display and without -platform"
run_for 3 -platform offscreen -style Fusion -reverse
[ "$status" -eq 124 ] || fail "with -platform offscreen the lesson ended by itself ($status): $(head -3 "$work/err")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Command line checks passed"
