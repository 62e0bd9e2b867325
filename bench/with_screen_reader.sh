#!/usr/bin/env bash
# Runs a command as when a screen reader runs: in a D-Bus session of its own
# with the accessibility bus, a stand-in reader listening to every event a
# reader listens to, and Qt's bridge told to talk to it
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1). Prints the command's output, then a
# line with how many events the reader heard.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/stop_on_failure.sh"
if [ -z "${PUNKT_READER_SESSION:-}" ]; then
  exec env PUNKT_READER_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi
here="$(dirname "${BASH_SOURCE[0]}")"
heard=$(mktemp)
/usr/bin/python3 "$here/listening_reader.py" >"$heard" 2>/dev/null &
reader=$!
until grep -q ready "$heard"; do sleep 0.1; done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" | grep -v '^SpiRegistry' 
kill -TERM "$reader"
wait "$reader" || true
echo "the reader heard $(tail -n 1 "$heard") events"
rm -f "$heard"
