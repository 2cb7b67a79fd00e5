# Installs the Debian packages that building and testing Zeltrane need, when they are missing.
# Sourced by scripts/run and scripts/test.
zeltrane_deps() {
    local wanted=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libgtest-dev
        strace util-linux fonts-dejavu-core "$@")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
