# Sourced first by every script of the project: the script stops at its
# first failed step and says which one, also inside functions, subshells and
# command substitutions, which bash otherwise lets run on after a failure
# (set -e is off inside $(...) without inherit_errexit).
#
# set -e is off as well inside anything whose status is tested: a function
# called after `if`, `!`, `&&` or `||` runs on past its failures whatever
# is set here, `qt="$(build)" || exit` included. A function whose status a
# caller may test checks its own steps (`step || return`).
set -Eeuo pipefail
shopt -s inherit_errexit

# One line for each level that stops: the failed command first, then the
# commands that ran it, as a backtrace would.
punkt_report_failed_step() {
  local status="$1" command="$2" file="$3" line="$4"
  echo "${0##*/}: stopped, exit status $status: $command (${file#"$PWD"/}:$line)" >&2
}
trap 'punkt_report_failed_step "$?" "$BASH_COMMAND" "${BASH_SOURCE[0]:-$0}" "$LINENO"' ERR
