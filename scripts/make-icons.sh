#!/usr/bin/env bash
# Extracts the desktop icon set's bitmaps (16, 32, 48, 64 px) from the
# program's own picture resources/pic/icon2016_Tarvo.ico into
# dist/icons/hicolor/<size>/apps/quelmar.png (ImageMagick). The scalable
# dist/icons/hicolor/scalable/apps/quelmar.svg is the same drawing by hand.
# Run it after changing the picture; the results are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
ico=resources/pic/icon2016_Tarvo.ico
frames=$(identify -format '%p %w\n' "$ico")
while read -r index size; do
  out="dist/icons/hicolor/${size}x${size}/apps/quelmar.png"
  mkdir -p "$(dirname "$out")"
  convert "$ico[$index]" -strip -define png:exclude-chunks=date,time "PNG32:$out"
  echo "$out"
done <<<"$frames"
