# Configures (once) and builds one of the three build trees under build/.
# Sourced by scripts/run and scripts/test.

kvr_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Paths inside the tree are hashed relative to it, so a second clone of the
# project (CI's, a work tree beside this one) hits the same cache entries.
export CCACHE_BASEDIR="$kvr_root"
# The build folder's own path would otherwise enter every hash that carries
# debug information, and no second clone would ever hit.
export CCACHE_NOHASHDIR=1

# kvr_build NAME [cmake options...]: build/NAME, reconfigured only when it has
# never been configured, so a second run rebuilds only what changed.
kvr_build() {
    local name=$1
    shift
    local dir="$kvr_root/build/$name"
    mkdir -p "$kvr_root/build"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$kvr_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" \
            >"$dir.configure.log" 2>&1 || {
            cat "$dir.configure.log"
            return 1
        }
    fi
    cmake --build "$dir" -- -j"$(nproc)" --quiet 2>&1 | grep -v -e '^ninja: no work to do' -e '^-- '
    return "${PIPESTATUS[0]}"
}

kvr_build_native() { kvr_build native; }
kvr_build_sanitize() { kvr_build sanitize -DKVR_SANITIZE=ON; }
kvr_build_windows() { kvr_build windows -DCMAKE_TOOLCHAIN_FILE="$kvr_root/cmake/mingw-w64.cmake"; }
