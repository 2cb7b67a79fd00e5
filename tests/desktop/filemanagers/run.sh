#!/usr/bin/env bash
# Installs the build into a throwaway root and drives each file manager named (default: all
# that drive.py knows) on its own Xvfb, D-Bus session and accessibility bus; the screenshots of
# every menu and window land in OUTDIR with a log per manager. Ends with one line
# "file managers: N passed, M failed".
#   run.sh BUILD OUTDIR [MANAGER...]
# What is missing is installed from Debian first; with ZELTRANE_FM_NO_INSTALL=1 (the tests'
# way) a missing package skips instead (exit 77), naming it. ZELTRANE_FM_DRIVER names another
# script to run in the same session (the benchmark's), ZELTRANE_FM_ARGS its arguments after the
# manager and OUTDIR.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)" out="$2"
shift 2
managers=("$@")
[ ${#managers[@]} -ne 0 ] || managers=(dolphin nemo thunar pcmanfm-qt nautilus pcmanfm caja)
declare -A package=([dolphin]=dolphin [nemo]=nemo [thunar]=thunar [pcmanfm-qt]=pcmanfm-qt
    [nautilus]="nautilus python3-nautilus" [pcmanfm]=pcmanfm [caja]="caja caja-actions")
# shellcheck disable=SC2207
needed=(xvfb xdotool imagemagick tesseract-ocr tesseract-ocr-eng python3-pyatspi python3-xlib
    gir1.2-atspi-2.0 at-spi2-core dbus-x11 shared-mime-info
    $(for m in "${managers[@]}"; do echo "${package[$m]}"; done))
if [ "${ZELTRANE_FM_NO_INSTALL:-}" = 1 ]; then
    missing=()
    for p in "${needed[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    if [ ${#missing[@]} -ne 0 ]; then
        echo "skipped: needs the Debian packages ${missing[*]}"
        exit 77
    fi
else
    . "$here/../../../scripts/deps.sh"
    zeltrane_deps "${needed[@]}" || exit 1
fi

mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/zeltrane-fm.XXXXXX")"
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
update-mime-database "$work/root/usr/share/mime" >/dev/null 2>&1

passed=0 failed=0
for manager in "${managers[@]}"; do
    home="$work/home-$manager"
    mkdir -p "$home/run" "$home/cases"
    chmod 700 "$home/run"
    log="$out/$manager.log"
    # Each file manager on a display of its own and a fresh session, as a login gives it (the
    # display before the bus, so that what the bus starts sees it; Thunar asks the bus for its
    # window), and the accessibility bus up before anything starts, so that every program
    # joins it.
    xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" \
        env -u SESSION_MANAGER -u WAYLAND_DISPLAY -u AT_SPI_BUS_ADDRESS \
        HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
        XDG_RUNTIME_DIR="$home/run" ZELTRANE_CASE_ROOT="$home/cases" \
        XDG_DATA_DIRS="$work/root/usr/share:/usr/share" PATH="$work/root/usr/bin:$PATH" \
        QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
        GSK_RENDERER=cairo GDK_BACKEND=x11 LSAN_OPTIONS=detect_leaks=0 \
        dbus-run-session -- bash -c '
            /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
            until gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
                --method org.a11y.Bus.GetAddress >/dev/null 2>&1; do sleep 0.1; done
            /usr/bin/python3 "$@"; status=$?
            kill $launcher; exit $status' \
        bash "${ZELTRANE_FM_DRIVER:-$here/drive.py}" "$manager" "$out" ${ZELTRANE_FM_ARGS:-} \
        >"$log" 2>&1 || true
    if [ -n "${ZELTRANE_FM_DRIVER:-}" ]; then
        grep -E "^$manager: " "$log" || { echo "$manager: no result (see $log)"; failed=$((failed + 1)); }
        continue
    fi
    if grep -E '^(PASS|FAIL) ' "$log"; then
        passed=$((passed + $(grep -c '^PASS ' "$log" || true)))
        failed=$((failed + $(grep -c '^FAIL ' "$log" || true)))
    else
        echo "FAIL $manager: no case ran; the end of $log:"
        tail -n 5 "$log"
        failed=$((failed + 1))
    fi
done
[ -n "${ZELTRANE_FM_DRIVER:-}" ] || echo "file managers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
