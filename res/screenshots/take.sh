#!/usr/bin/env bash
# Takes the screenshot the metainfo shows (main-window.png, 1248 x 702 as software centres show
# it): the real window on a virtual X display (Xvfb) at twice the size, three files listed, one
# selected and the password typed twice (xdotool), captured with ImageMagick's import and set
# on a plain background. Run it after the window changes and commit the image:
#     res/screenshots/take.sh [path to zeltrane, default build/release/ui/zeltrane]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
zeltrane="$(realpath "${1:-$here/../../build/release/ui/zeltrane}")"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "take.sh needs $tool (xvfb, xdotool, imagemagick)" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1248x702x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

mkdir "$work/files" "$work/config"
cd "$work/files"
names=("Holiday photos.tar" "Tax return 2026.pdf" "notes.txt.zlt")
for name in "${names[@]}"; do echo "$name" >"$name"; done
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
    "$zeltrane" "${names[@]}" >"$work/zeltrane.log" 2>&1 &
pids+=($!)
window="$(xdotool search --sync --name '^Zeltrane$' | head -n 1)"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT

# click X% Y%: a click at that place in the window.
click() { xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) click 1; }
click 73 30
xdotool type --delay 20 'correct horse'
click 73 53
xdotool type --delay 20 'correct horse'
click 13 28
sleep 0.5

import -window "$window" "$work/window.png"
convert -size 1248x702 xc:'#e5e7eb' \( "$work/window.png" -bordercolor '#9ca3af' -border 1 \) \
    -gravity center -composite -strip "$here/main-window.png"
echo "Wrote $here/main-window.png"
