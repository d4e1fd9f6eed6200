#!/usr/bin/env bash
# Renders the program's icon, packaging/icons/velmaro.svg, into the PNG sizes
# of the hicolor theme under packaging/icons/hicolor/. The PNGs are kept in the
# repository, so run this only after changing the SVG.
# Needs rsvg-convert (Debian: librsvg2-bin): ImageMagick's own SVG reader
# ignores fill-opacity and would draw the leaf's soft shadow solid black.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
svg=$here/icons/velmaro.svg

if ! command -v rsvg-convert >/dev/null; then
  echo "make-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2
  exit 1
fi

for size in 16 32 48 64 128 256; do
  dir=$here/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --format png "$svg" --output "$dir/velmaro.png"
done
echo "make-icons: wrote $(find "$here/icons/hicolor" -name velmaro.png | wc -l) PNGs"
