#!/usr/bin/env bash
# Click on a file manager's "Encrypt with Zeltrane" to the window, against the same start from
# a terminal, in paired runs (click_to_window.py), for each manager named (default pcmanfm-qt).
#   click-to-window.sh BUILD [PAIRS] [MANAGER...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1" pairs="${2:-15}"
shift $(($# < 2 ? $# : 2))
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
ZELTRANE_FM_DRIVER="$here/click_to_window.py" ZELTRANE_FM_ARGS="$pairs" \
    bash "$here/../../tests/desktop/filemanagers/run.sh" "$build" "$out" "${@:-pcmanfm-qt}"
