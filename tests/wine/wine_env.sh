# What every Windows program run here under Wine shares; sourced by the
# scripts beside it, with the prefix as $1. The prefix is the caller's own:
# nothing here touches another, nor the user's ~/.wine.
wine_prefix="$(realpath -m "$1")"
export WINEPREFIX="$wine_prefix"
# Quiet; no offer to install Mono or Gecko into the prefix; and no menu
# entries, icons or file types of the Windows programs for the Linux desktop.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine links the Windows user's folders to those of the home folder: a home
# of the prefix's own keeps the user's out of reach.
export HOME="$wine_prefix-home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
