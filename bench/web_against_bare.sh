#!/usr/bin/env bash
# The web lesson against a bare Qt window built for the browser the same way
# (the same Qt for WebAssembly, emscripten, flags and optimisation, on the
# lesson's own page, compressed alike): what a first visit downloads, as
# served with brotli and with gzip, and the time from navigating to the
# first painted frame in headless Chromium, cold and warm, the median of
# BENCH_RUNS runs (15) of each by turns (bench/web_first_frame.py). Builds
# both into build/bench-web/ (site/ and bare-site/), Qt for WebAssembly from
# Debian's source the first time as ./package-web does. bench/run calls it
# where Qt for WebAssembly is built already.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/stop_on_failure.sh"
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/common.sh
source scripts/windows.sh
source scripts/web.sh

ensure_packages "${WEB_TEST_PACKAGES[@]}"
dir=build/bench-web
build_web "$dir" -DPUNKT_BUILD_BENCH=ON >/dev/null
echo "The web lesson against a bare Qt window on the same page, in $(chromium --version 2>/dev/null | head -n 1):"
/usr/bin/python3 bench/web_first_frame.py "$dir/site" "$dir/bare-site" "${BENCH_RUNS:-15}" | sed 's/^/  /'
