#!/usr/bin/env bash
# Runs a command (wine with a Windows program or msiexec, wineserver) in a
# Wine prefix of the caller's own, on whatever display the caller has.
# Usage: in_prefix.sh <prefix> <command> [arguments]
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
here="$(dirname "${BASH_SOURCE[0]}")"
source "$here/wine_env.sh" "$1"
shift
exec "$@"
