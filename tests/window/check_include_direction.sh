#!/usr/bin/env bash
# The window library's folders include one another one way: app/ may take
# from every folder, the subjects only from those below them, and none from
# app/. A control that includes what screen readers hear, or a subject that
# reaches up into the window class, fails here with the line that does it.
# Usage: check_include_direction.sh <src/window>
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
window="$1"

core="canvas config geometry interaction table"
declare -A allowed=(
  [platform]="platform"
  [controls]="controls $core"
  [keyboard]="keyboard controls $core"
  [placement]="placement platform $core"
  [accessibility]="accessibility controls keyboard platform $core"
  [touch]="touch controls $core"
)

failures=0
checked=0
for folder in "${!allowed[@]}"; do
  [ -d "$window/$folder" ] || { echo "FAIL: no folder $window/$folder" >&2; failures=$((failures + 1)); continue; }
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    included="$(sed -E 's/^[0-9]+:#include "([^"]*)".*/\1/' <<<"$rest")"
    checked=$((checked + 1))
    # A header beside the file (no folder) is the folder's own.
    [[ "$included" == */* ]] || continue
    if ! grep -qw -- "${included%%/*}" <<<"${allowed[$folder]}"; then
      echo "FAIL: $file:$line includes $included; $folder/ may include only ${allowed[$folder]}" >&2
      failures=$((failures + 1))
    fi
  done < <(grep -rnE '^#include "' "$window/$folder" --include='*.h' --include='*.cpp' || true)
done
# The check must have read the folders' includes at all.
if [ "$checked" -lt 50 ]; then
  echo "FAIL: only $checked includes found under $window" >&2
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "$checked includes run one way"
