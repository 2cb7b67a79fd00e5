#!/usr/bin/env bash
# Renders the PNG icons from their drawings (rsvg-convert): the program's icon at every size it
# ships in and the .zlt type's icon. The 32 x 32 program icon keeps to 16 colours with plain
# transparency, as the old icon format had it. Run it after changing an .svg; the PNGs are kept
# in the repository.
set -euo pipefail
cd "$(dirname "$0")"

for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" zeltrane.svg -o "zeltrane-$size.png"
    rsvg-convert -w "$size" -h "$size" application-x-zeltrane.svg \
        -o "application-x-zeltrane-$size.png"
done
convert zeltrane-32.png -channel A -threshold 50% +channel +dither -colors 16 -strip \
    PNG8:zeltrane-32.png
