# Installs, quietly and only when something is missing, what the two builds,
# the tests and the Wine harness need. Sourced by scripts/run and scripts/test.

kvr_required_packages=(
    cmake ninja-build ccache g++ clang-format clang libclang-rt-14-dev lld
    googletest libgtest-dev libbenchmark-dev
    g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
    wine wine64 xvfb xauth netpbm python3
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-wine
    cups printer-driver-cups-pdf poppler-utils fonts-vlgothic
    libxml2-utils xsltproc
)

kvr_install_dependencies() {
    local missing=()
    local pkg
    for pkg in "${kvr_required_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq >/dev/null || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null || return 1
}
