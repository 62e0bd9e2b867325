#!/usr/bin/env bash
# Renders the hicolor PNG sizes of the icon from punktspiegelung.svg with
# ImageMagick. The PNGs are committed, so a build needs no SVG renderer; run
# this again after changing the SVG.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/stop_on_failure.sh"
cd "$(dirname "${BASH_SOURCE[0]}")"

for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  # Rendered large and scaled down: small sizes come out sharper than when
  # rasterised directly at their size.
  convert -background none -density 384 punktspiegelung.svg \
    -resize "${size}x${size}" -depth 8 -strip \
    -define png:exclude-chunks=date,time \
    "PNG32:${size}x${size}/punktspiegelung.png"
done

# The same sizes in one icon file for the Windows program, its installer
# and its Start-menu entry.
convert $(for size in 16 24 32 48 64 128 256; do echo "${size}x${size}/punktspiegelung.png"; done) \
  punktspiegelung.ico
