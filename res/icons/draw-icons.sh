#!/usr/bin/env bash
# Draws the program icon at every size it ships in (ImageMagick), from one drawing on a
# 64-unit grid: a sheet of paper with a padlock in front. The 32 x 32 image keeps to 16
# colours with plain transparency, as the old icon format had it.
set -euo pipefail
cd "$(dirname "$0")"

drawing() {
    local f=$1
    cat <<MVG
affine $f,0,0,$f,0,0
stroke-linejoin round
fill #f8fafc stroke #1e3a8a stroke-width 2.5
polygon 12,4 38,4 50,16 50,58 12,58
fill #cbd5e1
polygon 38,4 38,16 50,16
stroke #64748b stroke-width 3 stroke-linecap round
line 18,24 42,24
line 18,31 42,31
line 18,38 28,38
fill none stroke #334155 stroke-width 5
path 'M 35,41 V 34 A 8,8 0 0 1 51,34 V 41'
fill #f59e0b stroke #92400e stroke-width 2
roundrectangle 28,40 58,61 3,3
fill #1f2937 stroke none
circle 43,48 43,51
rectangle 41.5,49 44.5,56
MVG
}

for size in 16 32 48 64 128 256; do
    f=$(awk "BEGIN { print $size / 64 }")
    out=zeltrane-$size.png
    convert -size ${size}x${size} xc:none -draw "$(drawing "$f")" -strip PNG32:$out
    if [ "$size" = 32 ]; then
        convert $out -channel A -threshold 50% +channel +dither -colors 16 -strip PNG8:$out
    fi
done
