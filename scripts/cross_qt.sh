# What every Qt cross-built into the shared cache has in common, for Windows
# and for the browser alike: one build at a time under the cache's lock, in
# a temporary folder beside its place, renamed into place only when whole,
# with a mark written last. A folder in the cache without its mark is the
# rest of a build that failed or was stopped: it is built anew, never used.
# Sourced by scripts/windows.sh; defines functions only.
#
# Every step checks itself (`step || return`): these functions are called
# inside command substitutions and behind `||`, where set -e is off.

cache_entry_complete() {
  local target="$1" mark="$2"
  [ -f "$target/$mark" ]
}

# Runs the command given while holding the lock file named in the cache
# folder, its output on stderr so that a caller's $(...) takes only what it
# prints after.
with_cache_lock() {
  local cache="$1" lock="$2"
  shift 2
  mkdir -p "$cache" || return
  with_cache_lock_held "$@" 9> "$cache/$lock" >&2 || return
}

with_cache_lock_held() {
  flock 9 || return
  "$@"
}

# Builds `target` unless it holds `mark`: the build command is called with
# the target, the folder to fill and a scratch folder, the last two inside a
# work folder named `work_name`XXXXXX beside the target; the mark goes in
# once it succeeded, then the folder is renamed into place. The work folder
# goes whatever happens. Call under the cache's lock.
build_into_cache() {
  local name="$1" target="$2" mark="$3" work_name="$4"
  shift 4
  cache_entry_complete "$target" "$mark" && return 0
  local cache
  cache="$(dirname "$target")"
  # Whatever a build before left half done: nobody holds the lock for it.
  rm -rf "${cache:?}/${work_name:?}"* || return
  if [ -e "$target" ]; then
    echo "$name in $target has no mark of a finished build: it is built anew"
    rm -rf "$target" || return
  fi
  local work status=0 start=$SECONDS
  work="$(mktemp -d "$cache/${work_name}XXXXXX")" || return
  build_into_cache_in "$name" "$target" "$mark" "$work" "$@" || status=$?
  rm -rf "$work"
  [ "$status" -eq 0 ] || return "$status"
  echo "$name built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s:" \
    "$(du -sh "$target" | cut -f1), $(find "$target" -type f | wc -l) files"
}

build_into_cache_in() {
  local name="$1" target="$2" mark="$3" work="$4"
  shift 4
  "$@" "$target" "$work/prefix" "$work" || return
  [ -d "$work/prefix" ] || { echo "$name: the build made no folder to put into the cache" >&2; return 1; }
  echo "$name, ${target##*/}, built $(date -u +%FT%TZ)" > "$work/prefix/$mark" || return
  mv -T "$work/prefix" "$target"
}

# The end of a failed step's log and which step it was.
cross_qt_step_failed() {
  local name="$1" step="$2" log="$3"
  tail -n 40 "$log" >&2
  echo "$name: the $step step failed (the end of its log above); nothing was put into the cache" >&2
}

# Qt's source tree, unpacked into the folder given: the upstream source as
# Debian ships it, without Debian's patches, which are for Linux. Writes its
# path. PUNKT_QT_SOURCE names a tree to take instead (the tests' stand-in).
qt_source_tree() {
  local work="$1" version="$2"
  if [ -n "${PUNKT_QT_SOURCE:-}" ]; then
    echo "$PUNKT_QT_SOURCE"
    return 0
  fi
  local tarball
  tarball="$(fetch_qt_source "$work" "$version")" || return
  mkdir -p "$work/qtbase" || return
  tar -xf "$tarball" -C "$work/qtbase" --strip-components=1 || return
  rm -f "$tarball"
  echo "$work/qtbase"
}

# The source tree of the installed Qt (qt_source_tree), where that is the
# version `wanted` that both cross builds are made for; writes its path.
installed_qt_source_tree() {
  local work="$1" wanted="$2" version
  version="$(windows_qt_source_version)" || return
  case "$version" in
    "$wanted"+*) ;;
    *) echo "qt6-base-dev is $version, not Qt $wanted" >&2; return 1 ;;
  esac
  qt_source_tree "$work" "$version"
}

# Configures, builds and installs Qt from `source` in `work`/build into
# `into`, for `prefix`, each step with its log in `work`; the arguments
# after `--` go to configure.
configure_build_install_qt() {
  local name="$1" source="$2" work="$3" prefix="$4" into="$5"
  shift 5
  mkdir -p "$work/build" || return
  (cd "$work/build" && "$source/configure" -prefix "$prefix" "$@") > "$work/configure.log" 2>&1 ||
    { cross_qt_step_failed "$name" configure "$work/configure.log"; return 1; }
  cmake --build "$work/build" --parallel "$(build_jobs)" > "$work/build.log" 2>&1 ||
    { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2; cross_qt_step_failed "$name" build "$work/build.log"; return 1; }
  cmake --install "$work/build" --prefix "$into" > "$work/install.log" 2>&1 ||
    { cross_qt_step_failed "$name" install "$work/install.log"; return 1; }
  [ -f "$into/lib/cmake/Qt6/Qt6Config.cmake" ] ||
    { echo "$name: the installed prefix has no lib/cmake/Qt6/Qt6Config.cmake" >&2; return 1; }
}
