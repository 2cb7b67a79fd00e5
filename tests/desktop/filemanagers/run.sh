#!/usr/bin/env bash
# Installs the build into a throwaway root and drives each file manager named (default: all
# that drive.py knows) under its own Xvfb, D-Bus session and accessibility bus; screenshots of
# every menu land in OUTDIR. Installs what it needs from Debian first.
#   run.sh BUILD OUTDIR [MANAGER...]
# ZELTRANE_FM_DRIVER names another script to run in the same session (the benchmark's), with
# ZELTRANE_FM_ARGS after its manager and folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)" out="$2"
shift 2
managers=("$@")
[ ${#managers[@]} -ne 0 ] || managers=(dolphin nemo thunar pcmanfm-qt nautilus)
declare -A package=([dolphin]=dolphin [nemo]=nemo [thunar]=thunar [pcmanfm-qt]=pcmanfm-qt
    [nautilus]="nautilus python3-nautilus" [pcmanfm]=pcmanfm [caja]="caja caja-actions")
. "$here/../../../scripts/deps.sh"
# shellcheck disable=SC2046
zeltrane_deps xvfb xdotool imagemagick tesseract-ocr tesseract-ocr-eng python3-pyatspi \
    gir1.2-atspi-2.0 at-spi2-core dbus-x11 shared-mime-info \
    $(for m in "${managers[@]}"; do echo "${package[$m]}"; done) || exit 1

mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d /tmp/zeltrane-fm.XXXXXX)"
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
update-mime-database "$work/root/usr/share/mime"

passed=0 failed=0
for manager in "${managers[@]}"; do
    home="$work/home-$manager"
    mkdir -p "$home/run" "$home/cases"
    chmod 700 "$home/run"
    log="$out/$manager.log"
    # Each file manager on a fresh display and session, as a login would give it.
    if xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" \
        env -u SESSION_MANAGER HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
        XDG_RUNTIME_DIR="$home/run" ZELTRANE_CASE_ROOT="$home/cases" \
        XDG_DATA_DIRS="$work/root/usr/share:/usr/share" PATH="$work/root/usr/bin:$PATH" \
        QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GSK_RENDERER=cairo \
        LSAN_OPTIONS=detect_leaks=0 \
        dbus-run-session -- bash -c '
            /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
            until gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
                --method org.a11y.Bus.GetAddress >/dev/null 2>&1; do sleep 0.1; done
            /usr/bin/python3 "$0" "$@"; status=$?
            kill $launcher; exit $status' "${ZELTRANE_FM_DRIVER:-$here/drive.py}" "$manager" "$out" \
            ${ZELTRANE_FM_ARGS:-} >"$log" 2>&1; then
        :
    fi
    if [ -n "${ZELTRANE_FM_DRIVER:-}" ]; then
        grep -E "^$manager: " "$log" || { echo "$manager: no result (see $log)"; failed=$((failed + 1)); }
        continue
    fi
    grep -E '^(PASS|FAIL) ' "$log" || echo "FAIL $manager: no case ran (see $log)"
    passed=$((passed + $(grep -c '^PASS ' "$log" || true)))
    failed=$((failed + $(grep -c '^FAIL ' "$log" || true)))
    grep -q -E '^(PASS|FAIL) ' "$log" || failed=$((failed + 1))
done
[ -n "${ZELTRANE_FM_DRIVER:-}" ] || echo "file managers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
