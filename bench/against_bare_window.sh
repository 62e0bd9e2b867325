# Sourced by bench/run: the lesson's peak memory and first frame, each as a
# ratio to a bare Qt window measured side by side in the same run, by turns
# (lesson, bare, lesson, ...), the median of BENCH_RUNS runs (15) of each; at
# scales 1 and 2, without a session bus (where libdbus looks for one and
# tries to start it) and with one running, as on every desktop. Needs $bin
# (the benchmarks), $program (the lesson), a display on $DISPLAY large
# enough for the window at scale 2, no window manager on it, and the array
# pids for what is to be ended on exit.

# Peak resident memory (VmHWM, KiB) of a program after its window showed
# and, for the lesson ("yes"), a few seconds of use at the given scale.
peak_memory() {
  local name="$1" use="$2" scale="$3"
  shift 3
  QT_SCALE_FACTOR="$scale" "$@" >/dev/null 2>&1 &
  local pid=$!
  pids+=("$pid")
  local window
  window=$(xdotool search --sync --onlyvisible --name "$name" | head -n 1)
  sleep 1
  if [ "$use" = yes ]; then
    local x y
    eval "$(xwininfo -id "$window" | awk -F: '/Absolute upper-left X/ {gsub(/ /, "", $2); print "x=" $2}
                                            /Absolute upper-left Y/ {gsub(/ /, "", $2); print "y=" $2}')"
    # In the window's own pixels, which the scale multiplies.
    at() { xdotool mousemove $((x + $1 * scale)) $((y + $2 * scale)) "${@:3}"; }
    # Eight points, the second reflection with its arrows, the table, a drag of S.
    for p in "486 263" "586 213" "436 513" "536 413" "286 213" "236 463" "636 363" "336 563"; do
      # shellcheck disable=SC2086
      at $p click 1
    done
    for p in "850 208" "850 227" "856 49"; do
      # shellcheck disable=SC2086
      at $p click 1
    done
    at 386 363 mousedown 1
    for step in $(seq 1 40); do at $((386 + step * 5)) 363; done
    xdotool mouseup 1
    sleep 1
  fi
  awk '/VmHWM/ {print $2}' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Milliseconds from the launch of the process to its first painted frame.
first_frame_ms() {
  local scale="$1"
  shift
  LC_ALL=C QT_SCALE_FACTOR="$scale" BENCH_LAUNCHED="$EPOCHREALTIME" "$@" 2>/dev/null |
    sed -n 's/.*, \([0-9.]*\) ms from launch.*/\1/p'
}

median() {
  sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# One line of the report: the medians of both and their ratio.
report_ratio() {
  local what="$1" unit="$2" lesson="$3" bare="$4"
  printf '    %-12s the lesson %8s %s, a bare Qt window %8s %s: %s x\n' "$what" "$lesson" "$unit" "$bare" "$unit" \
    "$(awk -v a="$lesson" -v b="$bare" 'BEGIN {printf "%.2f", a / b}')"
}

# Both measures at one scale, in the session bus's state the caller set up.
measure_against_bare() {
  local scale="$1" runs="${BENCH_RUNS:-15}" run
  local lesson_kib=() bare_kib=() lesson_ms=() bare_ms=()
  for run in $(seq 1 "$runs"); do
    lesson_ms+=("$(first_frame_ms "$scale" "$bin/bench_startup")")
    bare_ms+=("$(first_frame_ms "$scale" "$bin/bench_startup" --bare)")
  done
  for run in $(seq 1 "$runs"); do
    lesson_kib+=("$(peak_memory 'Punkspiegelung$' yes "$scale" "$program")")
    bare_kib+=("$(peak_memory '^Bare Qt window$' no "$scale" "$bin/bench_bare_window")")
  done
  report_ratio "peak memory" KiB "$(printf '%s\n' "${lesson_kib[@]}" | median)" \
    "$(printf '%s\n' "${bare_kib[@]}" | median)"
  report_ratio "first frame" ms "$(printf '%s\n' "${lesson_ms[@]}" | median)" \
    "$(printf '%s\n' "${bare_ms[@]}" | median)"
}

against_bare_window() {
  local scale address daemon
  echo "Against a bare Qt window, medians of ${BENCH_RUNS:-15} runs each by turns (first frame from the launch of the process):"
  for scale in 1 2; do
    echo "  scale $scale, no session bus:"
    (unset DBUS_SESSION_BUS_ADDRESS && measure_against_bare "$scale")
    echo "  scale $scale, a session bus running:"
    read -r address daemon < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
    pids+=("$daemon")
    (export DBUS_SESSION_BUS_ADDRESS="$address" && measure_against_bare "$scale")
    kill "$daemon" 2>/dev/null || true
  done
}
