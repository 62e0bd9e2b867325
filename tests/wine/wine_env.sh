# What every Windows program run here under Wine shares; sourced by the
# scripts beside it, with the prefix as $1. The prefix is the caller's own:
# nothing here touches another, nor the user's ~/.wine.
wine_prefix="$(realpath -m "$1")"
export WINEPREFIX="$wine_prefix"
# Quiet, and no offer to install Mono or Gecko into the prefix.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
