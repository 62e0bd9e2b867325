# Shared by ./run, ./test and the benchmark command: Debian packages and a
# virtual display. Source it; it defines functions only.

# The packages needed to build and start the program. Qt's private headers
# serve the window's native interface under Wayland and teach Qt's AT-SPI
# bridge the toggle button (src/window/platform/atspi_roles.cpp); libwayland's
# headers let the window hear a Wayland compositor, AT-SPI's its constants;
# fontTools subsets the compiled-in typeface (src/CMakeLists.txt).
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra python3-fonttools
  libfontconfig-dev qt6-base-private-dev libwayland-dev libatspi2.0-dev)
# A virtual display and the tools that drive and photograph the window.
DISPLAY_PACKAGES=(xvfb xdotool imagemagick x11-utils)
# The window managers the end-to-end tests run the window under: openbox,
# KDE's kwin_x11 with its Breeze frame, GNOME's mutter and Xfce's xfwm4 (the
# last two on a D-Bus session bus of their own).
WINDOW_MANAGER_PACKAGES=(openbox kwin-x11 kwin-style-breeze mutter xfwm4 dbus-daemon)
# GNOME's and KDE's Wayland sessions, their compositors nested on the virtual
# display (mutter's is the package above), with Xwayland for X11 clients and
# Qt's Wayland plugin for native ones; dbus-send asks kwin where a native
# window is.
WAYLAND_SESSION_PACKAGES=(kwin-wayland xwayland qt6-wayland dbus-bin)
# A D-Bus session with the accessibility bus and a reader of it (pyatspi, run
# with the system's /usr/bin/python3), as when a screen reader runs.
ACCESSIBILITY_PACKAGES=(dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0)
# The real screen reader, Orca, speaking through speech-dispatcher with
# espeak-ng (tests/e2e/tst_e2e_orca.cpp); the locales package's sources, from
# which the German test builds de_DE.UTF-8 into a folder of its own.
SCREEN_READER_PACKAGES=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales)

missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$package"
    fi
  done
}

# Installs the named Debian packages that are not installed yet.
ensure_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local -a prefix=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      echo "This needs root rights; sudo will ask for your password."
      prefix=(sudo)
    else
      echo "Root rights are needed to install them. Run as root:" >&2
      echo "  apt-get install -y ${missing[*]}" >&2
      return 1
    fi
  fi
  # A school machine's automatic updates may hold apt's lock for a while:
  # wait for it rather than fail.
  local -a wait_for_lock=(-o DPkg::Lock::Timeout=600)
  "${prefix[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" update -qq
  "${prefix[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -qq \
    --no-install-recommends "${missing[@]}"
}

build_jobs() {
  nproc 2>/dev/null || echo 2
}

# Tests run two to a core: the long suites spend most of their time waiting
# for windows, window managers and speech, not computing.
test_jobs() {
  echo $(($(build_jobs) * 2))
}

# Extra CMake arguments: ccache when the machine has it.
cmake_launcher_args() {
  if command -v ccache >/dev/null 2>&1; then
    echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
  fi
}

# True when a graphical display can be reached.
display_available() {
  [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
  [ -n "${DISPLAY:-}" ] || return 1
  if command -v xdpyinfo >/dev/null 2>&1; then
    xdpyinfo >/dev/null 2>&1
  else
    return 0
  fi
}

# Starts Xvfb on a free display number and exports DISPLAY. Sets XVFB_PID.
start_xvfb() {
  local size="${1:-1280x1024x24}" number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  # -noreset: otherwise the server resets when xdpyinfo below disconnects,
  # and a client that connects during the reset finds no display.
  Xvfb ":$number" -screen 0 "$size" -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$number"
  local tries=0
  until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
      echo "Xvfb did not start on $DISPLAY" >&2
      return 1
    fi
    sleep 0.1
  done
}

# Runs a command (the test suite) as on a machine as new as a user's, also
# when started from inside a desktop session: none of the session's display,
# bus, desktop or toolkit settings (QT_SCALE_FACTOR, QT_QPA_PLATFORMTHEME,
# GDK_SCALE ...), one locale, and a home and runtime folder of its own that
# start empty and are removed afterwards, so that nothing a window manager or
# service wrote on an earlier run, or into the person's own home, reaches a test.
run_as_on_a_new_machine() {
  local home status=0 name
  home=$(mktemp -d "${TMPDIR:-/tmp}/punkt-test-home.XXXXXX")
  mkdir -m 700 "$home/runtime"
  local -a drop=()
  for name in $(compgen -e); do
    case "$name" in
      QT_* | QML_* | GDK_* | GTK_* | XDG_* | DBUS_* | KDE_* | GNOME_* | WINE* | LC_* | \
        DISPLAY | WAYLAND_DISPLAY | XAUTHORITY | LANGUAGE | DESKTOP_SESSION | SESSION_MANAGER | \
        AT_SPI_BUS_ADDRESS | NO_AT_BRIDGE | FONTCONFIG_FILE | FONTCONFIG_PATH)
        drop+=(-u "$name") ;;
    esac
  done
  env "${drop[@]}" HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 "$@" || status=$?
  rm -rf "$home"
  return "$status"
}
