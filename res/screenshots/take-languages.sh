#!/usr/bin/env bash
# Screenshots of the window in German, Arabic and Japanese, for a look at each translation as
# it is drawn: the main window with files listed, the overwrite question over it, and the
# progress window of a long run, each as the whole virtual screen (Xvfb, no window manager)
# shows it. Written to languages/<language>-{main,question,progress}.png:
#     res/screenshots/take-languages.sh [build folder, default build/release]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(realpath "${1:-$here/../../build/release}")"
zeltrane="$build/ui/zeltrane"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "take-languages.sh needs $tool (xvfb, xdotool, imagemagick)" >&2; exit 1; }
done
mkdir -p "$here/languages"

work="$(mktemp -d)"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# wait_for NAME: the id of the first window called NAME, once there is one.
wait_for() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

for language in de_DE ar_EG ja_JP; do
    short="${language%_*}"
    rm -rf "$work/files" "$work/config"
    mkdir "$work/files" "$work/config"
    cd "$work/files"
    echo "notes" >notes.txt
    echo "old" >notes.txt.zlt
    truncate -s 6G "Urlaub 2026.tar"
    LANGUAGE="$short" LANG="$language.UTF-8" LC_ALL= ZELTRANE_TRANSLATIONS="$build/ui" \
        XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
        "$zeltrane" notes.txt "Urlaub 2026.tar" >"$work/zeltrane.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    window="$(wait_for '^Zeltrane$')"
    sleep 0.5
    # Started with files, the window has the focus in the password box; Tab goes on to the
    # second box, then to Run (the form's tab order). No blank in the password: a blank
    # typed on a check box would tick it.
    xdotool windowfocus --sync "$window"
    xdotool type --window "$window" --delay 20 'correct-horse'
    xdotool key --window "$window" Tab
    xdotool type --window "$window" --delay 20 'correct-horse'
    sleep 0.3
    import -window root "$here/languages/$short-main.png"
    xdotool key --window "$window" Tab
    xdotool key --window "$window" space  # Run
    sleep 1.5
    import -window root "$here/languages/$short-question.png"
    xdotool key Escape  # No: the old output stays
    sleep 2
    import -window root "$here/languages/$short-progress.png"
    xdotool key Escape  # Cancel
    sleep 1
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
done
echo "Wrote $here/languages/"
