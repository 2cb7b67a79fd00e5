# Installs the Debian packages that building and testing Zeltrane need, when they are missing.
# Sourced by scripts/run, scripts/test and scripts/package, whose extra packages are the
# arguments; run on its own (bash scripts/deps.sh [PACKAGE...]) it does the same.
zeltrane_deps() {
    local wanted=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-wayland libxcb1-dev
        libwayland-dev libsodium-dev libzxcvbn-dev libgtest-dev strace util-linux
        fonts-dejavu-core gettext qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
        shared-mime-info locales "$@")
    local missing=() p
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    # Root, or a sudo that works (without a password, or asking for one at a terminal).
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 &&
            { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
            sudo=(sudo)
        else
            echo "Zeltrane needs packages that are not installed; as root, run: apt-get update && apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi

    local root log
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    mkdir -p "$root/build"
    log="$root/build/deps.log"
    echo "Installing ${missing[*]} (apt-get's output: $log)"
    if ! { "${sudo[@]}" apt-get update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"; } \
        >"$log" 2>&1; then
        echo "Installing the packages failed; the end of $log:" >&2
        tail -n 15 "$log" >&2
        return 1
    fi
}

# Run rather than sourced.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    zeltrane_deps "$@" || exit 1
fi
